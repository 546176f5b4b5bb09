// Route and object upgrades with their prices, and the game clock's minute and hour
// steps.

#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "model/company/CompanyFixture.h"
#include "model/company/CompanyTextKeys.h"

namespace company_test {
namespace {

using model::PBRoute;
namespace ids = config::ids;

constexpr int kHotelsAt = 13;  // the map position of the first hotel slot

// Prepares three routes, company level 3 and 10000 in cash, with few enough level rows that each
// refusal has one clear cause: a missing row, a locked level or too little cash. The tests then
// check three things together: the part's level, the cash and the cost entry of the day.
class UpgradesTest : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        AddLevel(ids::kCityHotels, 1, 4);
        // Sub-level rows are found under the kind's id times 10 plus the level, counted from 0:
        // row 0 prices the purchase, row 1 the step to sub-level 2.
        AddLevel(ids::kCityHotels * 10 + 1, 0, 0, 0, 100);  // the price of the first hotel
        AddLevel(ids::kCityHotels * 10 + 1, 1, 0, 0, 50);   // and of its second sub-level
        AddLevel(ids::kAirplane, 1, 10);
        // Level 2 costs 500 and needs company level 4, one above the level set below, so the
        // airplane starts out locked. The seats need level 1 and are open.
        AddLevel(ids::kAirplane, 2, 20, 0, 500, 4);
        AddLevel(ids::kSeats, 2, 0, 0, 300, 1);
        for (int i = 0; i < 3; ++i) AddRouteConfig(kRoute + i);
        BuildConfig();
        // Kept as pointers so that the tests can reach a route by its position, which also sets
        // the price of its city items.
        for (int i = 0; i < 3; ++i) routes.push_back(&AddRoute(kRoute + i));
        Company().currentLevel = 3;
        Company().cash = 10000;
    }
    std::vector<PBRoute*> routes;
};

TEST_F(UpgradesTest, ACityItemCostsATenthMoreOnEachLaterRoute) {
    // The hotel's 100 is multiplied by 1.1 for each route before this one: 100, 110, then 121.
    const int expected[] = {100, 110, 121};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int64_t before = Company().cash;
        const int investedBefore = Today().investCost;
        // The last argument says that the upgrade is paid for. City items are booked under
        // investment, unlike the seats and airplane of a route.
        EXPECT_TRUE(Controller().UpgradeRoutePart(*routes[i], ids::kCityHotels, kHotelsAt, true));
        EXPECT_EQ(before - Company().cash, expected[i]);
        EXPECT_EQ(Today().investCost - investedBefore, expected[i]);
        EXPECT_EQ(routes[i]->cityUpgradableItems[0], 1);
        EXPECT_EQ(routes[i]->cityUpgradeableItemLevels[0], 1);
        EXPECT_EQ(routes[i]->cityUpgradeableItemSubLevels[0], 1);
        EXPECT_EQ(routes[i]->cityUpgradeableItemPos[0], kHotelsAt);
        // The 4 passengers of the hotel's level row are available on the same day, without waiting
        // for the new-day reset.
        EXPECT_EQ(routes[i]->todayPassengerCountLeft, 4);
    }
    // The same rule on a round price: 1000 * 1.1 * 1.1 = 1210 for the route at index 2.
    EXPECT_EQ(model::CompanyController::CityItemPrice(2, 1000), 1210);
    // No second hotel row: the kind is at its highest level.
    EXPECT_FALSE(Controller().UpgradeRoutePart(*routes[0], ids::kCityHotels, kHotelsAt, true));
    // A map position outside the item slots buys nothing.
    EXPECT_FALSE(Controller().UpgradeRoutePart(*routes[1], ids::kCityHotels + 1, 1000, true));
}

TEST_F(UpgradesTest, AFreeUpgradeIsUnpaidAndUsesTheDaysOfferOnlyWhenItRaisesThePart) {
    User().freeUpgradeUsedToday = 0;
    // The airplane's next level is locked at company level 4: nothing changes.
    EXPECT_FALSE(Controller().FreeUpgradeRoutePart(*routes[0], ids::kAirplane));
    EXPECT_EQ(routes[0]->airplaneLevel, 1);
    // A refused upgrade must not use up the day's offer, or the player would lose it for nothing.
    EXPECT_EQ(User().freeUpgradeUsedToday, 0);
    EXPECT_EQ(Company().cash, 10000);

    Company().cash = 0;  // free means no balance is needed
    EXPECT_TRUE(Controller().FreeUpgradeRoutePart(*routes[0], ids::kSeats));
    EXPECT_EQ(routes[0]->seatLeve, 2);
    EXPECT_EQ(User().freeUpgradeUsedToday, 1);
    EXPECT_EQ(Company().cash, 0);
}

TEST_F(UpgradesTest, ALockedPartPaysNothingAndAnAllowedOneIsBookedAsARoutePart) {
    EXPECT_FALSE(Controller().UpgradeRoutePart(*routes[0], ids::kAirplane, 0, true));
    EXPECT_EQ(Company().cash, 10000);
    EXPECT_EQ(routes[0]->airplaneLevel, 1);
    // The player is told why the part is locked, and no cash is taken.
    EXPECT_EQ(ui.toasts.size(), 1u);

    EXPECT_TRUE(Controller().UpgradeRoutePart(*routes[0], ids::kSeats, 0, true));
    EXPECT_EQ(routes[0]->seatLeve, 2);
    // Parts of the route itself count as flight costs in the day's books.
    EXPECT_EQ(Today().flightCost, 300);
    EXPECT_EQ(ui.sounds.back(), model::companykeys::kUpgradeSound);

    // A gift upgrade is not paid; too little cash refuses a paid one.
    Company().currentLevel = 4;
    // Level 4 unlocks the airplane, so the refusal below comes from the cash alone: 100 against a
    // price of 500.
    Company().cash = 100;
    EXPECT_FALSE(Controller().UpgradeRoutePart(*routes[1], ids::kAirplane, 0, true));
    EXPECT_EQ(ui.coinOffers.size(), 1u);
    // False skips the payment but not the level rules; the same upgrade now passes with the 100
    // left untouched.
    EXPECT_TRUE(Controller().UpgradeRoutePart(*routes[1], ids::kAirplane, 0, false));
    EXPECT_EQ(routes[1]->airplaneLevel, 2);
    EXPECT_EQ(Company().cash, 100);
    // The pilots are no part with a level of the route.
    EXPECT_FALSE(Controller().UpgradeRoutePart(*routes[1], ids::kPilots, 0, false));
}

TEST_F(UpgradesTest, SubLevelsGoUpToThree) {
    // The hotel must exist before its sub-level can rise, so a failure here ends the test.
    ASSERT_TRUE(Controller().UpgradeRoutePart(*routes[0], ids::kCityHotels, kHotelsAt, true));
    const int64_t before = Company().cash;
    // The arguments after the kind are the current level and sub-level; the call raises the
    // sub-level by one, from 1 to 2, for 50. On the first route nothing is added to the price.
    EXPECT_TRUE(Controller().UpgradeCityItemSubLevel(*routes[0], ids::kCityHotels, 1, 1, kHotelsAt));
    EXPECT_EQ(routes[0]->cityUpgradeableItemSubLevels[0], 2);
    EXPECT_EQ(before - Company().cash, 50);

    // Sub-level 3 is the highest, so this is refused with a message before a row is looked for.
    EXPECT_FALSE(Controller().UpgradeCityItemSubLevel(*routes[0], ids::kCityHotels, 1, 3, kHotelsAt));
    EXPECT_EQ(ui.toasts.size(), 1u);
    EXPECT_FALSE(Controller().UpgradeCityItemSubLevel(*routes[0], ids::kCityHotels, 1, 2, kHotelsAt));  // no row
    EXPECT_EQ(before - Company().cash, 50);
}

TEST_F(UpgradesTest, AnObjectChildIsRaisedWhenAllowedAndPaid) {
    AddLevel(ids::kQueuePlaces, 2, 0, 0, 200, 2);
    AddLevel(ids::kQueuePlaces, 3, 0, 0, 200, 5);
    // Built again, because the two rows were added after the build in SetUp.
    BuildConfig();
    model::PBContainerObject object;
    object.type = ids::kCheckInDesk;
    EXPECT_TRUE(Controller().UpgradeObjectChild(object, ids::kQueuePlaces, 2));
    // The object had no entry for the queue places; the upgrade creates it with the level asked
    // for.
    EXPECT_EQ(object.children.at(ids::kQueuePlaces), 2);
    EXPECT_EQ(Today().buildCost, 200);
    // The company is at level 3, so the row exists but is locked. Both refusals leave the child at
    // 2.
    EXPECT_FALSE(Controller().UpgradeObjectChild(object, ids::kQueuePlaces, 3));  // needs level 5
    EXPECT_FALSE(Controller().UpgradeObjectChild(object, ids::kQueuePlaces, 4));  // no row
    EXPECT_EQ(object.children.at(ids::kQueuePlaces), 2);
}

TEST_F(UpgradesTest, TheMinuteMovesEveryFlightButThoseOfTheRouteInRepair) {
    for (PBRoute* route : routes) {
        // Each route gets one flight with the same hour, so the differences set below are the sole
        // reason for different results: the first may move, the second belongs to the route in
        // repair, the third is inactive.
        route->flights.push_back(std::make_unique<model::PBFlight>());
        model::PBFlight& flight = *route->flights.back();
        flight.routeType = route->type;
        flight.takeOffHour = 11;  // the clock shows 08:00
        flight.bActivated = true;
    }
    routes[2]->flights.back()->bActivated = false;
    Company().routeInRepair = routes[1]->type;
    Controller().OnGameMinute();
    EXPECT_NE(routes[0]->flights[0]->status, model::FlightStatus::Idle);
    EXPECT_EQ(routes[1]->flights[0]->status, model::FlightStatus::Idle);
    EXPECT_EQ(routes[2]->flights[0]->status, model::FlightStatus::Idle);
}

TEST_F(UpgradesTest, TheHourPaysTheFacilityIncomeOfTheHighestLevelAndTheCityIncome) {
    // Without a placed income object its level counts as 0.
    AddLevel(ids::kHourlyIncomeObject, 0, 30);
    AddLevel(ids::kHourlyIncomeObject, 2, 70);
    BuildConfig();
    Controller().routeIncomeSum = 12;
    Controller().OnGameHour();
    // 10000 + 30 from the level 0 row + 12 from the cities. The two incomes are shown as separate
    // pops.
    EXPECT_EQ(Company().cash, 10042);
    EXPECT_EQ(ui.incomePops, (std::vector<std::pair<int32_t, int32_t>>{{30, 322}, {12, 325}}));

    // At level 2 the object brings 70 instead of 30, so the hour pays 70 + 12 = 82. The money
    // comes in outside the map as well; just the pops are left out.
    Controller().AddObject(ids::kHourlyIncomeObject, 2);
    game.state = 3;  // no income pops outside the map
    Controller().OnGameHour();
    EXPECT_EQ(Company().cash, 10042 + 82);
    EXPECT_EQ(ui.incomePops.size(), 2u);
}

TEST_F(UpgradesTest, TheNewRouteCelebrationShowsItsCityAndChecksTheTasks) {
    // Extends the recording screen by the dialog's city, and keeps its other recordings, such as
    // the refreshes.
    struct DialogUi : RecordingUi {
        std::vector<std::string> cities;
        void ShowNewRouteDoneDialog(std::string_view city, std::string_view) override { cities.emplace_back(city); }
    } dialogs;
    // The services hold a plain pointer to this local object, so the fixture's own screen has to
    // be set again before the test ends.
    model::CompanyServices::SetUi(&dialogs);
    Company().lastNewRouteId = kRoute;
    Controller().OnNewRouteCelebrated();
    EXPECT_EQ(dialogs.cities.size(), 1u);
    EXPECT_TRUE(dialogs.Refreshed("fireworks off"));
    // An id without a route shows no dialog, so the count stays at 1.
    Company().lastNewRouteId = 1;  // no such route
    Controller().OnNewRouteCelebrated();
    EXPECT_EQ(dialogs.cities.size(), 1u);
    model::CompanyServices::SetUi(&ui);
}

}  // namespace
}  // namespace company_test
