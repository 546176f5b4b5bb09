/*
 * Carries a character between facilities and records how its needs progress. Walks and slides go
 * to the PathFindingMotor when the object has one; without it, slides run as engine tweens and a
 * queue walk only stores the index. The end of a tween comes back through OnSlideEnded or
 * OnMoveByTweenCompleted, and a plain slide that ends in leavingService also finishes the current
 * goal.
 */
#include "scene/MovingChar.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/ValueTweens.h"
#include "model/records/PBPassengers.h"
#include "engine/scene/Time.h"
#include "scene/SceneContext.h"
#include "scene/facilities/Facility.h"
#include "scene/movement/PathFindingMotor.h"

namespace scene {
namespace {
constexpr float kShortestFacing = 0.00001f;
}

PathFindingMotor* MovingChar::GetMotor() const { return gameObject().GetComponent<PathFindingMotor>(); }

void MovingChar::ChangeForward(engine::Vec3 direction) {
    // A near-zero vector has no usable direction to normalize, so the character keeps its facing,
    // for example when it already stands on its target.
    if (direction.Length() < kShortestFacing) return;
    transform().SetRotation(engine::Quat::LookRotation(direction.Normalized()));
}

bool MovingChar::Ready2AcceptInformOfFlightStatusChange() const {
    return currentNeed == model::CharacterNeed::cn_Wait4Boarding || currentNeed == model::CharacterNeed::cn_Boarding;
}

void MovingChar::RefreshInfoPosition() { RefreshInfoPosition(transform().Position()); }

void MovingChar::RefreshInfoPosition(engine::Vec3 position) {
    if (!info) return;
    // The record is flat: world z goes into posY and the height is dropped, so position (4, 1, 7)
    // is saved as posX 4, posY 7.
    info->posX = position.x;
    info->posY = position.z;
}

FacilityCategory MovingChar::GetFacilityType4CurrentNeed() const {
    using N = model::CharacterNeed;
    switch (currentNeed) {
        // A character with no need yet is sent to the entrance gate, the same as one about to
        // enter the hall.
        case N::cn_none:
        case N::cn_enterCheckInHall: return FacilityCategory::entranceGate;
        case N::cn_CheckIn: return FacilityCategory::checkInDesk;
        case N::cn_SecurityCheck: return FacilityCategory::securityDesk;
        case N::cn_Wait4Boarding: return WaitingCategory();
        case N::cn_shop: return HasShopFor() ? FacilityCategory::shop : FacilityCategory::none;
        case N::cn_Boarding: return FacilityCategory::boardingDesk;
        case N::cn_GetOnPlane: return FacilityCategory::boardingPoint;
        case N::cn_leaveAirport: return FacilityCategory::exit;
        default: return FacilityCategory::none;
    }
}

void MovingChar::TweenTo(engine::Vec3 position, float duration, SlideEnd end) {
    if (PathFindingMotor* motor = GetMotor()) {
        motor->TweenTo(position, duration, end);
        return;
    }
    bMovingByTween = true;
    engine::TweenParams p;
    p.time = duration;
    // The tween may outlive the character, so the callback holds a Ref and does nothing once Get
    // returns null.
    engine::Ref<MovingChar> self(this);
    p.onComplete = [self, end] {
        if (MovingChar* c = self.Get()) c->OnSlideEnded(end);
    };
    engine::Tweens::MoveTo(gameObject(), position, p);
}

void MovingChar::OnSlideEnded(SlideEnd end) {
    switch (end) {
        case SlideEnd::ToiletSit: OnToiletGo2SitCompleted(); return;
        case SlideEnd::ToiletEntrance: OnToiletGo2EntranceCompleted(); return;
        case SlideEnd::MoveByTween: OnMoveByTweenCompleted(); return;
    }
}

void MovingChar::TweenAlongPath(const std::vector<engine::Vec3>& points, float duration) {
    if (PathFindingMotor* motor = GetMotor()) {
        motor->TweenAlongPath(points, duration);
        return;
    }
    bMovingByTween = true;
    engine::TweenParams p;
    p.time = duration;
    p.orientToPath = true;
    engine::Ref<MovingChar> self(this);
    p.onComplete = [self] {
        if (MovingChar* c = self.Get()) c->OnMoveByTweenCompleted();
    };
    engine::Tweens::MoveAlongPath(gameObject(), points, p);
}

void MovingChar::Move2QueuePoint(int32_t queueIndex, engine::GameObject& point) {
    currentDestObjQueueIdx = queueIndex;
    if (PathFindingMotor* motor = GetMotor()) {
        motor->defaultSpeed = defaultSpeed;
        motor->MoveTo(point.transform().Position());
    }
}

void MovingChar::StartService(float duration, Facility& facility) {
    (void)duration;
    // A destination chosen earlier is kept; the serving facility fills in only when there is none.
    if (!currentDestObj) currentDestObj = &facility;
}

void MovingChar::OnCurrentGoalFinished(bool wait) {
    (void)wait;
    status = CharStatus::idle;
    // currentNeed itself stays unchanged, and finishing the same need twice lists it twice.
    needsDone.push_back(currentNeed);
}

void MovingChar::AdjustSpeed4TimeScale() {
    if (PathFindingMotor* motor = GetMotor()) motor->RefreshSpeed();
}

void MovingChar::Update() {
    if (status != CharStatus::inSerivce || SceneContext::IsPaused()) return;
    // Scaled by game speed: a 0.02 s frame at multiplier 3 adds 0.06.
    peopleInServiceStatusTime += engine::Time::deltaTime * static_cast<float>(SceneContext::SpeedMultiplier());
}

void MovingChar::OnMoveByTweenCompleted() {
    // Cleared before the goal ends, so a slide started from an override of OnCurrentGoalFinished
    // keeps its own flag.
    bMovingByTween = false;
    if (status == CharStatus::leavingService) OnCurrentGoalFinished(false);
}

}  // namespace scene
