#include "engine/scene/Behaviour.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace scene_detail {
bool SceneShutDown();
}

void detail::LogBadMessageArgument(std::string_view name) {
    Log::Warning("call \"" + std::string(name) + "\" got an argument of the wrong type; not called");
}

Behaviour::~Behaviour() {
    GameObject::MarkHierarchyChanged();
    // Frames of unfinished tasks go first: their locals may still point at this behaviour.
    std::vector<Task> ending;
    ending.swap(tasks_);
    ending.clear();
    if (sceneOrder_ != 0 && !scene_detail::SceneShutDown()) Scene::Current().Unregister(this);
}

Transform& Behaviour::transform() const { return owner_->transform(); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_) GameObject::MarkTreeChanged(*owner_);
    else GameObject::MarkHierarchyChanged();
    if (owner_ && !destroyed_) RefreshActivation();
}

bool Behaviour::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_ && owner_->ActiveInHierarchy(); }

void Behaviour::Update() { unusedHooks_ |= kNoUpdate; }

void Behaviour::LateUpdate() { unusedHooks_ |= kNoLateUpdate; }

void Behaviour::FixedUpdate() { unusedHooks_ |= kNoFixedUpdate; }

bool Behaviour::HandleMessage(std::string_view name, const MessageArg& arg) {
    (void)name;
    (void)arg;
    return false;
}

void Behaviour::Invoke(std::string name, float seconds) {
    Scheduler::Instance().AddInvoke(this, std::move(name), seconds, 0.0);
}

void Behaviour::InvokeRepeating(std::string name, float seconds, float repeatSeconds) {
    // A repeat of zero would fire every frame forever; it is treated as a single call.
    Scheduler::Instance().AddInvoke(this, std::move(name), seconds, repeatSeconds > 0 ? repeatSeconds : 0.0);
}

void Behaviour::CancelInvoke(std::string_view name) {
    if (name.empty()) return;
    Scheduler::Instance().CancelInvokes(this, name);
}

void Behaviour::CancelInvoke() { Scheduler::Instance().CancelInvokes(this, {}); }

bool Behaviour::IsInvoking(std::string_view name) const { return Scheduler::Instance().IsInvoking(this, name); }

void Behaviour::RunAfter(float seconds, std::function<void()> fn) {
    if (destroyed_) return;
    Scheduler::Instance().AddClosure(AliveTokenOf(), seconds, false, std::move(fn));
}

void Behaviour::StartTask(Task task) {
    if (!task.Valid()) return;
    task.Detach();
    if (task.Done()) return;
    if (destroying_) {
        task.Stop();
        return;  // the frame goes with `task`; it is suspended, so freeing it is safe
    }
    // Finished tasks are dropped here rather than every frame.
    std::erase_if(tasks_, [](const Task& t) { return t.Done(); });
    tasks_.push_back(std::move(task));
}

void Behaviour::StopAllTasks() {
    if (tasks_.empty()) return;
    if (Scheduler::Instance().Resuming()) {
        // One of these frames may be the one running right now: stop them and free them
        // at the end of the frame.
        for (auto& t : tasks_) t.Stop();
        Scene::Current().RetireTasks(tasks_);
        return;
    }
    std::vector<Task> ending;
    ending.swap(tasks_);
}

void Behaviour::Call(void (Behaviour::*callback)(), const char* phase) {
    try {
        (this->*callback)();
    } catch (const std::exception& e) {
        LogFailure(phase, e.what());
    } catch (...) {
        LogFailure(phase, "unknown exception");
    }
}

void Behaviour::LogFailure(const char* phase, const char* what) const noexcept {
    try {
        std::string line = "exception in ";
        line += phase;
        line += " of \"";
        if (owner_) line += owner_->Name();
        line += "\": ";
        line += what;
        Log::Error(line);
    } catch (...) {
        // Out of memory while reporting: nothing sensible is left to do.
    }
}

void Behaviour::Wake() {
    awoken_ = true;
    awakeQueued_ = false;
    Call(&Behaviour::Awake, "Awake");
    RefreshActivation();
}

void Behaviour::RefreshActivation() {
    if (destroyed_ || !owner_) return;
    bool active = owner_->ActiveInHierarchy();
    if (!awoken_) {
        if (active) Scene::Current().Wake(this);
        return;
    }
    bool wanted = active && enabled_;
    if (wanted && !enabledCalled_) {
        enabledCalled_ = true;
        if (!started_) Scene::Current().QueueStart(this);
        Call(&Behaviour::OnEnable, "OnEnable");
    } else if (!wanted && enabledCalled_) {
        enabledCalled_ = false;
        Call(&Behaviour::OnDisable, "OnDisable");
    }
}

}  // namespace engine
