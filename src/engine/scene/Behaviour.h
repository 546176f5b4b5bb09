#pragma once
// A behaviour (component) on a scene object, with the engine's life cycle:
//   Awake      once, when the object is first active in the hierarchy (or at once on add)
//   OnEnable   each time it becomes enabled and active in the hierarchy
//   Start      once, before its first Update
//   Update / LateUpdate / FixedUpdate (0.02 s) while enabled and active in the hierarchy,
//              in the order the behaviours were added to the scene; the frame loop walks
//              only started behaviours whose class overrides the hook
//   OnDisable  each time it stops being enabled and active
//   OnDestroy  once, when it or its object is destroyed (end of frame, or at once)
// plus application focus, pause and quit. Calls by name arrive at HandleMessage.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/MessageArg.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"

namespace engine {

class GameObject;
class Transform;

class Behaviour {
public:
    Behaviour() = default;
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroying_; }

    // Calls by name. Return true when the name was handled. Subclasses use a MessageTable.
    virtual bool HandleMessage(std::string_view name, const MessageArg& arg);

    // Delayed call by name after `seconds` of scaled time; it survives deactivation and
    // is dropped when the behaviour is destroyed.
    void Invoke(std::string name, float seconds);
    // Repeats every `repeatSeconds` after the first call.
    void InvokeRepeating(std::string name, float seconds, float repeatSeconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    // Delayed closure after `seconds` (scaled); dropped with the behaviour.
    void RunAfter(float seconds, std::function<void()> fn);

    // Starts a step-by-step task owned by this behaviour: it ends with the behaviour.
    void StartTask(Task task);
    // Ends every task of this behaviour (safe from inside one of them: the frames are
    // then freed at the end of the frame).
    void StopAllTasks();

    // Fields from a level or template file ("behaviours": [{"type": ..., "fields": {...}}]).
    virtual void Configure(const Json& fields) { (void)fields; }

    // Asks the memory for what the next frame hook reads outside this behaviour (its
    // transform, its path, the objects it moves); the frame passes call it a few places
    // ahead of the hook. A hint only: it reads nothing through a handle.
    virtual void PrefetchFrameState() const {}

    // Made on first use (most behaviours are never held by a handle); empty once the
    // behaviour is out of the scene.
    const AliveToken& AliveTokenOf() const {
        if (!alive_ && !destroyed_) alive_ = MakeAliveToken();
        return alive_;
    }
    Ref<Behaviour> Handle() { return Ref<Behaviour>(this); }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class TickList;

    // The per-frame hooks. Overrides may be public or protected; these base versions
    // only record that the class has no such hook, and the scene then stops calling it
    // (the first call after Start is the only one). They are private so that no
    // override calls them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    enum UnusedHook : uint8_t { kNoUpdate = 1, kNoLateUpdate = 2, kNoFixedUpdate = 4 };

    // Brings OnEnable/OnDisable (and the first Awake) in line with the current state.
    void RefreshActivation();
    void Wake();
    // Runs one life-cycle callback; an exception is logged, not thrown on.
    void Call(void (Behaviour::*callback)(), const char* phase);
    void LogFailure(const char* phase, const char* what) const noexcept;

    // What the frame passes read comes first, next to the vtable pointer.
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool awakeQueued_ = false;  // waiting for the scene's batch to close
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroying_ = false;
    bool destroyed_ = false;  // taken out of the scene (OnDestroy ran if it had woken)
    bool startQueued_ = false;  // in the scene's list of pending starts
    uint8_t unusedHooks_ = 0;  // UnusedHook bits, set by the base hooks
    uint64_t sceneOrder_ = 0;  // rank among the scene's behaviours by when added; 0 = not in the scene
    mutable AliveToken alive_;
    std::vector<Task> tasks_;
};

}  // namespace engine
