/*
 * Checks the ranges of the random source, its repeatability by seed, and the scripted values that
 * tests can queue in front of it.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace {

using engine::Random;

TEST(RandomTest, RangesAndEmptyRanges) {
    Random r(7);
    bool sawLow = false, sawHigh = false;
    // The upper bound is exclusive for integers, so three values are possible, and 2000 draws from
    // a fixed seed show both ends. For floats the upper bound itself is tolerated.
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
        sawHigh |= v == 5;
        float f = r.RangeF(1.0f, 3.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 3.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(r.Below(0), 0);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(RandomTest, SameSeedSameSequenceAndScriptedValues) {
    Random a(99), b(99);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    a.ScriptInts({4, 50});
    EXPECT_EQ(a.Range(0, 10), 4);
    // Scripted values are used in order, and 50 is pulled down to 9, the largest value in [0, 10).
    EXPECT_EQ(a.Range(0, 10), 9);  // clamped into range
    a.ScriptFloats({0.25f});
    EXPECT_FLOAT_EQ(a.Value(), 0.25f);
}

}  // namespace
