#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the
// parent/child links in sibling order.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Local pose.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Touch();
    }
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    // Euler angles in degrees; returns the angles last set when they were set as angles.
    Vec3 LocalEulerAngles() const { return eulerSet_ ? localEuler_ : localRotation_.ToEuler(); }
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Touch();
    }

    // World pose.
    Mat4 LocalToWorldMatrix() const;
    Mat4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 EulerAngles() const { return Rotation().ToEuler(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    Vec3 LossyScale() const;
    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
    // Turns so that forward points at the world point (no change when it is closer than 1e-5).
    void LookAt(Vec3 worldPoint, Vec3 up = Vec3::Up());
    // Rotates about its own position around a world axis.
    void RotateAround(Vec3 worldAxis, float degrees);
    void Translate(Vec3 delta) {
        localPosition_ += delta;
        Touch();
    }

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    // Re-parents; with keepWorldPose the world position, rotation and scale stay.
    // Null makes it a root. Refuses (and logs) a parent below itself.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    void DetachChildren();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // Finds a descendant by a path of child names "a/b/c" (inactive ones included).
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    Transform* Root();

    // A number that rises whenever this transform's local pose or parent changes (no two
    // changes anywhere share one), and the newest of these on the way to the root:
    // while WorldPoseStamp() stays the same, the world pose has not changed, so what was
    // worked out from it (a world matrix, a box's corners) still holds.
    uint64_t PoseStamp() const { return poseStamp_; }
    uint64_t WorldPoseStamp() const;

private:
    friend class GameObject;
    friend class Scene;
    // True when neither this transform nor any parent turns or scales.
    bool OnlyOffsetsToRoot() const;
    // World translation of this transform's origin when OnlyOffsetsToRoot().
    Vec3 OffsetToRoot() const;
    void Touch() { poseStamp_ = ++poseClock_; }

    // Scene objects live on the game's thread, so one plain counter serves them all.
    static inline uint64_t poseClock_ = 0;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    Quat localRotation_;
    // The angles last set as angles; after a rotation is set they are worked out when asked
    // (walkers turn every frame, and nobody reads their angles).
    Vec3 localEuler_;
    bool eulerSet_ = true;
    Vec3 localScale_ = Vec3::One();
    uint64_t poseStamp_ = ++poseClock_;
};

}  // namespace engine
