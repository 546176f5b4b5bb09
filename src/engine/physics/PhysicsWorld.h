#pragma once
// A physics world: the rigid bodies and colliders on its object and below it, simulated
// in the engine's fixed steps (after the behaviours' FixedUpdate) while the world is
// enabled and active, headless. Each step first moves bodies and static colliders whose
// transforms the game changed, then simulates one step of Time::fixedDeltaTime, then
// writes the awake bodies' poses to their transforms. A collider's changed fields are
// taken in before each step and each ray cast. The same bodies set up the same
// way in a fresh world give the same poses, step by step.
//
// Add the world before the bodies and colliders below it, so that they find it.

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class GameObject;
class RigidBody;
class SolidCollider;

struct PhysicsHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    SolidCollider* collider = nullptr;
    RigidBody* body = nullptr;  // null for a static collider
    GameObject* gameObject = nullptr;
};

class PhysicsWorld : public Behaviour {
public:
    static constexpr int32_t kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;

    Vec3 Gravity() const { return gravity_; }
    void SetGravity(Vec3 gravity);

    // One physics step of `seconds` (the engine calls it with the fixed step).
    void Step(float seconds);

    // The nearest collider of this world whose object's layer is in `layerMask` (bit n
    // for layer n) that the ray meets within `maxDistance`. The direction need not be of
    // unit length.
    bool Raycast(const Ray& ray, PhysicsHit& hit, float maxDistance = kInfinity, int32_t layerMask = kAllLayers) const;

    int BodyCount() const;
    int StaticColliderCount() const;

    // Field: gravity [x, y, z].
    void Configure(const Json& fields) override;

    // Registers the physics behaviours (RigidBody, PhysicsWorld, PhysicsBoxCollider,
    // MeshCollider) for level and template files.
    static void RegisterBehaviours();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class RigidBody;
    friend class SolidCollider;
    struct Impl;
    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body);
    void AddStatic(SolidCollider& collider);
    void RemoveStatic(SolidCollider& collider);
    void DetachAll();
    // Colliders whose fields changed get new shapes (rare: it allocates).
    void RefreshShapes();

    std::unique_ptr<Impl> impl_;
    Vec3 gravity_{0, -9.81f, 0};
    int systemId_ = 0;
};

// The nearest world among the object's ancestors (the object itself first), or null.
PhysicsWorld* FindPhysicsWorld(const GameObject& object);

}  // namespace engine
