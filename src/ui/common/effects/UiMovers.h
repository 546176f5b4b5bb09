#pragma once
// Behaviours that move or remove UI elements over time:
//   TweenThenDestroy   plays its tween after a wait and destroys the object when it ends
//   TwoStepMover       moves to a first point, waits for its whole group, then moves to
//                      a second point and is destroyed
//   GroupTwoStepMover  the same in two faster steps, with optional fades, the group's
//                      idle flicker, and a choice whether to be destroyed at the end
// A group is every mover of the same class in the process: the counters are shared, so
// two groups running at once count together. Nothing sets the group size by itself
// (0: no member waits for the others).

#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"

namespace engine {
class Tweener;
class Widget;
}  // namespace engine

namespace ui {

class TweenThenDestroy : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "TweenThenDestroy";
    float duration = 2;
    engine::Ref<engine::Tweener> tween;

    void Configure(const engine::Json& fields) override;

protected:
    void OnEnable() override;

private:
    engine::Task CheckIfAlive();
    std::string tweenPath_;
    bool hasTweenPath_ = false;
};

class TwoStepMover : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "TwoStepMover";
    static constexpr float kStepSeconds = 0.2f;
    static inline int32_t AllCountInGroup = 0;
    static inline int32_t stepOneFinishedCountInGroup = 0;

    engine::Vec3 dest_1;
    engine::Vec3 dest_2;
    float delay_of_step_two = 0;

    bool StepTwoStarted() const { return stepTwoStarted_; }
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    float stepTwoTimer_ = 0;
    bool stepTwoStarted_ = false;
};

class GroupTwoStepMover : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "GroupTwoStepMover";
    static constexpr float kStepOneSeconds = 0.05f;
    static constexpr float kStepTwoSeconds = 0.25f;
    static constexpr float kFlickerInterval = 0.5f;
    static constexpr float kFlickerChance = 0.9f;
    static constexpr float kFlickerAlpha = 0.5f;
    static inline int32_t AllCountInGroup = 0;
    static inline int32_t stepOneFinishedCountInGroup = 0;
    static inline int32_t stepTwoFinishedCountInGroup = 0;
    // A whole group finished its second step; hidden members may flicker.
    static inline bool groupIdle = false;

    bool bPlay = false;
    bool bDestoryAfterComplete = true;
    engine::Vec3 dest_1;
    engine::Vec3 dest_2;
    float delay_of_step_one = -1;
    float delay_of_step_two = 0;
    bool bFadeIn = false;
    bool bFadeOut = false;

    bool StepOneStarted() const { return stepOneStarted_; }
    bool StepTwoStarted() const { return stepTwoStarted_; }
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StartStepOne(bool fade);
    void OnStepOneDone();
    void OnStepTwoDone();
    void Flicker();

    engine::Ref<engine::Widget> widget_;
    float keptAlpha_ = 0;
    float stepOneTimer_ = 0;
    float stepTwoTimer_ = 0;
    float flickerTimer_ = 0;
    bool stepOneStarted_ = false;
    bool stepTwoStarted_ = false;
    bool flickering_ = false;
};

}  // namespace ui
