#pragma once
// Reuses instances of object templates: Take hands out a waiting instance of the named
// template (or builds one), Return deactivates it and parks it under the pool's root
// object until it is taken again. Parked instances are held by handle, so one destroyed
// elsewhere (a level change, a Destroy call) is simply dropped.
//
//   GameObject* passenger = ObjectPool::Shared().Take("Passenger", peopleRoot);
//   ...
//   ObjectPool::Shared().Return(passenger);

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

class ObjectPool {
public:
    // The pool the game shares; its root object is created when first needed.
    static ObjectPool& Shared();

    explicit ObjectPool(std::string rootName = "ObjectPool");
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // An active instance of the template under `parent` (a root when null), at the
    // local pose it was built with. Null (and a log line) when the template cannot be built.
    GameObject* Take(std::string_view templateName, GameObject* parent = nullptr);
    // The same at a given local pose.
    GameObject* TakeAt(std::string_view templateName, GameObject* parent, Vec3 localPosition, Vec3 localEuler);

    // Deactivates an instance this pool handed out and parks it under the root. False
    // (and a log line) for null, a destroyed object, one this pool did not hand out, or
    // one already returned.
    bool Return(GameObject* object);

    // Builds instances until `count` of the template wait; returns how many wait.
    int Prewarm(std::string_view templateName, int count);

    // Live instances of the template waiting to be taken.
    int WaitingCount(std::string_view templateName);
    // Destroys every waiting instance (instances handed out stay with their users).
    void Clear();

    // The parking object (inactive children only), created when missing.
    GameObject* Root();

private:
    struct Bucket {
        std::string name;
        std::vector<Ref<GameObject>> waiting;
    };
    Bucket& BucketFor(std::string_view templateName);
    GameObject* Build(const std::string& templateName, GameObject* parent);
    void Park(GameObject& object);

    std::string rootName_;
    uint32_t id_;
    Ref<GameObject> root_;
    std::vector<Bucket> buckets_;
};

}  // namespace engine
