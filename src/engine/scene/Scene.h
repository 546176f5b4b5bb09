#pragma once
// The one scene: its root objects, the behaviours it ticks each frame, the pending
// starts and the end-of-frame destroy queue. Engine::Step drives it.

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Behaviour;

class Scene {
public:
    static Scene& Current();

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

    // Frame phases (called by Engine::Step in this order).
    void RunFixedUpdate();
    void RunStartsAndUpdate();
    void RunLateUpdate();
    void FlushDestroyed();  // end of frame

    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    // Destroys every root not marked to survive a level load (at once).
    void ClearForLevelLoad();
    // Destroys everything (at once); for shutdown and tests.
    void Clear();

    // While a batch is open, new behaviours get Awake/OnEnable only when it closes,
    // so a template's whole hierarchy exists before any Awake runs.
    void BeginBatch();
    void EndBatch();

    size_t ObjectCount() const;
    size_t BehaviourCount() const { return liveBehaviours_; }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend void Destroy(GameObject*);
    friend void Destroy(Behaviour*);
    friend void DestroyImmediate(GameObject*);
    friend void DestroyImmediate(Behaviour*);

    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    void Register(Behaviour* behaviour);
    void Unregister(Behaviour* behaviour);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Behaviour* behaviour);
    void DestroyNow(GameObject* object);
    void DestroyNow(Behaviour* behaviour);
    void Wake(Behaviour* behaviour);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Behaviour*> behaviours_;  // null slots are compacted at the end of the frame
    size_t liveBehaviours_ = 0;
    std::vector<Behaviour*> pendingAwake_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Behaviour*> destroyBehaviourQueue_;
    int batchDepth_ = 0;
    bool hasNullSlots_ = false;
};

}  // namespace engine
