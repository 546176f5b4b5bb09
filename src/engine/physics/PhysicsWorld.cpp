/*
 * Runs the Bullet simulation for a branch of the scene and answers ray casts against it. While
 * enabled, the world is stepped in the engine's FixedUpdate phase: shapes whose fields changed are
 * rebuilt, poses set by the game are pushed into Bullet, the simulation advances, and the poses of
 * awake bodies are written back to their transforms. Bodies and static colliders are listed in
 * Impl, and each Bullet object points back to its owner, which is how a ray hit finds its
 * GameObject. The world creates and deletes these Bullet objects and their shapes, so all of them
 * must leave before it goes.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletBridge.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/base/FieldReaders.h"

namespace engine {
namespace {

// A ray is cast no further than this (an unbounded ray would lose all precision).
constexpr float kLongestRay = 1e5f;

// Bit n of the mask stands for layer n: layer 3 passes mask 8, and mask -1 passes layers 0 to 31.
// The range test comes first because shifting by 32 or more, or by a negative count, is undefined.
bool InMask(int layer, int32_t mask) {
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u);
}

// The user index must be read before the cast, since a void pointer does not tell its type. The
// pointer has to be stored as exactly RigidBody* or SolidCollider*: colliders have several base
// classes, so a pointer to the derived class could hold another address.
GameObject* OwnerObject(const btCollisionObject& object) {
    void* owner = object.getUserPointer();
    if (object.getUserIndex() == kBodyOwner) return &static_cast<RigidBody*>(owner)->gameObject();
    if (object.getUserIndex() == kStaticOwner) return &static_cast<SolidCollider*>(owner)->AsBehaviour().gameObject();
    return nullptr;
}

// Both AddStatic and Step build poses here, so an unmoved static collider yields the same values
// again and Step's equality test can skip it.
btTransform PoseOf(Vec3 position, Quat rotation) {
    return btTransform(ToBt(rotation.Normalized()), ToBt(position));
}

// The nearest hit on an object whose layer is in the mask; the child shape's index
// comes with the hit of a compound shape.
struct MaskedClosestRay : btCollisionWorld::ClosestRayResultCallback {
    int32_t mask;
    int childIndex = -1;
    MaskedClosestRay(const btVector3& from, const btVector3& to, int32_t layerMask)
        : ClosestRayResultCallback(from, to), mask(layerMask) {}

    // Filters by the owner's layer before the shape is tested. The base version is not called, so
    // Bullet's own collision groups play no part in ray casts.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const GameObject* owner = object ? OwnerObject(*object) : nullptr;
        return owner && InMask(owner->Layer(), mask);
    }
    // For a compound, Bullet reports the child's index in m_triangleIndex. For a bare triangle
    // mesh the same field holds a triangle number, which Raycast ignores because it looks at
    // childIndex only for compounds.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btScalar fraction = ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
        if (m_collisionObject == result.m_collisionObject)
            childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return fraction;
    }
};

}  // namespace

PhysicsWorld* FindPhysicsWorld(const GameObject& object) { return object.GetComponentInParent<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) { impl_->world.setGravity(ToBt(gravity_)); }

PhysicsWorld::~PhysicsWorld() { DetachAll(); }

void PhysicsWorld::SetGravity(Vec3 gravity) {
    // A non-finite gravity is ignored and the old one kept, since it would spread into every
    // body's velocity.
    if (!Finite(gravity)) return;
    gravity_ = gravity;
    impl_->world.setGravity(ToBt(gravity));
    // Bullet also stores gravity on each body, so those already in the world need their settings
    // applied again.
    for (RigidBody* body : impl_->bodies) body->ApplySettings();
}

void PhysicsWorld::Configure(const Json& fields) { SetGravity(fields::GetVec3(fields, "gravity", gravity_)); }

void PhysicsWorld::OnEnable() {
    // An id of 0 means not registered, which keeps a second enable from stepping the world twice.
    // The callback captures this, so it must be removed before the object dies; OnDestroy sees to
    // that through OnDisable.
    if (systemId_ == 0) systemId_ = Engine::Instance().AddSystem(FramePhase::FixedUpdate, [this] { Step(Time::deltaTime); });
}

void PhysicsWorld::OnDisable() {
    if (systemId_ != 0) Engine::Instance().RemoveSystem(systemId_);
    systemId_ = 0;
}

void PhysicsWorld::OnDestroy() {
    OnDisable();
    DetachAll();
}

// The loops end only because each call takes its entry off the list. Running again from the
// destructor after OnDestroy is harmless: the lists are empty by then.
void PhysicsWorld::DetachAll() {
    if (!impl_) return;
    while (!impl_->bodies.empty()) impl_->bodies.back()->LeaveWorld();
    while (!impl_->statics.empty()) RemoveStatic(*impl_->statics.back());
}

void PhysicsWorld::AddBody(RigidBody& body) {
    Transform& t = body.transform();
    body.world_ = this;
    body.shape_ = new btCompoundShape();  // RebuildShape below puts the colliders' shapes in its place
    // Recorded as already synced, so the first step does not mistake the starting pose for a move
    // by the game.
    body.syncedPosition_ = t.Position();
    body.syncedRotation_ = t.Rotation();
    // The unit inertia only fills the constructor until RebuildShape sets the real mass.
    btRigidBody::btRigidBodyConstructionInfo info(body.mass_, nullptr, body.shape_, btVector3(1, 1, 1));
    info.m_startWorldTransform = PoseOf(body.syncedPosition_, body.syncedRotation_);
    body.body_ = new btRigidBody(info);
    body.body_->setUserPointer(&body);
    body.body_->setUserIndex(kBodyOwner);
    impl_->bodies.push_back(&body);
    impl_->world.addRigidBody(body.body_);
    body.RebuildShape();  // takes the colliders, sets mass, damping, freezes and gravity
}

// Bullet's world lets go of the body before it is deleted, and the shape goes last because the
// body points to it.
void PhysicsWorld::RemoveBody(RigidBody& body) {
    std::erase(impl_->bodies, &body);
    if (body.body_) {
        impl_->world.removeRigidBody(body.body_);
        delete body.body_;
    }
    FreeShape(body.shape_);
    body.body_ = nullptr;
    body.shape_ = nullptr;
    body.world_ = nullptr;
}

void PhysicsWorld::AddStatic(SolidCollider& collider) {
    // A collider stands in one world at most; it has to be removed before it can be added
    // elsewhere.
    if (collider.world_) return;
    Transform& t = collider.AsBehaviour().transform();
    auto* object = new btCollisionObject();
    // Passing false keeps a mesh as triangles unless its collider asks for convex.
    object->setCollisionShape(CombineShapes({&collider}, t.LossyScale(), false));
    object->setWorldTransform(PoseOf(t.Position(), t.Rotation()));
    object->setUserPointer(&collider);
    object->setUserIndex(kStaticOwner);
    collider.world_ = this;
    collider.static_ = object;
    impl_->statics.push_back(&collider);
    // Static objects collide with everything except each other, which spares Bullet pairs that
    // could never move.
    impl_->world.addCollisionObject(object, btBroadphaseProxy::StaticFilter,
                                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

void PhysicsWorld::RemoveStatic(SolidCollider& collider) {
    if (collider.world_ != this) return;
    std::erase(impl_->statics, &collider);
    if (btCollisionObject* object = collider.static_) {
        impl_->world.removeCollisionObject(object);
        FreeShape(object->getCollisionShape());
        delete object;
    }
    collider.static_ = nullptr;
    collider.world_ = nullptr;
}

// Step and Raycast both call this first, so a changed box size or mesh counts without the game
// reporting it.
void PhysicsWorld::RefreshShapes() {
    // Re-adding moves a collider to the end, so unvisited shrinks to keep it from being visited
    // twice. With A, B, C and B changed, the list becomes A, C, B; C is now at index 1 and the
    // loop stops before B.
    for (size_t i = 0, unvisited = impl_->statics.size(); i < unvisited;) {
        SolidCollider& collider = *impl_->statics[i];
        if (collider.built_ == collider.CurrentShapeFields()) {
            ++i;
            continue;
        }
        RemoveStatic(collider);
        AddStatic(collider);  // now at the end of the list, and the next one at i
        --unvisited;
    }
    for (RigidBody* body : impl_->bodies)
        for (SolidCollider* collider : body->colliders_)
            if (!(collider->built_ == collider->CurrentShapeFields())) {
                // One rebuild serves the whole body, so its other colliders need no check.
                body->RebuildShape();
                break;
            }
}

void PhysicsWorld::Step(float seconds) {
    // Written this way round, the test rejects NaN along with zero and negative times.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
    RefreshShapes();
    // Poses the game set since the last step move the bodies and colliders there.
    for (RigidBody* body : impl_->bodies) {
        const Transform& t = body->transform();
        const Vec3 position = t.Position();
        const Quat rotation = t.Rotation();
        // Exact comparison works because the synced values were read from this same transform.
        if (position == body->syncedPosition_ && rotation == body->syncedRotation_) continue;
        if (!Finite(position)) continue;
        body->syncedPosition_ = position;
        body->syncedRotation_ = rotation;
        const btTransform pose = PoseOf(position, rotation);
        body->body_->setWorldTransform(pose);
        // Bullet keeps a second pose for interpolation; left behind, it would still describe the
        // old place.
        body->body_->setInterpolationWorldTransform(pose);
        // Refreshes the bounds in the broadphase, which would otherwise look for contacts at the
        // old place.
        impl_->world.updateSingleAabb(body->body_);
    }
    for (SolidCollider* collider : impl_->statics) {
        const Transform& t = collider->AsBehaviour().transform();
        const btTransform pose = PoseOf(t.Position(), t.Rotation());
        if (pose == collider->static_->getWorldTransform()) continue;
        collider->static_->setWorldTransform(pose);
        impl_->world.updateSingleAabb(collider->static_);
    }

    // Zero substeps switches off Bullet's own time slicing: the world advances by exactly one step
    // of the given length, with nothing carried over or interpolated.
    impl_->world.stepSimulation(seconds, 0, seconds);

    for (RigidBody* body : impl_->bodies) {
        // Sleeping bodies have not moved, so their transforms are left untouched.
        if (!body->body_->isActive()) continue;
        const btTransform& pose = body->body_->getWorldTransform();
        Transform& t = body->transform();
        t.SetPosition(FromBt(pose.getOrigin()));
        t.SetRotation(FromBt(pose.getRotation()));
        // What the transform reads back, so that only the game's own changes count.
        body->syncedPosition_ = t.Position();
        body->syncedRotation_ = t.Rotation();
    }
}

// hit is written only on success; after a miss it keeps what the caller had in it.
bool PhysicsWorld::Raycast(const Ray& ray, PhysicsHit& hit, float maxDistance, int32_t layerMask) const {
    const Vec3 direction = ray.direction.Normalized();
    if (direction.SqrLength() == 0 || !Finite(ray.origin) || std::isnan(maxDistance) || maxDistance < 0) return false;
    // Shapes stay the world's own business: bringing them up to date changes nothing a
    // caller of a const world can see.
    const_cast<PhysicsWorld*>(this)->RefreshShapes();
    // An infinite maxDistance is allowed and becomes 100000 here.
    const float length = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + direction * length);
    MaskedClosestRay result(from, to, layerMask);
    impl_->world.rayTest(from, to, result);
    if (!result.hasHit() || !result.m_collisionObject) return false;
    const btCollisionObject& object = *result.m_collisionObject;
    PhysicsHit found;
    found.point = FromBt(result.m_hitPointWorld);
    found.normal = FromBt(result.m_hitNormalWorld).Normalized();
    // Bullet gives the hit as a fraction of the ray: 0.25 on a ray of length 40 is a distance of
    // 10.
    found.distance = result.m_closestHitFraction * length;
    found.gameObject = OwnerObject(object);
    if (object.getUserIndex() == kBodyOwner) found.body = static_cast<RigidBody*>(object.getUserPointer());
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        const int child = result.childIndex;
        // CombineShapes puts the collider on each child, not on the compound, so the child that
        // was hit must be found to name it.
        if (child >= 0 && child < compound->getNumChildShapes()) shape = compound->getChildShape(child);
    }
    found.collider = static_cast<SolidCollider*>(shape->getUserPointer());
    hit = found;
    return true;
}

int PhysicsWorld::BodyCount() const { return static_cast<int>(impl_->bodies.size()); }
int PhysicsWorld::StaticColliderCount() const { return static_cast<int>(impl_->statics.size()); }

// Covers bodies and colliders as well, so one call makes all four types available by name.
void PhysicsWorld::RegisterBehaviours() {
    BehaviourRegistry::Register<PhysicsWorld>("PhysicsWorld");
    BehaviourRegistry::Register<RigidBody>("RigidBody");
    BehaviourRegistry::Register<PhysicsBoxCollider>("PhysicsBoxCollider");
    BehaviourRegistry::Register<MeshCollider>("MeshCollider");
}

}  // namespace engine
