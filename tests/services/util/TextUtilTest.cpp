/*
 * Pins the text, time, parsing and environment helpers, largely as tables of input and expected
 * result. Several tests touch state that outlives them: the shared random generator, the process
 * environment and the list of pending debug lines. Those that script rolls, set variables or draw
 * lines therefore put things back or clear them at the end. Where a helper can fail, the tests
 * also fix what the caller then sees: untouched outputs, an empty value or a zero vector.
 */
#include "services/util/TextUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/base/Random.h"
#include "engine/view3d/DebugLines.h"

using services::TextUtil;

namespace {

TEST(TextUtilHashName, GoldenValues) {
    struct Case {
        const char* name;
        int32_t id;
    };
    // Values worked out by hand and by a separate implementation over UTF-16 units.
    const Case cases[] = {
        {"", 0},
        {"A", 65},
        {"AB", 65 * 2096 + 66},
        {"CloseMsg", 7370279},
        {"OnClickBtnClose", 194814869},
        {"\xC3\xA9", 0xE9},                 // one code unit
        {"\xF0\x9F\x98\x80", 116085104},  // a surrogate pair
    };
    // For two UTF-16 units the id is first * 2096 + second: "AB" gives 65 * 2096 + 66 = 136306,
    // and the surrogate pair 0xD83D, 0xDE00 gives 55357 * 2096 + 56832 = 116085104.
    for (const auto& c : cases) EXPECT_EQ(TextUtil::HashName(c.name), c.id) << c.name;
}

TEST(TextUtilHashName, IsStableAndNonNegative) {
    const std::string longName(500, 'z');
    EXPECT_EQ(TextUtil::HashName(longName), TextUtil::HashName(std::string(500, 'z')));
    // Five hundred units go far past 32 bits, and the id must still not turn negative.
    EXPECT_GE(TextUtil::HashName(longName), 0);
    EXPECT_NE(TextUtil::HashName("CloseMsg"), TextUtil::HashName("CloseMsh"));
    // Broken UTF-8 still hashes (as a replacement character), never reads past the end.
    EXPECT_EQ(TextUtil::HashName("\xC3"), 0xFFFD);
}

TEST(TextUtilRollPercent, ThresholdAgainstScriptedRolls) {
    struct Case {
        int32_t percent;
        int roll;
        bool result;
    };
    // A roll succeeds from 100 - percent upwards: 30 percent needs 70 or more, 1 percent needs 99.
    // Percentages above 100 act like 100, and those below 0 like 0.
    const Case cases[] = {
        {30, 69, false}, {30, 70, true}, {30, 99, true}, {100, 0, true}, {250, 0, true},
        {0, 99, false},  {-5, 99, false}, {1, 98, false}, {1, 99, true},
    };
    for (const auto& c : cases) {
        engine::Random::Shared().ScriptInts({c.roll});
        EXPECT_EQ(TextUtil::RollPercent(c.percent), c.result) << c.percent << " with roll " << c.roll;
    }
    // Drops any scripted roll that was not drawn, so none reaches later users of the shared
    // generator.
    engine::Random::Shared().ClearScript();
}

TEST(TextUtilRollPercent, ThirtySucceedsAboutThirtyTimesInAHundred) {
    engine::Random::Shared().Seed(7);
    int hits = 0;
    for (int i = 0; i < 10000; ++i) hits += TextUtil::RollPercent(30) ? 1 : 0;
    // The standard deviation is about 46 hits (the root of 10000 * 0.3 * 0.7), so 200 leaves more
    // than four of them.
    EXPECT_NEAR(hits, 3000, 200);
}

TEST(TextUtilSplitVersion, GoodAndBadTexts) {
    int32_t a = -1, b = -1, c = -1;
    ASSERT_TRUE(TextUtil::SplitVersion("1.10.3", a, b, c));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 10);
    EXPECT_EQ(c, 3);
    for (const char* bad : {"2.0", "", "1..3", "a.b.c", "1.2.3.4", "1.2.x", "99999999999.1.1"}) {
        // The marker value shows that a refused text leaves the output alone, even when its first
        // part was a good number, as in "2.0" or "1.2.x".
        a = b = c = -7;
        EXPECT_FALSE(TextUtil::SplitVersion(bad, a, b, c)) << bad;
        EXPECT_EQ(a, -7) << bad;
    }
}

TEST(TextUtilTime, UnixSecondsAndMilliseconds) {
    EXPECT_EQ(TextUtil::FromUnixSeconds(0), engine::DateTime(1970, 1, 1));
    EXPECT_EQ(TextUtil::FromUnixSeconds(86400 + 61), engine::DateTime(1970, 1, 2, 0, 1, 1));
    EXPECT_EQ(TextUtil::FromMilliseconds(0).Ticks(), 0);
    // A tick is 100 nanoseconds, so 1500 ms * 10,000 = 15,000,000. Milliseconds count from tick 0
    // here, not from 1970.
    EXPECT_EQ(TextUtil::FromMilliseconds(1500).Ticks(), 15'000'000);
    // Values from outside stay inside the date-time range instead of overflowing.
    EXPECT_EQ(TextUtil::FromUnixSeconds(INT64_MAX).Ticks(), INT64_MAX);
    EXPECT_EQ(TextUtil::FromMilliseconds(-5).Ticks(), 0);
}

TEST(TextUtilClockArithmetic, MinutesBetween) {
    // The plain difference would be 1450 - 50 = 1400 minutes, but hour 24 against hour 0 gives 0,
    // in either order.
    EXPECT_EQ(TextUtil::MinutesBetween(24, 10, 0, 50), 0);
    EXPECT_EQ(TextUtil::MinutesBetween(0, 50, 24, 10), 0);
    // The result is signed, first time minus second: 605 - 590 = 15.
    EXPECT_EQ(TextUtil::MinutesBetween(10, 5, 9, 50), 15);
    EXPECT_EQ(TextUtil::MinutesBetween(9, 50, 10, 5), -15);
    EXPECT_EQ(TextUtil::MinutesBetween(0, 0, 23, 0), -1380);
}

TEST(TextUtilClockArithmetic, TimeWindowIncludesBothEnds) {
    // The arguments are the start, the end and then the time to test, each as hour and minute.
    EXPECT_TRUE(TextUtil::IsInTimeWindow(8, 0, 9, 30, 8, 0));
    EXPECT_TRUE(TextUtil::IsInTimeWindow(8, 0, 9, 30, 9, 30));
    EXPECT_FALSE(TextUtil::IsInTimeWindow(8, 0, 9, 30, 9, 31));
    EXPECT_FALSE(TextUtil::IsInTimeWindow(8, 0, 9, 30, 7, 59));
    EXPECT_FALSE(TextUtil::IsInTimeWindow(23, 0, 1, 0, 23, 30));  // no wrap past midnight
}

TEST(TextUtilClockArithmetic, AddMinutesKeepsItsOwnCarryRule) {
    struct Case {
        int32_t hour, minute, add, outHour, outMinute;
    };
    // Whole hours of the added minutes go to the hour first, and one more is carried only when the
    // minutes exceed 60. So 10:46 + 135 is 2 hours and 15 minutes, 46 + 15 = 61, giving 13:01,
    // while 10:45 stops at 12:60.
    const Case cases[] = {
        {10, 30, 30, 10, 60},  // exactly 60 stays minute 60
        {10, 30, 31, 11, 1},
        {23, 50, 20, 24, 10},  // hours are not wrapped
        {10, 0, 0, 10, 0},
        {10, 59, 120, 12, 59},
        {10, 45, 135, 12, 60},  // 45 + 15 = 60: no carry
        {10, 46, 135, 13, 1},
    };
    for (const auto& c : cases) {
        int32_t h = -1, m = -1;
        TextUtil::AddMinutes(c.hour, c.minute, c.add, h, m);
        EXPECT_EQ(h, c.outHour) << c.hour << ":" << c.minute << " + " << c.add;
        EXPECT_EQ(m, c.outMinute) << c.hour << ":" << c.minute << " + " << c.add;
    }
}

TEST(TextUtilFurther, NamesDigitsAndLists) {
    EXPECT_EQ(TextUtil::NormalizeName("  Check-In\tDesk "), "check_in_desk");
    EXPECT_TRUE(TextUtil::SameName("Boarding Gate", "boarding-gate"));
    EXPECT_FALSE(TextUtil::SameName("Gate1", "Gate2"));
    EXPECT_EQ(TextUtil::FourDigits(7), "0007");
    EXPECT_EQ(TextUtil::FourDigits(9999), "9999");
    EXPECT_EQ(TextUtil::FourDigits(10000), "");
    EXPECT_EQ(TextUtil::FourDigits(-1), "");
    const int32_t first = TextUtil::NextSerial();
    // Only the step is checked, because the starting value depends on how many serials the process
    // has already handed out.
    EXPECT_EQ(TextUtil::NextSerial(), first + 1);
    EXPECT_EQ(TextUtil::JoinInts({}), "");
    EXPECT_EQ(TextUtil::JoinInts({1, -2, 3}), "1,-2,3");
    EXPECT_EQ(TextUtil::JoinLongs({5000000000LL}), "5000000000");
    EXPECT_EQ(TextUtil::AppendNumber("slot", 3), "slot_3");
    EXPECT_EQ(TextUtil::SplitLongs("1_2_30"), (std::vector<int64_t>{1, 2, 30}));
    // Empty text is a valid empty list, whereas an empty part between separators makes the whole
    // text invalid.
    EXPECT_EQ(TextUtil::SplitLongs(""), std::vector<int64_t>{});
    EXPECT_FALSE(TextUtil::SplitLongs("1__2").has_value());
    EXPECT_FALSE(TextUtil::SplitLongs("1_x").has_value());
}

TEST(TextUtilFurther, NumberParsing) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. A number
    // outside the 32-bit range, such as 1e40, is refused.
    const Case cases[] = {
        {"42", true, 42}, {" -7 ", true, -7}, {"2.5", true, 2}, {"3.5", true, 4},
        {"-2.5", true, -2}, {"abc", false, 0}, {"", false, 0}, {"1e40", false, 0},
    };
    for (const auto& c : cases) {
        int32_t v = 0;
        EXPECT_EQ(TextUtil::TryParseInt(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    EXPECT_EQ(TextUtil::ParseSignedFloat("-1.5"), -1.5f);
    EXPECT_EQ(TextUtil::ParseSignedFloat("2"), 2.0f);
    EXPECT_FALSE(TextUtil::ParseSignedFloat("x").has_value());
    EXPECT_EQ(TextUtil::ParseVector("1'-2.5'3"), engine::Vec3(1, -2.5f, 3));
    // Anything but three readable parts gives the zero vector, which a caller can't tell from a
    // real 0'0'0.
    EXPECT_EQ(TextUtil::ParseVector("1'2"), engine::Vec3());
    EXPECT_EQ(TextUtil::ParseVector("1'2'3'4"), engine::Vec3());
    EXPECT_EQ(TextUtil::ParseVector("1'y'3"), engine::Vec3());
    EXPECT_TRUE(TextUtil::NearlyEqual(1.0f, 1.000001f));
    EXPECT_FALSE(TextUtil::NearlyEqual(1.0f, 1.0001f));
    EXPECT_TRUE(TextUtil::NearlyEqualVectors({1, 2, 3}, {1, 2, 3.000001f}));
    // Zero is answered with 0 instead of dividing by it.
    EXPECT_EQ(TextUtil::ThousandOver(0), 0);
    EXPECT_EQ(TextUtil::ThousandOver(3), 333);
    // 25,000 ticks are 2.5 ms, and the fraction is cut off.
    EXPECT_EQ(TextUtil::TicksToMilliseconds(25'000), 2);
    EXPECT_EQ(TextUtil::SecondsToMilliseconds(1.2345f), 1234);
}

TEST(TextUtilDecodeBase64Text, StandardVectorsZeroBytesAndLeftovers) {
    struct Case {
        const char* text;
        std::string decoded;
    };
    // "QQBC" decodes to the bytes 0x41, 0x00, 0x42, and dropping the zero leaves "AB". "AAAA" is
    // three zero bytes, of which just the first is kept.
    const Case cases[] = {
        // RFC 4648's vectors (no zero bytes) decode as usual.
        {"", ""},
        {"Zg==", "f"},
        {"Zm8=", "fo"},
        {"Zm9v", "foo"},
        {"Zm9vYg==", "foob"},
        {"Zm9vYmE=", "fooba"},
        {"Zm9vYmFy", "foobar"},
        // A second or third byte of 0 is dropped; the first byte of a group is kept.
        {"QQBC", "AB"},
        {"QUIA", "AB"},
        {"AAAA", std::string(1, '\0')},
        // Characters after the last whole group are ignored.
        {"Zm9vYg", "foo"},
        {"Zm9vY", "foo"},
        {"Zm", ""},
        // A group with a character outside the alphabet ends the text.
        {"Zm9v!mFyZm9v", "foo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextUtil::DecodeBase64Text(c.text), c.decoded);
    }
}

TEST(TextUtilMatchesPattern, PlainNamesOnly) {
    struct Case {
        std::string text;
        bool matches;
    };
    // A name has 1 to 32 characters; the rows at 32 and 33 fix the upper end. A trailing newline
    // must fail too, so the whole text has to match.
    const Case cases[] = {
        {"player_01", true}, {std::string(32, 'a'), true}, {"", false},           {std::string(33, 'a'), false},
        {"two words", false}, {"caf\xc3\xa9", false},     {"line\n", false},    {"x-y", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextUtil::MatchesPattern(c.text), c.matches);
    }
}

TEST(TextUtilRegionCode, FromTheSystemLocale) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // The values are copied because later setenv calls may invalidate the pointers from getenv;
    // the optional keeps an unset variable apart from an empty one.
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i)
        if (const char* v = std::getenv(names[i])) saved[i] = v;
    struct Case {
        const char* all;
        const char* lang;
        const char* region;
    };
    // LC_ALL wins over LANG, as "de_DE@euro" shows. The region is the two letters after the
    // underscore in upper case, so "zh_tw" gives "TW", and the three letters of "en_USA" give
    // nothing.
    const Case cases[] = {
        {nullptr, "en_US.UTF-8", "US"}, {"de_DE@euro", "en_US.UTF-8", "DE"}, {nullptr, "zh_tw", "TW"},
        {nullptr, "C", ""},             {nullptr, "POSIX", ""},             {nullptr, "en", ""},
        {nullptr, nullptr, ""},         {nullptr, "en_USA.UTF-8", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang ? c.lang : "(none)");
        // A value left over from the machine running the test could otherwise take precedence over
        // LANG.
        unsetenv("LC_MESSAGES");
        if (c.all) setenv("LC_ALL", c.all, 1);
        else unsetenv("LC_ALL");
        if (c.lang) setenv("LANG", c.lang, 1);
        else unsetenv("LANG");
        EXPECT_EQ(TextUtil::RegionCode(), c.region);
    }
    for (int i = 0; i < 3; ++i) {
        if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
        else unsetenv(names[i]);
    }
}

#ifdef AIRPORT_DEV_TOOLS
TEST(TextUtilDebugLines, RectangleAndBoxEdgesWaitForTheNextFrame) {
    using engine::DebugLines;
    // The pending list is shared, so lines left by earlier code would spoil the counts.
    DebugLines::Clear();
    const engine::Color red{1, 0, 0};
    // The rectangle is x, y, width, height, so it spans x 1..4 and y 2..6, drawn at depth 5.
    TextUtil::DrawRectLines({1, 2, 3, 4}, 5, red);
    ASSERT_EQ(DebugLines::Pending().size(), 4u);
    for (const auto& line : DebugLines::Pending()) {
        EXPECT_EQ(line.from.z, 5);
        EXPECT_EQ(line.to.z, 5);
        // Every edge runs along the rectangle's border.
        for (engine::Vec3 p : {line.from, line.to}) {
            EXPECT_TRUE(p.x == 1 || p.x == 4 || p.y == 2 || p.y == 6);
            // The check above accepts any point on the four border lines however far they run;
            // this one keeps it within the rectangle.
            EXPECT_TRUE(p.x >= 1 && p.x <= 4 && p.y >= 2 && p.y <= 6);
        }
    }
    DebugLines::Clear();
    // A 2-unit box standing on its bottom centre, moved to (10, 0, 0): twelve edges of
    // length 2 between x 9..11, y 0..2, z -1..1.
    TextUtil::DrawBoxLines({2, 2, 2}, 1, {10, 0, 0}, red);
    ASSERT_EQ(DebugLines::Pending().size(), 12u);
    for (const auto& line : DebugLines::Pending()) {
        // Length 2 rules out diagonals, since one across a face would be about 2.83.
        EXPECT_NEAR(engine::Vec3::Distance(line.from, line.to), 2.0f, 1e-4f);
        for (engine::Vec3 p : {line.from, line.to}) {
            EXPECT_NEAR(std::abs(p.x - 10), 1.0f, 1e-4f);
            EXPECT_TRUE(std::abs(p.y) < 1e-4f || std::abs(p.y - 2) < 1e-4f);
            EXPECT_NEAR(std::abs(p.z), 1.0f, 1e-4f);
        }
    }
    DebugLines::Clear();
}
#endif

}  // namespace
