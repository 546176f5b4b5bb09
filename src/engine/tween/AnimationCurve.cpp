/*
 * Keeps keys sorted by time with no two at the same time, and evaluates a cubic Hermite segment
 * between neighbours. tangents_ runs parallel to keys_, so each change to the keys must be
 * followed by ComputeTangents before Evaluate is called.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // The sort has to be stable, or "first" among keys of equal time would not mean the first one
    // given.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // Keys at the same time: the first one stays.
    keys_.erase(std::unique(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }), keys_.end());
    ComputeTangents();
}

int AnimationCurve::AddKey(float time, float value) {
    // A NaN time would break the ordering that the binary searches rely on.
    if (!std::isfinite(time) || !std::isfinite(value)) return -1;
    auto it = std::lower_bound(keys_.begin(), keys_.end(), time, [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == time) return -1;
    int index = static_cast<int>(it - keys_.begin());
    keys_.insert(it, {time, value});
    ComputeTangents();
    return index;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) return;
    keys_.erase(keys_.begin() + index);
    ComputeTangents();
}

// Monotone cubic tangents: a segment between two keys stays between their values.
void AnimationCurve::ComputeTangents() {
    size_t n = keys_.size();
    tangents_.assign(n, 0.0f);
    if (n < 2) return;
    std::vector<float> slope(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        float dt = keys_[i + 1].time - keys_[i].time;
        slope[i] = dt > 0 ? (keys_[i + 1].value - keys_[i].value) / dt : 0.0f;
    }
    tangents_[0] = slope[0];
    tangents_[n - 1] = slope[n - 2];
    // Where the slopes on both sides differ in sign or one is 0, the key is a peak, dip or plateau
    // and gets a flat tangent. Values 0, 1, 0 therefore turn exactly at 1.
    for (size_t i = 1; i + 1 < n; ++i) tangents_[i] = slope[i - 1] * slope[i] > 0 ? (slope[i - 1] + slope[i]) / 2 : 0.0f;
    for (size_t i = 0; i + 1 < n; ++i) {
        if (slope[i] == 0) {
            tangents_[i] = tangents_[i + 1] = 0;
            continue;
        }
        float a = tangents_[i] / slope[i], b = tangents_[i + 1] / slope[i];
        float s = a * a + b * b;
        // Tangents too steep for the segment would make it overshoot. With a = 4 and b = 3, s is
        // 25 and tau 0.6, which cuts them to 2.4 and 1.8 times the slope.
        if (s > 9) {
            float tau = 3 / std::sqrt(s);
            tangents_[i] = tau * a * slope[i];
            tangents_[i + 1] = tau * b * slope[i];
        }
    }
}

float AnimationCurve::Evaluate(float t) const {
    // Without keys the curve is the identity; outside the keys it holds the end value.
    if (keys_.empty()) return t;
    if (keys_.size() == 1 || t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    // The early returns leave t strictly between the first and last key, so keys i and i + 1 both
    // exist.
    size_t i = static_cast<size_t>(it - keys_.begin()) - 1;
    const Keyframe& k0 = keys_[i];
    const Keyframe& k1 = keys_[i + 1];
    float h = k1.time - k0.time;
    if (h <= 0) return k1.value;
    float s = (t - k0.time) / h;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are per unit of time, hence the factor h. The default curve at 0.5 gives 0.125 +
    // 0.5 - 0.125 = 0.5.
    return h00 * k0.value + h10 * h * tangents_[i] + h01 * k1.value + h11 * h * tangents_[i + 1];
}

}  // namespace engine
