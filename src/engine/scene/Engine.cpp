/*
 * Advances the program one frame at a time: Step runs the calls posted to the main thread, moves
 * the clocks, then goes through fixed steps, updates, delayed calls, late updates and end-of-frame
 * cleanup in that order. Registered systems run between these by phase, and an exception in one is
 * logged so that the frame goes on. Changes to the system list made during a walk wait until the
 * outermost walk ends. Only the queue of posted calls is guarded by a mutex.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr double kDefaultFixedStep = 0.02;
// Fixed-step remainders below this count as a whole step (float frame times).
constexpr double kFixedTolerance = 1e-7;

// Building the message can itself throw, for example when out of memory; that is swallowed because
// callers are noexcept.
void LogFailure(const char* where, const char* what) noexcept {
    try {
        std::string line = "exception in ";
        line += where;
        line += ": ";
        line += what;
        Log::Error(line);
    } catch (...) {
    }
}

template <typename F>
void Guarded(const char* where, F& f) noexcept {
    try {
        f();
    } catch (const std::exception& e) {
        LogFailure(where, e.what());
    } catch (...) {
        LogFailure(where, "unknown exception");
    }
}

}  // namespace

Engine& Engine::Instance() {
    static Engine engine;
    return engine;
}

void Engine::Step(float dt) {
    // The negated test also catches NaN, for which every ordering comparison is false. Negative
    // and infinite times become 0 too, so the clocks never run backwards.
    if (!(dt >= 0.0f) || !std::isfinite(dt)) dt = 0.0f;
    // Runs before the clocks move, so posted calls still see the previous frame's times.
    DrainMainThreadQueue();

    // 1. time
    float scale = std::isfinite(Time::timeScale) ? std::max(Time::timeScale, 0.0f) : 0.0f;
    ++Time::frameCount;
    Time::unscaledDeltaTime = dt;
    Time::deltaTime = dt * scale;
    Time::time += Time::deltaTime;
    Time::unscaledTime += dt;
    Time::realtimeSinceStartup += dt;

    Scene& scene = Scene::Current();
    // 2. fixed steps
    RunFixedSteps();
    // 3. input and other early systems, pending starts, then every Update
    RunSystems(FramePhase::EarlyUpdate);
    scene.RunStartsAndUpdate();
    // 4. delayed calls and tasks, then the per-frame systems
    Scheduler::Instance().Tick();
    RunSystems(FramePhase::Update);
    // 5. late updates
    scene.RunLateUpdate();
    RunSystems(FramePhase::LateUpdate);
    // 6. end of frame
    scene.FlushDestroyed();
    if (Levels::IsLoading()) {
        Levels::ProcessPending();
        scene.FlushDestroyed();  // frees the replaced level now rather than next frame
    }
    RunSystems(FramePhase::EndOfFrame);
    SweepSpawned();
}

void Engine::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

// Whole steps are taken from the accumulator and the rest carries over: with a step of 0.02, a
// frame of 0.05 runs two steps and leaves 0.01.
void Engine::RunFixedSteps() {
    double step = Time::fixedDeltaTime > 0.0f ? static_cast<double>(Time::fixedDeltaTime) : kDefaultFixedStep;
    // The cap bounds how many steps one long frame can cause; time beyond it is dropped.
    fixedAccumulator_ = std::min(fixedAccumulator_ + Time::deltaTime, kMaxFixedCatchUp + step);
    if (fixedAccumulator_ + kFixedTolerance < step) return;
    const float frameDelta = Time::deltaTime;
    Time::inFixedStep = true;
    // Code run inside a fixed step reads the step length as deltaTime; the frame's own value is
    // put back after the loop.
    Time::deltaTime = static_cast<float>(step);
    Scene& scene = Scene::Current();
    while (fixedAccumulator_ + kFixedTolerance >= step) {
        fixedAccumulator_ -= step;
        scene.RunFixedUpdate();
        RunSystems(FramePhase::FixedUpdate);
    }
    // The tolerance can admit a step slightly early, leaving a tiny negative remainder.
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
    Time::inFixedStep = false;
    Time::deltaTime = frameDelta;
}

int Engine::AddSystem(FramePhase phase, std::function<void()> fn) {
    int id = nextSystemId_++;
    System system{id, phase, std::move(fn)};
    // Appending to systems_ during a walk could move the very function that is running, so new
    // systems wait in a side list.
    if (runningSystems_ > 0)
        addedSystems_.push_back(std::move(system));
    else
        systems_.push_back(std::move(system));
    return id;
}

void Engine::RemoveSystem(int id) {
    for (auto& s : systems_) {
        if (s.id != id) continue;
        if (runningSystems_ > 0) {
            // It may be the one running: it is dropped once the systems are done.
            s.removed = true;
            systemsDirty_ = true;
        } else {
            std::erase_if(systems_, [id](const System& x) { return x.id == id; });
        }
        return;
    }
    // Not in the main list, so it may have been added during the current walk and still be
    // waiting.
    std::erase_if(addedSystems_, [id](const System& x) { return x.id == id; });
}

void Engine::RunSystems(FramePhase phase) {
    // A depth count rather than a flag: if a system starts another walk, the inner one must not
    // erase or append entries under the outer one.
    ++runningSystems_;
    for (size_t i = 0; i < systems_.size(); ++i) {
        System& s = systems_[i];  // no insertion while running: the reference holds
        if (s.phase == phase && !s.removed && s.fn) Guarded("a frame system", s.fn);
    }
    --runningSystems_;
    if (runningSystems_ > 0) return;
    if (systemsDirty_) {
        std::erase_if(systems_, [](const System& s) { return s.removed; });
        systemsDirty_ = false;
    }
    if (!addedSystems_.empty()) {
        for (auto& s : addedSystems_) systems_.push_back(std::move(s));
        addedSystems_.clear();
    }
}

void Engine::Spawn(Task task) {
    if (!task.Valid()) return;
    task.Detach();
    // A task that is already done needs no owner; the others are kept here until SweepSpawned
    // finds them finished.
    if (task.Done()) return;
    spawned_.push_back(std::move(task));
}

void Engine::SweepSpawned() {
    if (spawned_.empty()) return;
    std::erase_if(spawned_, [](const Task& t) { return t.Done(); });
}

int Engine::RunAfter(float seconds, std::function<void()> fn, bool realtime) {
    // The empty token ties the call to no behaviour, unlike Behaviour::RunAfter, which passes its
    // own.
    return Scheduler::Instance().AddClosure({}, seconds, realtime, std::move(fn));
}

void Engine::Cancel(int id) { Scheduler::Instance().Cancel(id); }

void Engine::SetFocus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    Scene::Current().BroadcastFocus(focused);
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    Scene::Current().BroadcastPause(paused);
}

void Engine::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    Scene::Current().BroadcastQuit();
}

void Engine::Reset() {
    // The scene first: its OnDestroy callbacks may still schedule or spawn things.
    Scene::Current().Clear();
    // Swapped out first, because locals destroyed with a task's frame may call Spawn, which must
    // not touch a vector that is being cleared.
    std::vector<Task> spawned;
    spawned.swap(spawned_);
    spawned.clear();
    Scheduler::Instance().Clear();
    // When called from inside a system, entries are only marked, since the walk still holds a
    // reference into the list.
    if (runningSystems_ > 0) {
        for (auto& s : systems_) s.removed = true;
        systemsDirty_ = true;
    } else {
        systems_.clear();
    }
    addedSystems_.clear();
    Levels::Reset();
    Time::Reset();
    fixedAccumulator_ = 0.0;
    focused_ = true;
    paused_ = false;
    quitRequested_ = false;
    std::lock_guard<std::mutex> lock(mainThreadMutex_);
    mainThreadQueue_.clear();
}

void Engine::PostToMainThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(mainThreadMutex_);
    mainThreadQueue_.push_back(std::move(fn));
}

void Engine::DrainMainThreadQueue() {
    {
        std::lock_guard<std::mutex> lock(mainThreadMutex_);
        // The calls run after the lock is released, so one of them may post again without
        // deadlock; that new call waits for the next Step.
        if (mainThreadQueue_.empty()) return;
        // The two buffers trade places, so both keep their capacity.
        draining_.swap(mainThreadQueue_);
    }
    for (auto& fn : draining_) Guarded("a call posted to the main thread", fn);
    draining_.clear();
}

}  // namespace engine
