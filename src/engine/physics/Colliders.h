#pragma once
// The shapes the physics world simulates. A collider on an object with a RigidBody is
// part of that body; one without a body is a static collider that bodies bounce off.
// Either way it joins the nearest PhysicsWorld among its object's ancestors (the object
// itself included) when it is enabled, and leaves it when it is disabled or destroyed.
// Shapes are built from the object's scale at the moment they join; a change of a
// collider's own fields (box center or size, mesh) is taken in before the next step.

#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/BoxCollider.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

struct Mesh;
class PhysicsWorld;
class RigidBody;

// What the world keeps of each collider, whatever its shape.
class SolidCollider {
public:
    virtual ~SolidCollider() = default;
    virtual Behaviour& AsBehaviour() = 0;
    RigidBody* AttachedBody() const { return body_; }

    // The fields a shape is built from; a shape differing from its collider's is rebuilt.
    struct ShapeFields {
        Vec3 center, size;
        const Mesh* mesh = nullptr;
        bool convex = false;
        bool operator==(const ShapeFields&) const = default;
    };
    virtual ShapeFields CurrentShapeFields() const = 0;

protected:
    // Called by the collider's OnEnable and OnDisable (and OnDestroy).
    void JoinWorld();
    void LeaveWorld();

private:
    friend class PhysicsWorld;
    friend class RigidBody;
    friend std::unique_ptr<btCollisionShape> BuildColliderShape(SolidCollider& collider, Vec3 scale, bool forBody, Vec3& offset);
    ShapeFields built_;
    PhysicsWorld* world_ = nullptr;   // set while it is a static collider of that world
    btCollisionObject* static_ = nullptr;
    RigidBody* body_ = nullptr;       // set while it is part of that body
    bool joined_ = false;
};

// A box (center and size in the object's local space). It is a scene BoxCollider too, so
// the scene's tap ray casts keep finding it.
class PhysicsBoxCollider : public BoxCollider, public SolidCollider {
public:
    Behaviour& AsBehaviour() override { return *this; }
    ShapeFields CurrentShapeFields() const override { return {center, size, nullptr, false}; }

protected:
    void OnEnable() override { JoinWorld(); }
    void OnDisable() override { LeaveWorld(); }
    void OnDestroy() override { LeaveWorld(); }
};

// A mesh: `mesh` when set, else the mesh of a MeshRenderer of Shape::Mesh on the same
// object. On a rigid body it is always simulated as the convex hull of its vertices;
// a static one collides with its triangles unless `convex` is set. A collider without
// any mesh takes no part.
class MeshCollider : public Behaviour, public SolidCollider {
public:
    std::shared_ptr<const Mesh> mesh;
    bool convex = false;

    Behaviour& AsBehaviour() override { return *this; }
    ShapeFields CurrentShapeFields() const override { return {{}, {}, UsedMesh(), convex}; }
    void Configure(const Json& fields) override;
    // The mesh the collider uses (its own or its renderer's), or null.
    const Mesh* UsedMesh() const;

protected:
    void OnEnable() override { JoinWorld(); }
    void OnDisable() override { LeaveWorld(); }
    void OnDestroy() override { LeaveWorld(); }
};

}  // namespace engine
