/*
 * Keeps a rigid body's settings in plain fields and copies them into a Bullet body while its
 * object is in a physics world. Setters store a checked value and then call ApplySettings, which
 * does nothing until a Bullet body exists, so settings can be made before joining. Enabling finds
 * a world and hands the body to it; disabling, destroying and the destructor end in LeaveWorld,
 * which offers the remaining colliders to the world as static ones. RebuildShape gathers the
 * object's joined colliders again and swaps the shape while the body is out of the Bullet world.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float kSmallestMass = 1e-3f;

// Infinity and not-a-number give 0, so infinite drag means no drag; finite values are clamped, so
// 1.5 becomes 1 and -0.2 becomes 0.
float Damping(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() { LeaveWorld(); }

void RigidBody::SetMass(float mass) {
    // The floor also catches tiny positive masses: 0.0005 becomes 0.001. Bullet treats a mass of 0
    // as a static body, which would never fall or react to forces.
    mass_ = std::isfinite(mass) && mass > kSmallestMass ? mass : kSmallestMass;
    ApplySettings();
}

void RigidBody::SetUseGravity(bool use) {
    useGravity_ = use;
    ApplySettings();
}

void RigidBody::SetDrag(float linear, float angular) {
    drag_ = Damping(linear);
    angularDrag_ = Damping(angular);
    ApplySettings();
}

void RigidBody::SetConstraints(uint8_t constraints) {
    // Bits above the six freeze bits are dropped: 200 (128 + 64 + 8) is stored as 8.
    constraints_ = constraints & kFreezeAll;
    ApplySettings();
}

void RigidBody::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? (constraints_ | kFreezeRotation) : (constraints_ & ~kFreezeRotation));
}

// Whenever body_ is set, shape_ and world_ must be set too, as both are used below without a
// check.
void RigidBody::ApplySettings() {
    if (!body_) return;
    btVector3 inertia(0, 0, 0);
    // The cast is reached only for a compound. One without children has no extent to work an
    // inertia from, so a mass of 2 gets 2 on each axis.
    if (shape_->isCompound() && static_cast<btCompoundShape*>(shape_)->getNumChildShapes() == 0)
        inertia.setValue(mass_, mass_, mass_);  // no shape: a unit ball's worth
    else
        shape_->calculateLocalInertia(mass_, inertia);
    body_->setMassProps(mass_, inertia);
    // setMassProps changes only the local inertia; the world-space tensor that torques use has to
    // be worked out again from it.
    body_->updateInertiaTensor();
    body_->setDamping(drag_, angularDrag_);
    // A set bit gives 0, which cancels motion on that axis: constraints 5 (X and Z) gives the
    // linear factor (0, 1, 0).
    auto factor = [this](uint8_t bit) { return (constraints_ & bit) ? 0.0f : 1.0f; };
    body_->setLinearFactor({factor(kFreezePositionX), factor(kFreezePositionY), factor(kFreezePositionZ)});
    body_->setAngularFactor({factor(kFreezeRotationX), factor(kFreezeRotationY), factor(kFreezeRotationZ)});
    // A frozen axis also stops what already moves along it.
    body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
    body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
    if (useGravity_) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(ToBt(world_->Gravity()));
    } else {
        // The flag keeps the Bullet world from putting its own gravity back on the body when the
        // body is added again; the gravity it already holds must be zeroed separately.
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity({0, 0, 0});
    }
}

Vec3 RigidBody::Velocity() const { return body_ ? FromBt(body_->getLinearVelocity()) : Vec3{}; }

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!body_ || !Finite(velocity)) return;
    // The factor removes the part along frozen axes: with X frozen, (3, 1, 0) becomes (0, 1, 0).
    body_->setLinearVelocity(ToBt(velocity) * body_->getLinearFactor());
    // Bullet does not move a sleeping body, so without this the new velocity would have no visible
    // effect.
    body_->activate(true);
}

Vec3 RigidBody::AngularVelocity() const { return body_ ? FromBt(body_->getAngularVelocity()) : Vec3{}; }

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (!body_ || !Finite(velocity)) return;
    body_->setAngularVelocity(ToBt(velocity) * body_->getAngularFactor());
    body_->activate(true);
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (!body_ || !Finite(force)) return;
    if (mode == ForceMode::Impulse)
        body_->applyCentralImpulse(ToBt(force));
    else
        body_->applyCentralForce(ToBt(force));
    body_->activate(true);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!body_ || !Finite(torque)) return;
    if (mode == ForceMode::Impulse)
        body_->applyTorqueImpulse(ToBt(torque));
    else
        body_->applyTorque(ToBt(torque));
    body_->activate(true);
}

void RigidBody::Sleep() {
    if (!body_) return;
    // Motion and pending forces are dropped along with the change of state, so a later WakeUp
    // starts from rest.
    body_->setLinearVelocity({0, 0, 0});
    body_->setAngularVelocity({0, 0, 0});
    body_->clearForces();
    body_->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp() {
    if (body_) body_->activate(true);
}

bool RigidBody::IsSleeping() const { return body_ && body_->getActivationState() == ISLAND_SLEEPING; }

void RigidBody::Configure(const Json& fields) {
    mass_ = json::GetFloat(fields, "mass", mass_);
    useGravity_ = json::GetBool(fields, "useGravity", useGravity_);
    const float drag = json::GetFloat(fields, "drag", drag_);
    const float angularDrag = json::GetFloat(fields, "angularDrag", angularDrag_);
    uint8_t constraints = static_cast<uint8_t>(json::GetInt(fields, "constraints", constraints_) & kFreezeAll);
    // This can only add bits: constraints 2 with freezeRotation true gives 58, while false leaves
    // rotation bits from constraints in place.
    if (json::GetBool(fields, "freezeRotation", false)) constraints |= kFreezeRotation;
    constraints_ = constraints;
    SetDrag(drag, angularDrag);
    // mass_ holds the raw field until here; SetMass applies the floor and passes the result on to
    // a live body, so it comes last.
    SetMass(mass_);
}

void RigidBody::OnEnable() {
    if (world_) return;
    if (PhysicsWorld* world = FindPhysicsWorld(gameObject()))
        world->AddBody(*this);
    else
        Log::Warning("rigid body on '" + gameObject().Name() + "' has no physics world above it; it stays still");
}

void RigidBody::OnDisable() { LeaveWorld(); }

void RigidBody::OnDestroy() { LeaveWorld(); }

void RigidBody::LeaveWorld() {
    if (!world_) return;
    PhysicsWorld* world = world_;
    world->RemoveBody(*this);  // frees the Bullet body and clears world_
    // What is left of the body's colliders stands still as static colliders.
    std::vector<SolidCollider*> colliders;
    // The loop works on its own list, and colliders_ is already empty when the world takes the
    // colliders back.
    colliders.swap(colliders_);
    for (SolidCollider* collider : colliders) {
        collider->body_ = nullptr;
        // A collider that is no longer joined is only detached, and a world being destroyed takes
        // none back.
        if (collider->joined_ && !world->IsDestroyed()) world->AddStatic(*collider);
    }
}

void RigidBody::RebuildShape() {
    if (!world_ || !body_) return;
    // Bullet keeps bounds and contacts made for the old shape, so the body leaves the world before
    // the shape changes and is added again afterwards.
    world_->impl_->world.removeRigidBody(body_);
    // Every old link is cleared first, so a collider that is not gathered again below does not go
    // on pointing at this body.
    for (SolidCollider* collider : colliders_) collider->body_ = nullptr;
    colliders_.clear();
    for (SolidCollider* collider : gameObject().GetComponents<SolidCollider>()) {
        if (!collider->joined_) continue;
        // A collider that stood as a static one must leave that role, or it would collide both by
        // itself and as part of this body.
        if (collider->world_) collider->world_->RemoveStatic(*collider);
        collider->body_ = this;
        colliders_.push_back(collider);
    }
    FreeShape(shape_);
    shape_ = CombineShapes(colliders_, transform().LossyScale(), true);
    body_->setCollisionShape(shape_);
    world_->impl_->world.addRigidBody(body_);
    ApplySettings();  // after adding: the world sets its gravity on a body it takes
}

}  // namespace engine
