#include "services/util/RandomND.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RandomND, SecondValueOfAPairDrawsNothing) {
    services::RandomND rnd(1, 2);
    // The first pair (x = y = 0.75*2-1 = 0.5) is inside the unit circle.
    rnd.First().ScriptFloats({0.75f});
    rnd.Second().ScriptFloats({0.75f});
    const float first = rnd.Next();
    // Scripted values left over would show a draw; script one that would change the
    // result if it were taken.
    rnd.First().ScriptFloats({0.0f});
    rnd.Second().ScriptFloats({0.0f});
    const float second = rnd.Next();
    // Both come from the same pair with x == y, so they are equal.
    EXPECT_FLOAT_EQ(first, second);
    const float s = 0.5f;
    const float f = std::sqrt(-2.0f * std::log(s) / s);
    EXPECT_FLOAT_EQ(first, (0.5f * f / 6.0f + 1.0f) * 0.5f);
    // The two values scripted after the first call are still waiting: the second call
    // took nothing.
    EXPECT_FLOAT_EQ(rnd.First().Value(), 0.0f);
    EXPECT_FLOAT_EQ(rnd.Second().Value(), 0.0f);
}

TEST(RandomND, PairsOutsideTheCircleOrAtItsCentreAreDrawnAgain) {
    services::RandomND rnd(1, 2);
    // (1, 1) lies outside, (0, 0) is the centre (s == 0); the third pair, (0.5, 0.5),
    // is the one used.
    rnd.First().ScriptFloats({1.0f, 0.5f, 0.75f});
    rnd.Second().ScriptFloats({1.0f, 0.5f, 0.75f});
    const float s = 0.5f;
    const float f = std::sqrt(-2.0f * std::log(s) / s);
    EXPECT_FLOAT_EQ(rnd.Next(), (0.5f * f / 6.0f + 1.0f) * 0.5f);
}

TEST(RandomND, RangeMapsNextOntoTheInterval) {
    struct Case {
        float x, y;  // scripted uniform draws; Next returns the y side
        int min, max, expected;
    };
    // y = 0.5 gives a deviate of 0 and so a Next of exactly 0.5.
    const Case cases[] = {
        {0.75f, 0.5f, 0, 10, 5},
        {0.75f, 0.5f, -10, 10, 0},
        {0.75f, 0.5f, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        services::RandomND rnd(1, 2);
        rnd.First().ScriptFloats({c.x});
        rnd.Second().ScriptFloats({c.y});
        EXPECT_EQ(rnd.Range(c.min, c.max), c.expected);
    }
}

TEST(RandomND, ValuesClusterAroundAHalf) {
    services::RandomND rnd(12345, 54321);
    const int n = 200000;
    double sum = 0, sumSq = 0;
    for (int i = 0; i < n; ++i) {
        const double v = rnd.Next();
        sum += v;
        sumSq += v * v;
    }
    const double mean = sum / n;
    const double sd = std::sqrt(sumSq / n - mean * mean);
    EXPECT_NEAR(mean, 0.5, 0.002);
    EXPECT_NEAR(sd, 1.0 / 12.0, 0.002);
}

TEST(RandomND, SeedsFromTicksDiffer) {
    EXPECT_EQ(services::RandomND::FirstSeedFromTicks(0x12345678u), 0x5678u);
    // -1 minus the low 16 bits.
    EXPECT_EQ(int32_t(services::RandomND::SecondSeedFromTicks(0x12345678u)), -1 - 0x5678);
}

}  // namespace
