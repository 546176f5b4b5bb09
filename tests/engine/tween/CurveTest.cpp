/*
 * Checks the curve and ease maths as plain values, without the engine fixture. The curve tests
 * start from a default curve, which holds keys at (0, 0) and (1, 1), then add or remove keys and
 * sample the result. The last test walks the ease types by number and then parses them from text.
 */
#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

TEST(CurveTest, DefaultCurveIsTheStraightLine) {
    AnimationCurve c;
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(c.Evaluate(t), t, 1e-6f);
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(2), 1);
}

TEST(CurveTest, AnOvershootKeyIsReachedAndNeverExceeded) {
    AnimationCurve c;
    // AddKey returns the new key's place in time order, here 1, between the keys at 0 and 1.
    EXPECT_EQ(c.AddKey(0.705f, 1.105f), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(0.705f), 1.105f);
    float peak = 0;
    // Step 705 samples the key itself; the other steps would show a bulge above it.
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, c.Evaluate(i / 1000.0f));
    EXPECT_NEAR(peak, 1.105f, 1e-4f);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
    EXPECT_GT(c.Evaluate(0.85f), 1);  // settling back from above
}

TEST(CurveTest, EarlyKeyReachesTheEndSoonAndStaysThere) {
    AnimationCurve c;
    c.AddKey(0.1f, 1);
    EXPECT_FLOAT_EQ(c.Evaluate(0.1f), 1);
    for (float t : {0.2f, 0.5f, 0.99f}) EXPECT_FLOAT_EQ(c.Evaluate(t), 1) << t;
    EXPECT_GT(c.Evaluate(0.05f), 0.3f);
}

TEST(CurveTest, AddingAtAnExistingTimeKeepsTheKeyAndRemovingChecksTheIndex) {
    AnimationCurve c;
    c.AddKey(0.1f, 1);
    EXPECT_EQ(c.AddKey(0.1f, 5), -1);
    EXPECT_EQ(c.AddKey(0, 9), -1);
    EXPECT_FLOAT_EQ(c.Evaluate(0.1f), 1);
    EXPECT_EQ(c.Length(), 3);
    // Removing the second key twice and adding (1, 1) gives the straight line back.
    c.RemoveKey(1);
    // The end key has moved down to index 1, so this leaves only (0, 0).
    c.RemoveKey(1);
    EXPECT_EQ(c.Length(), 1);
    c.AddKey(1, 1);
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-6f);
    c.RemoveKey(-1);
    c.RemoveKey(7);
    EXPECT_EQ(c.Length(), 2);
}

TEST(CurveTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The bound takes Punch as the highest value, so an ease numbered after it would go unchecked.
    for (int i = 0; i <= static_cast<int>(EaseType::Punch); ++i) {
        auto type = static_cast<EaseType>(i);
        if (type == EaseType::Punch) continue;  // a punch returns to its start
        EXPECT_NEAR(Ease(type, 0), 0, 1e-3f) << i;
        EXPECT_NEAR(Ease(type, 1), 1, 1e-3f) << i;
    }
    EXPECT_FLOAT_EQ(Ease(EaseType::Linear, 0.3f), 0.3f);
    // 1 - (1 - 0.5)^3 = 0.875.
    EXPECT_FLOAT_EQ(Ease(EaseType::EaseOutCubic, 0.5f), 0.875f);
    EXPECT_EQ(static_cast<int>(EaseType::Linear), 21);
    EaseType parsed{};
    EXPECT_TRUE(ParseEaseType("easeoutcubic", parsed));
    EXPECT_EQ(parsed, EaseType::EaseOutCubic);
    EXPECT_TRUE(ParseEaseType("21", parsed));
    EXPECT_EQ(parsed, EaseType::Linear);
    EXPECT_FALSE(ParseEaseType("wobble", parsed));
    EXPECT_FALSE(ParseEaseType("99", parsed));
}

}  // namespace
}  // namespace engine
