#pragma once
// One-call UI tweens that dialogs and pop-in widgets use to scale, move and fade
// themselves: each reuses (or adds) the object's tween of that kind, drops its earlier
// finish callbacks, sets start and end, adjusts the curve, and plays it from the start.
// A key (time, value) added to the curve stays on it for later calls; a curve that
// already has a key at that time keeps it. A missing object plays nothing.

#include <functional>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace engine

namespace ui {

using TweenFinished = std::function<void()>;

struct TweenOps {
    // Uniform scale with a curve key.
    static engine::TweenScale* DoTweenScale(engine::GameObject* uiGO, float start, float end, float duration, float keyTime,
                                            float keyValue, TweenFinished callBack);
    // Uniform scale without a key: a curve of three keys (an opening's key added to the
    // plain curve) goes back to two, its first key and (1, 1).
    static engine::TweenScale* DoTweenScale(engine::GameObject* uiGO, float start, float end, float duration,
                                            TweenFinished callBack);
    static engine::TweenScale* DoTweenScale(engine::GameObject* uiGO, engine::Vec3 start, engine::Vec3 end, float duration,
                                            float keyTime, float keyValue, TweenFinished callBack);
    static engine::TweenPosition* DoTweenPosition(engine::GameObject* uiGO, engine::Vec3 start, engine::Vec3 end, float duration,
                                                  float keyTime, float keyValue, TweenFinished callBack);
    static engine::TweenAlpha* DoTweenAlpha(engine::GameObject* uiGO, float start, float end, float duration, float keyTime,
                                            float keyValue, TweenFinished callBack);
    // Alpha with the curve as it is.
    static engine::TweenAlpha* DoTweenAlpha(engine::GameObject* uiGO, float start, float end, float duration,
                                            TweenFinished callBack);
};

}  // namespace ui
