#pragma once
// The game's single source of time. Once per frame it measures real elapsed time and
// drives the periodic work of the game: a tick each real second, a production tick
// (every 50 ms, 12 ms at speed 4), a game minute (every 500 ms, 120 ms at speed 4) that
// moves the 12 x 30-day calendar, a tick each real minute, and a one-shot countdown. It
// keeps the server-anchored current time (GetNow) and turns time spent away into
// offline seconds.
//
// Two pauses stay apart: while the state machine's switching flag is set the due ticks
// are skipped (never delivered later); while SetPaused(true) holds, no time passes for
// the clock at all, so nothing becomes due and GetNow stands still.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "services/clock/ClockHooks.h"

namespace services {

class GameClock {
public:
    static constexpr int64_t kSecondPeriodMs = 1000;
    static constexpr int64_t kProgressNormalMs = 50;
    static constexpr int64_t kProgressFastMs = 12;
    static constexpr int64_t kGameMinuteNormalMs = 500;
    static constexpr int64_t kGameMinuteFastMs = 120;
    static constexpr int64_t kRealMinuteMs = 60000;
    static constexpr float kProductionStep = 0.05f;
    static constexpr int32_t kSpeedNormal = 1;
    static constexpr int32_t kSpeedFast = 4;
    static constexpr int32_t kDaysPerMonth = 30;
    static constexpr int32_t kMonthsPerYear = 12;
    static constexpr int32_t kMinutesPerDay = 24 * 60;
    static constexpr int32_t kMinutesPerYear = kMinutesPerDay * kDaysPerMonth * kMonthsPerYear;

    GameClock() = default;
    GameClock(const GameClock&) = delete;
    GameClock& operator=(const GameClock&) = delete;

    // Sets the running clock and every due time from the local wall clock.
    void Start();
    // The per-frame step: measure, then the schedules, then the countdown.
    void Update();

    // Stops (true) or resumes game time, and pauses or resumes every value tween.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    // Takes a new server-anchored time base, keeping the old one as the previous base.
    void SetTimeBase(engine::DateTime base);
    engine::DateTime TimeBase() const { return timeBase_; }
    engine::DateTime PreviousTimeBase() const { return previousTimeBase_; }
    // The time of the last base plus the unpaused time run since.
    engine::DateTime GetNow() const { return engine::DateTime(timeBase_.Ticks() + runTicks_); }

    float SecondsSinceStart() const { return static_cast<float>(clockMillis_ - startMillis_) / 1000.0f; }
    // Whole seconds from 1970-01-01 to the current UTC time, as decimal text.
    static std::string UnixSecondsText();
    static int64_t TicksToMillis(int64_t ticks) { return ticks / engine::DateTime::kTicksPerMillisecond; }

    // Starts the one-shot countdown, only when none runs and no handler is attached.
    void StartCountdown(float seconds, std::function<void()> handler);
    // Handlers of the countdown's end; they are detached once they have run.
    int AddTimeOverHandler(std::function<void()> handler);
    void RemoveTimeOverHandler(int id);
    float CountdownSeconds() const { return countdownSeconds_; }

    // Moves the calendar by `minutes` and runs the minute step of the company and the
    // scene, then stores and saves the clock record. Does nothing without a registered
    // company or while no airport scene is registered.
    void AdvanceGameMinutes(int32_t minutes);
    // Rebuilds the calendar from game minutes since the start (plus the start hour).
    void SetCalendarFromMinutes(int32_t gameMinutes);
    void SetCalendar(int32_t year, int32_t month, int32_t day, int32_t dayCount, int32_t hour, int32_t minute);
    // Year 1, month 1, day 1, 00:00 (the day count stays).
    void ResetCalendar();
    int32_t GetMonth() const { return month_; }

    // Offline seconds after a save is loaded; then pauses the clock until play resumes.
    void ApplyOfflineOnLoad();
    // Offline seconds after a new time base (unless the advert flag cancels them), then
    // restarts the clock.
    void ApplyOfflineOnResume();
    // Forgets the registered company (the account changed or the hub resets).
    void ResetCompany() { company_ = nullptr; }

    // Registration, at start, of what the clock drives. Null unregisters.
    void SetSwitchingFlag(const bool* flag) { switchingFlag_ = flag; }
    void SetCompany(ClockCompany* company) { company_ = company; }
    ClockCompany* Company() const { return company_; }
    void SetScene(ClockScene* scene) { scene_ = scene; }
    void SetRecordSaver(ClockRecordSaver* saver) { saver_ = saver; }
    void SetAdvertFlag(const ClockAdvertFlag* flag) { advertFlag_ = flag; }

    // 1 normal, 4 fast; other values are refused.
    void SetSpeed(int32_t speed);
    int32_t Speed() const { return speed_; }

    int32_t Minute() const { return minute_; }
    int32_t Hour() const { return hour_; }
    int32_t Day() const { return day_; }
    int32_t Month() const { return month_; }
    int32_t Year() const { return year_; }
    int32_t DayCount() const { return dayCount_; }

    int64_t FrameMillis() const { return frameMillis_; }
    float FrameSeconds() const { return frameSeconds_; }
    int64_t ClockMillis() const { return clockMillis_; }
    int64_t RunTicks() const { return runTicks_; }

private:
    void SetBasesFromWallClock();
    void Measure();
    void RunSchedules();
    void RunCountdown();
    // One schedule: true when it was due (its due time then moves by one period).
    bool Due(int64_t& dueTime, int64_t period);
    static int32_t ClampSeconds(int64_t milliseconds);

    int64_t frameMillis_ = 0;
    float frameSeconds_ = 0;
    int64_t clockMillis_ = 0;
    int64_t lastWallMillis_ = 0;
    int64_t lastWallTicks_ = 0;
    int64_t runTicks_ = 0;
    int64_t nextSecond_ = 0;
    int64_t nextGameMinuteNormal_ = 0;
    int64_t nextGameMinuteFast_ = 0;
    int64_t nextProgressNormal_ = 0;
    int64_t nextProgressFast_ = 0;
    int64_t nextRealMinute_ = 0;
    float countdownSeconds_ = 0;
    struct TimeOverHandler {
        int id;
        std::function<void()> fn;
    };
    std::vector<TimeOverHandler> timeOver_;
    int nextTimeOverId_ = 1;
    int64_t startMillis_ = 0;
    engine::DateTime timeBase_;
    engine::DateTime previousTimeBase_;
    int32_t speed_ = kSpeedNormal;
    bool paused_ = false;
    int32_t minute_ = 0;
    int32_t hour_ = 0;
    int32_t day_ = 1;
    int32_t month_ = 1;
    int32_t year_ = 1;
    int32_t dayCount_ = 0;

    const bool* switchingFlag_ = nullptr;
    ClockCompany* company_ = nullptr;
    ClockScene* scene_ = nullptr;
    ClockRecordSaver* saver_ = nullptr;
    const ClockAdvertFlag* advertFlag_ = nullptr;
};

}  // namespace services
