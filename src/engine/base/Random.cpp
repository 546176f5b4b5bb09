/*
 * Serves scripted values first, in the order they were queued, and falls back to the seeded engine
 * once a queue is empty. Integers and floats have separate queues, and a scripted draw leaves the
 * engine's sequence where it was.
 */
#include "engine/base/Random.h"

#include <algorithm>

namespace engine {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::Seed(uint64_t seed) { engine_.seed(seed); }

int Random::Range(int min, int max) {
    // An empty range returns before the queue is looked at, so it uses up no scripted value.
    if (max <= min) return min;
    if (!scriptedInts_.empty()) {
        int v = scriptedInts_.front();
        scriptedInts_.pop_front();
        // The maximum is exclusive: a scripted 7 for Range(0, 3) comes out as 2.
        return std::clamp(v, min, max - 1);
    }
    std::uniform_int_distribution<int64_t> dist(min, int64_t(max) - 1);
    return static_cast<int>(dist(engine_));
}

float Random::RangeF(float min, float max) {
    if (max < min) std::swap(min, max);
    if (!scriptedFloats_.empty()) {
        float v = scriptedFloats_.front();
        scriptedFloats_.pop_front();
        return std::clamp(v, min, max);
    }
    // 24 random bits give an exact grid over [0, 1] including both ends.
    constexpr uint64_t kSteps = (1u << 24);
    // r runs from 0 to 16777216, all exact as floats; r = 8388608 gives 0.5, so RangeF(2, 4)
    // returns 3.
    uint64_t r = engine_() % (kSteps + 1);
    return min + (max - min) * (static_cast<float>(r) / static_cast<float>(kSteps));
}

void Random::ScriptInts(std::initializer_list<int> values) { scriptedInts_.insert(scriptedInts_.end(), values); }
void Random::ScriptFloats(std::initializer_list<float> values) {
    scriptedFloats_.insert(scriptedFloats_.end(), values);
}
void Random::ClearScript() {
    scriptedInts_.clear();
    scriptedFloats_.clear();
}

}  // namespace engine
