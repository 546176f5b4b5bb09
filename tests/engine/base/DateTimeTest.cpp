/*
 * Checks that DateTime converts between ticks and calendar fields, cuts differences down to whole
 * units, and takes its time and local offset from replaceable sources. The first two tests are
 * plain arithmetic on values. The last one changes static settings of DateTime and puts them back
 * before it ends.
 */
#include "engine/base/DateTime.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

using engine::DateTime;

TEST(DateTimeTest, CivilDatesRoundTrip) {
    struct Case {
        int y, mo, d, h, mi, s, dow;
    };
    // The last column counts Monday as 1: 1 January of year 1 gives 1, and 1 January 1970, a
    // Thursday, gives 4.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 1},        {1970, 1, 1, 0, 0, 0, 4},   {2000, 2, 29, 23, 59, 59, 2},
        {2026, 12, 30, 6, 14, 0, 3}, {2100, 3, 1, 12, 0, 0, 1},
    };
    for (const auto& c : cases) {
        DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.DayOfWeek(), c.dow) << t.ToString();
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
}

TEST(DateTimeTest, DifferencesTruncateTowardZero) {
    DateTime a(2026, 1, 1, 12);
    EXPECT_EQ(DateTime::WholeDaysBetween(a, a.AddHours(47)), 1);
    // -47 hours is about -1.96 days; rounding down would give -2 instead.
    EXPECT_EQ(DateTime::WholeDaysBetween(a, a.AddHours(-47)), -1);
    EXPECT_EQ(DateTime::WholeSecondsBetween(a, a.AddMilliseconds(1999)), 1);
    EXPECT_EQ(DateTime::WholeSecondsBetween(a, a.AddMilliseconds(-1999)), -1);
    // The span is positive, but its seconds do not fit in 32 bits, and INT32_MIN is the answer for
    // that.
    EXPECT_EQ(DateTime::WholeSecondsBetween(DateTime(0), DateTime(9'000'000'000'000'000'000)), INT32_MIN);
}

TEST(DateTimeTest, InjectedClockAndZone) {
    DateTime::SetClockSource([] { return DateTime(2026, 6, 1, 10).Ticks(); });
    DateTime::SetFixedLocalOffset(2 * DateTime::kTicksPerHour);
    EXPECT_EQ(DateTime::UtcNow().Hour(), 10);
    EXPECT_EQ(DateTime::Now().Hour(), 12);
    EXPECT_EQ(DateTime::FromUnixSecondsUtc(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSecondsLocal(0).Hour(), 2);
    // EXPECT checks do not leave the test, so a failed one above still reaches these resets of the
    // static clock and offset.
    DateTime::SetClockSource(nullptr);
    DateTime::SetFixedLocalOffset(std::nullopt);
}

}  // namespace
