/*
 * Drives a GameClock through fake collaborators and a hand-moved wall clock, and checks which
 * ticks arrive, when, and what the calendar and saved record hold afterwards. The fixture installs
 * its own `now` as the DateTime clock source, and `Frames` moves `now` before it calls `Update`,
 * so elapsed time comes from that variable alone. The clock reports into the fakes, which count
 * calls or hold the values the clock reads back. Wiring comes before `Start`, and the clock source
 * must be removed again after each test because it is global and captures the fixture.
 */
#include "services/clock/GameClock.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/tween/ValueTweens.h"

using engine::DateTime;
using services::GameClock;

namespace {

// Records what the clock drives.
struct FakeCompany : services::ClockCompany {
    // Running totals of what was delivered. `seconds` adds the amount passed with each call, while
    // the others count calls.
    int seconds = 0, productions = 0, realMinutes = 0, minuteSteps = 0, hours = 0, days = 0;
    // One entry per offline credit, in seconds, so a test can tell a credit of 0 from no credit at
    // all.
    std::vector<int32_t> offline;
    // From here on the fields are state the clock reads back: tests preset them to play the part
    // of a loaded save.
    int32_t recordMinutes = 0;
    int64_t recordTicks = 0;
    int32_t startHour = 0;
    // In milliseconds, unlike `recordTicks`, which is in DateTime ticks.
    int64_t offlineMark = 0;

    void OnSecondTick(int32_t n) override { seconds += n; }
    void OnProductionTick(float) override { ++productions; }
    void OnRealMinuteTick() override { ++realMinutes; }
    void OnGameMinuteStep() override { ++minuteSteps; }
    void OnGameHourStep() override { ++hours; }
    void OnGameDayStep() override { ++days; }
    void OnOfflineBenefit(int32_t s) override { offline.push_back(s); }
    int32_t ClockRecordMinutes() const override { return recordMinutes; }
    int64_t ClockRecordLocalTicks() const override { return recordTicks; }
    // The minutes are an increment and accumulate, while the ticks replace the previous stamp.
    void StoreClockMinute(int32_t added, int64_t ticks) override {
        recordMinutes += added;
        recordTicks = ticks;
    }
    int32_t GameStartHour() const override { return startHour; }
    int64_t OfflineBenefitMark() const override { return offlineMark; }
    void SetOfflineBenefitMark(int64_t ms) override { offlineMark = ms; }
};

struct FakeScene : services::ClockScene {
    int minutes = 0;
    void OnGameMinute() override { ++minutes; }
};

struct FakeSaver : services::ClockRecordSaver {
    int saves = 0;
    void SaveGameTime() override { ++saves; }
};

struct FakeAdvertFlag : services::ClockAdvertFlag {
    bool cancel = false;
    bool ShouldCancelReward() const override { return cancel; }
};

// A clock on a wall clock that only moves when the test says so.
class GameClockTest : public ::testing::Test {
protected:
    // `now` is set before the source is installed and before `Start`, since the first due times
    // are laid out from the time of starting. The fixed offset of 0 keeps local time independent
    // of the machine's time zone.
    void SetUp() override {
        // 2030-05-10 12:00:00.250, deliberately off a whole second.
        now = DateTime(2030, 5, 10, 12, 0, 0).Ticks() + 250 * DateTime::kTicksPerMillisecond;
        DateTime::SetFixedLocalOffset(0);
        DateTime::SetClockSource([this] { return now; });
        clock.SetCompany(&company);
        clock.SetScene(&scene);
        clock.SetRecordSaver(&saver);
        clock.SetSwitchingFlag(&switching);
        clock.Start();
    }
    // The installed source captures `this`, so it has to go before the fixture is destroyed; the
    // offset is global too and would carry over into other tests.
    void TearDown() override {
        DateTime::SetClockSource(nullptr);
        DateTime::SetFixedLocalOffset(std::nullopt);
    }

    // Frames of `ms` wall-clock milliseconds each.
    void Frames(int count, int64_t ms) {
        // Time moves first, then the clock looks at it. With `ms` at 0 the clock gets an update in
        // which no time passed, which shows whether a tick is still owed.
        for (int i = 0; i < count; ++i) {
            now += ms * DateTime::kTicksPerMillisecond;
            clock.Update();
        }
    }
    // The 0 passed to `SetCalendar` is the running day count, which is separate from the day of
    // the month.
    void SetTime(int32_t hour, int32_t minute, int32_t day = 1, int32_t month = 1, int32_t year = 1) {
        clock.SetCalendar(year, month, day, 0, hour, minute);
    }

    // Wall-clock time in DateTime ticks, read by the installed source on each query.
    int64_t now = 0;
    bool switching = false;
    FakeCompany company;
    FakeScene scene;
    FakeSaver saver;
    // Declared after the fakes, so it is destroyed before them and its pointers to them stay valid
    // for its whole life.
    GameClock clock;
};

TEST_F(GameClockTest, NormalSpeedSchedules) {
    // 600 x 10 = 6000 ms, which gives 6000 / 50 = 120 productions and 6000 / 500 = 12 game
    // minutes. The scene, the saver and the stored record each follow the minute step one for one.
    Frames(600, 10);  // 6 s in frames of 10 ms
    EXPECT_EQ(company.seconds, 6);
    EXPECT_EQ(company.productions, 120);  // every 50 ms
    EXPECT_EQ(company.minuteSteps, 12);   // every 500 ms
    EXPECT_EQ(scene.minutes, 12);
    EXPECT_EQ(saver.saves, 12);
    EXPECT_EQ(company.recordMinutes, 12);
    EXPECT_EQ(clock.Minute(), 12);
}

TEST_F(GameClockTest, FastSpeedSchedules) {
    clock.SetSpeed(GameClock::kSpeedFast);
    // A frame of 1 ms lands on each 12 ms due time exactly: 1200 / 12 = 100 productions and 1200 /
    // 120 = 10 game minutes.
    Frames(1200, 1);  // 1.2 s in frames of 1 ms
    EXPECT_EQ(company.productions, 100);  // every 12 ms
    EXPECT_EQ(company.minuteSteps, 10);   // every 120 ms
    EXPECT_EQ(company.seconds, 1);        // real seconds do not speed up
    clock.SetSpeed(3);                    // refused
    // An unsupported speed leaves the previous one in force rather than falling back to normal.
    EXPECT_EQ(clock.Speed(), GameClock::kSpeedFast);
}

TEST_F(GameClockTest, RealMinuteIsAlignedToTheWallClock) {
    // Started at 12:00:00.250, so the first real minute falls at 12:01:00.000.
    Frames(1, 59'749);
    // .250 plus 59.749 s is 12:00:59.999, one millisecond short of the boundary. A minute counted
    // from the start would come only at 12:01:00.250.
    EXPECT_EQ(company.realMinutes, 0);
    Frames(1, 1);
    EXPECT_EQ(company.realMinutes, 1);
    Frames(60, 1000);
    EXPECT_EQ(company.realMinutes, 2);
}

TEST_F(GameClockTest, LongFrameDeliversOwedTicksOnePerFrame) {
    // 3000 ms holds six game minutes of 500 ms. The first is delivered in this frame, and the
    // zero-length frames below collect the other five.
    Frames(1, 3000);
    EXPECT_EQ(company.minuteSteps, 1);
    for (int i = 2; i <= 6; ++i) {
        Frames(1, 0);
        EXPECT_EQ(company.minuteSteps, i);
    }
    // The debt is paid off, so a further frame without elapsed time adds nothing.
    Frames(1, 0);
    EXPECT_EQ(company.minuteSteps, 6);
}

TEST_F(GameClockTest, CalendarTurnsTheDayAtOneInTheMorning) {
    // The start time and date, the expected result one minute later, and how many hour and day
    // steps that minute must cause.
    struct Case {
        int32_t hour, minute, day, month, year;
        int32_t outHour, outMinute, outDay, outMonth, outYear;
        int hourTicks, dayTicks;
    };
    // Midnight and the day change are separate events: 23:59 on day 5 gives an hour step only, and
    // the date moves when 00:59 becomes 01:00. Months have 30 days, so day 30 of month 12 rolls to
    // day 1 of month 1 in the next year.
    const Case cases[] = {
        {0, 59, 5, 3, 1, 1, 0, 6, 3, 1, 1, 1},     // 00:59 -> 01:00, next day
        {23, 59, 5, 3, 1, 0, 0, 5, 3, 1, 1, 0},    // 23:59 -> 00:00, same day
        {10, 30, 5, 3, 1, 10, 31, 5, 3, 1, 0, 0},
        {0, 59, 30, 12, 1, 1, 0, 1, 1, 2, 1, 1},   // end of the year
        {0, 59, 30, 4, 3, 1, 0, 1, 5, 3, 1, 1},    // 30-day months
    };
    for (const auto& c : cases) {
        // Assigning in place clears the counters while the clock's pointer to the company stays
        // valid.
        company = FakeCompany{};
        // A day count of 100 that has nothing to do with the date shows that it only gains one per
        // day step and is not recomputed from the calendar.
        clock.SetCalendar(c.year, c.month, c.day, 100, c.hour, c.minute);
        clock.AdvanceGameMinutes(1);
        EXPECT_EQ(clock.Hour(), c.outHour) << c.hour << ":" << c.minute;
        EXPECT_EQ(clock.Minute(), c.outMinute) << c.hour << ":" << c.minute;
        EXPECT_EQ(clock.Day(), c.outDay) << c.hour << ":" << c.minute;
        EXPECT_EQ(clock.Month(), c.outMonth) << c.hour << ":" << c.minute;
        EXPECT_EQ(clock.Year(), c.outYear) << c.hour << ":" << c.minute;
        EXPECT_EQ(clock.DayCount(), 100 + c.dayTicks);
        EXPECT_EQ(company.hours, c.hourTicks);
        EXPECT_EQ(company.days, c.dayTicks);
        EXPECT_EQ(company.minuteSteps, 1);
    }
}

TEST_F(GameClockTest, CalendarStandsWithoutCompanyOrScene) {
    SetTime(10, 0);
    // The 1 s that follows would normally bring two game minutes. Without a scene the calendar,
    // the company's minute step and the save are all held back together.
    clock.SetScene(nullptr);
    Frames(100, 10);
    EXPECT_EQ(clock.Minute(), 0);
    EXPECT_EQ(company.minuteSteps, 0);
    EXPECT_EQ(saver.saves, 0);
    EXPECT_EQ(company.seconds, 1);  // the other ticks go on
    clock.SetScene(&scene);
    // The reverse case: a scene alone does not move the calendar either, and it receives no
    // minute.
    clock.SetCompany(nullptr);
    Frames(100, 10);
    EXPECT_EQ(clock.Minute(), 0);
    EXPECT_EQ(scene.minutes, 0);
}

TEST_F(GameClockTest, MinuteStepStoresTheClockRecord) {
    clock.SetTimeBase(DateTime(2030, 1, 1));
    Frames(50, 10);  // one game minute after 500 ms
    EXPECT_EQ(company.recordMinutes, 1);
    // The stamp is the clock's own time, meaning the time base plus the time run, here 2030-01-01
    // plus 500 ms, and not the wall clock of the fixture.
    EXPECT_EQ(company.recordTicks, clock.GetNow().Ticks());
    EXPECT_EQ(clock.GetNow().Ticks(), DateTime(2030, 1, 1).Ticks() + 500 * DateTime::kTicksPerMillisecond);
    EXPECT_EQ(saver.saves, 1);
}

TEST_F(GameClockTest, SwitchingSkipsTicksForGood) {
    switching = true;
    // Without the flag these 2 s would have brought 2 second ticks, 40 productions and 4 game
    // minutes.
    Frames(200, 10);  // 2 s withheld
    EXPECT_EQ(company.seconds, 0);
    EXPECT_EQ(company.productions, 0);
    EXPECT_EQ(company.minuteSteps, 0);
    EXPECT_GT(clock.GetNow().Ticks(), 0);  // time still runs
    switching = false;
    // Compare the long frame test, where such an empty frame does deliver an owed tick. Here the
    // withheld due times were passed over.
    Frames(1, 0);
    EXPECT_EQ(company.seconds, 0);  // nothing owed is delivered later
    EXPECT_EQ(company.minuteSteps, 0);
    Frames(100, 10);
    EXPECT_EQ(company.seconds, 1);
    EXPECT_EQ(company.minuteSteps, 2);
}

TEST_F(GameClockTest, PauseStopsGameTimeAndTweens) {
    clock.SetTimeBase(DateTime(2030, 1, 1));
    // 100 ms run before the pause; they still count towards the first second afterwards.
    Frames(10, 10);
    const DateTime before = clock.GetNow();
    clock.SetPaused(true);
    EXPECT_TRUE(clock.IsPaused());
    // Pausing the clock also switches the global tween pause, so the two must be released
    // together.
    EXPECT_TRUE(engine::Tweens::IsPaused());
    Frames(500, 10);  // 5 s paused
    EXPECT_EQ(clock.GetNow(), before);
    EXPECT_EQ(clock.FrameMillis(), 0);
    EXPECT_EQ(company.seconds, 0);
    EXPECT_EQ(company.minuteSteps, 0);
    clock.SetPaused(false);
    EXPECT_FALSE(engine::Tweens::IsPaused());
    Frames(1, 0);
    EXPECT_EQ(company.seconds, 0);  // nothing became due while paused
    // 900 ms on top of the 100 ms from before the pause make up the first full second, while the 5
    // s in between count for nothing.
    Frames(90, 10);
    EXPECT_EQ(company.seconds, 1);
    EXPECT_EQ(clock.GetNow().Ticks(), before.Ticks() + 900 * DateTime::kTicksPerMillisecond);
}

TEST_F(GameClockTest, WallClockMovedBack) {
    // A negative step is treated as a frame of length 0, so game time never runs backwards.
    Frames(1, -5000);
    EXPECT_EQ(clock.FrameMillis(), 0);
    EXPECT_EQ(company.seconds, 0);
    Frames(500, 10);  // catches up the 5 s first
    EXPECT_EQ(company.seconds, 0);
    // The 500 frames only brought the wall clock back to where it had been. These 1.01 s are the
    // first new time, enough for one second tick.
    Frames(101, 10);
    EXPECT_EQ(company.seconds, 1);
}

TEST_F(GameClockTest, CalendarFromMinutes) {
    company.startHour = 8;
    // Zero minutes is the start of the calendar: day 1, month 1, year 1 at the company's start
    // hour, with day count 0.
    clock.SetCalendarFromMinutes(0);
    EXPECT_EQ(clock.Hour(), 8);
    EXPECT_EQ(clock.Minute(), 0);
    EXPECT_EQ(clock.Day(), 1);
    EXPECT_EQ(clock.Month(), 1);
    EXPECT_EQ(clock.Year(), 1);
    EXPECT_EQ(clock.DayCount(), 0);

    company.startHour = 3;
    // One year, two months, three days, 04:05 after the start at 03:00.
    const int32_t minutes = GameClock::kMinutesPerYear + (2 * 30 + 3) * 1440 + 65;
    // 63 days and 65 minutes past one year: 03:00 plus 1:05 gives 04:05, two months and three days
    // lead to day 4 of month 3, and the year becomes 2. The day count is the total, 360 + 63 =
    // 423.
    clock.SetCalendarFromMinutes(minutes);
    EXPECT_EQ(clock.Year(), 2);
    EXPECT_EQ(clock.Month(), 3);
    EXPECT_EQ(clock.Day(), 4);
    EXPECT_EQ(clock.Hour(), 4);
    EXPECT_EQ(clock.Minute(), 5);
    EXPECT_EQ(clock.DayCount(), 360 + 63);

    // The date returns to the first day and the hour to 0, not to the start hour of 3. The day
    // count survives the reset.
    clock.ResetCalendar();
    EXPECT_EQ(clock.Year(), 1);
    EXPECT_EQ(clock.Day(), 1);
    EXPECT_EQ(clock.Hour(), 0);
    EXPECT_EQ(clock.DayCount(), 360 + 63);
}

TEST_F(GameClockTest, CountdownFiresOnce) {
    int fired = 0;
    clock.StartCountdown(0.05f, [&] { ++fired; });
    clock.StartCountdown(10.0f, [&] { fired += 100; });  // one runs: ignored
    EXPECT_FLOAT_EQ(clock.CountdownSeconds(), 0.05f);
    // Exactly 50 ms have passed and the handler has not run yet; by 70 ms it has.
    Frames(5, 10);
    EXPECT_EQ(fired, 0);
    Frames(2, 10);
    EXPECT_EQ(fired, 1);
    Frames(10, 10);
    EXPECT_EQ(fired, 1);
    // A handler attached with no countdown running fires on the next frame.
    const int id = clock.AddTimeOverHandler([&] { fired += 10; });
    clock.StartCountdown(1.0f, [&] { fired += 100; });  // a handler is attached: ignored
    // Removed before the next frame, so neither this handler's 10 nor the refused countdown's 100
    // is added to `fired`.
    clock.RemoveTimeOverHandler(id);
    Frames(1, 10);
    EXPECT_EQ(fired, 1);
}

TEST_F(GameClockTest, OfflineAfterLoad) {
    const int64_t savedAt = DateTime(2030, 5, 1, 10, 0, 0).Ticks();
    company.recordTicks = savedAt;
    // 1501 minutes are one day, one hour and one minute, which with a start hour of 0 reads as day
    // 2, 01:01.
    company.recordMinutes = 1440 + 61;
    clock.SetTimeBase(DateTime(2030, 5, 1, 10, 10, 0));
    clock.ApplyOfflineOnLoad();
    ASSERT_EQ(company.offline.size(), 1u);
    // Ten minutes from the saved stamp to the new time base. With no mark set, the saved stamp is
    // the starting point and becomes the mark, converted to milliseconds.
    EXPECT_EQ(company.offline[0], 600);
    EXPECT_EQ(company.offlineMark, savedAt / DateTime::kTicksPerMillisecond);
    EXPECT_EQ(clock.Day(), 2);
    EXPECT_EQ(clock.Hour(), 1);
    EXPECT_EQ(clock.Minute(), 1);
    EXPECT_TRUE(clock.IsPaused());

    // A mark from before the save stays and counts from there.
    company.offline.clear();
    company.offlineMark = DateTime(2030, 5, 1, 9, 0, 0).Ticks() / DateTime::kTicksPerMillisecond;
    clock.ApplyOfflineOnLoad();
    // From 09:00 to 10:10 is 70 minutes; the earlier mark wins over the 10:00 stamp.
    EXPECT_EQ(company.offline.at(0), 70 * 60);
}

TEST_F(GameClockTest, LongAbsencesKeepTheirFullLength) {
    // 40 days away overflowed a 32-bit millisecond count before.
    company.recordTicks = DateTime(2030, 1, 1).Ticks();
    clock.SetTimeBase(DateTime(2030, 2, 10));
    clock.ApplyOfflineOnLoad();
    // 40 days are 3,456,000 s, or 3,456,000,000 ms, above the 32-bit limit of 2,147,483,647. The
    // count in seconds fits.
    EXPECT_EQ(company.offline.at(0), 40 * 86400);

    // A save from the future (clock moved back) credits nothing, never a negative time.
    company = FakeCompany{};
    company.recordTicks = DateTime(2031, 1, 1).Ticks();
    clock.ApplyOfflineOnLoad();
    EXPECT_EQ(company.offline.at(0), 0);
}

TEST_F(GameClockTest, OfflineAfterResume) {
    FakeAdvertFlag advert;
    clock.SetAdvertFlag(&advert);
    clock.SetTimeBase(DateTime(2030, 5, 10, 12, 0, 0));
    Frames(100, 10);  // 1 s of play under this base
    clock.SetPaused(true);
    // Time spent paused does not advance the clock, so it still stands at 12:00:01 when the new
    // base arrives.
    Frames(10, 1000);  // away
    clock.SetPaused(false);
    clock.SetTimeBase(DateTime(2030, 5, 10, 12, 5, 1));
    clock.ApplyOfflineOnResume();
    ASSERT_EQ(company.offline.size(), 1u);
    EXPECT_EQ(company.offline[0], 300);  // from 12:00:01 to 12:05:01
    // Resuming restarts the run time at 0, so the current time is exactly the new base and the
    // earlier 1 s is not added to it.
    EXPECT_EQ(clock.RunTicks(), 0);
    EXPECT_EQ(clock.GetNow(), DateTime(2030, 5, 10, 12, 5, 1));

    // The next resume counts from the mark, unless the advert flag cancels the credit.
    advert.cancel = true;
    clock.SetTimeBase(DateTime(2030, 5, 10, 12, 9, 0));
    clock.ApplyOfflineOnResume();
    EXPECT_EQ(company.offline.size(), 1u);
    // Cancelling withholds only the credit. The clock still takes the new base and restarts from
    // it.
    EXPECT_EQ(clock.GetNow(), DateTime(2030, 5, 10, 12, 9, 0));
}

TEST_F(GameClockTest, RestartSetsFreshDueTimes) {
    Frames(40, 10);  // 400 ms: no minute yet
    clock.SetTimeBase(DateTime(2030, 1, 1));
    // Without the restart, 400 ms before and 400 ms after would pass the 500 ms mark and bring a
    // game minute.
    clock.ApplyOfflineOnResume();
    Frames(40, 10);
    EXPECT_EQ(company.minuteSteps, 0);  // the minute counts again from the restart
    Frames(10, 10);
    EXPECT_EQ(company.minuteSteps, 1);
    // Only the 400 + 100 ms since the restart are counted, not the 400 ms before it.
    EXPECT_NEAR(clock.SecondsSinceStart(), 0.5f, 1e-6);
}

}  // namespace
