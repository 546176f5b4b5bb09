// The headless run's wall clock: whatever the fraction of a second at launch, the game
// clock's minutes fall on the same frames, so a seed gives the same game every run.

#include <gtest/gtest.h>

#include <vector>

#include "app/HeadlessClock.h"
#include "engine/base/DateTime.h"
#include "services/clock/GameClock.h"

namespace {

using engine::DateTime;

// Counts the frames on which the clock's game minutes and production ticks come.
struct CountingCompany : services::ClockCompany {
    const int64_t* frame = nullptr;
    std::vector<int64_t> minuteFrames;
    std::vector<int64_t> productionFrames;
    void OnSecondTick(int32_t) override {}
    void OnProductionTick(float) override { productionFrames.push_back(*frame); }
    void OnRealMinuteTick() override {}
    void OnGameMinuteStep() override { minuteFrames.push_back(*frame); }
    void OnGameHourStep() override {}
    void OnGameDayStep() override {}
    void OnOfflineBenefit(int32_t) override {}
    int32_t ClockRecordMinutes() const override { return 0; }
    int64_t ClockRecordLocalTicks() const override { return 0; }
    void StoreClockMinute(int32_t, int64_t) override {}
    int32_t GameStartHour() const override { return 3; }
    int64_t OfflineBenefitMark() const override { return 0; }
    void SetOfflineBenefitMark(int64_t) override {}
};
struct NoScene : services::ClockScene {
    void OnGameMinute() override {}
};

// 6000 frames of a headless run launched at `launchTicks`.
CountingCompany RunFrom(int64_t launchTicks) {
    CountingCompany company;
    NoScene scene;
    app::HeadlessClock wall(launchTicks);
    wall.Install();
    int64_t frame = 0;
    company.frame = &frame;
    services::GameClock clock;
    clock.SetCompany(&company);
    clock.SetScene(&scene);
    clock.Start();
    for (frame = 1; frame <= 6000; ++frame) {
        wall.NextFrame();
        clock.Update();
    }
    return company;
}

TEST(HeadlessClockTest, TheGameClocksTicksFallOnTheSameFramesWhateverTheLaunchFraction) {
    const int64_t second = DateTime(2026, 3, 14, 9, 26, 53).Ticks();
    const CountingCompany reference = RunFrom(second);
    ASSERT_EQ(reference.minuteFrames.size(), 200u) << "a game minute each 30 frames";
    EXPECT_EQ(reference.minuteFrames.front(), 30);
    EXPECT_EQ(reference.minuteFrames.back(), 6000);
    // Fractions of a second at launch, in ticks: the first and last tick of a millisecond
    // (the game clock counts whole milliseconds), and arbitrary ones.
    for (int64_t fraction : {int64_t{1}, int64_t{19}, int64_t{20}, int64_t{3999}, int64_t{9999}, int64_t{10'000},
                             int64_t{1'234'567}, int64_t{9'999'999}}) {
        SCOPED_TRACE("launched " + std::to_string(fraction) + " ticks into the second");
        const CountingCompany run = RunFrom(second + fraction);
        EXPECT_EQ(run.minuteFrames, reference.minuteFrames);
        EXPECT_EQ(run.productionFrames, reference.productionFrames);
    }
}

TEST(HeadlessClockTest, SixtyFramesAreExactlyOneSecondAndNothingAddsUp) {
    app::HeadlessClock wall(DateTime(2026, 1, 1, 0, 0, 0).Ticks() + 4321);
    const int64_t start = wall.Ticks();
    EXPECT_EQ(start % DateTime::kTicksPerSecond, 0) << "the run starts on the launch's whole second";
    for (int i = 0; i < 60 * 60 * 10; ++i) wall.NextFrame();
    EXPECT_EQ(wall.Ticks() - start, 10 * 60 * DateTime::kTicksPerSecond) << "ten minutes of frames";
    wall.Install();
    EXPECT_EQ(DateTime::Now().Ticks(), wall.Ticks());
}

}  // namespace
