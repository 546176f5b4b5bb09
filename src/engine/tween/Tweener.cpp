/*
 * Moves factor_ between 0 and 1 over the duration, passes it through the curve and hands the
 * result to OnUpdate. Update does the moving while the behaviour is enabled; forward_ gives the
 * direction and started_ tells whether the delay has been scheduled. A Once tween disables itself
 * at either end and then runs its callbacks, while Loop and PingPong run until something else
 * stops them.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"

namespace engine {

// factor_ is kept, so changing direction halfway runs back from the current point.
void Tweener::Play(bool forward) {
    forward_ = forward;
    SetEnabled(true);
}

// Shows the starting value at once, which is the curve's end when playing backward. Clearing
// started_ makes the delay count again.
void Tweener::ResetToBeginning() {
    started_ = false;
    factor_ = forward_ ? 0.0f : 1.0f;
    Sample(factor_, false);
}

void Tweener::Sample(float factor, bool isFinished) {
    float f = Clamp01(factor);
    // Only the input is clamped; the curve's value may lie outside 0..1, which lets a tween
    // overshoot.
    OnUpdate(curve.Evaluate(f), isFinished);
}

// Jumps to the forward end whatever the direction. The finished callbacks are not run.
void Tweener::SetToEndAndDisable() {
    factor_ = 1;
    Sample(1, true);
    SetEnabled(false);
}

// Clears callbacks and curve, so both must be set after this call. ignoreTimeScale and tweenGroup
// keep their values, and no value is shown until the next sample.
void Tweener::Restart(float newDuration) {
    duration = newDuration;
    delay = 0;
    style = TweenStyle::Once;
    curve.Reset();
    callbacks_.clear();
    forward_ = true;
    started_ = false;
    factor_ = 0;
    SetEnabled(true);
}

// For a duration of 0 or less, applies the end value now instead of at the next Update, without
// running the callbacks.
void Tweener::FinishIfInstant() {
    if (duration > 0) return;
    factor_ = 1;
    Sample(1, true);
    SetEnabled(false);
}

void Tweener::Update() {
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
    double now = ignoreTimeScale ? Time::unscaledTime : Time::time;
    if (!started_) {
        started_ = true;
        startTime_ = now + delay;
        // The frame the tween starts counts from its start, not from the frame before.
        if (delay > 0) return;
    }
    if (now < startTime_) return;
    // With a duration of 0.5, a frame of 0.02 adds 0.04. A duration of 0 covers the whole way in
    // one step.
    float step = duration > 0 ? dt / duration : 1.0f;
    factor_ += forward_ ? step : -step;
    if (style == TweenStyle::Loop) {
        // Keeps the overrun, so the pace stays even: 1.04 becomes 0.04, and -0.04 becomes 0.96
        // when running backward.
        if (factor_ > 1 || factor_ < 0) factor_ -= std::floor(factor_);
    } else if (style == TweenStyle::PingPong) {
        if (factor_ > 1) {
            // The overrun is reflected instead: 1.04 becomes 0.96 and the direction turns round.
            // Below 0, -0.04 becomes 0.04.
            factor_ = 1 - (factor_ - std::floor(factor_));
            forward_ = false;
        } else if (factor_ < 0) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            forward_ = true;
        }
    }
    if (style == TweenStyle::Once && (duration <= 0 || factor_ >= 1 || factor_ <= 0)) {
        factor_ = Clamp01(factor_);
        Sample(factor_, true);
        // Disabled before the callbacks, so a callback can play it again.
        SetEnabled(false);
        Finished();
        return;
    }
    Sample(factor_, false);
}

void Tweener::Finished() {
    if (callbacks_.empty()) return;
    // A callback may finish another tween, so the previous current_ is put back afterwards.
    Tweener* before = current_;
    current_ = this;
    // A snapshot: callbacks may add, remove or clear callbacks.
    auto snapshot = callbacks_;
    // One-shot entries go before the calls, so one that adds itself again from its callback stays
    // for the next finish.
    std::erase_if(callbacks_, [](const Callback& c) { return c.oneShot; });
    for (auto& c : snapshot)
        if (c.fn) c.fn();
    current_ = before;
}

// The same owner and key are accepted once; false means the existing callback stays. A null owner
// is exempt and can add any number.
bool Tweener::AddOnFinished(const void* owner, std::string key, std::function<void()> fn, bool oneShot) {
    for (const auto& c : callbacks_)
        if (c.owner == owner && c.key == key && owner != nullptr) return false;
    callbacks_.push_back({owner, std::move(key), std::move(fn), oneShot});
    return true;
}

void Tweener::AddOnFinished(std::function<void()> fn, bool oneShot) { callbacks_.push_back({nullptr, {}, std::move(fn), oneShot}); }

bool Tweener::AddOnFinishedCall(Behaviour& target, std::string method, bool oneShot) {
    Ref<Behaviour> ref(&target);
    // The lambda needs its own copy, since method is moved into the key. The Ref is checked at
    // call time, so a target that is gone is skipped.
    std::string name = method;
    return AddOnFinished(&target, std::move(method), [ref, name] {
        if (Behaviour* b = ref.Get()) b->HandleMessage(name, {});
    }, oneShot);
}

void Tweener::SetOnFinished(std::function<void()> fn) {
    callbacks_.clear();
    if (fn) AddOnFinished(std::move(fn));
}

bool Tweener::RemoveOnFinished(const void* owner, std::string_view key) {
    auto it = std::find_if(callbacks_.begin(), callbacks_.end(), [&](const Callback& c) { return c.owner == owner && c.key == key; });
    if (it == callbacks_.end()) return false;
    callbacks_.erase(it);
    return true;
}

// Fields that are absent keep their current value, as does a style with an unknown name. Negative
// durations and delays become 0.
void Tweener::Configure(const Json& f) {
    duration = std::max(0.0f, json::GetFloat(f, "duration", duration));
    delay = std::max(0.0f, json::GetFloat(f, "delay", delay));
    std::string s = json::GetString(f, "style");
    if (s == "Once") style = TweenStyle::Once;
    else if (s == "Loop") style = TweenStyle::Loop;
    else if (s == "PingPong") style = TweenStyle::PingPong;
    ignoreTimeScale = json::GetBool(f, "ignoreTimeScale", ignoreTimeScale);
    tweenGroup = json::GetInt(f, "group", tweenGroup);
    const Json& keys = json::Member(f, "curve");
    if (keys.is_array()) {
        std::vector<Keyframe> k;
        for (const Json& key : keys)
            if (key.is_array() && key.size() >= 2)
                k.push_back({static_cast<float>(json::ToDouble(key[0]).value_or(0)), static_cast<float>(json::ToDouble(key[1]).value_or(0))});
        // Entries that are not arrays of at least two items are skipped, and if none remain the
        // old curve stays.
        if (!k.empty()) curve = AnimationCurve(std::move(k));
    }
    // Comes last, so the tween is enabled with its settings in place.
    if (f.contains("playing")) SetEnabled(json::GetBool(f, "playing", true));
}

}  // namespace engine
