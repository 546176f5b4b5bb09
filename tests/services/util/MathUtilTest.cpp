// The numeric, text, geometry and texture helpers, as tables of cases.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "services/util/MathUtil.h"

namespace {

using services::MathUtil;
using engine::Vec2;
using engine::Vec3;

// Pins plain number helpers; the tables print the failing pair or value through SCOPED_TRACE,
// since one loop runs them all.
TEST(MathUtilTest, NumbersCompareAndClampAsTheTablesSay) {
    struct Equal {
        float a, b;
        bool equal;
    };
    // At 1 a gap of about 0.0000005 passes, while 0.00001 next to zero and 0.01 next to 1000 both
    // fail, so the tolerance has to stay tight at small and at large values.
    for (Equal c : {Equal{1, 1.0000005f, true}, Equal{0, 0.00001f, false}, Equal{0, 0, true}, Equal{1000, 1000.01f, false},
                    Equal{-2, -2, true}}) {
        SCOPED_TRACE(std::to_string(c.a) + " vs " + std::to_string(c.b));
        EXPECT_EQ(MathUtil::ApproximatelyEqual(c.a, c.b), c.equal);
    }
    struct ClampCase {
        float min, value, max, expected;
    };
    // The argument order is min, value, max: 5 in 0..3 gives 3, -1 gives 0, and 2 passes through.
    for (ClampCase c : {ClampCase{0, 5, 3, 3}, ClampCase{0, -1, 3, 0}, ClampCase{0, 2, 3, 2}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MathUtil::Clamp(c.min, c.value, c.max), c.expected);
    }
    // 3 * 86,400,000 = 259,200,000. From 25 days on the product no longer fits 32 bits, hence the
    // 64-bit literal.
    EXPECT_EQ(MathUtil::DaysToMillis(3), 259200000LL);
    EXPECT_EQ(MathUtil::HexDigitValue('b'), 11);
    EXPECT_EQ(MathUtil::HexDigitValue('F'), 15);
    // A character that is no hex digit reads as 0, so a caller can't tell it from a real '0'.
    EXPECT_EQ(MathUtil::HexDigitValue('g'), 0);
    EXPECT_FLOAT_EQ(MathUtil::BiasCurve(0.5f, 3), 0.5f);
    // This has to hold for any draw, because no seed is set before it.
    EXPECT_TRUE(MathUtil::Chance(1));
}

TEST(MathUtilTest, APermutationHoldsEveryIndexOnce) {
    // The fixed seed makes the shared generator's sequence the same on each run.
    engine::Random::Shared().Seed(7);
    for (int n : {0, 1, 5, 52}) {
        SCOPED_TRACE(n);
        std::vector<int32_t> p = MathUtil::RandomPermutation(n);
        // The size is asserted, not just expected, because the loop below reads p[i] up to n.
        ASSERT_EQ(p.size(), static_cast<size_t>(n));
        // After sorting, each index held once means p[i] == i: {2, 0, 1} becomes 0, 1, 2, while a
        // duplicate as in {0, 0, 2} fails at index 1.
        std::sort(p.begin(), p.end());
        for (int i = 0; i < n; ++i) EXPECT_EQ(p[i], i);
    }
    EXPECT_TRUE(MathUtil::RandomPermutation(-3).empty());
}

TEST(MathUtilTest, TextsAreCutByWidthAndNumbersKeptInRange) {
    struct Cut {
        std::string text;
        int width;
        std::string expected;
    };
    // Two ideographs (width 2 each) then two letters.
    const std::string cjk = "\xE4\xB8\xAD\xE6\x96\x87";
    // The character that crosses the limit is still kept: with width 3 the first ideograph reaches
    // 2 and the second 4, and both stay. Likewise "a" plus one ideograph is 3 wide under a limit
    // of 2. Only what follows is cut, and never inside a UTF-8 sequence.
    for (const Cut& c : {Cut{cjk + "ab", 3, cjk}, Cut{"abcdef", 3, "abc"}, Cut{"", 3, ""}, Cut{"ab", 10, "ab"},
                         Cut{"a" + cjk, 2, "a\xE4\xB8\xAD"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MathUtil::TruncateByWidth(c.text, c.width), c.expected);
    }
    struct Number {
        std::string text;
        int min, max;
        std::string expected;
    };
    // Leading digits are read and clamped, and what follows them is dropped: "120ab" reads 120 and
    // becomes "99". Text without leading digits comes back unchanged, and a number too long for 64
    // bits still ends at the maximum.
    for (const Number& c : {Number{"120ab", 0, 99, "99"}, Number{"5", 10, 20, "10"}, Number{"15", 10, 20, "15"},
                            Number{"", 0, 9, ""}, Number{"abc", 0, 9, "abc"}, Number{"99999999999999999999", 0, 50, "50"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MathUtil::ClampNumberText(c.text, c.min, c.max), c.expected);
    }
    const engine::Color color = MathUtil::ParseColor("(0.5,0.25,1,0.75)");
    EXPECT_EQ(color, (engine::Color{0.5f, 0.25f, 1, 0.75f}));
    // These components are exact in binary and short in decimal, so the round trip through text
    // can be compared for equality.
    EXPECT_EQ(MathUtil::ParseColor(MathUtil::ColorToText(color)), color);
    EXPECT_EQ(MathUtil::ParseVector3("1\\2\\3"), (Vec3{1, 2, 3}));
    EXPECT_EQ(MathUtil::ParseVector2("1,x", ','), (Vec2{1, 0})) << "a bad part reads 0";
    EXPECT_EQ(MathUtil::ParseVector3List("1,2,3;4,5,6", ';', ',').size(), 2u);
}

TEST(MathUtilTest, SegmentsCrossUnlessTheirSlopesAreEqualOrOpposite) {
    struct Case {
        Vec2 a, b, c, d;
        bool hit;
        Vec2 at;
    };
    // In the fifth row the first segment rises 1 over 4, so at x = 1 it is at y = 0.25. The last
    // row has a first segment of zero length, which hits nothing.
    for (const Case& c : {Case{{0, 0}, {2, 0}, {1, -1}, {1, 1}, true, {1, 0}},
                          Case{{0, 0}, {2, 2}, {0, 2}, {2, 0}, false, {0, 0}},  // opposite slopes, kept as designed
                          Case{{0, 0}, {2, 2}, {1, 0}, {3, 2}, false, {0, 0}},  // parallel
                          Case{{0, 0}, {2, 0}, {3, -1}, {3, 1}, false, {0, 0}},  // beyond the end
                          Case{{0, 0}, {4, 1}, {1, -1}, {1, 2}, true, {1, 0.25f}},
                          Case{{0, 0}, {0, 0}, {1, -1}, {1, 1}, false, {0, 0}}}) {
        SCOPED_TRACE(std::to_string(c.c.x) + "," + std::to_string(c.c.y));
        // Starting at (9, 9) shows that the point is written on a miss too: those rows expect (0,
        // 0).
        Vec2 p{9, 9};
        EXPECT_EQ(MathUtil::SegmentIntersection(c.a, c.b, c.c, c.d, p), c.hit);
        EXPECT_NEAR(p.x, c.at.x, 1e-5f);
        EXPECT_NEAR(p.y, c.at.y, 1e-5f);
    }
    // The nearest edge of a square wins.
    Vec2 p;
    // The segment meets the square at x = 0 and again at x = 1; the hit nearer to its start at x =
    // -2 is the one reported.
    EXPECT_TRUE(MathUtil::SegmentQuadIntersection({-2, 0.5f}, {5, 0.5f}, {0, 0}, {0, 1}, {1, 1}, {1, 0}, p));
    EXPECT_NEAR(p.x, 0, 1e-5f);
}

TEST(MathUtilTest, TouchingBoxesOverlapButHaveNoIntersection) {
    using B = MathUtil::Bounds;
    struct Case {
        B a, b;
        bool overlap, intersect;
    };
    // A box is a centre and a full size, so size 2 around 0 spans -1..1. The box at x = 2 spans
    // 1..3 and shares just the face x = 1, which counts as overlap but not as intersection.
    for (const Case& c : {Case{{{0, 0, 0}, {2, 2, 2}}, {{2, 0, 0}, {2, 2, 2}}, true, false},   // faces touch
                          Case{{{0, 0, 0}, {2, 2, 2}}, {{1, 0, 0}, {2, 2, 2}}, true, true},
                          Case{{{0, 0, 0}, {2, 2, 2}}, {{3, 0, 0}, {2, 2, 2}}, false, false}}) {
        SCOPED_TRACE(c.b.center.x);
        B out{{7, 7, 7}, {7, 7, 7}};
        EXPECT_EQ(MathUtil::BoundsOverlap(c.a, c.b), c.overlap);
        EXPECT_EQ(MathUtil::BoundsIntersection(c.a, c.b, out), c.intersect);
        if (!c.intersect) {
            // On a miss the output keeps what the caller put there, unlike the point of
            // SegmentIntersection.
            EXPECT_EQ(out.center, (Vec3{7, 7, 7}));
        }
    }
    B out;
    ASSERT_TRUE(MathUtil::BoundsIntersection({{0, 0, 0}, {2, 2, 2}}, {{1, 0, 0}, {2, 2, 2}}, out));
    // On x the boxes span -1..1 and 0..2, so they share 0..1: centre 0.5, size 1.
    EXPECT_EQ(out.center, (Vec3{0.5f, 0, 0}));
    EXPECT_EQ(out.size, (Vec3{1, 2, 2}));
    EXPECT_EQ(MathUtil::MakeBounds({2, 4, 6}, MathUtil::BoundsAnchor::BOT_BOTTOM_CENTER).center, (Vec3{0, 2, 0}));
    float distance = 0;
    EXPECT_TRUE(MathUtil::RayHitsBounds({{-5, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {2, 2, 2}}, distance));
    // The ray starts at x = -5 and meets the near face at x = -1, 4 away.
    EXPECT_FLOAT_EQ(distance, 4);
    EXPECT_FALSE(MathUtil::RayHitsBounds({{-5, 3, 0}, {1, 0, 0}}, {{0, 0, 0}, {2, 2, 2}}));
    // Rectangles that cross without a corner inside each other do not overlap.
    EXPECT_FALSE(MathUtil::RectsOverlap({0, 4, 10, 2}, {4, 0, 2, 10}));
    EXPECT_TRUE(MathUtil::RectsOverlap({0, 0, 4, 4}, {2, 2, 4, 4}));
}

TEST(MathUtilTest, APieFillsClockwiseFromTwelve) {
    const engine::Color filled{1, 0, 0, 1}, empty{0, 0, 1, 1};
    const engine::Rgba8 f = engine::Rgba8::From(filled), e = engine::Rgba8::From(empty);
    struct Case {
        float degrees;
        // Top right, bottom right, bottom left, top left quarter samples.
        bool tr, br, bl, tl;
    };
    // Angles outside 0..360 act like the nearest end: 400 fills the whole pie and -10 none of it.
    for (const Case& c : {Case{90, true, false, false, false}, Case{180, true, true, false, false},
                          Case{0, false, false, false, false}, Case{400, true, true, true, true},
                          Case{-10, false, false, false, false}, Case{270, true, true, true, false}}) {
        SCOPED_TRACE(c.degrees);
        engine::Image image(64, 64);
        MathUtil::FillPie(image, filled, empty, c.degrees);
        // The middle of each quarter.
        EXPECT_EQ(image.At(48, 16), c.tr ? f : e);
        EXPECT_EQ(image.At(48, 48), c.br ? f : e);
        EXPECT_EQ(image.At(16, 48), c.bl ? f : e);
        EXPECT_EQ(image.At(16, 16), c.tl ? f : e);
    }
    // 45 degrees: the half of the top right quarter next to twelve o'clock.
    engine::Image image(64, 64);
    MathUtil::FillPie(image, filled, empty, 45);
    // From the centre (32, 32) this pixel is 4 right and 28 up, about 8 degrees from twelve; the
    // next one is 28 right and 4 up, about 82 degrees, so past the 45.
    EXPECT_EQ(image.At(36, 4), f);
    EXPECT_EQ(image.At(60, 28), e);
    // The buffer grows for a larger picture and keeps its room.
    engine::Image large(512, 512);
    MathUtil::FillPie(large, filled, empty, 90);
    EXPECT_GE(MathUtil::PixelBufferCapacity(), 512u * 512u);
    MathUtil::FillPie(image, filled, empty, 90);
    // The small picture needs only 64 * 64 = 4096 pixels, yet the room made for 512 * 512 must
    // remain.
    EXPECT_GE(MathUtil::PixelBufferCapacity(), 512u * 512u);
}

}  // namespace
