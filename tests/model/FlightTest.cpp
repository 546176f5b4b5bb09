/*
 * Plays flights through a simulated clock and checks each status change with its side effects on
 * seats, passengers, crew, meals, messages, scene and saves. Run advances the time minute by
 * minute and calls UpdateStatus, which moves the flight from one status to the next; a listener
 * notes the time of each change. Tests steer the outcome through the fake scene, the crew's
 * strength and mood, and the weather, and several call Run again to continue the same day from
 * where it stopped.
 */
#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "model/ModelFixture.h"
#include "model/ModelTextKeys.h"
#include "model/records/PBFlight.h"

namespace model_test {
namespace {

using model::FlightStatus;
using model::PBFlight;
using model::PBRoute;
namespace keys = model::textkeys;

class FlightTest : public ModelTest {
protected:
    // The defaulted comparison lets whole lists of changes be compared in one expectation.
    struct Change {
        std::string time;
        int status;
        bool operator==(const Change&) const = default;
    };

    // Runs the flight's minute step from (h0, m0) through (h1, m1), noting every change.
    std::vector<Change> Run(PBFlight& flight, int h0, int m0, int h1, int m1) {
        std::vector<Change> changes;
        // The clock is read when the event fires, so each entry carries the minute of the step
        // that caused it.
        flight.OnStatusChange.Add(this, [&] { changes.push_back({model::ClockTimeText(clock.Hour(), clock.Minute()), flight.status}); });
        // Counts minutes since midnight with both ends included: 4:59 is 299, and running 8:06 to
        // 8:06 makes exactly one step.
        for (int t = h0 * 60 + m0; t <= h1 * 60 + m1; ++t) {
            SetTime(t / 60, t % 60);
            flight.UpdateStatus();
            if (onMinute) onMinute(t / 60, t % 60);
        }
        // The listener refers to the local list, so it must go before this method returns; a later
        // change would otherwise write to a dead vector.
        flight.OnStatusChange.Remove(this);
        return changes;
    }
    // Optional hook that runs after the status step of each minute, so what it does is first seen
    // by the flight in the following minute.
    std::function<void(int, int)> onMinute;
};

TEST_F(FlightTest, ADayOfAFlightAtEight) {
    PBRoute& route = FlyableRoute();
    PBFlight& flight = AddFlight(route, 8);
    // Everyone boards at 7:45, after boarding has opened and well before departure. Without this
    // the flight would not be full at 8:00.
    onMinute = [&](int h, int m) {
        if (h == 7 && m == 45)
            while (flight.passengerOnBoard < flight.estimatedSeatSold) flight.PassengerBoarded();
    };

    // The first entry shows that a new flight is not yet Scheduled, since setting an equal status
    // raises no event. The flight takes an hour each way with half an hour on the ground between.
    const std::vector<Change> expected = {
        {"04:59", FlightStatus::Scheduled}, {"05:00", FlightStatus::CheckIn},      {"07:30", FlightStatus::Boarding},
        {"08:00", FlightStatus::TakeOff},   {"08:01", FlightStatus::Outbound},     {"09:00", FlightStatus::AtDestination},
        {"09:30", FlightStatus::Returning}, {"10:30", FlightStatus::Landed},
    };
    EXPECT_EQ(Run(flight, 4, 59, 23, 59), expected);

    // The 40 seats limit the sale, and the pool of 50 waiting passengers keeps the other 10.
    EXPECT_EQ(flight.estimatedSeatSold, 40);
    EXPECT_EQ(route.todayPassengerCountLeft, 10);
    EXPECT_EQ(flight.totalTakeOffCount, 1);
    EXPECT_EQ(flight.totalPassengerCount, 40);
    EXPECT_EQ(flight.realTakeOffHour, 8);
    EXPECT_EQ(hooks.reviews, 1);
    EXPECT_EQ(route.fuelCost, 2);
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"spawn 40", "place 1", "inform", "launch 1"}));
    EXPECT_EQ(ui.airplaneAnimations, std::vector<int>{1});
    std::vector<std::string> messages;
    // Only four of the eight changes announce themselves; the others add nothing to the scroll.
    for (const ScrollLine& line : ui.scroll) messages.push_back(line.key);
    EXPECT_EQ(messages, (std::vector<std::string>{std::string(keys::kFlightCheckInMsg), std::string(keys::kFlightBoardingMsg),
                                                  std::string(keys::kFlightDepartedMsg), std::string(keys::kFlightArrivedMsg)}));
    // Every change saves, as does every boarding and the meal service.
    EXPECT_EQ(saves.user, 8 + 40 + 1);
}

TEST_F(FlightTest, BoardingWaitsForWalkersAndLeavesWithoutThemWhenTheyGo) {
    PBRoute& route = FlyableRoute();
    PBFlight& flight = AddFlight(route, 8);
    // Stops one minute short of departure, so boarding is open but the decision to leave has not
    // come up yet.
    Run(flight, 4, 59, 7, 59);
    ASSERT_EQ(flight.status, FlightStatus::Boarding);
    // 38 of the 40 sold seats are filled; the two missing passengers are the ones still walking
    // below.
    for (int i = 0; i < 38; ++i) flight.PassengerBoarded();

    // As long as someone is on the way, the flight stays in Boarding past its departure time.
    scene.walkingPassengers = 2;
    Run(flight, 8, 0, 8, 5);
    EXPECT_EQ(flight.status, FlightStatus::Boarding);

    scene.walkingPassengers = 0;  // they left the airport
    Run(flight, 8, 6, 8, 6);
    EXPECT_EQ(flight.status, FlightStatus::TakeOff);
    // The actual departure minute is recorded, not the planned one.
    EXPECT_EQ(flight.realTakeOffMinute, 6);
    EXPECT_EQ(scene.calls.back(), "remove");
}

TEST_F(FlightTest, NobodyPresentAtBoardingCancelsQuietlyAndStaysCancelled) {
    PBRoute& route = FlyableRoute();
    PBFlight& flight = AddFlight(route, 8);
    scene.exists = false;  // no passengers come
    Run(flight, 4, 59, 7, 30);
    EXPECT_EQ(flight.status, FlightStatus::Cancelled);
    // Seats had been sold, so the cancellation comes from the empty airport and not from a lack of
    // demand.
    EXPECT_GT(flight.estimatedSeatSold, 0);
    // Kind 3 is the scroll line a cancellation posts when it has a cause to name; none may appear
    // here.
    EXPECT_TRUE(std::none_of(ui.scroll.begin(), ui.scroll.end(), [](const ScrollLine& l) { return l.kind == 3; }));

    // Running on past the departure time must not bring the flight back to life.
    Run(flight, 8, 0, 12, 0);
    EXPECT_EQ(flight.status, FlightStatus::Cancelled);
    EXPECT_EQ(flight.totalTakeOffCount, 0);
}

TEST_F(FlightTest, CancellationsNameTheirCause) {
    struct Case {
        const char* what;
        int pilotMood;
        bool attendant;
        int weather;
        int pilotStrength;
        std::string_view key;
    };
    // Each row spoils the conditions in its own way. Mood 1 lies in the lowest mood band, while
    // the 20 of the other pilots lies in the top one.
    const Case cases[] = {
        {"unsafe route", 20, true, 1, -21, keys::kFlightCancelUnsafe},
        {"severe weather", 20, true, 24, -9, keys::kFlightCancelWeather},
        {"tired pilot", 1, true, 1, 10, keys::kFlightCancelTired},
        {"no attendant", 20, false, 1, 10, keys::kFlightCancelNoCrew},
    };
    AddRouteConfig(kRoute);
    AddLevel(config::ids::kAirplane, 1, 40, 0, 2, 0);
    // Strength belongs to the people row, so each case needs its own pilot. All rows must exist
    // before BuildConfig.
    for (size_t i = 0; i < std::size(cases); ++i) AddPerson(int(100 + i), 0, cases[i].pilotStrength);
    AddPerson(kAttendantId, 1);
    BuildConfig();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Routes and messages of the previous case are cleared, otherwise the check for exactly
        // one line would count old ones.
        Company().allRoutes.clear();
        ui.scroll.clear();
        PBRoute& route = AddRoute(kRoute);
        route.cityWeather = c.weather;
        route.SetPilot(Hire(int(100 + i), 0, c.pilotMood), 0);
        if (c.attendant) route.SetAttendant(Hire(kAttendantId, 1), 0);
        PBFlight& flight = AddFlight(route, 8);
        // A single step at 6:00, after check-in opens and before boarding, is enough to find the
        // cause and cancel.
        Run(flight, 6, 0, 6, 0);
        EXPECT_EQ(flight.status, FlightStatus::Cancelled) << c.what;
        ASSERT_EQ(ui.scroll.size(), 1u) << c.what;
        EXPECT_EQ(ui.scroll[0].kind, 3) << c.what;
        EXPECT_EQ(ui.scroll[0].key, c.key) << c.what;
    }
}

TEST_F(FlightTest, SetStatusToTheCurrentStatusDoesNothing) {
    PBRoute& route = FlyableRoute();
    PBFlight& flight = AddFlight(route, 8);
    // Written directly to reach the state without an event, a save or a seat sale, so any of these
    // seen later would come from SetStatus.
    flight.status = FlightStatus::Scheduled;
    int raised = 0;
    flight.OnStatusChange.Add(this, [&] { ++raised; });
    flight.SetStatus(FlightStatus::Scheduled);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(saves.user, 0);
    // Entering Scheduled is what sells seats. Repeating it must not sell again, so the pool keeps
    // its 50.
    EXPECT_EQ(flight.estimatedSeatSold, 0);
    EXPECT_EQ(route.todayPassengerCountLeft, 50);
}

TEST_F(FlightTest, TheDailyPoolGoesToFlightsInTheOrderTheyAreScheduled) {
    PBRoute& route = FlyableRoute(40, 50);
    PBFlight& first = AddFlight(route, 8);
    PBFlight& second = AddFlight(route, 12);
    SetTime(4, 59);
    // The order of these two calls decides who gets the passengers: the first takes 40 of the 50,
    // the second the remaining 10.
    first.UpdateStatus();
    second.UpdateStatus();
    EXPECT_EQ(first.estimatedSeatSold, 40);
    EXPECT_EQ(second.estimatedSeatSold, 10);
    EXPECT_EQ(route.todayPassengerCountLeft, 0);
}

TEST_F(FlightTest, MealsFollowTheAttendantsSavingAndTheStock) {
    AddPerson(kAttendantId, 1).skills = {801};
    AddSkill(801, model::SkillEffect::FoodSaving, 25);
    AddFood(1);
    AddFood(2);
    AddRouteConfig(kRoute);
    BuildConfig();
    PBRoute& route = AddRoute(kRoute);
    route.SetAttendant(Hire(kAttendantId, 1), 0);
    // The 0 is an empty slot and asks for no meals.
    route.foodIds = {1, 0, 2};
    Company().foodStorage = {{10, 1, true}, {3, 2, true}};
    PBFlight& flight = AddFlight(route, 8);
    // 9 passengers less the 25 percent saving is 6.75, which counts as 6 meals of each food.
    flight.passengerOnBoard = 9;

    EXPECT_EQ(flight.GetFoodNeeded(), 12);  // 6 meals for each of two foods
    flight.ServeFood();
    // Food 1 covers its 6 and drops from 10 to 4; food 2 has only 3 to give.
    EXPECT_EQ(flight.foodsProvided, 6 + 3);
    EXPECT_TRUE(flight.bFoodNotEnough);
    EXPECT_EQ(Company().GetFoodStock(1), 4);
    EXPECT_EQ(Company().GetFoodStock(2), 0);  // too few: all of it served
    // The used up entry stays in the list with its food id reset to 0, so positions in the storage
    // do not shift.
    EXPECT_EQ(Company().foodStorage[1].foodId, 0);
    ASSERT_FALSE(ui.scroll.empty());
    EXPECT_EQ(ui.scroll[0].kind, 1);
    EXPECT_EQ(ui.scroll[0].key, keys::kFoodLowStockMsg);
}

TEST_F(FlightTest, StaleBoardingIsCancelledSilentlyOnlyBeyondThirtyMinutes) {
    PBRoute& route = FlyableRoute();
    PBFlight& flight = AddFlight(route, 8);
    // Set directly, as if a save had been loaded with boarding still open.
    flight.status = FlightStatus::Boarding;
    SetTime(7, 30);
    flight.FixStaleBoarding();
    EXPECT_EQ(flight.status, FlightStatus::Boarding);
    // 31 minutes past the departure at 8:00, just over the limit.
    SetTime(8, 31);
    flight.FixStaleBoarding();
    EXPECT_EQ(flight.status, FlightStatus::Cancelled);
    // Ordinary status changes save; this correction must not.
    EXPECT_EQ(saves.user, 0);
}

TEST_F(FlightTest, ReturnTimeNeedsAnAirplaneRecord) {
    PBRoute& route = FlyableRoute();
    PBFlight& flight = AddFlight(route, 8);
    // Starting from 0 proves that the call writes both values. -1 marks an unknown time, as 0
    // would read as midnight.
    int h = 0, m = 0;
    flight.GetReturnTime(h, m);
    EXPECT_EQ(h, -1);
    EXPECT_EQ(m, -1);
}

}  // namespace
}  // namespace model_test
