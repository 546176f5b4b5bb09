#pragma once
// Date-times as 64-bit counts of 100-nanosecond ticks since 0001-01-01 00:00 (proleptic
// Gregorian). Local times use the machine's own time zone. The wall clock is injectable.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class DateTime {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
    // Ticks at 1970-01-01 00:00.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 = Sunday
    int DayOfYear() const;  // 1-based
    DateTime Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }

    DateTime AddTicks(int64_t t) const { return DateTime(ticks_ + t); }
    DateTime AddMilliseconds(int64_t ms) const { return AddTicks(ms * kTicksPerMillisecond); }
    DateTime AddSeconds(double s) const { return AddTicks(static_cast<int64_t>(s * kTicksPerSecond)); }
    DateTime AddMinutes(int64_t m) const { return AddTicks(m * kTicksPerMinute); }
    DateTime AddHours(int64_t h) const { return AddTicks(h * kTicksPerHour); }
    DateTime AddDays(int64_t d) const { return AddTicks(d * kTicksPerDay); }

    // Whole days between two date-times, truncated toward zero.
    static int64_t WholeDaysBetween(DateTime from, DateTime to);
    // Whole seconds between two date-times, truncated toward zero and clamped to int32
    // (INT32_MIN for differences that do not fit).
    static int32_t WholeSecondsBetween(DateTime from, DateTime to);

    // Wall clock (through the injectable source).
    static DateTime UtcNow();
    static DateTime Now();  // local
    static int64_t UnixSecondsNow();

    static DateTime FromUnixSecondsUtc(int64_t seconds);
    static DateTime FromUnixSecondsLocal(int64_t seconds);
    int64_t ToUnixSeconds() const { return (ticks_ - kUnixEpochTicks) / kTicksPerSecond; }
    // Local offset from UTC at this UTC instant, in ticks.
    static int64_t LocalOffsetTicks(DateTime utc);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;

    // Replaces the wall clock: the function returns the UTC ticks of now. Null restores
    // the system clock. Tests also fix the zone offset (default: the machine's).
    static void SetClockSource(std::function<int64_t()> utcTicks);
    static void SetFixedLocalOffset(std::optional<int64_t> offsetTicks);

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

private:
    void Civil(int& year, int& month, int& day) const;
    int64_t ticks_ = 0;
};

}  // namespace engine
