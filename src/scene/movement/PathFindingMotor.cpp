/*
 * Walks a character to a point with the path follower, or slides it along a line of points, and
 * reports both kinds of ending to the character from Update. MoveTo arms awaitingArrival_,
 * OnTargetReached turns that into arrivalPending_, and Update delivers it. Slides go through
 * BeginSlide, which measures the points, and StepSlide, which places the object until the time is
 * up and leaves tweenDonePending_ for Update.
 */
#include "scene/movement/PathFindingMotor.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "scene/MovingChar.h"
#include "scene/SceneContext.h"

namespace scene {
namespace {
constexpr float kShortestFacing = 0.00001f;
constexpr size_t kSlideCapacity = 6;
}

void PathFindingMotor::Awake() {
    PathFollower::Awake();
    // Room for the facilities' slides (a point or an exit path of a few), so starting
    // one does not touch the heap.
    slidePoints_.reserve(kSlideCapacity);
    slideDistances_.reserve(kSlideCapacity);
    canMove = false;
    // A character assigned beforehand is kept; the lookup only fills an empty reference.
    if (!charMgr) charMgr = gameObject().GetComponent<MovingChar>();
}

// The game's multiplier is not part of this value; callers set it beside it in speedMultiplier.
// The defaults give 2.5 * 1.0 = 2.5.
float PathFindingMotor::CurrentSpeed() const { return defaultSpeed * speedModifier; }

void PathFindingMotor::MoveTo(engine::Vec3 position) {
    speed = CurrentSpeed();
    speedMultiplier = static_cast<float>(SceneContext::SpeedMultiplier());
    canMove = true;
    Teleport(transform().Position(), true);
    enableRotation = true;
    // Set ahead of the base call, so a target reported as reached from within it would still
    // count.
    awaitingArrival_ = true;
    PathFollower::MoveTo(position);
}

void PathFindingMotor::RefreshSpeed() {
    speed = CurrentSpeed();
    speedMultiplier = static_cast<float>(SceneContext::SpeedMultiplier());
}

void PathFindingMotor::TweenTo(engine::Vec3 position, float duration, SlideEnd end) {
    slidePoints_.clear();
    slidePoints_.push_back(transform().Position());
    slidePoints_.push_back(position);
    BeginSlide(duration, end, false);
}

void PathFindingMotor::TweenAlongPath(const std::vector<engine::Vec3>& points, float duration) {
    slidePoints_.clear();
    const engine::Vec3 from = transform().Position();
    slidePoints_.push_back(from);
    // Leading points equal to the start are dropped, so the slide does not open with an empty leg;
    // once one point differs, later repeats are kept.
    for (const engine::Vec3& p : points)
        if (slidePoints_.size() > 1 || (p - from).SqrLength() > 0) slidePoints_.push_back(p);
    BeginSlide(duration, SlideEnd::MoveByTween, true);
}

void PathFindingMotor::BeginSlide(float duration, SlideEnd end, bool facePath) {
    if (MovingChar* c = charMgr.Get()) {
        c->bMovingByTween = true;
        c->PlayMoveAnim();
    }
    enableRotation = false;
    slideDistances_.clear();
    float total = 0;
    slideDistances_.push_back(0);
    for (size_t i = 1; i < slidePoints_.size(); ++i) {
        total += engine::Vec3::Distance(slidePoints_[i - 1], slidePoints_[i]);
        slideDistances_.push_back(total);
    }
    slideDuration_ = duration;
    slideElapsed_ = 0;
    slideEnd_ = end;
    slideFacesPath_ = facePath;
    sliding_ = true;
    // A new slide replaces one under way, whose end is then never reported.
    tweenDonePending_ = false;
    // Without a duration the object jumps to the last point within this call, but the report still
    // waits for Update.
    if (duration <= 0) StepSlide(0);
}

void PathFindingMotor::StepSlide(float dt) {
    slideElapsed_ += dt;
    const float t = slideDuration_ > 0 ? std::min(1.0f, slideElapsed_ / slideDuration_) : 1.0f;
    const float total = slideDistances_.empty() ? 0 : slideDistances_.back();
    const float at = t * total;
    // Finds the leg that holds the distance covered. With distances 0, 3, 7 and half the time
    // gone, at is 3.5, so segment becomes 2 and f is 0.5 / 4 = 0.125. A lone start point skips the
    // block below and stays put.
    size_t segment = 1;
    while (segment + 1 < slidePoints_.size() && slideDistances_[segment] < at) ++segment;
    engine::Vec3 position = slidePoints_.back();
    if (segment < slidePoints_.size()) {
        const engine::Vec3 a = slidePoints_[segment - 1];
        const engine::Vec3 b = slidePoints_[segment];
        const float length = slideDistances_[segment] - slideDistances_[segment - 1];
        // A leg of no length counts as finished, which avoids dividing by zero.
        const float f = length > 0 ? std::clamp((at - slideDistances_[segment - 1]) / length, 0.0f, 1.0f) : 1.0f;
        position = engine::Vec3::Lerp(a, b, f);
        // Height is left out so the turn stays level; a purely vertical leg keeps the present
        // rotation.
        const engine::Vec3 way{b.x - a.x, 0, b.z - a.z};
        if (slideFacesPath_ && way.Length() > kShortestFacing)
            transform().SetRotation(engine::Quat::LookRotation(way.Normalized()));
    }
    transform().SetPosition(position);
    if (t < 1.0f) return;
    sliding_ = false;
    reportedEnd_ = slideEnd_;
    OnMoveToCompleted();
}

void PathFindingMotor::Halt() {
    sliding_ = false;
    arrivalPending_ = false;
    tweenDonePending_ = false;
    awaitingArrival_ = false;
    canMove = false;
    ClearDestination();
}

void PathFindingMotor::OnTargetReached() {
    // Calls after the first, or after Halt, do nothing until MoveTo arms the flag again.
    if (!awaitingArrival_) return;
    PathFollower::OnTargetReached();
    enableRotation = false;
    canMove = false;
    arrivalPending_ = true;
    awaitingArrival_ = false;
}

void PathFindingMotor::PrefetchFrameState() const {
    PathFollower::PrefetchFrameState();
    charMgr.Prefetch(2);
}

void PathFindingMotor::Update() {
    if (SceneContext::IsPaused()) return;
    // Reports of the last frame go out first, so an arrival reaches the character one
    // frame after the follower got there.
    MovingChar* c = charMgr.Get();
    if (arrivalPending_) {
        arrivalPending_ = false;
        // An arrival that falls due during a tween is dropped, not postponed, because the flag is
        // already cleared.
        if (c && !c->MovingByTween()) c->OnJustArrived();
    }
    if (tweenDonePending_) {
        // Cleared before the call, so a slide without duration started by the character in
        // response keeps its own report.
        tweenDonePending_ = false;
        if (c) c->OnSlideEnded(reportedEnd_);
    }
    if (sliding_) StepSlide(engine::Time::deltaTime);
    Step(engine::Time::deltaTime);
    if (canMove && c) c->RefreshInfoPosition(WalkedLastStep() ? WalkedTo() : transform().Position());
}

}  // namespace scene
