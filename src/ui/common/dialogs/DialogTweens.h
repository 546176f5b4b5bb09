#pragma once
// The one-call scale and alpha tweens that dialogs open and close with. Each takes the
// object's tween (adding one when there is none), drops its finish callbacks, sets the
// start and end, adjusts the curve, restarts it forwards, adds the finish callback (if
// any) and sets the duration. Reusing the tween replaces a running one and its callback.

#include <functional>
#include <optional>

#include "engine/scene/GameObject.h"

namespace ui {

struct CurveKey {
    float time = 0;
    float value = 0;
};

class DialogTweens {
public:
    // Uniform scale. With a key, the key is added to the curve (a key already at that
    // time stays). Without one, a curve of exactly three keys loses its middle key, which
    // undoes the key an opening tween added.
    static void Scale(engine::GameObject& object, float from, float to, float duration, std::optional<CurveKey> key,
                      std::function<void()> onFinished);
    // Alpha of the object's widget, or else of its panel; without a key the curve stays.
    static void Alpha(engine::GameObject& object, float from, float to, float duration, std::optional<CurveKey> key,
                      std::function<void()> onFinished);
};

}  // namespace ui
