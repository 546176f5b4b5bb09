// The per-second tick: timed jobs, their diamond speed-ups, acceleration power and
// energy.

#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "model/company/CompanyFixture.h"

namespace company_test {
namespace {

using model::CompanyController;
// Start times are stored in ticks but durations in seconds, so a start in the past has to be
// scaled by this.
constexpr int64_t kSecond = engine::DateTime::kTicksPerSecond;

// Drives the timed jobs by hand: Advance moves the clock and Tick runs the controller's per-second
// step. Passing time alone finishes nothing; a job ends in the Tick that finds its seconds used
// up. Most tests therefore step to one second before the end, tick, then add the last second and
// tick again.
class TimedJobsTest : public CompanyTest {
protected:
    // Route 20002 costs 2000 and opens in 60 s; the check-in desk and the boarding gate
    // of gate 1 are placed.
    void RouteToOpen() {
        AddRouteConfig(kRoute2, 2000, 60);
        AddObjectConfig(config::ids::kCheckInDesk);
        AddObjectConfig(config::ids::kBoardingGate);
        BuildConfig();
        Controller().AddObject(config::ids::kCheckInDesk, 1);
        Controller().AddObject(config::ids::kBoardingGate, 1);
        // Covers the 2000 for the route and leaves 3000, which the tests check.
        Company().cash = 5000;
    }
};

TEST_F(TimedJobsTest, ARouteOpensAfterItsBuildTime) {
    RouteToOpen();
    Controller().StartNewRoute(kRoute2);
    // The price is taken and booked under the day's route cost at the start, not when the route
    // opens.
    EXPECT_EQ(Company().cash, 3000);
    EXPECT_EQ(Today().routeOpenCost, 2000);
    EXPECT_EQ(Company().newRouteId, kRoute2);
    EXPECT_EQ(Company().newRouteStatus, 1);

    // One second short of the 60, so the route must still be missing; at exactly 60 it opens.
    Advance(59);
    Tick();
    EXPECT_TRUE(Company().allRoutes.empty());
    Advance(1);
    // Drops the writes made so far, so the comparison at the end sees just the saves of the tick
    // that opens the route.
    saves.writes.clear();
    Tick();
    // Fatal on failure, because the next line dereferences the first route.
    ASSERT_EQ(Company().allRoutes.size(), 1u);
    const model::PBRoute& route = *Company().allRoutes[0];
    EXPECT_EQ(route.type, kRoute2);
    EXPECT_EQ(route.level, 1);
    EXPECT_EQ(route.cityUpgradableItems, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(route.todayPassengerCountLeft, 50);  // the new-day reset ran
    ASSERT_EQ(route.flights.size(), 3u);
    for (size_t i = 0; i < route.flights.size(); ++i) {
        // The three flights are created with the route but stay inactive, three hours apart: 5, 8
        // and 11.
        EXPECT_FALSE(route.flights[i]->bActivated);
        EXPECT_EQ(route.flights[i]->flightIdx, static_cast<int32_t>(i));
        EXPECT_EQ(route.flights[i]->takeOffHour, (std::array<int, 3>{5, 8, 11})[i]);
        // Named as the screens name flights: three digits.
        EXPECT_EQ(route.flights[i]->name, "AP00" + std::to_string(i + 1));
    }
    // The company keeps the number of the last flight it named, here AP003.
    EXPECT_EQ(Company().lastFlightId, 3);
    // 0 means that no route is being built. The id moves to lastNewRouteId, which the later
    // celebration reads to find the route.
    EXPECT_EQ(Company().newRouteId, 0);
    EXPECT_EQ(Company().lastNewRouteId, kRoute2);
    // Both objects were placed before the route existed; opening it assigns them to it.
    EXPECT_TRUE(Company().FindObject(config::ids::kCheckInDesk, 1)->ServesRoute(kRoute2));
    EXPECT_TRUE(Company().FindObject(config::ids::kBoardingGate, 1)->ServesRoute(kRoute2));
    EXPECT_TRUE(ui.npcLines.empty());  // the first route has no celebration line
    EXPECT_EQ(ui.scroll.size(), 1u);
    EXPECT_TRUE(ui.Refreshed("fireworks on"));
    // Compares the whole list, so the order, user before backup, counts and an extra write would
    // fail too.
    EXPECT_EQ(saves.writes, (std::vector<std::string>{"user", "backup"}));
}

TEST_F(TimedJobsTest, ARouteWithoutBuildTimeOpensAtOnceAndTheSecondIsCelebrated) {
    // No build time is passed here, so StartNewRoute completes the opening itself and the test
    // needs no Tick.
    AddRouteConfig(kRoute);
    AddRouteConfig(kRoute2);
    BuildConfig();
    Controller().StartNewRoute(kRoute);
    EXPECT_EQ(Company().allRoutes.size(), 1u);
    EXPECT_TRUE(ui.npcLines.empty());
    Controller().StartNewRoute(kRoute2);
    EXPECT_EQ(Company().allRoutes.size(), 2u);
    EXPECT_EQ(ui.npcLines.size(), 1u);
}

TEST_F(TimedJobsTest, AnUnaffordableRouteChangesNothing) {
    RouteToOpen();
    // One short of the price. The refusal comes before anything is changed and leads to an offer
    // of coins.
    Company().cash = 1999;
    Controller().StartNewRoute(kRoute2);
    EXPECT_EQ(Company().cash, 1999);
    EXPECT_EQ(Company().newRouteId, 0);
    EXPECT_EQ(ui.coinOffers.size(), 1u);
    Controller().StartNewRoute(99999);  // no configuration
    EXPECT_EQ(Company().newRouteId, 0);
}

TEST_F(TimedJobsTest, JobsAreCheckedOnlyInPlayWithTheAirportBuilt) {
    RouteToOpen();
    Controller().StartNewRoute(kRoute2);
    // The build time is over from here on, so in the following ticks just the game state and the
    // scene can hold the opening back.
    Advance(60);
    for (int state : {1, 3}) {
        game.state = state;
        Tick();
        EXPECT_TRUE(Company().allRoutes.empty()) << "state " << state;
    }
    // The game state is moved on, but the scene is not initialized yet, and that alone is enough
    // to block the job.
    game.state = 5;
    scene.initialized = false;
    Tick();
    EXPECT_TRUE(Company().allRoutes.empty());
    scene.initialized = true;
    // The job was held back, not lost: the first tick that meets both conditions opens the route.
    game.state = 7;
    Tick();
    EXPECT_EQ(Company().allRoutes.size(), 1u);
}

TEST_F(TimedJobsTest, AJobStartedAtTickZeroCompletesOnTheNextTick) {
    AddRouteConfig(kRoute2);
    AddFood(kFood);
    BuildConfig();
    model::PBViewCompany& company = Company();
    // A start tick of 0 counts as finished at the next tick, even beside a total of 999999 s, more
    // than eleven days. The five jobs below are all started this way and must all end in one Tick.
    company.newRouteId = kRoute2;
    company.newRouteStartTick = 0;
    company.newRouteTotalSeconds = 999999;
    company.newFoodId = kFood;
    company.newFoodStartTick = 0;
    company.newFoodTotalSeconds = 999999;
    company.trainBook1GameTimes = 0;
    company.trainBook1GameCoolDownStartTick = 0;
    company.trainBook1GameCoolDownSeconds = 999999;
    company.raisePriceStartTick = 0;
    company.speedUPFoodProductionStartTick = 0;
    Tick();
    EXPECT_EQ(company.allRoutes.size(), 1u);
    EXPECT_EQ(company.foodsResearched, (std::vector<int32_t>{kFood}));
    // A finished cool-down gives back the three plays of the training game.
    EXPECT_EQ(company.trainBook1GameTimes, 3);
    // Idle is -1 here because 0 already means "finish now"; resetting to 0 would end the raise
    // again at every tick.
    EXPECT_EQ(company.raisePriceStartTick, -1);
    EXPECT_EQ(company.speedUPFoodProductionStartTick, -1);
    EXPECT_TRUE(ui.Refreshed("raise ended"));
    EXPECT_TRUE(ui.Refreshed("kitchen lines"));

    // Idle jobs stay idle.
    ui.refreshes.clear();
    Tick();
    EXPECT_FALSE(ui.Refreshed("raise ended"));
    EXPECT_EQ(company.allRoutes.size(), 1u);
}

TEST_F(TimedJobsTest, TimedJobsEndAtTheirSecond) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop run the same check on three different start fields of
        // the company.
        int64_t model::PBViewCompany::*start;
        int seconds;
    };
    const Case cases[] = {
        {"price raise", &model::PBViewCompany::raisePriceStartTick, CompanyController::kRaisePriceSeconds},
        {"food speed-up", &model::PBViewCompany::speedUPFoodProductionStartTick, CompanyController::kFoodSpeedUpSeconds},
        {"training game 2", &model::PBViewCompany::trainBook2GameCoolDownStartTick, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The plays are set back to 0 in each round, so the 3 checked after the loop must come
        // from the last case, the cool-down of training game 2.
        Company().trainBook2GameTimes = 0;
        Company().trainBook2GameCoolDownSeconds = 600;
        Company().*(c.start) = Now();
        Advance(c.seconds - 1);
        Tick();
        // Neither -1 nor 0 may stand in the field while the job runs, one second before its end.
        EXPECT_NE(Company().*(c.start), -1);
        EXPECT_NE(Company().*(c.start), 0);
        Advance(1);
        Tick();
        // Either value is accepted for an ended job. The price raise and the food speed-up are
        // known to use -1 from the test above.
        EXPECT_TRUE(Company().*(c.start) == -1 || Company().*(c.start) == 0);
    }
    EXPECT_EQ(Company().trainBook2GameTimes, 3);
}

TEST_F(TimedJobsTest, RaisePriceCountsDownFromItsStart) {
    User().timesLeftForAdv2RaisePrice = 1;
    Controller().StartRaisePrice();
    EXPECT_EQ(User().timesLeftForAdv2RaisePrice, 0);
    // The full 300 s are left as no time has passed; after 120 s the same call gives 180.
    EXPECT_EQ(Controller().RaisePriceSecondsLeft(), 300);
    EXPECT_EQ(ui.npcLines.size(), 1u);
    Controller().StartRaisePrice();
    EXPECT_EQ(User().timesLeftForAdv2RaisePrice, 0);  // never below 0
    Advance(120);
    EXPECT_EQ(Controller().RaisePriceSecondsLeft(), 180);
    // The idle mark must give 0 seconds, not a count taken from a start at tick -1.
    Company().raisePriceStartTick = -1;
    EXPECT_EQ(Controller().RaisePriceSecondsLeft(), 0);
}

TEST_F(TimedJobsTest, AFinishedRepairFreesTheRoute) {
    model::PBRoute& route = AddRoute(kRoute);
    // A repair is recorded twice, as a flag on the route and as the route's id in the company.
    // Both have to be set here and both cleared at the end, or the two would disagree.
    route.bAirPlaneInRepair = true;
    route.airPlaneRepairStartTick = Now();
    route.airPlaneRepairSeconds = 30;
    Company().routeInRepair = kRoute;
    Advance(29);
    Tick();
    EXPECT_EQ(Company().routeInRepair, kRoute);
    Advance(1);
    Tick();
    EXPECT_EQ(Company().routeInRepair, 0);
    EXPECT_FALSE(route.bAirPlaneInRepair);
    EXPECT_EQ(ui.toasts.size(), 1u);
    EXPECT_TRUE(ui.Refreshed("route list"));
}

TEST_F(TimedJobsTest, FoodResearchIsPaidAndFinishes) {
    // The last two numbers are the price and the research time in seconds: 500 and 120 for the
    // first food, 500 and 0 for the second.
    AddFood(kFood, 10, 500, 120);
    AddFood(kFood2, 10, 500, 0);
    BuildConfig();
    Company().cash = 800;
    EXPECT_TRUE(Controller().StartFoodResearch(kFood));
    // 800 - 500 = 300, booked at the start under the day's miscellaneous costs.
    EXPECT_EQ(Company().cash, 300);
    EXPECT_EQ(Today().miscCost, 500);
    EXPECT_EQ(Company().newFoodTotalSeconds, 120);
    EXPECT_EQ(ui.toasts.size(), 1u);
    EXPECT_FALSE(Controller().StartFoodResearch(kFood2));  // 300 left
    EXPECT_FALSE(Controller().StartFoodResearch(42));      // no such food
    Advance(120);
    Tick();
    EXPECT_EQ(Company().foodsResearched, (std::vector<int32_t>{kFood}));
    EXPECT_EQ(Company().newFoodId, 0);
    EXPECT_EQ(ui.npcLines.size(), 1u);
    // Starting the research writes no backup; the one counted here comes with its end.
    EXPECT_EQ(saves.Count("backup"), 1);

    // Exactly the price is enough. With no research time, the food is added inside the call,
    // without a Tick.
    Company().cash = 500;
    EXPECT_TRUE(Controller().StartFoodResearch(kFood2));  // no research time: done at once
    EXPECT_EQ(Company().foodsResearched.size(), 2u);
}

// Every kind of speed-up charges the diamond price of the time left and finishes the
// job; with too few diamonds nothing is spent and the job runs on.
TEST_F(TimedJobsTest, EveryDiamondSpeedUpChargesTheTimeLeft) {
    AddRouteConfig(kRoute2);
    AddFood(kFood);
    BuildConfig();
    struct Case {
        const char* name;
        int32_t kind;
        int32_t selectedGame;
        // The steps take the fixture as a parameter instead of capturing it, and run one after the
        // other on the same company, so later cases see what earlier ones left behind.
        std::function<void(TimedJobsTest&)> start;
        std::function<bool(TimedJobsTest&)> done;
    };
    // The price follows the time left, not the total: each job below began 100 s ago and lasts 100
    // + 1801 s.
    const int32_t left = 1801;  // 20 diamonds
    const Case cases[] = {
        {"new route", 1, 1,
         [](TimedJobsTest& t) {
             t.Company().newRouteId = kRoute2;
             t.Company().newRouteStartTick = t.Now() - 100 * kSecond;
             t.Company().newRouteTotalSeconds = 100 + left;
         },
         [](TimedJobsTest& t) { return t.Company().newRouteId == 0; }},
        {"food research", 2, 1,
         [](TimedJobsTest& t) {
             t.Company().newFoodId = kFood;
             t.Company().newFoodStartTick = t.Now() - 100 * kSecond;
             t.Company().newFoodTotalSeconds = 100 + left;
         },
         [](TimedJobsTest& t) { return t.Company().newFoodId == 0; }},
        {"airplane repair", 3, 1,
         [](TimedJobsTest& t) {
             // The first case has already opened a route by the time this runs, so that one is
             // reused; a new one is added just when the list is empty. The id is therefore read
             // from the route.
             model::PBRoute& route = t.Company().allRoutes.empty() ? t.AddRoute(kRoute) : *t.Company().allRoutes[0];
             route.bAirPlaneInRepair = true;
             route.airPlaneRepairStartTick = t.Now() - 100 * kSecond;
             route.airPlaneRepairSeconds = 100 + left;
             t.Company().routeInRepair = route.type;
         },
         [](TimedJobsTest& t) { return t.Company().routeInRepair == 0; }},
        {"training game 1", 4, 1,
         [](TimedJobsTest& t) {
             t.Company().trainBook1GameTimes = 0;
             t.Company().trainBook1GameCoolDownStartTick = t.Now() - 100 * kSecond;
             t.Company().trainBook1GameCoolDownSeconds = 100 + left;
         },
         [](TimedJobsTest& t) { return t.Company().trainBook1GameTimes == 3; }},
        {"training game 2", 4, 2,
         [](TimedJobsTest& t) {
             t.Company().trainBook2GameTimes = 0;
             t.Company().trainBook2GameCoolDownStartTick = t.Now() - 100 * kSecond;
             t.Company().trainBook2GameCoolDownSeconds = 100 + left;
         },
         [](TimedJobsTest& t) { return t.Company().trainBook2GameTimes == 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.start(*this);
        Controller().speedUpKind = c.kind;
        // Both training games share kind 4, and the game selected on the screen decides which
        // cool-down is paid for.
        ui.selectedTrainingGame = c.selectedGame;

        // One diamond below the price of 20: nothing may be taken and the job must go on.
        User().mana = 19;
        Controller().SpeedUpWithDiamonds();
        EXPECT_EQ(User().mana, 19);
        EXPECT_FALSE(c.done(*this));

        // 25 - 20 = 5 shows the exact price. Mana is set anew in each round, so the cases do not
        // affect each other's balance.
        User().mana = 25;
        Controller().SpeedUpWithDiamonds();
        EXPECT_EQ(User().mana, 5);
        EXPECT_TRUE(c.done(*this));
    }
    // An unknown kind must take nothing, so the 5 diamonds from the last case stay.
    Controller().speedUpKind = 9;  // no such kind
    Controller().SpeedUpWithDiamonds();
    EXPECT_EQ(User().mana, 5);
}

TEST_F(TimedJobsTest, AccelerationPowerDrainsWhileFastAndRefills) {
    // Less than one fast tick uses up, so the power has to stop at 0 instead of going negative.
    User().accelerationPowerLeft = 0.5f;
    clock.SetSpeed(services::GameClock::kSpeedFast);
    Tick();
    EXPECT_EQ(User().accelerationPowerLeft, 0.0f);
    EXPECT_EQ(ui.guiMessages.size(), 1u);

    clock.SetSpeed(services::GameClock::kSpeedNormal);
    Tick();
    // At normal speed a tick gives back 0.01.
    EXPECT_FLOAT_EQ(User().accelerationPowerLeft, 0.01f);
    EXPECT_TRUE(ui.Refreshed("acceleration"));
    // 35.995 + 0.01 would pass the limit, so the result is cut to 36.
    User().accelerationPowerLeft = 35.995f;
    Tick();
    EXPECT_EQ(User().accelerationPowerLeft, 36.0f);
    // At the limit nothing changes any more, and the screen must not be refreshed each second for
    // nothing.
    ui.refreshes.clear();
    Tick();
    EXPECT_EQ(User().accelerationPowerLeft, 36.0f);
    EXPECT_FALSE(ui.Refreshed("acceleration"));
}

TEST_F(TimedJobsTest, EnergyComesBackAPointAtATime) {
    model::PBViewCompany& company = Company();
    // 20 points an hour make one point every 3600 / 20 = 180 s.
    company.energyRecoveryPerHour = 20;
    company.energy = 10;
    company.energyRecoverStartTick = Now();
    Advance(179);
    // Filled by the call with the seconds since the recovery began, beside the whole points it
    // returns: at 179 s that is still 0 points.
    int32_t elapsed = 0;
    EXPECT_EQ(Controller().GetRegainedEnergy(elapsed), 0);
    EXPECT_EQ(elapsed, 179);
    Tick();
    EXPECT_EQ(company.energy, 10);

    Advance(1);
    Tick();
    EXPECT_EQ(company.energy, 11);
    // Without moving the start forward, the same 180 s would be paid out again at the next tick.
    EXPECT_EQ(company.energyRecoverStartTick, Now());  // the next period starts here

    company.additionalMaxEnergy = 10;
    // The extra 10 come on top of a base of 40.
    EXPECT_EQ(Controller().GetMaxEnergy(), 50);
    // One point below the maximum: an hour would bring 49 + 20 = 69, which is cut to 50.
    company.energy = 49;
    Advance(3600);  // 20 points, capped at the maximum
    Tick();
    EXPECT_EQ(company.energy, 50);
    EXPECT_TRUE(Controller().IsEnergyFull());
}

TEST_F(TimedJobsTest, TheCityBoardShowsTheTimeToTheNextPoint) {
    Company().energyRecoveryPerHour = 20;
    Company().energy = 0;
    Company().energyRecoverStartTick = Now();
    Advance(50);
    Tick();
    EXPECT_TRUE(Controller().energyRecoverText.empty());  // board closed: nothing built
    ui.cityBoardOpen = true;
    Tick();
    // 180 - 50 = 130 s, shown as 00:02:10. Searching backwards from position 0 tests the beginning
    // of the text, whatever follows it.
    EXPECT_EQ(Controller().energyRecoverText.rfind("00:02:10", 0), 0u);
    EXPECT_TRUE(ui.Refreshed("board energy"));
}

TEST_F(TimedJobsTest, PassengersAreSavedEachSecondWhenThereAreAny) {
    Tick();
    EXPECT_EQ(saves.Count("passengers"), 0);
    model::PBPassengerInfo passenger;
    passenger.id = 1;
    // Put straight into the passenger map under its own id. Nothing else changes between the
    // ticks, so the two saves show that they do not wait for a change.
    Controller().Passengers().allInfo[1] = passenger;
    Tick();
    Tick();
    EXPECT_EQ(saves.Count("passengers"), 2);
}

}  // namespace
}  // namespace company_test
