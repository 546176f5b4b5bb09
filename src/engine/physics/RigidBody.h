#pragma once
// A body the physics world moves: gravity, forces and torque, velocity, sleep and wake,
// frozen axes and mass. Its shape is the enabled colliders on its own object. It joins
// the nearest PhysicsWorld among its object's ancestors (the object itself included)
// when it is enabled, and leaves it when it is disabled or destroyed; its colliders then
// stay on as static ones. After each physics step the world writes the pose of every
// awake body to its object's transform; a pose the game sets on the transform moves the
// body there before the next step (its velocity stays).
//
// Calls on a body that is not in a world change only its fields: forces, velocities and
// sleep are then ignored. A body keeps the world it joined until it is disabled, even
// when its object moves under another world.

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

class btRigidBody;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class SolidCollider;

enum class ForceMode {
    Force,    // applied over the next physics step (newtons, newton-metres)
    Impulse,  // changes the velocity at once (mass times velocity)
};

class RigidBody : public Behaviour {
public:
    // Freeze bits: movement along, or turning about, a world axis.
    enum Constraint : uint8_t {
        kNone = 0,
        kFreezePositionX = 1,
        kFreezePositionY = 2,
        kFreezePositionZ = 4,
        kFreezePosition = 7,
        kFreezeRotationX = 8,
        kFreezeRotationY = 16,
        kFreezeRotationZ = 32,
        kFreezeRotation = 56,
        kFreezeAll = 63,
    };

    RigidBody();
    ~RigidBody() override;

    // Kilograms; a mass of 0 or less (or not a number) counts as 1e-3.
    float Mass() const { return mass_; }
    void SetMass(float mass);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    // Velocity damping per second, along and about the axes (0 .. 1 of the speed).
    float Drag() const { return drag_; }
    float AngularDrag() const { return angularDrag_; }
    void SetDrag(float linear, float angular);

    uint8_t Constraints() const { return constraints_; }
    void SetConstraints(uint8_t constraints);
    // Sets or clears all three rotation bits.
    bool FreezeRotation() const { return (constraints_ & kFreezeRotation) == kFreezeRotation; }
    void SetFreezeRotation(bool freeze);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // Radians per second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    // Forces and torques wake the body.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    // A sleeping body stands still until it is woken, by WakeUp, a force, a velocity or
    // a body that runs into it. Bodies fall asleep by themselves after a while at rest.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    PhysicsWorld* World() const { return world_; }
    bool InWorld() const { return world_ != nullptr; }
    // The colliders the body's shape is made of.
    const std::vector<SolidCollider*>& Colliders() const { return colliders_; }

    // Fields: mass, useGravity, drag, angularDrag, freezeRotation, constraints (the bits).
    void Configure(const Json& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class SolidCollider;
    void ApplySettings();
    // Takes the object's enabled colliders as its shape again (a collider came or went).
    void RebuildShape();
    void LeaveWorld();

    float mass_ = 1.0f;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    uint8_t constraints_ = kNone;

    PhysicsWorld* world_ = nullptr;
    btRigidBody* body_ = nullptr;
    btCollisionShape* shape_ = nullptr;
    std::vector<SolidCollider*> colliders_;
    // The world pose last written to (or read from) the transform.
    Vec3 syncedPosition_;
    Quat syncedRotation_;
};

}  // namespace engine
