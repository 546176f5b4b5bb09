/*
 * Computes world poses from local ones by walking up the parent chain, and moves objects about in
 * the scene tree. World values are not stored here: each query derives them again, with a shortcut
 * when the holders only offset. Setters convert back to local values and call Touch, which must
 * follow each pose change. Tree changes keep two structures in step: the links between transforms
 * and the lists that own the game objects, which for roots belong to the scene.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A divisor next to zero leaves the value as it is, so a parent flattened to zero scale yields no
// infinities.
float SafeDivide(float value, float by) { return std::abs(by) < 1e-12f ? value : value / by; }

}  // namespace

void Transform::SetLocalRotation(Quat q) {
    localRotation_ = q;
    // Angles stored earlier no longer describe this quaternion.
    eulerSet_ = false;
    Touch();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    localEuler_ = degrees;
    eulerSet_ = true;
    localRotation_ = Quat::Euler(degrees);
    Touch();
}

// Takes the largest stamp from here to the root, so a touched holder can change the result though
// this transform was not touched. An own stamp of 5 under a parent stamped 9 gives 9.
uint64_t Transform::WorldPoseStamp() const {
    uint64_t stamp = poseStamp_;
    for (const Transform* t = parent_; t; t = t->parent_) stamp = std::max(stamp, t->poseStamp_);
    return stamp;
}

Mat4 Transform::LocalToWorldMatrix() const {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    // The parent's matrix stands on the left, so a point goes through the local pose first.
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

bool Transform::OnlyOffsetsToRoot() const {
    // The comparison is exact: a rotation off identity by mere rounding sends callers down the
    // full matrix or quaternion path.
    for (const Transform* t = this; t; t = t->parent_)
        if (!(t->localRotation_ == Quat::Identity()) || !(t->localScale_ == Vec3::One())) return false;
    return true;
}

Vec3 Transform::OffsetToRoot() const {
    // Summed as the world matrix would: this offset plus the parent's world translation.
    return parent_ ? localPosition_ + parent_->OffsetToRoot() : localPosition_;
}

Vec3 Transform::Position() const {
    if (!parent_) return localPosition_;
    // Holders that neither turn nor scale (the usual case) need no matrices; the sums
    // give the same floats as the matrices would.
    if (parent_->OnlyOffsetsToRoot()) return localPosition_ + parent_->OffsetToRoot();
    return parent_->LocalToWorldMatrix().MultiplyPoint(localPosition_);
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
    } else if (parent_->OnlyOffsetsToRoot()) {
        localPosition_ = world - parent_->OffsetToRoot();
    } else {
        // The inverse of what Position does, so reading the position back gives `world` up to
        // rounding.
        localPosition_ = parent_->WorldToLocalMatrix().MultiplyPoint(world);
    }
    Touch();
}

Quat Transform::Rotation() const {
    // Under holders that neither turn nor scale the world rotation is the local one.
    if (!parent_ || parent_->OnlyOffsetsToRoot()) return localRotation_;
    return parent_->Rotation() * localRotation_;
}

void Transform::SetRotation(Quat world) {
    // World rotation is parent times local, so local is the parent's inverse times world.
    // Normalising keeps rounding from building up over repeated calls.
    const Quat local = !parent_ || parent_->OnlyOffsetsToRoot() ? world : parent_->Rotation().Inverse() * world;
    SetLocalRotation(local.Normalized());
}

// Multiplies component by component up the chain and ignores rotations between the levels.
Vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale().Scale(localScale_) : localScale_; }

void Transform::LookAt(Vec3 worldPoint, Vec3 up) {
    Vec3 direction = worldPoint - Position();
    // A target at this very position gives no direction, so the rotation is kept.
    if (direction.Length() < 1e-5f) return;
    SetRotation(Quat::LookRotation(direction, up));
}

void Transform::RotateAround(Vec3 worldAxis, float degrees) {
    // Multiplying on the left turns about the world axis; the position does not change.
    SetRotation(Quat::AngleAxis(degrees, worldAxis) * Rotation());
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    GameObject& self = owner_;
    if (self.tornDown_) return;
    // IsChildOf counts the transform itself, so this also refuses making it its own parent.
    if (parent && parent->IsChildOf(this)) {
        Log::Warning("cannot make \"" + self.Name() + "\" a child of \"" + parent->gameObject().Name() +
                     "\", which is itself or below it");
        return;
    }
    if (parent && parent->gameObject().tornDown_) {
        Log::Warning("cannot move \"" + self.Name() + "\" under a destroyed object");
        return;
    }
    // World pose and activity must be read before the links change, since all of them depend on
    // the old parents.
    Vec3 position = Position();
    Quat rotation = Rotation();
    Vec3 scale = LossyScale();
    bool wasActive = self.ActiveInHierarchy();

    // Holds the object between the old owner's list and the new one; without it, erasing the list
    // entry would destroy the object.
    std::unique_ptr<GameObject> owned;
    GameObject::MarkTreeChanged(self);  // the tree it leaves
    if (parent_) {
        GameObject& oldParent = parent_->gameObject();
        std::erase(parent_->children_, this);
        auto& siblings = oldParent.ownedChildren_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &self; });
        if (it != siblings.end()) {
            owned = std::move(*it);
            siblings.erase(it);
        }
    } else {
        owned = Scene::Current().TakeRoot(&self);
    }
    if (!owned) return;  // not in the scene tree (cannot happen for a live object)

    parent_ = parent;
    Touch();
    if (parent) {
        parent->children_.push_back(this);
        parent->gameObject().ownedChildren_.push_back(std::move(owned));
    } else {
        Scene::Current().AddRoot(std::move(owned));
    }
    GameObject::MarkTreeChanged(self);  // the tree it joins

    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        if (parent) {
            Vec3 parentScale = parent->LossyScale();
            // Dividing by the new parent's scale preserves the world scale: 6 under a parent of
            // scale 2 becomes a local 3.
            localScale_ = {SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                           SafeDivide(scale.z, parentScale.z)};
        } else {
            localScale_ = scale;
        }
        Touch();
    }
    // Compared only after the move is complete, so ActivationChanged finds the new tree and pose
    // in place.
    bool nowActive = self.ActiveInHierarchy();
    if (wasActive != nowActive) self.ActivationChanged(nowActive);
}

void Transform::DetachChildren() {
    // A copy, because each SetParent call erases the child from `children_`.
    std::vector<Transform*> children = children_;
    for (Transform* c : children) c->SetParent(nullptr, true);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::SiblingIndex() const {
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find(siblings.begin(), siblings.end(), this);
        return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
    }
    auto& roots = Scene::Current().roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == &owner_; });
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

namespace {

// Moves element `from` to position `to` (clamped; negative means last), keeping the
// order of the others.
template <typename V>
void MoveWithin(V& items, size_t from, int to) {
    if (items.empty() || from >= items.size()) return;
    // From 0 to 2, A B C D becomes B C A D; from 3 to 1 it becomes A D B C. A target past the end
    // means last, as a negative one does.
    size_t target = (to < 0 || static_cast<size_t>(to) >= items.size()) ? items.size() - 1 : static_cast<size_t>(to);
    if (target == from) return;
    if (target > from)
        std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + target + 1);
    else
        std::rotate(items.begin() + target, items.begin() + from, items.begin() + from + 1);
}

}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (owner_.tornDown_) return;
    GameObject::MarkTreeChanged(owner_);
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find(siblings.begin(), siblings.end(), this);
        if (it != siblings.end()) MoveWithin(siblings, static_cast<size_t>(it - siblings.begin()), index);
        return;
    }
    auto& roots = Scene::Current().roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == &owner_; });
    if (it != roots.end()) MoveWithin(roots, static_cast<size_t>(it - roots.begin()), index);
}

// Each segment takes the first direct child of that name and never goes back to try a later one of
// the same name. "A/B/" finds the same as "A/B", while a leading or doubled slash gives an empty
// segment and null.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty()) return nullptr;
        const Transform* next = nullptr;
        for (Transform* c : current->children_) {
            if (c->gameObject().Name() == segment) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself; SetParent relies on this to refuse cycles.
bool Transform::IsChildOf(const Transform* ancestor) const {
    if (!ancestor) return false;
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

}  // namespace engine
