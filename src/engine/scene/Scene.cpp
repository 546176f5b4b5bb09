#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace scene_detail {
namespace {
bool gSceneShutDown = false;  // set while the process-wide scene is being destroyed
}
bool SceneShutDown() { return gSceneShutDown; }
}  // namespace scene_detail

namespace {

// Rounds of tearing down the roots in Clear: OnDestroy callbacks may create new roots.
constexpr int kClearRounds = 8;

// Pre-order walk; index loops, so callbacks may add children on the way.
template <typename F>
void ForEachObject(GameObject& object, F&& f) {
    f(object);
    const auto& children = object.transform().Children();
    for (size_t i = 0; i < children.size(); ++i) ForEachObject(children[i]->gameObject(), f);
}

// Empties its entry (the list may be walked right now), looking from the back.
void ForgetNewest(std::vector<Behaviour*>& list, const Behaviour* behaviour) {
    auto it = std::find(list.rbegin(), list.rend(), behaviour);
    if (it != list.rend()) *it = nullptr;
}

// Takes one entry out, looking from the back: a list emptied in turn goes from its end.
template <typename T, typename P>
typename std::vector<T>::iterator FindNewest(std::vector<T>& list, P&& matches) {
    auto it = std::find_if(list.rbegin(), list.rend(), matches);
    return it == list.rend() ? list.end() : std::prev(it.base());
}

size_t CountObjects(const GameObject& object) {
    size_t n = 1;
    for (Transform* c : object.transform().Children()) n += CountObjects(c->gameObject());
    return n;
}

}  // namespace

Scene& Scene::Current() {
    static Scene scene;
    return scene;
}

Scene::~Scene() {
    // Process exit: free without callbacks; other process-wide services may already be gone.
    scene_detail::gSceneShutDown = true;
    retiredTasks_.clear();
    graveyard_.clear();
    roots_.clear();
}

// ---- tree and registration -------------------------------------------------------

void Scene::AddRoot(std::unique_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

size_t Scene::ObjectCount() const {
    size_t n = 0;
    for (auto& root : roots_) n += CountObjects(*root);
    return n;
}

void Scene::Register(Behaviour* behaviour) {
    behaviour->sceneOrder_ = ++lastOrder_;
    ListOf(SceneList::All).Add(behaviour);
    ++liveBehaviours_;
    // It joins the frame passes when it starts (queued by its first OnEnable).
}

void Scene::Unregister(Behaviour* behaviour) {
    if (behaviour->sceneOrder_ == 0) return;
    // Entries are emptied rather than erased: the lists may be walked right now.
    ListOf(SceneList::All).Remove(behaviour);
    if (behaviour->started_)
        for (SceneList pass : {SceneList::Update, SceneList::LateUpdate, SceneList::FixedUpdate})
            ListOf(pass).Remove(behaviour);
    behaviour->sceneOrder_ = 0;
    if (liveBehaviours_ > 0) --liveBehaviours_;
    // Searched from the newest end: what goes before its start mostly came just before.
    if (behaviour->startQueued_) {
        ForgetNewest(pendingStart_, behaviour);
        behaviour->startQueued_ = false;
    }
    if (behaviour->awakeQueued_) {
        ForgetNewest(pendingAwake_, behaviour);
        behaviour->awakeQueued_ = false;
    }
}

// ---- batches and waking ----------------------------------------------------------

void Scene::Wake(Behaviour* behaviour) {
    if (batchDepth_ > 0) {
        if (!behaviour->awakeQueued_) {
            behaviour->awakeQueued_ = true;
            pendingAwake_.push_back(behaviour);
        }
        return;
    }
    behaviour->Wake();
}

void Scene::BeginBatch() {
    if (batchDepth_++ == 0) batchStart_ = pendingAwake_.size();
}

void Scene::EndBatch() {
    if (batchDepth_ == 0) return;
    if (--batchDepth_ > 0) return;
    // Entries before `start` belong to an outer EndBatch that is waking them right now
    // (a template instantiated from inside an Awake); this batch wakes only its own.
    const size_t start = batchStart_;
    for (size_t i = start; i < pendingAwake_.size(); ++i) {
        Behaviour* b = pendingAwake_[i];
        if (!b) continue;
        pendingAwake_[i] = nullptr;
        b->awakeQueued_ = false;
        b->RefreshActivation();  // wakes it if its object is active; otherwise it waits
    }
    if (pendingAwake_.size() > start) pendingAwake_.resize(start);
}

// ---- frame phases ----------------------------------------------------------------

void Scene::QueueStart(Behaviour* behaviour) {
    if (behaviour->started_ || behaviour->startQueued_) return;
    behaviour->startQueued_ = true;
    pendingStart_.push_back(behaviour);
}

namespace {
constexpr size_t kPrefetchAhead = 8;
// A behaviour's frame state lies in its first few cache lines.
constexpr size_t kPrefetchLines = 4;
// By then those lines have come: the behaviour asks for what it reads elsewhere.
constexpr size_t kPrefetchStateAhead = 4;
}  // namespace

void Scene::RunPass(SceneList pass, void (Behaviour::*hook)(), uint8_t unusedBit, const char* phase) {
    TickList& list = ListOf(pass);
    // Only the Start pass adds to these lists, so positions hold during the walk.
    const size_t n = list.Size();
    for (size_t i = 0; i < n; ++i) {
        // A large crowd's behaviours lie all over the heap: ask for one a few places ahead
        // while this one runs, so the walk does not wait on memory at every step.
        if (i + kPrefetchAhead < n)
            if (const Behaviour* ahead = list.At(i + kPrefetchAhead)) {
                const char* bytes = reinterpret_cast<const char*>(ahead);
                for (size_t line = 0; line < kPrefetchLines; ++line) __builtin_prefetch(bytes + line * 64);
            }
        if (i + kPrefetchStateAhead < n)
            if (const Behaviour* near = list.At(i + kPrefetchStateAhead)) near->PrefetchFrameState();
        Behaviour* b = list.At(i);
        if (!b || !b->enabledCalled_ || b->destroying_) continue;
        b->Call(hook, phase);
        // Its memory outlives the call even when the call destroyed it (end of frame).
        if ((b->unusedHooks_ & unusedBit) && list.At(i) == b) list.RemoveAt(i);
    }
}

void Scene::RunStarts() {
    // The pass goes through the behaviours in the order they were added to the scene and
    // starts each one that is enabled and active when it is reached: one enabled by an
    // earlier Start further on in that order still starts in this pass, one behind it or
    // added to the scene during the pass waits for the next frame.
    std::erase(pendingStart_, nullptr);
    if (pendingStart_.empty()) return;
    auto earlier = [](const Behaviour* a, const Behaviour* b) { return a->sceneOrder_ < b->sceneOrder_; };
    std::sort(pendingStart_.begin(), pendingStart_.end(), earlier);
    const uint64_t addedBefore = lastOrder_;
    size_t sortedEnd = pendingStart_.size();  // queued during the pass from here on
    for (size_t i = 0; i < sortedEnd; ++i) {
        Behaviour* b = pendingStart_[i];
        if (!b) continue;  // unregistered by an earlier Start
        pendingStart_[i] = nullptr;
        b->startQueued_ = false;
        // Disabled again since: its next OnEnable queues it anew.
        if (!b->enabledCalled_ || b->destroying_) continue;
        b->started_ = true;
        // In the passes before Start runs, so that a Start destroying it takes it out again.
        for (SceneList pass : {SceneList::Update, SceneList::LateUpdate, SceneList::FixedUpdate})
            ListOf(pass).Add(b);
        b->Call(&Behaviour::Start, "Start");
        if (pendingStart_.size() > sortedEnd) sortedEnd = TakeStartsAhead(i, sortedEnd, b->sceneOrder_, addedBefore);
    }
    std::erase(pendingStart_, nullptr);
}

size_t Scene::TakeStartsAhead(size_t at, size_t sortedEnd, uint64_t reached, uint64_t addedBefore) {
    // Moves behaviours queued during the pass that lie ahead of `reached` (and were in the
    // scene before it) into the sorted part still to go; the others stay queued.
    startsAhead_.clear();
    for (size_t j = sortedEnd; j < pendingStart_.size(); ++j) {
        Behaviour* q = pendingStart_[j];
        if (!q || q->sceneOrder_ <= reached || q->sceneOrder_ > addedBefore) continue;
        startsAhead_.push_back(q);
        pendingStart_[j] = nullptr;
    }
    for (Behaviour* q : startsAhead_) {
        size_t pos = at + 1;
        while (pos < sortedEnd && (!pendingStart_[pos] || pendingStart_[pos]->sceneOrder_ < q->sceneOrder_)) ++pos;
        pendingStart_.insert(pendingStart_.begin() + static_cast<std::ptrdiff_t>(pos), q);
        ++sortedEnd;
    }
    startsAhead_.clear();
    return sortedEnd;
}

void Scene::RunFixedUpdate() {
    RunPass(SceneList::FixedUpdate, &Behaviour::FixedUpdate, Behaviour::kNoFixedUpdate, "FixedUpdate");
}

void Scene::RunStartsAndUpdate() {
    RunStarts();
    RunPass(SceneList::Update, &Behaviour::Update, Behaviour::kNoUpdate, "Update");
}

void Scene::RunLateUpdate() {
    RunPass(SceneList::LateUpdate, &Behaviour::LateUpdate, Behaviour::kNoLateUpdate, "LateUpdate");
}

void Scene::BroadcastFocus(bool focused) {
    const TickList& all = ListOf(SceneList::All);
    const size_t n = all.Size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = all.At(i);
        if (!b || !b->enabledCalled_) continue;
        try {
            b->OnApplicationFocus(focused);
        } catch (const std::exception& e) {
            b->LogFailure("OnApplicationFocus", e.what());
        } catch (...) {
            b->LogFailure("OnApplicationFocus", "unknown exception");
        }
    }
}

void Scene::BroadcastPause(bool paused) {
    const TickList& all = ListOf(SceneList::All);
    const size_t n = all.Size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = all.At(i);
        if (!b || !b->enabledCalled_) continue;
        try {
            b->OnApplicationPause(paused);
        } catch (const std::exception& e) {
            b->LogFailure("OnApplicationPause", e.what());
        } catch (...) {
            b->LogFailure("OnApplicationPause", "unknown exception");
        }
    }
}

void Scene::BroadcastQuit() {
    const TickList& all = ListOf(SceneList::All);
    const size_t n = all.Size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = all.At(i);
        if (b && b->awoken_ && !b->destroyed_) b->Call(&Behaviour::OnApplicationQuit, "OnApplicationQuit");
    }
}

// ---- destruction -----------------------------------------------------------------

void Scene::QueueDestroy(GameObject* object) {
    if (!object || object->destroying_) return;
    MarkDestroying(*object);
    destroyQueue_.push_back({Ref<GameObject>(object), {}});
}

// A behaviour's change marks its object's tree (all trees for one without an object).
void Scene::MarkChanged(Behaviour& behaviour) {
    if (behaviour.owner_) GameObject::MarkTreeChanged(*behaviour.owner_);
    else GameObject::MarkHierarchyChanged();
}

void Scene::QueueDestroy(Behaviour* behaviour) {
    if (!behaviour || behaviour->destroying_) return;
    MarkDestroying(*behaviour);
    destroyQueue_.push_back({{}, Ref<Behaviour>(behaviour)});
}

void Scene::MarkDestroying(GameObject& object) {
    GameObject::MarkTreeChanged(object);
    ForEachObject(object, [this](GameObject& o) {
        o.destroying_ = true;
        for (size_t i = 0; i < o.behaviours_.size(); ++i) MarkDestroying(*o.behaviours_[i]);
    });
}

void Scene::MarkDestroying(Behaviour& behaviour) {
    MarkChanged(behaviour);
    if (behaviour.destroying_) return;
    behaviour.destroying_ = true;
    // A doomed behaviour no longer acts: its tasks stop now (their frames go with it).
    for (auto& t : behaviour.tasks_) t.Stop();
}

void Scene::DestroyNow(GameObject* object) {
    if (!object || object->tornDown_) return;
    immediateQueue_.push_back({Ref<GameObject>(object), {}});
    RunDestroys();
}

void Scene::DestroyNow(Behaviour* behaviour) {
    if (!behaviour || behaviour->destroyed_) return;
    immediateQueue_.push_back({{}, Ref<Behaviour>(behaviour)});
    RunDestroys();
}

void Scene::RunDestroys() {
    // A destruction asked for from inside another one runs right after it, never
    // nested inside it, so no teardown walks a tree that another one is changing.
    if (tearingDown_) return;
    tearingDown_ = true;
    for (size_t i = 0; i < immediateQueue_.size(); ++i) {
        Doomed doomed = immediateQueue_[i];  // copy: the queue may grow meanwhile
        if (GameObject* o = doomed.object.Get())
            TearDown(o);
        else if (Behaviour* b = doomed.behaviour.Get())
            TearDown(b);
    }
    immediateQueue_.clear();
    tearingDown_ = false;
}

void Scene::TearDown(GameObject* object) {
    if (object->tornDown_) return;
    // Mark first, so Destroy calls from the callbacks below are no-ops.
    MarkDestroying(*object);
    // OnDisable for the whole tree, then OnDestroy for the whole tree.
    ForEachObject(*object, [](GameObject& o) {
        for (size_t i = 0; i < o.behaviours_.size(); ++i) {
            Behaviour* b = o.behaviours_[i].get();
            if (!b->enabledCalled_) continue;
            b->enabledCalled_ = false;
            b->Call(&Behaviour::OnDisable, "OnDisable");
        }
    });
    ForEachObject(*object, [](GameObject& o) {
        for (size_t i = 0; i < o.behaviours_.size(); ++i) {
            Behaviour* b = o.behaviours_[i].get();
            if (b->destroyed_) continue;
            b->destroyed_ = true;
            if (b->awoken_) b->Call(&Behaviour::OnDestroy, "OnDestroy");
        }
    });
    ReleaseTree(*object);
    Detach(object);
}

void Scene::ReleaseTree(GameObject& object) {
    GameObject::MarkTreeChanged(object);
    // Out of the scene: handles read empty; ticks, waits and delayed calls stop.
    ForEachObject(object, [this](GameObject& o) {
        o.destroying_ = true;
        o.tornDown_ = true;
        o.alive_.reset();
        for (size_t i = 0; i < o.behaviours_.size(); ++i) {
            Behaviour* b = o.behaviours_[i].get();
            b->destroying_ = true;  // (also a behaviour added by OnDestroy callbacks)
            b->destroyed_ = true;
            Release(b);
        }
    });
}

void Scene::TearDown(Behaviour* behaviour) {
    if (behaviour->destroyed_) return;
    MarkChanged(*behaviour);
    MarkDestroying(*behaviour);
    if (behaviour->enabledCalled_) {
        behaviour->enabledCalled_ = false;
        behaviour->Call(&Behaviour::OnDisable, "OnDisable");
    }
    behaviour->destroyed_ = true;
    if (behaviour->awoken_) behaviour->Call(&Behaviour::OnDestroy, "OnDestroy");
    Release(behaviour);
    // It stays in its object's list (skipped everywhere) until the end of the frame.
    if (behaviour->owner_) compactQueue_.emplace_back(behaviour->owner_);
}

void Scene::Release(Behaviour* behaviour) {
    behaviour->alive_.reset();
    Unregister(behaviour);
    behaviour->StopAllTasks();
}

void Scene::Detach(GameObject* object) {
    Transform& t = object->transform_;
    if (Transform* parent = t.parent_) {
        // Each one is in there once; a whole list emptied from its end costs no shifting.
        auto& transforms = parent->children_;
        if (auto at = FindNewest(transforms, [&](const Transform* c) { return c == &t; }); at != transforms.end())
            transforms.erase(at);
        auto& siblings = parent->gameObject().ownedChildren_;
        auto it = FindNewest(siblings, [&](const auto& c) { return c.get() == object; });
        if (it != siblings.end()) {
            graveyard_.push_back(std::move(*it));
            siblings.erase(it);
        }
        t.parent_ = nullptr;
        t.Touch();
        return;
    }
    if (auto owned = TakeRoot(object)) graveyard_.push_back(std::move(owned));
}

void Scene::RetireTasks(std::vector<Task>& tasks) {
    for (auto& t : tasks) retiredTasks_.push_back(std::move(t));
    tasks.clear();
}

void Scene::FlushDestroyed() {
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Doomed doomed = destroyQueue_[i];  // copy: callbacks may queue more
        if (GameObject* o = doomed.object.Get())
            DestroyNow(o);
        else if (Behaviour* b = doomed.behaviour.Get())
            DestroyNow(b);
    }
    destroyQueue_.clear();
    FreeDestroyed();
}

void Scene::FreeDestroyed() {
    if (tearingDown_) return;
    // Destroyed behaviours of live objects leave their object's list.
    for (auto& ref : compactQueue_) {
        GameObject* o = ref.Get();
        if (!o) continue;
        auto& list = o->behaviours_;
        for (auto& b : list)
            if (b->destroyed_) freeingBehaviours_.push_back(std::move(b));
        std::erase(list, nullptr);  // no callbacks run until the loop is done
    }
    compactQueue_.clear();
    freeingBehaviours_.clear();

    if (!graveyard_.empty()) {
        freeing_.swap(graveyard_);
        freeing_.clear();
    }
    if (!retiredTasks_.empty()) {
        freeingTasks_.swap(retiredTasks_);
        freeingTasks_.clear();
    }
    CompactTickLists();
}

void Scene::CompactTickLists() {
    for (TickList& list : lists_) list.Compact();
}

void Scene::ClearForLevelLoad() {
    scratchRoots_.clear();
    for (auto& root : roots_)
        if (!root->SurviveLevelLoad()) scratchRoots_.emplace_back(root.get());
    for (size_t i = 0; i < scratchRoots_.size(); ++i)
        if (GameObject* o = scratchRoots_[i].Get()) DestroyNow(o);
    scratchRoots_.clear();
}

void Scene::Clear() {
    if (tearingDown_) {
        Log::Error("the scene cannot be cleared from inside a destruction");
        return;
    }
    for (int round = 0; round < kClearRounds && !roots_.empty(); ++round) {
        scratchRoots_.clear();
        for (auto& root : roots_) scratchRoots_.emplace_back(root.get());
        for (size_t i = 0; i < scratchRoots_.size(); ++i)
            if (GameObject* o = scratchRoots_[i].Get()) DestroyNow(o);
    }
    scratchRoots_.clear();
    // Whatever OnDestroy callbacks kept creating goes without callbacks.
    while (!roots_.empty()) {
        std::unique_ptr<GameObject> root = std::move(roots_.back());
        roots_.pop_back();
        ReleaseTree(*root);
        graveyard_.push_back(std::move(root));
    }
    destroyQueue_.clear();
    batchDepth_ = 0;
    batchStart_ = 0;
    for (Behaviour* b : pendingAwake_)
        if (b) b->awakeQueued_ = false;
    pendingAwake_.clear();
    FreeDestroyed();
    // Everything registered has been freed (and unregistered itself) by now.
    for (TickList& list : lists_) list.Clear();
    pendingStart_.clear();
    liveBehaviours_ = 0;
}

// ---- Destroy / DestroyImmediate --------------------------------------------------

void Destroy(GameObject* object) { Scene::Current().QueueDestroy(object); }

void Destroy(Behaviour* behaviour) { Scene::Current().QueueDestroy(behaviour); }

void DestroyImmediate(GameObject* object) { Scene::Current().DestroyNow(object); }

void DestroyImmediate(Behaviour* behaviour) { Scene::Current().DestroyNow(behaviour); }

}  // namespace engine
