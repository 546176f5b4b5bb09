#pragma once
// The mover of every passenger: the engine's path follower with the game's speed
// multiplier and pause, an arrival report to its character one frame after the
// follower reaches the target (once per MoveTo, and never while a tween moves the
// character), and the two tweened slides facilities use to move a passenger into and
// out of a service point.

#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/pathfinding/PathFollower.h"
#include "engine/scene/Ref.h"

namespace scene {

class MovingChar;

class PathFindingMotor : public engine::PathFollower {
public:
    static constexpr std::string_view kTypeName = "PathFindingMotor";
    static constexpr float kConstructionSpeed = 2.5f;

    engine::Ref<MovingChar> charMgr;
    float defaultSpeed = kConstructionSpeed;
    float speedModifier = 1.0f;

    // Plans anew from the current position to the point and walks there.
    void MoveTo(engine::Vec3 position);
    // The speed again from the game speed (after it changed).
    void RefreshSpeed();
    void TweenTo(engine::Vec3 position, float duration);
    void TweenAlongPath(const std::vector<engine::Vec3>& points, float duration);
    void OnMoveToCompleted() { tweenDonePending_ = true; }

    bool ArrivalPending() const { return arrivalPending_; }
    bool AwaitingArrival() const { return awaitingArrival_; }

protected:
    void Awake() override;
    void Update() override;
    void OnTargetReached() override;

private:
    float CurrentSpeed() const;

    bool arrivalPending_ = false;
    bool tweenDonePending_ = false;
    bool awaitingArrival_ = false;
};

}  // namespace scene
