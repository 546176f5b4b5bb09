/*
 * Starts a reused scale or alpha tween on an object: the caller clears old callbacks and sets the
 * range and curve, then Restart rewinds the tween and attaches the new callback.
 */
#include "ui/common/dialogs/DialogTweens.h"

#include "engine/tween/UiTweens.h"

namespace ui {

namespace {

template <typename T>
void Restart(T& tween, float duration, std::function<void()> onFinished) {
    // Forwards first, so the reset goes to the forward start.
    tween.PlayForward();
    tween.ResetToBeginning();
    // An empty function adds nothing. Scale and Alpha have already cleared the list, so callbacks
    // of an earlier run do not pile up.
    if (onFinished) tween.AddOnFinished(std::move(onFinished));
    tween.duration = duration;
}

}  // namespace

void DialogTweens::Scale(engine::GameObject& object, float from, float to, float duration, std::optional<CurveKey> key,
                         std::function<void()> onFinished) {
    auto* tween = object.GetOrAddComponent<engine::TweenScale>();
    tween->ClearOnFinished();
    tween->from = {from, from, from};
    tween->to = {to, to, to};
    if (key) {
        tween->curve.AddKey(key->time, key->value);
    } else if (tween->curve.Length() == 3) {
        // Indexes shift down after each removal. From keys at 0, 0.1 and 1, the first call takes
        // out 0.1 and the second 1; the end key is then put back as (1, 1).
        tween->curve.RemoveKey(1);
        tween->curve.RemoveKey(1);
        tween->curve.AddKey(1, 1);
    }
    Restart(*tween, duration, std::move(onFinished));
}

void DialogTweens::Alpha(engine::GameObject& object, float from, float to, float duration, std::optional<CurveKey> key,
                         std::function<void()> onFinished) {
    auto* tween = object.GetOrAddComponent<engine::TweenAlpha>();
    tween->ClearOnFinished();
    tween->from = from;
    tween->to = to;
    if (key) tween->curve.AddKey(key->time, key->value);
    Restart(*tween, duration, std::move(onFinished));
}

}  // namespace ui
