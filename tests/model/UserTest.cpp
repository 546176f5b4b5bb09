/*
 * Checks how the player record upgrades old saves, mends gaps after loading and limits its daily
 * reports. The migration tests change a route in place, pass a save version to MigrateCityItems
 * and read the same arrays back. The report test sets the clock forward one day per push. The
 * repair test adds its configuration rows before BuildConfig, then gives the company incomplete
 * data and calls RepairAfterLoad.
 */
#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "model/ModelFixture.h"
#include "model/records/PBViewUser.h"

namespace model_test {
namespace {

using model::PBRoute;
using model::PBViewUser;
namespace ids = config::ids;

class UserTest : public ModelTest {
protected:
    // Overwrites entries 0 to 4 of the new route's three item arrays and leaves the later entries
    // as AddRoute made them. Each argument must hold at least five values, since they are indexed
    // without a check.
    PBRoute& RouteWithBlock(std::vector<int32_t> levels, std::vector<int32_t> subLevels, std::vector<int32_t> positions) {
        PBRoute& route = AddRoute(kRoute);
        for (size_t i = 0; i < 5; ++i) {
            route.cityUpgradeableItemLevels[i] = levels[i];
            route.cityUpgradeableItemSubLevels[i] = subLevels[i];
            route.cityUpgradeableItemPos[i] = positions[i];
        }
        return route;
    }
};

TEST(UserMigration, OnlySavesBeforeOnePointZeroPointTwentyEight) {
    struct Case {
        int main, sub, minor;
        bool migrate;
    };
    // The parts are compared in order of weight, not one by one: 0.9.50 migrates although 50 is
    // above 28, and 1.1.0 does not although 0 is below 28.
    const Case cases[] = {{1, 0, 27, true}, {1, 0, 28, false}, {1, 1, 0, false}, {0, 9, 50, true},
                          {2, 0, 0, false}, {1, 0, 0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(PBViewUser::NeedsCityItemsMigration(c.main, c.sub, c.minor), c.migrate)
            << c.main << "." << c.sub << "." << c.minor;
}

TEST_F(UserTest, MigrationRenumbersTheLevelsOfABlock) {
    // Slots 1, 3 and 4 are occupied, with levels 3, 1 and 2. They come out as 3, 2, 1 in slot
    // order, and the first item count becomes 3.
    PBRoute& route = RouteWithBlock({0, 3, 0, 1, 2}, {0, 1, 0, 1, 1}, {0, 14, 0, 16, 17});
    User().MigrateCityItems(1, 0, 27);
    EXPECT_EQ(std::vector<int32_t>(route.cityUpgradeableItemLevels.begin(), route.cityUpgradeableItemLevels.begin() + 5),
              (std::vector<int32_t>{0, 3, 0, 2, 1}));
    EXPECT_EQ(route.cityUpgradableItems[0], 3);

    // The first route is already renumbered, so the version limit needs a fresh block. Its slot 3
    // must stay at 1, where the first half turned it into 2.
    RouteWithBlock({0, 3, 0, 1, 2}, {0, 1, 0, 1, 1}, {0, 14, 0, 16, 17});
    User().MigrateCityItems(1, 0, 28);  // a newer save is left alone
    EXPECT_EQ(Company().allRoutes.back()->cityUpgradeableItemLevels[3], 1);
}

TEST_F(UserTest, MigrationSpreadsRepeatedPositions) {
    // Two items share position 14, and the whole block is laid out again as 13 to 17, empty slots
    // included.
    PBRoute& route = RouteWithBlock({1, 2, 0, 0, 0}, {1, 1, 0, 0, 0}, {14, 14, 0, 0, 0});
    User().MigrateCityItems(0, 9, 50);
    EXPECT_EQ(std::vector<int32_t>(route.cityUpgradeableItemPos.begin(), route.cityUpgradeableItemPos.begin() + 5),
              (std::vector<int32_t>{13, 14, 15, 16, 17}));
}

TEST_F(UserTest, MigrationRebuildsMissingArraysFromTheCounts) {
    PBRoute& route = AddRoute(kRoute);
    route.cityUpgradableItems = {2, 1, 4, 0};
    route.cityUpgradeableItemLevels.clear();
    User().MigrateCityItems(1, 0, 1);
    // Stops the test on a wrong size, because the lines below index up to 14. The arrays hold
    // three blocks of five, starting at 0, 5 and 10.
    ASSERT_EQ(route.cityUpgradeableItemLevels.size(), 15u);
    EXPECT_EQ(route.cityUpgradeableItemLevels[0], 1);
    EXPECT_EQ(route.cityUpgradeableItemLevels[1], 2);
    EXPECT_EQ(route.cityUpgradeableItemLevels[2], 0);
    EXPECT_EQ(route.cityUpgradeableItemSubLevels[1], 3);
    EXPECT_EQ(route.cityUpgradeableItemLevels[5], 1);
    EXPECT_EQ(route.cityUpgradeableItemPos[5], 19);
    EXPECT_EQ(route.cityUpgradeableItemPos[14], 11);
    EXPECT_EQ(route.cityUpgradeableItemLevels[10], 0);  // the attractions count is 0
}

TEST_F(UserTest, DailyReportsKeepTheNewestThirty) {
    for (int day = 1; day <= 31; ++day) {
        SetTime(1, 0, day);
        // Months have 30 days here: day 30 gives month 1, day 30, and day 31 gives month 2, day 1.
        clock.SetCalendar(1, 1 + (day - 1) / 30, (day - 1) % 30 + 1, day, 1, 0);
        User().PushDailyInfo();
        ASSERT_LE(User().dailyInfos.size(), 30u);
    }
    // New entries go in at the front, so the back holds the oldest one kept.
    EXPECT_EQ(User().dailyInfos.front().month, 2);
    EXPECT_EQ(User().dailyInfos.front().day, 1);
    EXPECT_EQ(User().dailyInfos.back().day, 2);  // day 1 was pushed out
    for (const auto& entry : User().dailyInfos) {
        EXPECT_GE(entry.fuelPrice, 8);
        EXPECT_LE(entry.fuelPrice, 11);
    }
}

TEST_F(UserTest, RepairResetsDailyTasksNamingARemovedTaskAndFillsGaps) {
    config::DailyTaskConfig task;
    task.id = 1;
    task.open = true;
    Conf().dailyTasks.push_back(task);
    AddPerson(kPilotId, 0).name = "pilot.name";
    config::ObjectConfig gate;
    gate.id = ids::kBoardingGate;
    gate.childIds = {ids::kBoardingPoint, ids::kGateStand};
    Conf().allObjects.push_back(gate);
    BuildConfig();

    // One unknown id is enough to drop the whole list: the valid task 1 and its done mark go too.
    User().curDailyTasks = {1, 2};  // task 2 was removed
    User().dailyTaskDone = {1};
    model::PBViewEmployee& pilot = Hire(kPilotId, 0);
    auto gateObject = std::make_unique<model::PBContainerObject>();
    gateObject->type = ids::kBoardingGate;
    gateObject->level = 2;
    Company().allObjects[ids::kBoardingGate].push_back(std::move(gateObject));
    auto point = std::make_unique<model::PBContainerObject>();
    point->type = ids::kBoardingPoint;
    point->level = 2;
    Company().allObjects[ids::kBoardingPoint].push_back(std::move(point));

    User().RepairAfterLoad();
    EXPECT_TRUE(User().curDailyTasks.empty());
    EXPECT_TRUE(User().dailyTaskDone.empty());
    EXPECT_FALSE(pilot.eName.empty());
    // The gate lists two children and only the gate stand is absent. It is requested once, at the
    // gate's own level 2, and the exact match also shows that the existing boarding point is not
    // added again.
    EXPECT_EQ(hooks.addedObjects, (std::vector<std::pair<int, int>>{{ids::kGateStand, 2}}));
    EXPECT_EQ(User().newGameYear, 2026);

    // With known tasks only, a second repair must leave the list as it is.
    User().curDailyTasks = {1};
    User().RepairAfterLoad();
    EXPECT_EQ(User().curDailyTasks, std::vector<int32_t>{1});
}

}  // namespace
}  // namespace model_test
