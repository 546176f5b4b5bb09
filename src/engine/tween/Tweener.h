#pragma once
// The base of the UI tweens: a factor runs from 0 to 1 over `duration` seconds (after
// `delay`), forwards or backwards, once, looping or ping-ponging; the curve maps it to the
// value's progress (which may overshoot). Tweens run in Update, on the engine's frame time,
// so a tween of an inactive object does not run. A tween that finishes (once) disables
// itself and then runs its finished callbacks, which may start it again.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {

enum class TweenStyle { Once, Loop, PingPong };

class Tweener : public Behaviour {
public:
    float duration = 1;
    float delay = 0;
    TweenStyle style = TweenStyle::Once;
    AnimationCurve curve;
    bool ignoreTimeScale = false;
    int tweenGroup = 0;

    float Factor() const { return factor_; }
    bool IsForward() const { return forward_; }
    // Enables the tween and runs it towards its end (forward) or its start (reverse).
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Reverses the direction of a running tween.
    void Toggle() { Play(!forward_); }
    // Back to the start of the current direction (the delay starts again).
    void ResetToBeginning();
    // Applies the value at `factor` (0..1) through the curve.
    void Sample(float factor, bool isFinished);
    // Puts the value at its end (the forward end) and disables the tween, without callbacks.
    void SetToEndAndDisable();

    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;

    // Finished callbacks. Each has an identity (owner, key): adding one that is already
    // there changes nothing. One-shot callbacks are removed after they ran.
    bool AddOnFinished(const void* owner, std::string key, std::function<void()> fn, bool oneShot = false);
    // A callback without identity (always added).
    void AddOnFinished(std::function<void()> fn, bool oneShot = false);
    // A call by name on a behaviour (its identity: the behaviour and the name).
    bool AddOnFinishedCall(Behaviour& target, std::string method, bool oneShot = false);
    // Replaces every callback by this one.
    void SetOnFinished(std::function<void()> fn);
    bool RemoveOnFinished(const void* owner, std::string_view key);
    void ClearOnFinished() { callbacks_.clear(); }
    size_t OnFinishedCount() const { return callbacks_.size(); }
    // The tween whose finished callbacks are running, or null.
    static Tweener* Current() { return current_; }

    void Configure(const Json& fields) override;

protected:
    // Applies the value for a curved factor (not clamped: curves may overshoot).
    virtual void OnUpdate(float value, bool isFinished) = 0;
    void Update() override;

    // Gets or adds a T on the object and sets it up to run from the start: duration, style
    // once, the default curve, no callbacks, forward, enabled. A duration of 0 or less
    // applies the end at once and leaves the tween disabled.
    template <typename T>
    static T* Prepare(GameObject& object, float duration) {
        T* t = object.GetOrAddComponent<T>();
        t->Restart(duration);
        return t;
    }
    // After the values are set: a zero-length tween ends now.
    void FinishIfInstant();

private:
    struct Callback {
        const void* owner = nullptr;
        std::string key;
        std::function<void()> fn;
        bool oneShot = false;
    };
    void Restart(float newDuration);
    void Finished();

    float factor_ = 0;
    bool forward_ = true;
    bool started_ = false;
    double startTime_ = 0;
    std::vector<Callback> callbacks_;
    static inline Tweener* current_ = nullptr;
};

}  // namespace engine
