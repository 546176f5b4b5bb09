#pragma once
// The one scene: its root objects, the behaviours it ticks each frame, the pending
// starts and the end-of-frame destroy queue. Engine::Step drives it.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/TickList.h"

namespace engine {

class GameObject;
class Behaviour;

class Scene {
public:
    static Scene& Current();
    ~Scene();

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

    // Frame phases (called by Engine::Step in this order).
    void RunFixedUpdate();
    void RunStartsAndUpdate();
    void RunLateUpdate();
    void FlushDestroyed();  // end of frame: deferred destroys, then frees what was destroyed

    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    // Destroys every root not marked to survive a level load (at once).
    void ClearForLevelLoad();
    // Destroys everything (at once) and frees it; for shutdown and tests, called from
    // outside the frame's callbacks and tasks.
    void Clear();

    // While a batch is open, new behaviours get Awake/OnEnable only when it closes,
    // so a template's whole hierarchy exists before any Awake runs.
    void BeginBatch();
    void EndBatch();

    size_t ObjectCount() const;
    size_t BehaviourCount() const { return liveBehaviours_; }
    // Started behaviours a pass still walks (Update, LateUpdate or FixedUpdate): those
    // whose class overrides the hook, and those not yet called once.
    size_t TickedCount(SceneList pass) const { return ListOf(pass).LiveCount(); }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend void Destroy(GameObject*);
    friend void Destroy(Behaviour*);
    friend void DestroyImmediate(GameObject*);
    friend void DestroyImmediate(Behaviour*);

    // An object or a behaviour waiting to be destroyed.
    struct Doomed {
        Ref<GameObject> object;
        Ref<Behaviour> behaviour;
    };

    Scene() = default;
    TickList& ListOf(SceneList which) { return lists_[static_cast<size_t>(which)]; }
    const TickList& ListOf(SceneList which) const { return lists_[static_cast<size_t>(which)]; }
    // Calls `hook` on each started, enabled and active behaviour of the pass's list; one
    // whose class turns out not to override it leaves the list.
    void RunPass(SceneList pass, void (Behaviour::*hook)(), uint8_t unusedBit, const char* phase);
    void RunStarts();
    size_t TakeStartsAhead(size_t at, size_t sortedEnd, uint64_t reached, uint64_t addedBefore);
    // A behaviour enabled and active for the first time starts at the next Start pass.
    void QueueStart(Behaviour* behaviour);
    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    void Register(Behaviour* behaviour);
    void Unregister(Behaviour* behaviour);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Behaviour* behaviour);
    void MarkDestroying(GameObject& object);  // the object, its descendants and their behaviours
    void MarkDestroying(Behaviour& behaviour);
    static void MarkChanged(Behaviour& behaviour);
    void DestroyNow(GameObject* object);
    void DestroyNow(Behaviour* behaviour);
    void Wake(Behaviour* behaviour);
    void RunDestroys();
    void TearDown(GameObject* object);
    void TearDown(Behaviour* behaviour);
    void Release(Behaviour* behaviour);
    void ReleaseTree(GameObject& object);
    void Detach(GameObject* object);
    // Keeps the frames of tasks stopped from inside a running task until the frame ends.
    void RetireTasks(std::vector<Task>& tasks);
    void FreeDestroyed();
    void CompactTickLists();

    std::vector<std::unique_ptr<GameObject>> roots_;
    // Every registered behaviour in registration order (broadcasts), then the behaviours
    // of each frame pass in the same order; compacted at the end of a frame.
    TickList lists_[kSceneListCount];
    uint64_t lastOrder_ = 0;
    size_t liveBehaviours_ = 0;
    std::vector<Behaviour*> pendingStart_;  // enabled, not yet started; null slots are dropped
    std::vector<Behaviour*> startsAhead_;   // scratch of the Start pass
    std::vector<Behaviour*> pendingAwake_;  // null slots are skipped
    size_t batchStart_ = 0;
    std::vector<Doomed> destroyQueue_;
    std::vector<Doomed> immediateQueue_;  // DestroyImmediate calls made during a destruction
    std::vector<Ref<GameObject>> compactQueue_;  // objects with destroyed behaviours to drop
    std::vector<std::unique_ptr<GameObject>> graveyard_;  // torn down, not yet freed
    std::vector<std::unique_ptr<GameObject>> freeing_;
    std::vector<std::unique_ptr<Behaviour>> freeingBehaviours_;
    std::vector<Task> retiredTasks_;
    std::vector<Task> freeingTasks_;
    std::vector<Ref<GameObject>> scratchRoots_;
    int batchDepth_ = 0;
    bool tearingDown_ = false;
};

}  // namespace engine
