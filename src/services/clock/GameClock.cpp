/*
 * Turns wall-clock readings into game time and calls the registered company, scene and saver when
 * their steps fall due. Update measures the frame first, since the schedules and the countdown
 * both work from what was measured. Unpaused time gathers in runTicks_ on top of timeBase_, and
 * their sum is the current game time. After time away the new base has to be set before the
 * offline step, which credits the gap between that base and the recorded moment.
 */
#include "services/clock/GameClock.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/tween/ValueTweens.h"
#include "services/util/TextUtil.h"

namespace services {

namespace {
constexpr std::string_view kCalendarLogFormat = "Game calendar: year {0}, month {1}, day {2}, day count {3}";
constexpr std::string_view kNoCompanyOnLoad = "Game clock: no company to credit offline time after a load";
constexpr std::string_view kBadSpeed = "Game clock: speed {0} refused (1 or 4)";
}  // namespace

void GameClock::Start() { SetBasesFromWallClock(); }

// Puts every due time ahead of the present moment, so time that passed before the call brings no
// ticks. startMillis_ moves too, so SecondsSinceStart counts from 0 again.
void GameClock::SetBasesFromWallClock() {
    const int64_t wallTicks = engine::DateTime::Now().Ticks();
    lastWallTicks_ = wallTicks;
    clockMillis_ = lastWallMillis_ = startMillis_ = wallTicks / engine::DateTime::kTicksPerMillisecond;

    nextSecond_ = clockMillis_ + kSecondPeriodMs;
    // Real minutes follow the whole minutes of the wall clock: at 90500 ms the clock is 30500 into
    // its minute, so the next tick falls at 120000.
    const int64_t intoMinute = clockMillis_ % kRealMinuteMs;
    nextRealMinute_ = clockMillis_ + (kRealMinuteMs - intoMinute);
    nextGameMinuteFast_ = clockMillis_ + kGameMinuteFastMs;
    nextGameMinuteNormal_ = clockMillis_ + kGameMinuteNormalMs;
    nextProgressNormal_ = clockMillis_ + kProgressNormalMs;
    nextProgressFast_ = clockMillis_ + kProgressFastMs;
}

void GameClock::Update() {
    Measure();
    RunSchedules();
    RunCountdown();
}

void GameClock::Measure() {
    const int64_t wallTicks = engine::DateTime::Now().Ticks();
    const int64_t wallMillis = wallTicks / engine::DateTime::kTicksPerMillisecond;
    const int64_t elapsed = paused_ ? 0 : wallMillis - lastWallMillis_;
    if (!paused_) runTicks_ += wallTicks - lastWallTicks_;
    // Refreshed even while paused; otherwise the first frame after a pause would count the whole
    // pause as elapsed time.
    lastWallMillis_ = wallMillis;
    lastWallTicks_ = wallTicks;

    clockMillis_ += elapsed;
    frameMillis_ = std::max<int64_t>(elapsed, 0);
    frameSeconds_ = static_cast<float>(frameMillis_) / 1000.0f;
}

bool GameClock::Due(int64_t& dueTime, int64_t period) {
    // Moving the due time by one period, not to now plus a period, keeps the lateness: due 1000,
    // clock 1130 and period 50 give true and a new due time of 1050. Each call delivers one step
    // at most.
    if (dueTime - clockMillis_ >= 1) return false;
    dueTime += period;
    return true;
}

void GameClock::RunSchedules() {
    // Read once: a switch that starts inside a tick does not change this frame's rules.
    const bool withheld = switchingFlag_ != nullptr && *switchingFlag_;
    const bool normal = speed_ == kSpeedNormal;
    const bool fast = speed_ == kSpeedFast;

    // Due stands first in these conditions because it must move the due time even when the tick is
    // withheld, the speed differs or no company is set. Behind the other tests it would be
    // skipped, and a backlog would fire later.
    if (Due(nextSecond_, kSecondPeriodMs) && !withheld && company_) company_->OnSecondTick(1);
    if (Due(nextProgressNormal_, kProgressNormalMs) && normal && !withheld && company_)
        company_->OnProductionTick(kProductionStep);
    if (Due(nextProgressFast_, kProgressFastMs) && fast && !withheld && company_)
        company_->OnProductionTick(kProductionStep);
    if (Due(nextGameMinuteNormal_, kGameMinuteNormalMs) && normal && !withheld) AdvanceGameMinutes(1);
    if (Due(nextGameMinuteFast_, kGameMinuteFastMs) && fast && !withheld) AdvanceGameMinutes(1);
    if (Due(nextRealMinute_, kRealMinuteMs) && !withheld && company_) company_->OnRealMinuteTick();
}

void GameClock::RunCountdown() {
    if (countdownSeconds_ > 0) {
        // The frame that brings the count to zero or below still returns here, so the handlers run
        // in the next Update.
        countdownSeconds_ -= frameSeconds_;
        return;
    }
    countdownSeconds_ = 0;
    if (timeOver_.empty()) return;
    // The list is emptied before any handler runs, so a handler may start a new countdown or
    // attach another handler without disturbing this loop.
    auto handlers = std::move(timeOver_);
    timeOver_.clear();
    for (auto& h : handlers) h.fn();
}

void GameClock::SetPaused(bool paused) {
    paused_ = paused;
    if (paused) engine::Tweens::PauseAll();
    else engine::Tweens::ResumeAll();
}

void GameClock::SetTimeBase(engine::DateTime base) {
    previousTimeBase_ = timeBase_;
    timeBase_ = base;
}

std::string GameClock::UnixSecondsText() { return std::to_string(engine::DateTime::UnixSecondsNow()); }

void GameClock::StartCountdown(float seconds, std::function<void()> handler) {
    if (countdownSeconds_ != 0 || !timeOver_.empty()) return;
    countdownSeconds_ = seconds;
    AddTimeOverHandler(std::move(handler));
}

int GameClock::AddTimeOverHandler(std::function<void()> handler) {
    // Ids start at 1, so 0 tells the caller that nothing was attached. A handler attached while no
    // countdown runs is called in the next Update.
    if (!handler) return 0;
    const int id = nextTimeOverId_++;
    timeOver_.push_back({id, std::move(handler)});
    return id;
}

void GameClock::RemoveTimeOverHandler(int id) {
    std::erase_if(timeOver_, [id](const TimeOverHandler& h) { return h.id == id; });
}

void GameClock::AdvanceGameMinutes(int32_t minutes) {
    if (!company_ || !scene_) return;

    minute_ += minutes;
    if (minute_ > 59) {
        minute_ = 0;
        hour_ += 1;
        company_->OnGameHourStep();
        if (hour_ > 23) {
            // Midnight: the day turns later, at 01:00.
            hour_ = 0;
        } else if (hour_ == 1) {
            day_ += 1;
            dayCount_ += 1;
            // The day carries into the month before the month is tested: after day 30 of month 12
            // come day 1 and month 13, which then becomes month 1 of the next year.
            if (day_ > kDaysPerMonth) {
                day_ = 1;
                month_ += 1;
            }
            if (month_ > kMonthsPerYear) {
                month_ = 1;
                year_ += 1;
            }
            company_->OnGameDayStep();
        }
    }

    company_->OnGameMinuteStep();
    scene_->OnGameMinute();
    // Stored after the steps above and saved last, so the written record includes this minute.
    company_->StoreClockMinute(minutes, GetNow().Ticks());
    if (saver_) saver_->SaveGameTime();
}

void GameClock::SetCalendarFromMinutes(int32_t gameMinutes) {
    const int32_t startHour = company_ ? company_->GameStartHour() : 0;
    // With 44000 minutes and start hour 8, t is 44480: 30 whole days and 1280 minutes, which gives
    // year 1, month 2, day 1, 21:20.
    const int64_t t = static_cast<int64_t>(gameMinutes) + static_cast<int64_t>(startHour) * 60;
    const int64_t days = t / kMinutesPerDay;
    const int64_t years = t / kMinutesPerYear;
    const int64_t dayOfYear = days - years * (kDaysPerMonth * kMonthsPerYear);
    dayCount_ = static_cast<int32_t>(days);
    year_ = static_cast<int32_t>(years + 1);
    month_ = static_cast<int32_t>(dayOfYear / kDaysPerMonth + 1);
    day_ = static_cast<int32_t>(dayOfYear % kDaysPerMonth + 1);
    const int64_t intoDay = t % kMinutesPerDay;
    if (intoDay < 1) {
        minute_ = hour_ = 0;
    } else {
        minute_ = static_cast<int32_t>(intoDay % 60);
        hour_ = static_cast<int32_t>(intoDay / 60);
    }
    engine::Log::Info(TextUtil::Format(kCalendarLogFormat, {year_, month_, day_, dayCount_}));
}

void GameClock::SetCalendar(int32_t year, int32_t month, int32_t day, int32_t dayCount, int32_t hour,
                            int32_t minute) {
    year_ = year;
    month_ = month;
    day_ = day;
    dayCount_ = dayCount;
    hour_ = hour;
    minute_ = minute;
}

void GameClock::ResetCalendar() {
    year_ = 1;
    month_ = 1;
    day_ = 1;
    hour_ = 0;
    minute_ = 0;
}

int32_t GameClock::ClampSeconds(int64_t milliseconds) {
    // Kept in 64 bits and clamped at 0, so an absence of weeks still counts in full.
    const int64_t seconds = std::max<int64_t>(milliseconds, 0) / 1000;
    return static_cast<int32_t>(std::min<int64_t>(seconds, std::numeric_limits<int32_t>::max()));
}

void GameClock::ApplyOfflineOnLoad() {
    if (!company_) {
        engine::Log::Warning(kNoCompanyOnLoad);
        SetPaused(true);
        return;
    }
    SetCalendarFromMinutes(company_->ClockRecordMinutes());
    const int64_t base = TicksToMillis(timeBase_.Ticks());
    const int64_t saved = TicksToMillis(company_->ClockRecordLocalTicks());
    int64_t owedFrom = company_->OfflineBenefitMark();
    // A mark older than the save means earlier absence is still owed, so it is kept. With base
    // 100000 and save 40000, no mark credits 60 seconds, while a mark of 25000 credits 75.
    if (owedFrom == 0 || owedFrom >= saved) {
        owedFrom = saved;
        company_->SetOfflineBenefitMark(saved);
    }
    company_->OnOfflineBenefit(ClampSeconds(base - owedFrom));
    SetPaused(true);
}

void GameClock::ApplyOfflineOnResume() {
    // The moment play stopped: the base before the absence plus the time run on it. SetTimeBase
    // must therefore have been called exactly once since then.
    const int64_t before = TicksToMillis(previousTimeBase_.Ticks() + runTicks_);
    const int64_t base = TicksToMillis(timeBase_.Ticks());
    if (company_) {
        int64_t owedFrom = company_->OfflineBenefitMark();
        if (owedFrom == 0 || owedFrom >= before) {
            owedFrom = before;
            company_->SetOfflineBenefitMark(before);
        }
        // Asked after the mark is set, so a cancelled credit still leaves the start of the absence
        // recorded.
        const bool cancelled = advertFlag_ != nullptr && advertFlag_->ShouldCancelReward();
        if (!cancelled) company_->OnOfflineBenefit(ClampSeconds(base - owedFrom));
    }
    // The new base already covers the time run, so keeping these ticks would count it twice in
    // GetNow.
    runTicks_ = 0;
    SetBasesFromWallClock();
}

void GameClock::SetSpeed(int32_t speed) {
    if (speed != kSpeedNormal && speed != kSpeedFast) {
        engine::Log::Warning(TextUtil::Format(kBadSpeed, {speed}));
        return;
    }
    speed_ = speed;
}

}  // namespace services
