#pragma once
// The frame loop. Each Step(dt):
//   1. time advances (scaled by Time::timeScale);
//   2. fixed steps of 0.02 s run for the scaled time accumulated (each: every FixedUpdate,
//      then the fixed-step systems, such as physics worlds);
//   3. pending Starts, then every Update;
//   4. delayed calls, tasks and the registered per-frame systems (tweens, input, ...);
//   5. every LateUpdate, then the late systems;
//   6. end of frame: deferred destroys, then a requested level load.
// Backends (the SDL window, the headless runner, tests) call Step; nothing here waits.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Task.h"

namespace engine {

class Behaviour;

enum class FramePhase { EarlyUpdate, Update, LateUpdate, EndOfFrame, FixedUpdate };

class Engine {
public:
    static Engine& Instance();

    // One frame of `dt` real seconds.
    void Step(float dt);
    // Runs `frames` frames of `dt` each (tests).
    void StepFrames(int frames, float dt = 1.0f / 60.0f);

    // Per-frame systems outside the scene tree. EarlyUpdate runs before the behaviours'
    // Update (input), Update after them (tweens), LateUpdate after LateUpdate, FixedUpdate
    // in every fixed step after the behaviours' FixedUpdate (physics).
    // Returns an id for RemoveSystem. Registered once at start: no allocation per frame.
    int AddSystem(FramePhase phase, std::function<void()> fn);
    void RemoveSystem(int id);

    // Ownerless fire-and-forget task; failures are logged.
    void Spawn(Task task);
    // A closure after `seconds` of scaled (or real) time, not tied to any object.
    // Returns an id for Cancel.
    int RunAfter(float seconds, std::function<void()> fn, bool realtime = false);
    void Cancel(int id);

    // Application state, as reported by the window (or tests).
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    bool HasFocus() const { return focused_; }
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

    // Clears the scene, the scheduler, the systems, the spawned tasks, the time and a
    // pending level load (tests and shutdown). Called between frames, not from a
    // callback or a task.
    void Reset();

    // Calls queued from other threads (network, bridge), drained at the start of a frame.
    void PostToMainThread(std::function<void()> fn);

    // Longest stretch of scaled time one frame catches up on in fixed steps, so a single
    // very long frame does not turn into thousands of fixed steps.
    static constexpr double kMaxFixedCatchUp = 1.0 / 3.0;

private:
    Engine() = default;
    void RunFixedSteps();
    void RunSystems(FramePhase phase);
    void DrainMainThreadQueue();
    void SweepSpawned();

    struct System {
        int id;
        FramePhase phase;
        std::function<void()> fn;
        bool removed = false;
    };
    std::vector<System> systems_;
    std::vector<System> addedSystems_;  // added while systems run; joined afterwards
    int runningSystems_ = 0;
    bool systemsDirty_ = false;
    std::vector<Task> spawned_;
    int nextSystemId_ = 1;
    double fixedAccumulator_ = 0.0;
    bool focused_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
    std::mutex mainThreadMutex_;
    std::vector<std::function<void()>> mainThreadQueue_;
    std::vector<std::function<void()>> draining_;
};

}  // namespace engine
