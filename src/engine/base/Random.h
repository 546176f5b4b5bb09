#pragma once
// The game's one seedable random source. Tests seed it or script the next values.

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

class Random {
public:
    static Random& Shared();

    explicit Random(uint64_t seed = 5489u) : engine_(seed) {}
    void Seed(uint64_t seed);

    // Uniform integer in [min, max); returns min when max <= min.
    int Range(int min, int max);
    // Uniform integer in [0, count); returns 0 when count <= 0.
    int Below(int count) { return Range(0, count); }
    // Uniform float in [min, max], both ends included.
    float RangeF(float min, float max);
    // Uniform in [0, 1].
    float Value() { return RangeF(0.0f, 1.0f); }

    // The next Range/Below calls return these values first (clamped into range); for tests.
    void ScriptInts(std::initializer_list<int> values);
    void ScriptFloats(std::initializer_list<float> values);
    void ClearScript();

private:
    std::mt19937_64 engine_;
    std::deque<int> scriptedInts_;
    std::deque<float> scriptedFloats_;
};

}  // namespace engine
