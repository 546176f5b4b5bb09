#pragma once
// The mover of every passenger: the engine's path follower with the game's speed
// multiplier and pause, an arrival report to its character one frame after the
// follower reaches the target (once per MoveTo, and never while a tween moves the
// character), and the two tweened slides facilities use to move a passenger into and
// out of a service point. The slides are stepped by the motor itself (linear, on the
// engine's frame time, held by the game clock's pause), so a busy airport starts one
// every frame without building a tween object each time.

#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/pathfinding/PathFollower.h"
#include "engine/scene/Ref.h"
#include "scene/movement/SlideEnd.h"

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
    // Slides to the point over the duration; its end is reported to the character on
    // the next frame, by `end`.
    void TweenTo(engine::Vec3 position, float duration, SlideEnd end = SlideEnd::MoveByTween);
    // Slides through the points (from the current position) at an even pace, facing along.
    void TweenAlongPath(const std::vector<engine::Vec3>& points, float duration);
    void OnMoveToCompleted() { tweenDonePending_ = true; }
    bool IsSliding() const { return sliding_; }
    // Stops walking and sliding and forgets every pending report (a passenger put back
    // into the pool or reused).
    void Halt();

    bool ArrivalPending() const { return arrivalPending_; }
    bool AwaitingArrival() const { return awaitingArrival_; }

protected:
    void Awake() override;
    void Update() override;
    void PrefetchFrameState() const override;
    void OnTargetReached() override;

private:
    float CurrentSpeed() const;
    void BeginSlide(float duration, SlideEnd end, bool facePath);
    void StepSlide(float dt);

    bool arrivalPending_ = false;
    bool tweenDonePending_ = false;
    bool awaitingArrival_ = false;
    // The slide under way: its points (the start first), their distances from the start,
    // its length of time and how far it is.
    std::vector<engine::Vec3> slidePoints_;
    std::vector<float> slideDistances_;
    float slideDuration_ = 0;
    float slideElapsed_ = 0;
    bool sliding_ = false;
    bool slideFacesPath_ = false;
    SlideEnd slideEnd_ = SlideEnd::MoveByTween;
    SlideEnd reportedEnd_ = SlideEnd::MoveByTween;
};

}  // namespace scene
