/*
 * Keeps a box figure in one of three poses and swings its legs while it walks. SetBool stores a
 * flag and, when the flags now ask for another pose, ApplyPose sets the body height and leg angles
 * once; after that Update has work only for a walking figure. Awake has to run first, because it
 * records the hips and the standing height from which later positions are computed, so offsets
 * never add up.
 */
#include "scene/passengers/PoseAnimator.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "scene/SceneContext.h"
#include "scene/passengers/PassengerNames.h"
#include "services/util/TextUtil.h"

namespace scene {
namespace {
constexpr float kTwoPi = 6.2831853f;

int32_t WalkHash() {
    static const int32_t hash = PoseAnimator::Hash(PoseAnimator::kWalkParameter);
    return hash;
}
int32_t SitHash() {
    static const int32_t hash = PoseAnimator::Hash(PoseAnimator::kSitParameter);
    return hash;
}
}  // namespace

int32_t PoseAnimator::Hash(std::string_view name) { return services::TextUtil::HashName(name); }

void PoseAnimator::SetBool(int32_t parameterHash, bool value) {
    for (Parameter& p : parameters_) {
        // A hash of 0 marks a free slot. Slots fill from the front and are never freed, so a known
        // flag is met before the first free slot. There is room for four different flags.
        if (p.hash == parameterHash || p.hash == 0) {
            p.hash = parameterHash;
            p.value = value;
            break;
        }
    }
    const Pose wanted = WantedPose();
    if (wanted != pose_) ApplyPose(wanted);
}

bool PoseAnimator::GetBool(int32_t parameterHash) const {
    for (const Parameter& p : parameters_)
        if (p.hash == parameterHash) return p.value;
    return false;
}

int32_t PoseAnimator::CurrentStateHash() const {
    switch (pose_) {
        case Pose::Walk: return Hash(kWalkState);
        case Pose::Sit: return Hash(kSitState);
        case Pose::Idle: break;
    }
    return Hash(kIdleState);
}

void PoseAnimator::Awake() {
    leftLeg_ = gameObject().FindChild(passenger_names::kLeftLeg);
    rightLeg_ = gameObject().FindChild(passenger_names::kRightLeg);
    if (engine::GameObject* leg = leftLeg_.Get()) leftHip_ = leg->transform().LocalPosition();
    if (engine::GameObject* leg = rightLeg_.Get()) rightHip_ = leg->transform().LocalPosition();
    standingHeight_ = transform().LocalPosition().y;
    static int64_t made = 0;
    // Figures get 0 and 1 in turn as they awake. Group 1 strides on frame 7, as 7 + 1 is even, and
    // group 0 on frame 8.
    strideGroup_ = made++ & 1;
}

PoseAnimator::Pose PoseAnimator::WantedPose() const {
    // Sitting wins when both flags are set.
    if (GetBool(SitHash())) return Pose::Sit;
    if (GetBool(WalkHash())) return Pose::Walk;
    return Pose::Idle;
}

void PoseAnimator::ApplyPose(Pose pose) {
    pose_ = pose;
    engine::Vec3 p = transform().LocalPosition();
    p.y = pose == Pose::Sit ? standingHeight_ - kSitDrop : standingHeight_;
    transform().SetLocalPosition(p);
    // A walk starts with the legs together, and a pose that ends a walk does not keep them apart.
    phase_ = 0;
    Stride(0);
    const float legs = pose == Pose::Sit ? kSitLegDegrees : 0.0f;
    for (auto* leg : {leftLeg_.Get(), rightLeg_.Get()})
        if (leg) leg->transform().SetLocalEulerAngles({legs, 0, 0});
}

void PoseAnimator::Stride(float offset) {
    if (engine::GameObject* leg = leftLeg_.Get()) leg->transform().SetLocalPosition(leftHip_ + engine::Vec3{0, 0, offset});
    if (engine::GameObject* leg = rightLeg_.Get()) leg->transform().SetLocalPosition(rightHip_ - engine::Vec3{0, 0, offset});
}

void PoseAnimator::PrefetchFrameState() const {
    // On a stride frame the legs' poses are written (their transforms lie in the first
    // three lines of their objects).
    if (pose_ != Pose::Walk || !StrideFrame()) return;
    leftLeg_.Prefetch(3);
    rightLeg_.Prefetch(3);
}

void PoseAnimator::Update() {
    if (pose_ != Pose::Walk || SceneContext::IsPaused()) return;
    // The phase advances on skipped frames too, so the pace does not depend on how often the legs
    // are moved. At speed 1.5 that is 2.4 strides a second.
    phase_ += engine::Time::deltaTime * speed * kStridesPerSecond;
    // Only the fraction is kept: 1.25 becomes 0.25, where the sine is 1 and the left leg is 0.12
    // forward, the right 0.12 back.
    if (phase_ > 1.0f) phase_ -= std::floor(phase_);
    // At 30 poses a second a stride still reads as walking, and a crowd of thousands
    // costs half as much.
    if (!StrideFrame()) return;
    Stride(kStrideLength * std::sin(phase_ * kTwoPi));
}

}  // namespace scene
