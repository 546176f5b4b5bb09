#pragma once
// Random numbers that cluster around 0.5 in a bell shape: a standard normal deviate
// divided by 6 and moved to [0, 1], so the mean is 0.5 and the standard deviation 1/12.
// Values are not clamped; about one in 500 million falls outside [0, 1].
//
// Two uniform generators feed the polar method; each pair of uniform draws gives two
// values, so every second Next draws nothing.

#include <optional>

#include "engine/base/Random.h"

namespace services {

class RandomND {
public:
    // Seeds both generators from the tick count (see SeedsFromTicks).
    RandomND();
    // Fixed seeds, for reproducible sequences.
    RandomND(uint32_t seed1, uint32_t seed2);

    // The next value: mean 0.5, standard deviation 1/12.
    float Next();
    // floor(Next() * (max - min) + min): in [min, max) but for the rare value that
    // leaves [0, 1].
    int Range(int min, int max);

    // The two generators, so tests can script their draws.
    engine::Random& First() { return r1_; }
    engine::Random& Second() { return r2_; }

    // The seeds taken from a tick count: its low 16 bits, and -1 minus them (the second
    // generator's seed differs so the two sequences are independent).
    static uint32_t FirstSeedFromTicks(uint64_t ticks) { return uint32_t(ticks & 0xffffu); }
    static uint32_t SecondSeedFromTicks(uint64_t ticks) { return uint32_t(~ticks | 0xffff0000u); }

private:
    engine::Random r1_;
    engine::Random r2_;
    std::optional<float> waiting_;  // the second value of the last pair
};

}  // namespace services
