#pragma once
// A curve through keys (time, value), evaluated with smooth segments that never swing
// past their neighbouring keys; values outside 0..1 are allowed, so a key can make a
// tween overshoot its end and settle back. The default curve is (0, 0) to (1, 1).

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
};

class AnimationCurve {
public:
    AnimationCurve() : keys_{{0, 0}, {1, 1}}, tangents_{1, 1} {}
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    // Adds a key in time order; a key already at that time is kept and -1 returned.
    int AddKey(float time, float value);
    // Removes the key at an index; an index outside the keys changes nothing.
    void RemoveKey(int index);
    void Reset() { *this = AnimationCurve(); }
    int Length() const { return static_cast<int>(keys_.size()); }
    const std::vector<Keyframe>& Keys() const { return keys_; }

private:
    void ComputeTangents();
    std::vector<Keyframe> keys_;
    std::vector<float> tangents_;
};

}  // namespace engine
