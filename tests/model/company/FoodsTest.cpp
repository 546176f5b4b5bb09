// Food research order, clearing and arranging the storage, and its upgrade.

#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "model/company/CompanyFixture.h"

namespace company_test {
namespace {

using model::FoodStorageSlot;

// A slot written as U(food)/L(food); food 0 is an empty slot.
FoodStorageSlot U(int food = 0, int count = 0) { return {food ? count ? count : 10 : 0, food, true}; }
// A food given without a count gets 10 units, and food 0 forces the count to 0. So L(5) is a
// locked slot with 10 of food 5, U(2, 7) is an open one with 7 of food 2, and L() is locked and
// empty.
FoodStorageSlot L(int food = 0, int count = 0) { return {food ? count ? count : 10 : 0, food, false}; }

// Turns the slots into one text such as "U(1x10) L(0x0) ", so that a failed comparison prints the
// whole storage and not just the first slot that differs.
std::string Describe(const std::vector<FoodStorageSlot>& slots) {
    std::string text;
    for (const FoodStorageSlot& s : slots)
        text += std::string(s.unlocked ? "U" : "L") + "(" + std::to_string(s.foodId) + "x" + std::to_string(s.count) + ") ";
    return text;
}

class FoodsTest : public CompanyTest {};

// The expected order is open slots with food, open empty slots, then locked slots, with foods
// keeping their order among themselves. The call returns true and saves only if something changed
// place.
TEST_F(FoodsTest, ArrangingGathersTheOpenSlotsWithTheirFoodAndClosesTheGaps) {
    BuildConfig();
    struct Case {
        const char* name;
        std::vector<FoodStorageSlot> before;
        std::vector<FoodStorageSlot> after;
        bool moved;
    };
    // In the case "both", the open slots hold nothing, 3 and 4. They come out as 3, 4 and an empty
    // one, and the two locked slots follow.
    const Case cases[] = {
        {"gap", {U(1), U(), U(2), L(), L()}, {U(1), U(2), U(), L(), L()}, true},
        {"flags", {U(), U(), L(), U(), L()}, {U(), U(), U(), L(), L()}, true},
        {"food moves with its flag", {U(1), L(), U(2, 7), L()}, {U(1), U(2, 7), L(), L()}, true},
        {"both", {L(), U(), U(3), L(), U(4)}, {U(3), U(4), U(), L(), L()}, true},
        {"a locked slot keeps its food", {U(1), L(5), U(2)}, {U(1), U(2), L(5)}, true},
        {"all open and tidy", {U(1), U(2), U()}, {U(1), U(2), U()}, false},
        {"all open", {U(1), U(), U(2)}, {U(1), U(2), U()}, true},
        {"nothing open", {L(), L()}, {L(), L()}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Company().foodStorage = c.before;
        // The recorded saves are shared by all cases, so they are cleared to count only this one.
        saves.writes.clear();
        EXPECT_EQ(Controller().ArrangeStorage(), c.moved);
        EXPECT_EQ(Describe(Company().foodStorage), Describe(c.after));
        EXPECT_EQ(saves.Count("user"), c.moved ? 1 : 0);
    }
}

TEST_F(FoodsTest, FoodsAreResearchedInTheOrderOfTheirCategory) {
    // The levels come out as 1, 2, 3 and 5. The missing level 4 is what keeps 3005 closed below.
    for (int id : {3001, 3002, 3003, 3005}) {
        config::FoodConfig& food = AddFood(id);
        food.category = 1;
        food.level = id - 3000;
    }
    AddFood(4001).category = 2;
    config::FoodConfig& second = AddFood(4002);
    second.category = 2;
    second.level = 2;
    config::FoodConfig& speciality = AddFood(5001);
    speciality.category = 1;
    // The speciality shares category 1 with the ordinary foods, and it is already researched. It
    // must not disturb the order of 3001, 3002 and 3003.
    speciality.effectCity = kCity;
    AddRouteConfig(kRoute);
    BuildConfig();
    AddRoute(kRoute);  // a route to the speciality's city
    Company().foodsResearched = {3001, 5001, 3002};

    // 3002 at level 2 is researched, so level 3 is next. 3005 would need a level 4, 3001 is
    // already done, 4002 waits for 4001, and 9999 has no config row.
    EXPECT_TRUE(Controller().CanResearchFood(3003));
    EXPECT_FALSE(Controller().CanResearchFood(3005));
    EXPECT_FALSE(Controller().CanResearchFood(3001));
    EXPECT_TRUE(Controller().CanResearchFood(4001));  // the first of its category has level 1
    EXPECT_FALSE(Controller().CanResearchFood(4002));
    EXPECT_FALSE(Controller().CanResearchFood(5001));  // no exploration bonus yet
    EXPECT_FALSE(Controller().CanResearchFood(9999));
    EXPECT_TRUE(Controller().IsFoodResearched(5001));

    Company().newFoodId = 4001;  // a research runs
    // The same food was allowed a moment ago; a running research blocks the others, whatever their
    // category.
    EXPECT_FALSE(Controller().CanResearchFood(3003));
}

TEST_F(FoodsTest, ClearingASlotTakesTheFoodOffEveryRoute) {
    AddRouteConfig(kRoute);
    AddRouteConfig(kRoute2);
    BuildConfig();
    model::PBRoute& first = AddRoute(kRoute);
    model::PBRoute& second = AddRoute(kRoute2);
    first.foodIds = {kFood, kFood2, kFood};
    second.foodIds = {0, kFood, 0};
    // The locked slot with the same food comes first on purpose: clearing must pass over it and
    // empty the open slot.
    Company().foodStorage = {L(kFood), U(kFood2), U(kFood, 40)};
    // A route is listed once for each of its places that serves the food, so the first route
    // appears twice.
    EXPECT_EQ(Controller().RoutesUsingFood(kFood), (std::vector<model::PBRoute*>{&first, &first, &second}));

    EXPECT_TRUE(Controller().ClearStorageSlot(kFood));
    EXPECT_EQ(Describe(Company().foodStorage), Describe({L(kFood), U(kFood2), U()}));
    // Cleared places become 0 and the others stay where they are, so the second food keeps its
    // index.
    EXPECT_EQ(first.foodIds, (std::array<int32_t, 3>{0, kFood2, 0}));
    EXPECT_EQ(second.foodIds, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(saves.Count("user"), 1);
    // Only the locked slot still holds the food, and that does not count as something to clear.
    EXPECT_FALSE(Controller().ClearStorageSlot(kFood));
}

TEST_F(FoodsTest, TheStorageIsUpgradedOneLevelAtATime) {
    // The last two arguments are the price of 800 and the company level of 3 that the upgrade
    // needs.
    AddLevel(config::ids::kFoodStorage, 2, 0, 0, 800, 3);
    BuildConfig();
    Company().cash = 1000;
    Company().currentLevel = 2;
    // The cash would do, but level 2 is below the required 3. This refusal gives the first of the
    // two toasts, and the one at the highest level gives the second.
    EXPECT_FALSE(Controller().UpgradeStorage());
    Company().currentLevel = 3;
    EXPECT_TRUE(Controller().UpgradeStorage());
    EXPECT_EQ(Company().foodStorageLevel, 2);
    // 1000 less the price of 800, which is also booked as the day's building cost.
    EXPECT_EQ(Company().cash, 200);
    EXPECT_EQ(Today().buildCost, 800);
    EXPECT_FALSE(Controller().UpgradeStorage());  // the highest level
    EXPECT_EQ(ui.toasts.size(), 2u);
    Controller().SetFoodLowStorage(5);
    EXPECT_EQ(Controller().GetFoodLowStorage(), 5);
}

}  // namespace
}  // namespace company_test
