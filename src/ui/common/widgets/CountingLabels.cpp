/*
 * Moves a shown value a little each frame until it reaches a target. A start call (Roll, Init or
 * FillTo) stores the target and sets the running flag; Update then adds frame time multiplied by a
 * rate, and on reaching or passing the target writes the exact target and clears the flag. The two
 * labels also run a callback on arrival.
 */
#include "ui/common/widgets/CountingLabels.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

namespace {
constexpr int32_t kSlowBelow = 100;
constexpr int32_t kMediumBelow = 1000;

using binding::At;
}  // namespace

// ---- NumberRollLabel ----

void NumberRollLabel::Configure(const engine::Json& f) { labelPath_ = engine::json::GetString(f, "lb_number", labelPath_); }

void NumberRollLabel::Awake() {
    if (!lb_number) lb_number = At<engine::Label>(gameObject(), labelPath_);
}

// The rate grows with the target, so the time stays the same: 200 rolls at 50 per second and 1000
// at 250. A target of 0 or below is reached on the first Update.
void NumberRollLabel::Roll(int32_t target) {
    value_ = 0;
    running_ = true;
    target_ = target;
    rate_ = static_cast<float>(target) * kRateFraction;
}

void NumberRollLabel::Update() {
    if (!running_) return;
    value_ += engine::Time::deltaTime * rate_;
    engine::Label* label = lb_number.Get();
    if (value_ >= static_cast<float>(target_)) {
        if (label) label->SetText(std::to_string(target_));
        // Cleared before the callback, so that a Roll started from it is not stopped again.
        running_ = false;
        RunCallback(onAnimComplete);
        return;
    }
    if (label) label->SetText(std::to_string(static_cast<int64_t>(std::floor(value_))));
}

// ---- CashCounterLabel ----

void CashCounterLabel::Awake() { label_ = engine::Ref<engine::Label>(gameObject().GetComponent<engine::Label>()); }

void CashCounterLabel::Init(int32_t src, int32_t dest, ProcessComplete onDone) {
    src_ = src;
    dest_ = dest;
    // Widened to 64 bits because the difference of two 32-bit amounts may not fit in 32.
    const int64_t change = std::llabs(static_cast<int64_t>(dest) - src);
    const int32_t sign = dest >= src ? 1 : -1;
    if (change < kSlowBelow) {
        rate_ = sign * kSlowRate;
        if (change == 0) return;
    } else {
        // From 950 to 1200 the change is 250, so the rate is 500 per second and the count takes
        // half a second.
        rate_ = sign * (change < kMediumBelow ? kMediumRate : kFastRate);
    }
    onDone_ = std::move(onDone);
    running_ = true;
    value_ = static_cast<float>(src);
}

void CashCounterLabel::Update() {
    engine::Label* label = label_.Get();
    if (!running_ || !label) return;
    value_ += engine::Time::deltaTime * static_cast<float>(rate_);
    const float dest = static_cast<float>(dest_);
    // The rate is never 0 while running, so below 1 means counting down.
    const bool arrived = rate_ < 1 ? value_ <= dest : value_ >= dest;
    if (arrived) {
        value_ = dest;
        running_ = false;
        // The completion step runs first; the final amount is written after it.
        RunCallback(onDone_);
        if (engine::Label* shown = label_.Get()) shown->SetText(UiFormat::GetCashString(dest_));
        return;
    }
    label->SetText(UiFormat::GetCashString(static_cast<int32_t>(value_)));
}

// ---- ProficiencyBar ----

void ProficiencyBar::Configure(const engine::Json& f) {
    barPath_ = engine::json::GetString(f, "proficencyPercent", barPath_);
    speed = engine::json::GetFloat(f, "speed", speed);
}

void ProficiencyBar::Awake() {
    if (!proficencyPercent) proficencyPercent = At<engine::ProgressBar>(gameObject(), barPath_);
}

// Without fromEmpty the fill goes on from the bar's present value; with a positive speed, a bar
// already above the target drops to it on the next Update.
void ProficiencyBar::FillTo(float target, bool fromEmpty) {
    if (fromEmpty)
        if (engine::ProgressBar* bar = proficencyPercent.Get()) bar->SetValue(0);
    target_ = target;
    running_ = true;
}

void ProficiencyBar::Update() {
    engine::ProgressBar* bar = proficencyPercent.Get();
    if (!running_ || !bar) return;
    bar->SetValue(bar->Value() + engine::Time::deltaTime * speed);
    if (bar->Value() >= target_) {
        bar->SetValue(target_);
        running_ = false;
    }
}

}  // namespace ui
