/*
 * Tags each instance a pool builds with a marker component that holds the pool's id, the template
 * name, a handed-out flag and the built pose. Take and Prewarm both create through Build; Return
 * checks the marker, parks the object and queues a handle in its template's bucket. Since the
 * marker travels with the object, the pool keeps no list of instances in use. Buckets may hold
 * handles to objects destroyed meanwhile; Take, WaitingCount and Clear skip or purge them.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Marks an instance built by a pool: which pool and template, whether it is handed out,
// and the local pose it was built with (restored on each Take).
class PooledInstance : public Behaviour {
public:
    // Real ids start at 1, so the default 0 matches no pool.
    uint32_t poolId = 0;
    std::string templateName;
    // Set by Take, cleared by Return. It keeps one object from entering a bucket twice and so
    // reaching two users.
    bool handedOut = false;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};
};

uint32_t NextPoolId() {
    static uint32_t next = 1;
    return next++;
}

std::string Describe(const GameObject& object) { return "'" + object.Name() + "'"; }

}  // namespace

ObjectPool& ObjectPool::Shared() {
    static ObjectPool pool;
    return pool;
}

ObjectPool::ObjectPool(std::string rootName) : rootName_(std::move(rootName)), id_(NextPoolId()) {}

GameObject* ObjectPool::Root() {
    // Something else may have destroyed the root; the next use then makes a new one.
    if (!root_ || root_->IsDestroyed()) root_ = Ref<GameObject>(GameObject::Create(rootName_));
    return root_.Get();
}

// Adds an empty bucket for an unknown name. The reference points into a vector, so adding another
// bucket can invalidate it.
ObjectPool::Bucket& ObjectPool::BucketFor(std::string_view templateName) {
    for (auto& b : buckets_)
        if (b.name == templateName) return b;
    buckets_.push_back({std::string(templateName), {}});
    return buckets_.back();
}

GameObject* ObjectPool::Build(const std::string& templateName, GameObject* parent) {
    GameObject* object = Templates::Instantiate(templateName, parent);
    if (!object) {
        Log::Warning("Object pool: cannot build template '" + templateName + "'");
        return nullptr;
    }
    auto* marker = object->AddComponent<PooledInstance>();
    marker->poolId = id_;
    marker->templateName = templateName;
    // Read before any user can move the object, so this is the template's own pose.
    const Transform& t = object->transform();
    marker->localPosition = t.LocalPosition();
    marker->localRotation = t.LocalRotation();
    marker->localScale = t.LocalScale();
    return object;
}

GameObject* ObjectPool::Take(std::string_view templateName, GameObject* parent) {
    Bucket& bucket = BucketFor(templateName);
    GameObject* object = nullptr;
    // Takes the most recently returned first. With a live A below a destroyed B, B is popped and
    // forgotten, then A is used.
    while (!bucket.waiting.empty() && !object) {
        GameObject* candidate = bucket.waiting.back().Get();
        bucket.waiting.pop_back();
        if (candidate && !candidate->IsDestroyed()) object = candidate;
    }
    PooledInstance* marker = nullptr;
    if (object) {
        marker = object->GetComponent<PooledInstance>();
        Transform& t = object->transform();
        // Parent first, then pose: local values are relative to the new parent, and the last user
        // may have changed them.
        t.SetParent(parent ? &parent->transform() : nullptr, false);
        t.SetLocalPosition(marker->localPosition);
        t.SetLocalRotation(marker->localRotation);
        t.SetLocalScale(marker->localScale);
    } else {
        object = Build(bucket.name, parent);
        if (!object) return nullptr;
        marker = object->GetComponent<PooledInstance>();
    }
    marker->handedOut = true;
    object->SetActive(true);
    return object;
}

GameObject* ObjectPool::TakeAt(std::string_view templateName, GameObject* parent, Vec3 localPosition, Vec3 localEuler) {
    GameObject* object = Take(templateName, parent);
    if (!object) return nullptr;
    // The object is already active at its built pose here; the scale stays as built.
    object->transform().SetLocalPosition(localPosition);
    object->transform().SetLocalEulerAngles(localEuler);
    return object;
}

bool ObjectPool::Return(GameObject* object) {
    if (!object || object->IsDestroyed()) {
        Log::Warning("Object pool: cannot take back a missing or destroyed object");
        return false;
    }
    auto* marker = object->GetComponent<PooledInstance>();
    if (!marker || marker->poolId != id_) {
        Log::Warning("Object pool: " + Describe(*object) + " was not handed out by this pool");
        return false;
    }
    if (!marker->handedOut) {
        Log::Warning("Object pool: " + Describe(*object) + " was already returned");
        return false;
    }
    marker->handedOut = false;
    Park(*object);
    BucketFor(marker->templateName).waiting.push_back(Ref<GameObject>(object));
    return true;
}

void ObjectPool::Park(GameObject& object) {
    object.SetActive(false);
    object.transform().SetParent(&Root()->transform(), false);
}

int ObjectPool::Prewarm(std::string_view templateName, int count) {
    // Dead handles are purged first, so only live ones count: with 2 live, 1 dead and a count of
    // 5, three are built.
    int waiting = WaitingCount(templateName);
    Bucket& bucket = BucketFor(templateName);
    for (; waiting < count; ++waiting) {
        GameObject* object = Build(bucket.name, Root());
        // On a failed build the result stays below `count`.
        if (!object) break;
        Park(*object);
        bucket.waiting.push_back(Ref<GameObject>(object));
    }
    return waiting;
}

int ObjectPool::WaitingCount(std::string_view templateName) {
    Bucket& bucket = BucketFor(templateName);
    std::erase_if(bucket.waiting, [](const Ref<GameObject>& r) { return !r || r->IsDestroyed(); });
    return static_cast<int>(bucket.waiting.size());
}

void ObjectPool::Clear() {
    for (auto& bucket : buckets_) {
        for (auto& r : bucket.waiting)
            if (r && !r->IsDestroyed()) Destroy(r.Get());
        // The buckets themselves stay, and instances in use keep their markers, so they can still
        // be returned later.
        bucket.waiting.clear();
    }
}

}  // namespace engine
