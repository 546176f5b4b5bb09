/*
 * Checks what a route computes from its configuration rows, levels, crew, weather and reviews, and
 * what changes when a day starts. Most tests add rows, call BuildConfig, create the route and then
 * set its public fields directly to reach the state they need. Expected numbers are worked out
 * from those rows. Random results are held steady by the fixture's seed or by scripted integers.
 */
#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "model/ModelFixture.h"
#include "model/records/PBRoute.h"

namespace model_test {
namespace {

using model::PBRoute;
using model::PBViewEmployee;
namespace ids = config::ids;

class RouteTest : public ModelTest {};

TEST_F(RouteTest, CapacityDemandAndPricesComeFromTheRowsOfItsLevels) {
    AddRouteConfig(kRoute, 100, 50);
    AddLevel(ids::kAirplane, 1, 40, 2.5f, 3, 0);
    AddLevel(ids::kSeats, 1, 5, 1.5f);
    AddLevel(ids::kCityHotels, 1, 8);         // the hotel group's first item ...
    // Demand is the base flow of 50 plus this row's 12, giving 62. The 8 in the row above keeps
    // the default kind 3 and adds nothing.
    AddLevel(ids::kCityHotels * 10 + 1, 3, 12).attr1Kind = 6;  // ... whose sub-level 3 adds demand
    BuildConfig();
    PBRoute& route = AddRoute(kRoute);
    AddFlight(route, 8);
    // The inactive flight brings no capacity, so the day's total is 1 x 40 and not 80.
    AddFlight(route, 12).bActivated = false;
    route.cityUpgradableItems = {1, 0, 0, 0};
    route.cityUpgradeableItemLevels[0] = 1;
    route.cityUpgradeableItemSubLevels[0] = 3;

    EXPECT_EQ(route.GetSeatCapacity(), 40);
    EXPECT_EQ(route.GetActiveFlightCount(), 1);
    EXPECT_EQ(route.GetDailyCapacity(), 40);
    EXPECT_EQ(route.GetDailyPassengerDemand(), 62);
    EXPECT_EQ(route.GetTicketPriceWithoutRaise(), 104);  // floor(100 + 2.5 + 1.5)
    Company().raisePriceStartTick = 1;
    EXPECT_EQ(route.GetTicketPrice(), 156);  // floor(1.5 x 104)
    // Ten waiting passengers are fewer than the 40 seats, so the pool limits the estimate.
    route.todayPassengerCountLeft = 10;
    EXPECT_EQ(route.GetDailyIncomeEstimate(), 10 * 156);
}

TEST_F(RouteTest, MissingRowsCountZeroAndAreLogged) {
    // The capture must exist before the first lookup, since a gap already reported would not be
    // logged again.
    engine::LogCapture log;
    PBRoute& route = AddRoute(29077);  // no configuration at all
    route.airplaneLevel = 77;          // (each gap is reported once, so use one of its own)
    EXPECT_EQ(route.GetSeatCapacity(), 0);
    EXPECT_EQ(route.GetBaseTicketPrice(), 0);
    EXPECT_EQ(route.GetDifficulty(), 0);
    EXPECT_EQ(route.GetDailyPassengerDemand(), 0);
    EXPECT_EQ(route.GetFuelUnits(), 0);
    EXPECT_TRUE(log.Contains("(12001, 77)"));
    EXPECT_TRUE(log.Contains("route 29077"));
}

TEST_F(RouteTest, SafetyRatingAndBlockedFlights) {
    AddRouteConfig(kRoute, 100, 50, 10);
    AddLevel(ids::kAirplane, 1, 40, 0, 0, 5);  // difficulty 10 + 5
    struct Case {
        int strength;
        int rating;
        bool blocked;
    };
    // The rating is 100 + strength - 15, capped at 100 but not at 0: -115 gives -30, and 60 would
    // give 145. Flights are blocked below 80, so strengths -6 and -5 sit on either side of the
    // limit.
    const Case cases[] = {{-115, -30, true}, {-6, 79, true}, {-5, 80, false}, {15, 100, false}, {60, 100, false}};
    for (size_t i = 0; i < std::size(cases); ++i) AddPerson(int(100 + i), 0, cases[i].strength);
    AddPerson(kAttendantId, 1);
    BuildConfig();
    PBRoute& route = AddRoute(kRoute);
    EXPECT_EQ(route.GetSafetyRating(), 0);  // no pilot
    EXPECT_TRUE(route.IsFlightBlocked());
    // The rested attendant is in place before the loop, so only the pilot changes from case to
    // case.
    route.SetAttendant(Hire(kAttendantId, 1), 0);
    for (size_t i = 0; i < std::size(cases); ++i) {
        route.SetPilot(Hire(int(100 + i), 0), 0);
        EXPECT_EQ(route.GetSafetyRating(), cases[i].rating) << cases[i].strength;
        EXPECT_EQ(route.IsFlightBlocked(), cases[i].blocked) << cases[i].strength;
    }
    route.GetAttendant()->curMood = 1;  // a tired attendant blocks a safe route
    EXPECT_TRUE(route.IsFlightBlocked());
}

TEST_F(RouteTest, WeatherPenaltyAddsToTheDifficulty) {
    AddRouteConfig(kRoute);
    AddLevel(ids::kAirplane, 1, 40);
    BuildConfig();
    PBRoute& route = AddRoute(kRoute);
    // Base risk and the airplane's fourth value are 0 here, so the whole difficulty of 12 comes
    // from the weather.
    route.cityWeather = 24;
    EXPECT_EQ(route.GetDifficulty(), 12);
    route.cityWeather = 6;
    EXPECT_EQ(route.GetDifficulty(), 0);
}

TEST_F(RouteTest, PickWeatherDrawsFromTheSeasonAndSoftensRoughWeatherEarly) {
    AddRouteConfig(kRoute);
    BuildConfig();
    PBRoute& route = AddRoute(kRoute);
    const auto& spring = config::WeatherTable::GetSeasonWeathers(1, 0);
    ASSERT_FALSE(spring.empty());
    for (int i = 0; i < 40; ++i) {
        route.PickWeather();
        const bool drawn = std::find(spring.begin(), spring.end(), route.cityWeather) != spring.end();
        // Weather 12 is accepted even when the season's list lacks it, because a rough draw is
        // replaced by a milder one. The rough values checked below must not come through this
        // early in the game.
        EXPECT_TRUE(drawn || route.cityWeather == 12) << route.cityWeather;
        for (int rough : {14, 26, 37, 47}) EXPECT_NE(route.cityWeather, rough);
    }
    config::CityConfig city;
    city.id = kCity + 1;
    city.climate = 7;  // a climate without weather tables
    Conf().allCities.push_back(city);
    // The row is changed through the returned reference, so this has to happen before BuildConfig
    // moves the bundle away.
    AddRouteConfig(kRoute2).cityId = kCity + 1;
    BuildConfig();
    PBRoute& other = AddRoute(kRoute2);
    other.PickWeather();
    EXPECT_EQ(other.cityWeather, 1);
}

TEST_F(RouteTest, HotnessEndsOnTheRunningDayCountEvenWhenDaysWereSkipped) {
    AddRouteConfig(kRoute, 100, 20);
    BuildConfig();
    PBRoute& route = AddRoute(kRoute);
    SetTime(8, 0, 29);  // day 30 of the month
    route.StartHotness(PBRoute::kCold);
    EXPECT_EQ(route.hotnessStartDay, 29);
    // Started on count 29 with two days left, the cold spell ends on count 31. The running count
    // does not start again with a month, which a day of the month would.
    EXPECT_EQ(route.GetHotnessDaysLeft(), 2);

    SetTime(1, 0, 31);  // two days on, past the month's end
    // The pool is filled before the hotness is ended. In the other order the cold would no longer
    // lower the base flow and the pool would be 20 instead of 17.
    route.StartNewDay();
    EXPECT_EQ(route.todayPassengerCountLeft, 17);  // still cold when the pool is filled
    EXPECT_EQ(route.hotnessStatus, 0);
    EXPECT_EQ(route.GetHotnessDaysLeft(), 0);

    route.StartHotness(PBRoute::kHot);
    // The end must also be recognized when the count has gone past it, not just on the exact day.
    SetTime(1, 0, 40);  // a long absence
    route.UpdateHotness();
    EXPECT_EQ(route.hotnessStatus, 0);
}

TEST_F(RouteTest, StartNewDayMovesFuelAndResetsActivatedFlightsUnlessInRepair) {
    PBRoute& route = FlyableRoute();
    model::PBFlight& flight = AddFlight(route, 8);
    flight.status = model::FlightStatus::Landed;
    flight.estimatedSeatSold = 30;
    route.fuelCost = 12;
    route.StartNewDay();
    EXPECT_EQ(route.lastDayFuelCost, 12);
    EXPECT_EQ(route.fuelCost, 0);
    EXPECT_EQ(route.todayPassengerCountLeft, 50);
    EXPECT_EQ(flight.status, model::FlightStatus::Idle);
    EXPECT_EQ(flight.estimatedSeatSold, 0);

    flight.status = model::FlightStatus::Landed;
    // An airplane in repair keeps its flights as they are, so the landed status survives the new
    // day.
    route.bAirPlaneInRepair = true;
    route.StartNewDay();
    EXPECT_EQ(flight.status, model::FlightStatus::Landed);
}

TEST_F(RouteTest, ReviewBonusComparesTheRouteWithTheCompany) {
    AddRouteConfig(kRoute);
    AddRouteConfig(kRoute2);
    BuildConfig();
    PBRoute& route = AddRoute(kRoute);
    // Without reviews the rate is 0 rather than a division by zero.
    EXPECT_FLOAT_EQ(route.GetGoodReviewRate(), 0.0f);
    EXPECT_EQ(route.GetReviewPriceBonus(), 0);

    route.totalReviewCount = 20;
    route.goodReviewCount = 15;  // 0.75
    PBRoute& other = AddRoute(kRoute2);
    other.totalReviewCount = 20;
    other.goodReviewCount = 9;  // company: 24 of 40 = 0.6
    // 0.75 against the company's 0.6 is 15 points ahead. The other route has 9 of 20 = 0.45, and
    // being behind gives 0, not a negative bonus.
    EXPECT_EQ(route.GetReviewPriceBonus(), 15);
    EXPECT_EQ(other.GetReviewPriceBonus(), 0);
}

TEST_F(RouteTest, CrewMoodChangeWaitsForLevelTwoAndRespectsTheSpareSkill) {
    AddPerson(kPilotId, 0).skills = {901};
    AddSkill(901, model::SkillEffect::SpareMood, 30);
    AddPerson(kAttendantId, 1);
    AddRouteConfig(kRoute);
    BuildConfig();
    PBRoute& route = AddRoute(kRoute);
    PBViewEmployee& pilot = Hire(kPilotId, 0, 10);
    PBViewEmployee& attendant = Hire(kAttendantId, 1, 10);
    Crew(route, pilot, attendant);

    Company().currentLevel = 1;
    route.ApplyCrewMoodChange(-1);
    EXPECT_EQ(pilot.curMood, 10);
    EXPECT_EQ(attendant.curMood, 10);

    Company().currentLevel = 2;
    // The skill value of 30 spares the mood on rolls below 30. The attendant has no such skill and
    // draws nothing; a draw for her would use up the 30 meant for the pilot's second roll.
    engine::Random::Shared().ScriptInts({29, 30});  // the pilot's 70 % roll: 29 fails, 30 passes
    route.ApplyCrewMoodChange(-1);
    EXPECT_EQ(attendant.curMood, 9);  // no skill: always
    EXPECT_EQ(pilot.curMood, 10);
    route.ApplyCrewMoodChange(-1);
    EXPECT_EQ(pilot.curMood, 9);
}

TEST_F(RouteTest, CityItemsAndFoods) {
    PBRoute& route = AddRoute(kRoute);
    EXPECT_EQ(route.GetCityItemPos(ids::kCityShopping, 4), 19);  // default position
    for (int i = 0; i < PBRoute::kCityItemSlots; ++i) {
        // Levels run from 1 to 5 and start again, slot 5 getting 1 like slot 0. With sub-level 3
        // everywhere this counts as full progress.
        route.cityUpgradeableItemLevels[i] = i % 5 + 1;
        route.cityUpgradeableItemSubLevels[i] = 3;
    }
    EXPECT_EQ(route.GetCityProgressPercent(), 100);
    // With the levels gone, the progress and sub-level lookups must check the size before
    // indexing, and both answer 0.
    route.cityUpgradeableItemLevels.clear();  // a damaged save
    EXPECT_EQ(route.GetCityProgressPercent(), 0);
    EXPECT_EQ(route.GetCityItemSubLevel(ids::kCityAttractions, 1), 0);

    // An empty food slot holds 0, so 0 counts as used on a new route. The random pick skips such
    // slots, which leaves 7 as the one possible answer.
    EXPECT_TRUE(route.UsesFood(0));
    route.SetFoodId(1, 7);
    route.SetFoodId(3, 8);  // no such slot
    EXPECT_EQ(route.foodIds, (std::array<int32_t, 3>{0, 7, 0}));
    EXPECT_EQ(route.GetRandomFoodId(), 7);
}

TEST_F(RouteTest, ExplorationLevelCountsTheStepsReached) {
    AddRouteConfig(kRoute).explorationSteps = {5, 10, 20};
    BuildConfig();
    PBRoute& route = AddRoute(kRoute);
    // A step counts once it is reached exactly: 5 gives level 1, while 19 is still short of the
    // third step. Points past the last step stay at level 3.
    const std::pair<int, int> cases[] = {{0, 0}, {5, 1}, {19, 2}, {20, 3}, {99, 3}};
    for (auto [points, level] : cases) {
        route.exploration = points;
        EXPECT_EQ(route.GetExplorationLevel(), level) << points;
    }
}

}  // namespace
}  // namespace model_test
