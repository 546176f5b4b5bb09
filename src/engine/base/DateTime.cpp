/*
 * Converts between a tick count and calendar fields, and reads the current time. Building a date
 * goes through DaysFromCivil, and reading one back goes through Civil and CivilFromDays; both
 * count days from 1970, which kEpochDays shifts to the 0001 origin of the ticks. Current time
 * comes from UtcNow, and local time adds the offset valid at that UTC instant. The clock source
 * and the fixed offset are global to the process, so replacing either affects every later call
 * that reads it.
 */
#include "engine/base/DateTime.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

constexpr int64_t kEpochDays = DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;  // 0001-01-01 .. 1970-01-01

std::function<int64_t()> gClockSource;
std::optional<int64_t> gFixedOffset;

// Days since 1970-01-01 for a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years run from March here, so January and February belong to the year before and a leap day
    // comes last.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. The adjustment for negative years makes the division
    // round down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days before the month, with March as 0: (153 * m + 2) / 5 gives 0, 31, 61, 92 and so on. The
    // unsigned -3 wraps, and the addition wraps it back.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day number of 1970-01-01 counted from 0000-03-01. For that date, era 4 gives
    // 584388 and doe is 135080, so the result is 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365, so the last day of a leap year does not
    // spill into the next year. Day 135080 of the era gives year 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // The inverse of the month formula in DaysFromCivil: day 306 gives month 10 from March, which
    // is January.
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// Plain division truncates toward zero, which would put ticks before the origin in the wrong day.
// FloorDiv(-1, 10) is -1 and FloorMod(-1, 10) is 9.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

int64_t SystemUtcTicks() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto hundredNs = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(now);
    return DateTime::kUnixEpochTicks + hundredNs.count();
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Fields are not range-checked; excess simply carries, so hour 24 is midnight of the next day.
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochDays;
    ticks_ = days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond;
}

void DateTime::Civil(int& year, int& month, int& day) const {
    CivilFromDays(FloorDiv(ticks_, kTicksPerDay) - kEpochDays, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}
int DateTime::Hour() const { return static_cast<int>(FloorMod(ticks_, kTicksPerDay) / kTicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(FloorMod(ticks_, kTicksPerHour) / kTicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(FloorMod(ticks_, kTicksPerMinute) / kTicksPerSecond); }
int DateTime::Millisecond() const {
    return static_cast<int>(FloorMod(ticks_, kTicksPerSecond) / kTicksPerMillisecond);
}
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((FloorDiv(ticks_, kTicksPerDay) + 1) % 7);
}
int DateTime::DayOfYear() const {
    int y = Year();
    // January 1 differs by 0 days, hence the + 1; December 31 of a leap year gives 366.
    return static_cast<int>(FloorDiv(ticks_, kTicksPerDay) - (DateTime(y, 1, 1).ticks_ / kTicksPerDay)) + 1;
}

int64_t DateTime::WholeDaysBetween(DateTime from, DateTime to) { return (to.ticks_ - from.ticks_) / kTicksPerDay; }

int32_t DateTime::WholeSecondsBetween(DateTime from, DateTime to) {
    int64_t seconds = (to.ticks_ - from.ticks_) / kTicksPerSecond;
    // Int32 holds about 68 years of seconds. A longer gap returns INT32_MIN in either direction,
    // so the sign is lost.
    if (seconds > INT32_MAX || seconds < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(seconds);
}

DateTime DateTime::UtcNow() { return DateTime(gClockSource ? gClockSource() : SystemUtcTicks()); }

DateTime DateTime::Now() {
    DateTime utc = UtcNow();
    return utc.AddTicks(LocalOffsetTicks(utc));
}

int64_t DateTime::UnixSecondsNow() { return UtcNow().ToUnixSeconds(); }

DateTime DateTime::FromUnixSecondsUtc(int64_t seconds) {
    return DateTime(kUnixEpochTicks + seconds * kTicksPerSecond);
}

DateTime DateTime::FromUnixSecondsLocal(int64_t seconds) {
    DateTime utc = FromUnixSecondsUtc(seconds);
    // The offset is looked up for the given instant, not for now, so a summer date gets summer
    // time even in winter.
    return utc.AddTicks(LocalOffsetTicks(utc));
}

int64_t DateTime::LocalOffsetTicks(DateTime utc) {
    if (gFixedOffset) return *gFixedOffset;
    std::time_t t = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm local{};
    // A time that cannot be converted is treated as UTC.
    if (!localtime_r(&t, &local)) return 0;
    // tm_gmtoff is in seconds east of UTC: one hour ahead is 3600, or 36,000,000,000 ticks.
    return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Returns 0 for an invalid month, which also keeps the table index in range.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::string DateTime::ToString() const {
    int y, m, d;
    Civil(y, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
    return buf;
}

void DateTime::SetClockSource(std::function<int64_t()> utcTicks) { gClockSource = std::move(utcTicks); }
void DateTime::SetFixedLocalOffset(std::optional<int64_t> offsetTicks) { gFixedOffset = offsetTicks; }

}  // namespace engine
