#pragma once
// Inside the physics library only: the Bullet world behind PhysicsWorld, and the
// conversions between the engine's and Bullet's vectors and rotations.

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class SolidCollider;
class Transform;

inline bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// What a Bullet object's user index says its user pointer is.
enum OwnerKind : int { kStaticOwner = 1, kBodyOwner = 2 };

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // In the order they joined, so each step visits them the same way.
    std::vector<RigidBody*> bodies;
    std::vector<SolidCollider*> statics;
};

// One collider's shape at the object's scale `scale`, placed in the object's space at
// `offset` (the box's center); null when it has no shape (a mesh collider without a
// mesh). `forBody` makes mesh shapes convex.
std::unique_ptr<btCollisionShape> BuildColliderShape(SolidCollider& collider, Vec3 scale, bool forBody, Vec3& offset);
// The shape of a body or static collider made of these colliders' shapes: the one
// shape itself when there is one at the object's origin (a compound would cost
// allocations each time it starts touching something), else a compound of them. An
// empty compound when none has a shape. Each shape's user pointer names its collider.
btCollisionShape* CombineShapes(const std::vector<SolidCollider*>& colliders, Vec3 scale, bool forBody);
// Deletes a shape made by CombineShapes (a compound with its children).
void FreeShape(btCollisionShape* shape);

}  // namespace engine
