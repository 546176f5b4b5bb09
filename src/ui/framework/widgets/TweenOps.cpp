/*
 * Starts scale, position and alpha tweens on a UI object through one shared routine, Run. The
 * public overloads differ in the tween type they pick, in how they treat the tween's curve and in
 * the lambda that writes the two ends. Run reuses the object's tween component, so settings left
 * by an earlier call, above all the curve, are still there when the next one starts. The returned
 * tween is null when no object was given, so callers must check it before use.
 */
#include "ui/framework/widgets/TweenOps.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"

namespace ui {

namespace {
constexpr std::string_view kNoObject = "UI tween: no object to animate";

// AddKey shapes the curve for an opening, UndoOpeningKey takes that shape back, None leaves the
// curve alone.
enum class CurveChange { AddKey, UndoOpeningKey, None };

// The steps every operation shares; `setValues` puts start and end on the tween.
template <typename T, typename SetValues>
T* Run(engine::GameObject* uiGO, float duration, CurveChange change, float keyTime, float keyValue, TweenFinished callBack,
       SetValues setValues) {
    if (!uiGO) {
        engine::Log::Warning(kNoObject);
        return nullptr;
    }
    T* tween = uiGO->GetOrAddComponent<T>();
    // The component may come from an earlier call; without this, its old callback would run again
    // when this tween ends.
    tween->ClearOnFinished();
    // Both ends are in place before the restart below, so that it begins from the new start value.
    setValues(*tween);
    if (change == CurveChange::AddKey) {
        tween->curve.AddKey(keyTime, keyValue);
    } else if (change == CurveChange::UndoOpeningKey && tween->curve.Length() == 3) {
        // With keys (0, 0), (0.7, 1.1), (1, 1), the first removal moves the last key to index 1
        // and the second takes that one too, so (1, 1) is added anew.
        tween->curve.RemoveKey(1);
        tween->curve.RemoveKey(1);
        tween->curve.AddKey(1, 1);
    }
    tween->ResetToBeginning();
    tween->PlayForward();
    if (callBack) tween->AddOnFinished(std::move(callBack));
    tween->duration = duration;
    return tween;
}

engine::Vec3 Uniform(float s) { return {s, s, s}; }
}  // namespace

engine::TweenScale* TweenOps::DoTweenScale(engine::GameObject* uiGO, float start, float end, float duration, float keyTime,
                                           float keyValue, TweenFinished callBack) {
    return DoTweenScale(uiGO, Uniform(start), Uniform(end), duration, keyTime, keyValue, std::move(callBack));
}

engine::TweenScale* TweenOps::DoTweenScale(engine::GameObject* uiGO, float start, float end, float duration, TweenFinished callBack) {
    // The lambda may capture by reference because Run calls it before returning and does not keep
    // it.
    return Run<engine::TweenScale>(uiGO, duration, CurveChange::UndoOpeningKey, 0, 0, std::move(callBack), [&](engine::TweenScale& t) {
        t.from = Uniform(start);
        t.to = Uniform(end);
    });
}

engine::TweenScale* TweenOps::DoTweenScale(engine::GameObject* uiGO, engine::Vec3 start, engine::Vec3 end, float duration,
                                           float keyTime, float keyValue, TweenFinished callBack) {
    return Run<engine::TweenScale>(uiGO, duration, CurveChange::AddKey, keyTime, keyValue, std::move(callBack), [&](engine::TweenScale& t) {
        t.from = start;
        t.to = end;
    });
}

engine::TweenPosition* TweenOps::DoTweenPosition(engine::GameObject* uiGO, engine::Vec3 start, engine::Vec3 end, float duration,
                                                 float keyTime, float keyValue, TweenFinished callBack) {
    return Run<engine::TweenPosition>(uiGO, duration, CurveChange::AddKey, keyTime, keyValue, std::move(callBack),
                                      [&](engine::TweenPosition& t) {
                                          t.from = start;
                                          t.to = end;
                                      });
}

engine::TweenAlpha* TweenOps::DoTweenAlpha(engine::GameObject* uiGO, float start, float end, float duration, float keyTime,
                                           float keyValue, TweenFinished callBack) {
    return Run<engine::TweenAlpha>(uiGO, duration, CurveChange::AddKey, keyTime, keyValue, std::move(callBack), [&](engine::TweenAlpha& t) {
        t.from = start;
        t.to = end;
    });
}

engine::TweenAlpha* TweenOps::DoTweenAlpha(engine::GameObject* uiGO, float start, float end, float duration, TweenFinished callBack) {
    return Run<engine::TweenAlpha>(uiGO, duration, CurveChange::None, 0, 0, std::move(callBack), [&](engine::TweenAlpha& t) {
        t.from = start;
        t.to = end;
    });
}

}  // namespace ui
