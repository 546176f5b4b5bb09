#pragma once
// Ease types of the value tweens, numbered as the game's data and code give them
// (linear is 21), and the easing functions: 0 maps to 0 and 1 to 1, some overshoot.

#include <string_view>

namespace engine {

enum class EaseType {
    EaseInQuad = 0, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    Linear = 21,
    Spring,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
    Punch,
};

float Ease(EaseType type, float t);
// By name ("linear", "easeOutCubic", case ignored) or by number; false when unknown.
bool ParseEaseType(std::string_view name, EaseType& out);
EaseType EaseFromInt(int value, EaseType fallback = EaseType::Linear);

}  // namespace engine
