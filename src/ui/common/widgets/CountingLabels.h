#pragma once
// Widgets that animate a value with the frame time: a label rolling an integer up to a
// target in 4 s, a cash label counting from an old to a new amount at a rate chosen by
// the size of the change, and a progress bar filling towards a target.

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/common/dialogs/DialogCallbacks.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine

namespace ui {

class NumberRollLabel : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "NumberRollLabel";
    // Any positive target is reached in 1 / kRateFraction seconds.
    static constexpr float kRateFraction = 0.25f;

    using OnComlete = std::function<void()>;

    engine::Ref<engine::Label> lb_number;
    OnComlete onAnimComplete;

    void Roll(int32_t target);
    bool Running() const { return running_; }

    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool running_ = false;
    int32_t target_ = 0;
    float value_ = 0;
    float rate_ = 1;
    std::string labelPath_;
};

class CashCounterLabel : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "CashCounterLabel";
    // Counting rates per second for changes below 100, below 1000, and larger.
    static constexpr int32_t kSlowRate = 10;
    static constexpr int32_t kMediumRate = 500;
    static constexpr int32_t kFastRate = 5000;

    // Counts from `src` to `dest`; equal amounts change nothing (and `onDone` never runs).
    void Init(int32_t src, int32_t dest, ProcessComplete onDone);
    bool Running() const { return running_; }
    int32_t Rate() const { return rate_; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Label> label_;
    int32_t src_ = 0;
    int32_t dest_ = 0;
    float value_ = 0;
    bool running_ = false;
    int32_t rate_ = 0;
    ProcessComplete onDone_;
};

class ProficiencyBar : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ProficiencyBar";

    engine::Ref<engine::ProgressBar> proficencyPercent;
    float speed = 1;

    void FillTo(float target, bool fromEmpty);
    bool Running() const { return running_; }

    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool running_ = false;
    float target_ = 0;
    std::string barPath_;
};

}  // namespace ui
