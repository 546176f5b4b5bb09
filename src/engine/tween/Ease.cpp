/*
 * Maps a progress value t through the formula chosen by an EaseType, and turns names or numbers
 * into that type. Most families define only their "in" curve, from which Out and InOut build the
 * other two forms by mirroring. Parsing and EaseFromInt rely on kNames having the same order as
 * the enum, since an index into it is cast straight to EaseType. The functions share no changing
 * state.
 */
#include "engine/tween/Ease.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/base/Math.h"

namespace engine {
namespace {

// The position is the enum value: "linear" has to stay at index 21 and "punch" at 32. A new type
// needs its entry here at the same place, and kCount follows by itself.
constexpr const char* kNames[] = {
    "easeInQuad", "easeOutQuad", "easeInOutQuad", "easeInCubic", "easeOutCubic", "easeInOutCubic",
    "easeInQuart", "easeOutQuart", "easeInOutQuart", "easeInQuint", "easeOutQuint", "easeInOutQuint",
    "easeInSine", "easeOutSine", "easeInOutSine", "easeInExpo", "easeOutExpo", "easeInOutExpo",
    "easeInCirc", "easeOutCirc", "easeInOutCirc", "linear", "spring", "easeInBounce", "easeOutBounce",
    "easeInOutBounce", "easeInBack", "easeOutBack", "easeInOutBack", "easeInElastic", "easeOutElastic",
    "easeInOutElastic", "punch"};
constexpr int kCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));

float Power(float t, int n) { return std::pow(t, static_cast<float>(n)); }

// In, out and in-out forms from one "in" curve.
template <typename In>
float Out(In in, float t) { return 1 - in(1 - t); }
// Out turns the curve by half a turn, so quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375. InOut runs
// the curve at double speed and half height, then its mirror image: quad gives 0.125 at 0.25 and
// 0.875 at 0.75, and both halves meet at 0.5.
template <typename In>
float InOut(In in, float t) { return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2; }

// Four parabolas that join at the value 1. The first rises from 0 to 1 at t = 1 / 2.75; the later
// ones dip to 0.75, 0.9375 and 0.984375 in their middle, each a smaller bounce, and the last ends
// at 1 for t = 1.
float BounceOut(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Pulls back below 0 before it rises: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088. At
// 1 the bracket is exactly 1.
float BackIn(float t) {
    const float s = 1.70158f;
    return t * t * ((s + 1) * t - s);
}

float ElasticIn(float t) {
    // The ends are pinned because the formula leaves a small remainder at 0 instead of reaching
    // it.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1.075f) * (2 * kPi) / 0.3f);
}

}  // namespace

// t is not clamped here, so values outside 0..1 carry on along many of the curves; quad gives 4
// for t = 2.
float Ease(EaseType type, float t) {
    auto quad = [](float x) { return x * x; };
    auto cubic = [](float x) { return x * x * x; };
    auto quart = [](float x) { return Power(x, 4); };
    auto quint = [](float x) { return Power(x, 5); };
    auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
    // 2 to the power of -10 is about 0.001, so without the test the curve would not start at 0.
    auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * (x - 1)); };
    // std::max keeps the square root off negative numbers when x is past 1 or rounding pushes the
    // difference below 0.
    auto circ = [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); };
    auto bounceIn = [](float x) { return 1 - BounceOut(1 - x); };
    switch (type) {
        case EaseType::EaseInQuad: return quad(t);
        case EaseType::EaseOutQuad: return Out(quad, t);
        case EaseType::EaseInOutQuad: return InOut(quad, t);
        case EaseType::EaseInCubic: return cubic(t);
        case EaseType::EaseOutCubic: return Out(cubic, t);
        case EaseType::EaseInOutCubic: return InOut(cubic, t);
        case EaseType::EaseInQuart: return quart(t);
        case EaseType::EaseOutQuart: return Out(quart, t);
        case EaseType::EaseInOutQuart: return InOut(quart, t);
        case EaseType::EaseInQuint: return quint(t);
        case EaseType::EaseOutQuint: return Out(quint, t);
        case EaseType::EaseInOutQuint: return InOut(quint, t);
        case EaseType::EaseInSine: return sine(t);
        case EaseType::EaseOutSine: return Out(sine, t);
        case EaseType::EaseInOutSine: return InOut(sine, t);
        case EaseType::EaseInExpo: return expo(t);
        case EaseType::EaseOutExpo: return t >= 1 ? 1.0f : Out(expo, t);
        case EaseType::EaseInOutExpo: return t <= 0 ? 0.0f : t >= 1 ? 1.0f : InOut(expo, t);
        case EaseType::EaseInCirc: return circ(t);
        case EaseType::EaseOutCirc: return Out(circ, t);
        case EaseType::EaseInOutCirc: return InOut(circ, t);
        case EaseType::Linear: return t;
        case EaseType::Spring: {
            // Overshoots a little and settles.
            float s = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
            // Past 1, std::pow gets a negative base with a fractional exponent and yields NaN, so
            // s is thrown away there.
            return t >= 1 ? 1.0f : s;
        }
        case EaseType::EaseInBounce: return bounceIn(t);
        case EaseType::EaseOutBounce: return BounceOut(t);
        case EaseType::EaseInOutBounce: return InOut(bounceIn, t);
        case EaseType::EaseInBack: return BackIn(t);
        case EaseType::EaseOutBack: return Out(BackIn, t);
        case EaseType::EaseInOutBack: return InOut(BackIn, t);
        case EaseType::EaseInElastic: return ElasticIn(t);
        case EaseType::EaseOutElastic: return Out(ElasticIn, t);
        case EaseType::EaseInOutElastic: return InOut(ElasticIn, t);
        case EaseType::Punch:
            // Out and back: a jolt that ends where it began.
            return t <= 0 || t >= 1 ? 0.0f : std::pow(2.0f, -10 * t) * std::sin((t - 0.075f) * (2 * kPi) / 0.3f) * 1.4f;
    }
    // Reached only by a value outside the enum, as a cast can produce; it is treated as linear.
    return t;
}

// A leading digit selects parsing by number: "21" gives Linear, while "33" is out of range and
// fails. "-1" starts with no digit, so it is looked up as a name and fails too. On false, out is
// left unchanged.
bool ParseEaseType(std::string_view name, EaseType& out) {
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) {
        int v = std::atoi(std::string(name).c_str());
        if (v < 0 || v >= kCount) return false;
        out = static_cast<EaseType>(v);
        return true;
    }
    for (int i = 0; i < kCount; ++i) {
        std::string_view n = kNames[i];
        // Comparing lengths first also keeps the loop below from reading past the end of name.
        if (n.size() != name.size()) continue;
        bool same = true;
        for (size_t c = 0; c < n.size() && same; ++c)
            same = std::tolower(static_cast<unsigned char>(n[c])) == std::tolower(static_cast<unsigned char>(name[c]));
        if (same) {
            out = static_cast<EaseType>(i);
            return true;
        }
    }
    return false;
}

EaseType EaseFromInt(int value, EaseType fallback) {
    return value >= 0 && value < kCount ? static_cast<EaseType>(value) : fallback;
}

}  // namespace engine
