/*
 * Makes bell-shaped values in pairs: Next hands out one and parks the other in waiting_ for the
 * following call. Range scales Next, so both advance the same sequence.
 */
#include "services/util/RandomND.h"

#include <chrono>
#include <cmath>

namespace services {

namespace {

uint64_t Ticks() {
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

// A uniform double in [0, 1) from the engine's source.
double Uniform(engine::Random& r) {
    const double v = r.Value();
    return v >= 1.0 ? std::nextafter(1.0, 0.0) : v;
}

}  // namespace

// Ticks ending in 0x0005 give the seeds 0x00000005 and 0xFFFFFFFA.
RandomND::RandomND() : r1_(FirstSeedFromTicks(Ticks())), r2_(SecondSeedFromTicks(Ticks())) {}

RandomND::RandomND(uint32_t seed1, uint32_t seed2) : r1_(seed1), r2_(seed2) {}

float RandomND::Next() {
    if (waiting_) {
        const float value = *waiting_;
        waiting_.reset();
        return value;
    }
    float x = 0.0f;
    float y = 0.0f;
    float s = 0.0f;
    do {
        x = float(2.0 * Uniform(r1_) - 1.0);
        y = float(2.0 * Uniform(r2_) - 1.0);
        // Only points inside the unit circle count, and s = 0 would make the logarithm infinite.
        s = x * x + y * y;
    } while (s >= 1.0f || s == 0.0f);
    const float f = std::sqrt(-2.0f * std::log(s) / s);
    // For x = y = 0.5, s is 0.5 and f about 1.665, so both values are about 0.569.
    waiting_ = (x * f / 6.0f + 1.0f) * 0.5f;
    return (y * f / 6.0f + 1.0f) * 0.5f;
}

int RandomND::Range(int min, int max) {
    // Doubles keep max - min from overflowing. Floor rounds negatives down, where a plain cast
    // would pull them towards 0.
    return int(std::floor(double(Next()) * (double(max) - double(min)) + double(min)));
}

}  // namespace services
