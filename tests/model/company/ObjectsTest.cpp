// Routes and placed airport objects: placing objects with their children, companions
// and route links, route lookups and flights, which route items can be upgraded, the
// promotion of all routes and the storage grid.

#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "model/company/CompanyFixture.h"

namespace company_test {
namespace {

using model::PBRoute;

// Adds no setup of its own: each test enters the configuration it needs and calls BuildConfig
// before it uses the controller.
class ObjectsTest : public CompanyTest {};

TEST_F(ObjectsTest, AnObjectIsPlacedOnceWithItsChildrenCompanionsAndRoutes) {
    config::ObjectConfig& desk = AddObjectConfig(config::ids::kCheckInDesk);
    desk.placedAtStart = true;
    desk.upgradeable = true;
    // Two parallel lists: queue places at level 2 and counters at level 1. They become entries in
    // the desk's children map, while childIds below names a separate object that is placed
    // alongside the desk.
    desk.childItemIds = {config::ids::kQueuePlaces, config::ids::kCheckInCounters};
    desk.childItemLevels = {2, 1};
    desk.childIds = {config::ids::kSecurityCheck};
    AddObjectConfig(config::ids::kSecurityCheck);
    AddRouteConfig(kRoute);           // gate 1
    // Its gate is number 2, so the desk placed at level 1 takes only kRoute, whose gate is number
    // 1.
    AddRouteConfig(kRoute2).gateNumber = 2;
    BuildConfig();
    AddRoute(kRoute);
    AddRoute(kRoute2);
    ui.hudOpen = true;

    Controller().AddObject(config::ids::kCheckInDesk, 1);
    model::PBContainerObject* placed = Controller().FindObject(config::ids::kCheckInDesk, 1);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->children.at(config::ids::kQueuePlaces), 2);
    EXPECT_EQ(placed->children.at(config::ids::kCheckInCounters), 1);
    EXPECT_EQ(placed->paramList, (std::vector<int32_t>{kRoute}));
    EXPECT_NE(Controller().FindObject(config::ids::kSecurityCheck, 1), nullptr);
    // The lookup goes by the linked routes, so the same desk is found for kRoute and not for
    // kRoute2.
    EXPECT_EQ(Controller().FindGateObject(config::ids::kCheckInDesk, kRoute), placed);
    EXPECT_EQ(Controller().FindGateObject(config::ids::kCheckInDesk, kRoute2), nullptr);

    // The second time changes nothing at all.
    ui.refreshes.clear();
    Controller().AddObject(config::ids::kCheckInDesk, 1);
    EXPECT_EQ(Company().allObjects.at(config::ids::kCheckInDesk).size(), 1u);
    // The companion must not be doubled either, so the repeat has to stop before it reaches the
    // children.
    EXPECT_EQ(Company().allObjects.at(config::ids::kSecurityCheck).size(), 1u);
    EXPECT_TRUE(ui.refreshes.empty());

    // A route is linked once and the scene hears of it.
    Controller().AddRouteToObject(*placed, kRoute2);
    // The list stays free of duplicates, yet the scene is told on both calls, which is why
    // linkedRoutes holds kRoute2 twice.
    Controller().AddRouteToObject(*placed, kRoute2);
    EXPECT_EQ(placed->paramList, (std::vector<int32_t>{kRoute, kRoute2}));
    EXPECT_EQ(scene.linkedRoutes, (std::vector<int32_t>{kRoute2, kRoute2}));
    EXPECT_EQ(Controller().GetHighestObjectLevel(config::ids::kCheckInDesk), 1);
}

TEST_F(ObjectsTest, RoutesAreFoundByCityAndFlightsById) {
    AddRouteConfig(kRoute);
    AddRouteConfig(kRoute2).cityId = 7;
    BuildConfig();
    // Added first, so each search by city has to pass over it before it reaches a match.
    AddRoute(99999);  // no configuration: skipped
    PBRoute& first = AddRoute(kRoute);
    PBRoute& second = AddRoute(kRoute2);
    EXPECT_EQ(Controller().FindRouteByCity(kCity), &first);
    EXPECT_EQ(Controller().FindRouteByCity(7), &second);
    EXPECT_EQ(Controller().FindRouteByCity(8), nullptr);

    std::unique_ptr<model::PBFlight> flight = Controller().CreateFlight(second);
    ASSERT_TRUE(flight);
    // Read before the move below, which leaves the pointer empty and hands the flight to the
    // route.
    const int32_t id = flight->id;
    Controller().AddFlight(second, std::move(flight));
    EXPECT_EQ(Controller().FindFlight(id), second.flights.back().get());
    EXPECT_EQ(Controller().FindFlight(id + 100), nullptr);
    EXPECT_EQ(saves.Count("user"), 1);
    EXPECT_EQ(ui.sounds.size(), 1u);
    // Maps airplane level to number of routes. All three are at level 1, and the one without
    // configuration is counted too.
    EXPECT_EQ(Controller().CountRoutesByAirplaneLevel(), (std::map<int32_t, int32_t>{{1, 3}}));
}

TEST_F(ObjectsTest, ARouteItemCanBeUpgradedWhileALevelIsLeftAndAllowed) {
    // The last argument is the company level required. At company level 3 the airplane's 4 blocks
    // the upgrade and the seats' 1 allows it.
    AddLevel(config::ids::kAirplane, 2, 0, 0, 100, 4);
    AddLevel(config::ids::kSeats, 2, 0, 0, 100, 1);
    AddLevel(config::ids::kCityHotels, 1);
    AddLevel(config::ids::kCityHotels, 2);
    config::RouteConfig& routeConfig = AddRouteConfig(kRoute);
    // Exploration points needed for each exploration level: 5 reaches level 1 and 10 level 2.
    routeConfig.explorationSteps = {5, 10};
    BuildConfig();
    PBRoute& route = AddRoute(kRoute);
    Company().currentLevel = 3;

    EXPECT_FALSE(Controller().CanUpgradeRouteItem(route, config::ids::kAirplane));  // needs level 4
    EXPECT_TRUE(Controller().CanUpgradeRouteItem(route, config::ids::kSeats));
    route.seatLeve = 2;
    EXPECT_FALSE(Controller().CanUpgradeRouteItem(route, config::ids::kSeats));  // the highest level
    // No levels are configured for this item, so there is nothing to upgrade to.
    EXPECT_FALSE(Controller().CanUpgradeRouteItem(route, config::ids::kEntertainment));
    // The refusals so far are silent; only a lack of exploration, below, tells the player why.
    EXPECT_TRUE(ui.toasts.empty());

    EXPECT_TRUE(Controller().CanUpgradeRouteItem(route, config::ids::kCityHotels));
    route.cityUpgradableItems[0] = 1;  // the second needs exploration level 1
    EXPECT_FALSE(Controller().CanUpgradeRouteItem(route, config::ids::kCityHotels));
    EXPECT_EQ(ui.toasts.size(), 1u);
    // Exactly the first step, so the limit is inclusive.
    route.exploration = 5;
    EXPECT_TRUE(Controller().CanUpgradeRouteItem(route, config::ids::kCityHotels));
}

// Three starting states: a route without hotness becomes hot, a cold one is left alone and a hot
// one starts its count afresh.
TEST_F(ObjectsTest, ThePromotionWarmsEveryRouteButTheColdOnes) {
    AddRouteConfig(kRoute);
    AddRouteConfig(kRoute2);
    AddRouteConfig(kRoute + 2);
    BuildConfig();
    PBRoute& plain = AddRoute(kRoute);
    PBRoute& cold = AddRoute(kRoute2);
    PBRoute& hot = AddRoute(kRoute + 2);
    cold.StartHotness(PBRoute::kCold);
    hot.StartHotness(PBRoute::kHot);
    // Lowered by hand, so that a restart, which brings it back to 3, can be told from a route left
    // as it was.
    hot.hotnessCount = 1;
    ui.hudOpen = true;

    Controller().PromoteAllRoutes();
    EXPECT_EQ(plain.hotnessStatus, PBRoute::kHot);
    EXPECT_EQ(cold.hotnessStatus, PBRoute::kCold);
    EXPECT_EQ(hot.hotnessCount, 3);  // started again
    // One message and one save for the whole promotion, not one for each route.
    EXPECT_EQ(ui.npcLines.size(), 1u);
    EXPECT_EQ(saves.Count("user"), 1);
}

TEST_F(ObjectsTest, TheStorageGridOpensTheSlotsOfItsNextLevel) {
    // The third argument is the number of open slots at that level.
    AddLevel(config::ids::kStorageGrid, 2, 6);
    BuildConfig();
    // Eight closed slots, more than the level opens, so the count of 6 also shows that the last
    // two stay closed.
    Company().foodStorage.assign(8, model::FoodStorageSlot{});
    Controller().UpgradeStorageGrid();
    EXPECT_EQ(Company().foodStorageGridLevel, 2);
    EXPECT_EQ(Controller().Storage().CountOpenStorageSlots(), 6);
    EXPECT_EQ(saves.Count("user"), 1);

    model::KitchenLine line(3);
    Company().kitchenLines.push_back(line);
    // Compares addresses: the result points into the company's own list, so changes made through
    // it reach the company. Adding another line may move the list and leave such a pointer
    // dangling.
    EXPECT_EQ(Controller().FindKitchenLine(3), &Company().kitchenLines.back());
    EXPECT_EQ(Controller().FindKitchenLine(4), nullptr);
    EXPECT_FALSE(Controller().HasFoodResearch());
    // The food id alone marks a research project as running; no start time or length is set here.
    Company().newFoodId = kFood;
    EXPECT_TRUE(Controller().IsResearchingFood(kFood));
}

}  // namespace
}  // namespace company_test
