#include "scene/movement/PathFindingMotor.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/ValueTweens.h"
#include "scene/MovingChar.h"
#include "scene/SceneContext.h"

namespace scene {

void PathFindingMotor::Awake() {
    PathFollower::Awake();
    canMove = false;
    if (!charMgr) charMgr = gameObject().GetComponent<MovingChar>();
}

float PathFindingMotor::CurrentSpeed() const { return defaultSpeed * speedModifier; }

void PathFindingMotor::MoveTo(engine::Vec3 position) {
    speed = CurrentSpeed();
    speedMultiplier = static_cast<float>(SceneContext::SpeedMultiplier());
    canMove = true;
    Teleport(transform().Position(), true);
    enableRotation = true;
    awaitingArrival_ = true;
    PathFollower::MoveTo(position);
}

void PathFindingMotor::RefreshSpeed() {
    speed = CurrentSpeed();
    speedMultiplier = static_cast<float>(SceneContext::SpeedMultiplier());
}

void PathFindingMotor::TweenTo(engine::Vec3 position, float duration) {
    if (MovingChar* c = charMgr.Get()) {
        c->bMovingByTween = true;
        c->PlayMoveAnim();
    }
    enableRotation = false;
    engine::TweenParams p;
    p.time = duration;
    p.ease = engine::EaseType::Linear;
    engine::Ref<PathFindingMotor> self(this);
    p.onComplete = [self] {
        if (PathFindingMotor* m = self.Get()) m->OnMoveToCompleted();
    };
    engine::Tweens::MoveTo(gameObject(), position, p);
}

void PathFindingMotor::TweenAlongPath(const std::vector<engine::Vec3>& points, float duration) {
    if (MovingChar* c = charMgr.Get()) {
        c->bMovingByTween = true;
        c->PlayMoveAnim();
    }
    enableRotation = false;
    engine::TweenParams p;
    p.time = duration;
    p.ease = engine::EaseType::Linear;
    p.orientToPath = true;
    engine::Ref<PathFindingMotor> self(this);
    p.onComplete = [self] {
        if (PathFindingMotor* m = self.Get()) m->OnMoveToCompleted();
    };
    engine::Tweens::MoveAlongPath(gameObject(), points, p);
}

void PathFindingMotor::OnTargetReached() {
    if (!awaitingArrival_) return;
    PathFollower::OnTargetReached();
    enableRotation = false;
    canMove = false;
    arrivalPending_ = true;
    awaitingArrival_ = false;
}

void PathFindingMotor::Update() {
    if (SceneContext::IsPaused()) return;
    // Reports of the last frame go out first, so an arrival reaches the character one
    // frame after the follower got there.
    MovingChar* c = charMgr.Get();
    if (arrivalPending_) {
        arrivalPending_ = false;
        if (c && !c->MovingByTween()) c->OnJustArrived();
    }
    if (tweenDonePending_) {
        tweenDonePending_ = false;
        if (c) c->OnMoveByTweenCompleted();
    }
    Step(engine::Time::deltaTime);
    if (canMove && c) c->RefreshInfoPosition();
}

}  // namespace scene
