// Food storage slots and kitchen lines: stock, production time, capacity, harvest,
// upgrades, the production step and buying lines.

#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "model/company/CompanyFixture.h"

namespace company_test {
namespace {

using model::FoodStorageSlot;
using model::KitchenLine;

// The helpers write slots and lines straight into the company, so a test can start from a state
// without playing up to it. The rules are then reached through the controller.
class KitchenTest : public CompanyTest {
protected:
    // Slots: unlocked, unlocked, unlocked, locked.
    void Slots(std::initializer_list<FoodStorageSlot> slots) { Company().foodStorage.assign(slots); }
    // Lines stay in place while a test adds more.
    KitchenLine& Line(int32_t foodId, int32_t level = 1) {
        // The returned references point into the vector, and growing it past its capacity would
        // leave them dangling. The reserve keeps them valid for up to 16 lines.
        Company().kitchenLines.reserve(16);
        // Line numbers start at 1, one above the position in the vector.
        KitchenLine line(static_cast<int32_t>(Company().kitchenLines.size()) + 1);
        line.level = level;
        line.foodId = foodId;
        Company().kitchenLines.push_back(line);
        return Company().kitchenLines.back();
    }
    // The rules object works on the line that is passed in, so the tests can call it and then read
    // the result from their own reference.
    model::KitchenLineRules Rules(KitchenLine& line) { return Controller().Line(line); }
};

TEST_F(KitchenTest, TakingTheExactStockEmptiesTheSlotForAnotherFood) {
    AddFood(kFood);
    AddFood(kFood2);
    BuildConfig();
    // A slot is written as count, food and unlocked flag.
    Slots({{20, kFood, true}, {0, 0, true}});
    // The storage object acts on the company's own slots, so its changes can be read from
    // Company().foodStorage.
    model::FoodStorage storage = Controller().Storage();
    EXPECT_EQ(storage.TakeFoodFromStorage(kFood, 21), 0);  // more than stored: nothing
    EXPECT_EQ(storage.GetFoodStock(kFood), 20);
    EXPECT_EQ(storage.TakeFoodFromStorage(kFood, 20), 20);
    // At a count of 0 the food id is cleared as well. If it stayed, the slot would remain tied to
    // the old food and the free count below would be 1.
    EXPECT_EQ(Company().foodStorage[0].foodId, 0);
    EXPECT_EQ(storage.CountFreeStorageSlots(), 2);
    EXPECT_TRUE(storage.AddFoodToStorage(kFood2, 5));
    EXPECT_EQ(Company().foodStorage[0].foodId, kFood2);
}

TEST_F(KitchenTest, TheLowStockMessageComesAtNineOrLess) {
    AddFood(kFood);
    BuildConfig();
    // Taking 5 leaves 9 of 14, which gives the message, and 10 of 15, which does not.
    const std::pair<int32_t, size_t> cases[] = {{14, 1}, {15, 0}};
    for (const auto& [stock, messages] : cases) {
        SCOPED_TRACE(stock);
        Slots({{stock, kFood, true}});
        ui.scroll.clear();
        EXPECT_EQ(Controller().Storage().TakeFoodFromStorage(kFood, 5), 5);
        EXPECT_EQ(ui.scroll.size(), messages);
    }
}

TEST_F(KitchenTest, LockedSlotsAreIgnored) {
    // The locked slot lies between two free ones and already holds the food, so code that skipped
    // the lock check would add to it or count its 30.
    Slots({{0, 0, true}, {30, kFood, false}, {0, 0, true}});
    model::FoodStorage storage = Controller().Storage();
    EXPECT_EQ(storage.GetFoodStock(kFood), 0);
    EXPECT_TRUE(storage.IsFoodStockLow(kFood2));   // held nowhere
    EXPECT_TRUE(storage.IsFoodStockLow(kFood));    // the locked slot's 30 < 60 counts
    EXPECT_EQ(storage.CountOpenStorageSlots(), 2);
    EXPECT_TRUE(storage.AddFoodToStorage(kFood, 7));
    EXPECT_EQ(Company().foodStorage[0].foodId, kFood);  // the first free unlocked slot
    EXPECT_EQ(Company().foodStorage[0].count, 7);
    EXPECT_EQ(Company().foodStorage[1].count, 30);
    // A food that already has an open slot is added to that slot: 7 and 3 make 10, and the second
    // free slot stays free.
    EXPECT_TRUE(storage.AddFoodToStorage(kFood, 3));
    EXPECT_EQ(Company().foodStorage[0].count, 10);
}

TEST_F(KitchenTest, AFullStorageRefusesANewKind) {
    // The one open slot is taken by another food, and the empty slot is locked, so a new kind has
    // nowhere to go.
    Slots({{5, kFood, true}, {0, 0, false}});
    int changes = 0;
    // The handler counts into a local variable, so it must not be called after the test body ends.
    Company().OnFoodStorageChange.Add(this, [&](int32_t) { ++changes; });
    model::FoodStorage storage = Controller().Storage();
    // Food 0 stands for no food and needs no room.
    EXPECT_TRUE(storage.CanStoreFood(0));
    EXPECT_TRUE(storage.CanStoreFood(kFood));
    EXPECT_FALSE(storage.CanStoreFood(kFood2));
    EXPECT_FALSE(storage.AddFoodToStorage(kFood2, 4));
    EXPECT_EQ(ui.toasts.size(), 2u);
    // A refused food leaves the storage as it was, so listeners hear nothing; the accepted one
    // below reports once.
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(storage.AddFoodToStorage(kFood, 4));
    EXPECT_EQ(changes, 1);
}

TEST_F(KitchenTest, TheGridLevelUnlocksItsSlots) {
    // The row for grid level 2 opens 3 slots in all. One is open already, so two more are unlocked
    // and the fourth stays locked.
    AddLevel(config::ids::kStorageGrid, 2, 3);
    BuildConfig();
    Slots({{0, 0, true}, {0, 0, false}, {0, 0, false}, {0, 0, false}});
    Company().foodStorageGridLevel = 2;
    Controller().Storage().OpenStorageSlots();
    EXPECT_EQ(Controller().Storage().CountOpenStorageSlots(), 3);
    Company().foodStorageGridLevel = 9;  // no row: nothing changes
    Controller().Storage().OpenStorageSlots();
    EXPECT_EQ(Controller().Storage().CountOpenStorageSlots(), 3);
}

TEST_F(KitchenTest, ProduceTimeLessTheLevelBonusHalvedDuringASpeedUp) {
    AddFood(kFood, 3);
    AddFood(kFood2, 1.2f);
    AddLevel(config::ids::kKitchenLine, 2, 50, 60);
    BuildConfig();
    struct Case {
        int32_t food;
        int32_t level;
        bool speedUp;
        float seconds;
    };
    // At level 2 the bonus of 50 cuts 3 s to 2.5 s, and a speed-up halves that to 1.25 s. Half of
    // 1.2 s would be 0.6 s, but the speed-up does not go below 1 s.
    const Case cases[] = {
        {kFood, 2, false, 2.5f}, {kFood, 2, true, 1.25f}, {kFood2, 1, true, 1.0f},
        {kFood2, 1, false, 1.2f}, {4242, 1, false, 10.0f},  // no food row: 10 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        KitchenLine& line = Line(c.food, c.level);
        // A start tick of -1 means that no speed-up is running.
        Company().speedUPFoodProductionStartTick = c.speedUp ? Now() : -1;
        EXPECT_FLOAT_EQ(Rules(line).GetProduceTime(), c.seconds);
    }
}

TEST_F(KitchenTest, AFullLineStaysFullAndSaysSo) {
    AddFood(kFood, 3);
    AddLevel(config::ids::kKitchenLine, 2, 0, 60);
    BuildConfig();
    KitchenLine& line = Line(kFood);  // level 1 has no row: capacity 50
    EXPECT_EQ(Rules(line).GetLineCapacity(), 50);
    line.producedCount = 48;
    Rules(line).ProduceOne();
    // One below capacity is still quiet: the unit is saved, but no message appears.
    EXPECT_EQ(line.producedCount, 49);
    EXPECT_EQ(saves.Count("user"), 1);
    EXPECT_TRUE(ui.toasts.empty());
    Rules(line).ProduceOne();
    EXPECT_EQ(line.producedCount, 50);
    // The messages come with the unit that fills the line. The next call finds it full and leaves
    // the count at 50.
    EXPECT_EQ(ui.toasts.size(), 1u);
    EXPECT_EQ(ui.sideMessages.size(), 1u);
    Rules(line).ProduceOne();
    EXPECT_EQ(line.producedCount, 50);
    EXPECT_TRUE(Rules(line).IsFull());
    EXPECT_FLOAT_EQ(Rules(line).GetFillFraction(), 1.0f);
    line.level = 2;
    EXPECT_EQ(Rules(line).GetLineCapacity(), 60);
}

TEST_F(KitchenTest, HarvestMovesTheProduceAndLosesItWhenTheStorageIsFull) {
    Slots({{3, kFood2, true}});
    KitchenLine& line = Line(kFood);
    line.producedCount = 6;
    // The result is the 6 units times the factor 2. It is returned even though nothing could be
    // stored, so it does not prove that the food arrived.
    EXPECT_EQ(Rules(line).Harvest(2), 12);  // no room for a new kind
    EXPECT_EQ(line.producedCount, 0);
    EXPECT_EQ(Company().foodStorage[0].count, 3);
    EXPECT_EQ(ui.toasts.size(), 1u);

    Company().foodStorage.push_back({0, 0, true});
    line.producedCount = 6;
    EXPECT_EQ(Rules(line).Harvest(1), 6);
    EXPECT_EQ(Controller().Storage().GetFoodStock(kFood), 6);
    // Both harvests make a sound, including the one whose food was lost.
    EXPECT_EQ(ui.sounds.size(), 2u);
}

TEST_F(KitchenTest, SwitchingTheFoodHarvestsAndRestarts) {
    Slots({{0, 0, true}, {0, 0, true}});
    KitchenLine& line = Line(kFood);
    line.producedCount = 4;
    line.progress = 2.5f;
    // The harvest has to come before the change of food. The other way round, the 4 finished units
    // would be stored as the new food.
    Rules(line).SwitchFood(kFood2);
    EXPECT_EQ(line.foodId, kFood2);
    EXPECT_EQ(line.progress, 0.0f);
    EXPECT_EQ(line.producedCount, 0);
    EXPECT_EQ(Controller().Storage().GetFoodStock(kFood), 4);
}

TEST_F(KitchenTest, TheKitchenTickNeverProducesIntoAFullLine) {
    AddFood(kFood, 1);
    BuildConfig();
    KitchenLine& cooking = Line(kFood);
    KitchenLine& full = Line(kFood);
    full.producedCount = 50;
    // A line with food 0 is idle, so its progress must not move.
    KitchenLine& idle = Line(0);
    for (int i = 0; i < 19; ++i) Controller().OnKitchenTick(0.05f);  // 0.95 s of a 1 s unit
    EXPECT_EQ(cooking.producedCount, 0);
    // Twenty steps of 0.05 may add up to slightly less than 1 in floating point, so a second tick
    // makes sure that the unit is finished. Progress then starts again near 0.
    Controller().OnKitchenTick(0.05f);
    Controller().OnKitchenTick(0.05f);
    EXPECT_EQ(cooking.producedCount, 1);
    EXPECT_LT(cooking.progress, 0.1f);
    EXPECT_EQ(full.producedCount, 50);
    EXPECT_EQ(idle.progress, 0.0f);
    EXPECT_TRUE(Controller().AnyKitchenLineReady());
}

TEST_F(KitchenTest, UpgradesNeedTheLevelAndTheCash) {
    AddLevel(config::ids::kKitchenLine, 2, 20, 60, 2000, 3);
    BuildConfig();
    KitchenLine& line = Line(kFood);
    Company().currentLevel = 2;
    Company().cash = 5000;
    // CanUpgrade looks at the company level and not at the cash: further down it says yes with
    // 1999 for a price of 2000, and only Upgrade refuses.
    EXPECT_FALSE(Rules(line).CanUpgrade());
    EXPECT_FALSE(Rules(line).Upgrade());
    EXPECT_EQ(ui.toasts.size(), 1u);

    Company().currentLevel = 3;
    Company().cash = 1999;
    EXPECT_TRUE(Rules(line).CanUpgrade());
    EXPECT_FALSE(Rules(line).Upgrade());
    // Missing cash opens an offer of coins, while a missing level only gives a toast.
    EXPECT_EQ(ui.coinOffers.size(), 1u);
    EXPECT_EQ(line.level, 1);

    Company().cash = 2500;
    EXPECT_TRUE(Rules(line).Upgrade());
    EXPECT_EQ(line.level, 2);
    EXPECT_EQ(Company().cash, 500);
    EXPECT_EQ(Today().buildCost, 2000);

    EXPECT_FALSE(Rules(line).Upgrade());  // no level 3 row: the maximum
    EXPECT_EQ(ui.toasts.size(), 2u);
}

TEST_F(KitchenTest, BuyingALineChecksLevelAndCash) {
    // In the purchase table the level is the number of the line to buy: the first costs nothing,
    // and the second costs 5000 and needs company level 4.
    AddLevel(config::ids::kKitchenLinePurchase, 1, 0, 0, 0, 1);
    AddLevel(config::ids::kKitchenLinePurchase, 2, 0, 0, 5000, 4);
    BuildConfig();
    EXPECT_TRUE(Controller().BuyKitchenLine(0, false));  // the first line is free
    ASSERT_EQ(Company().kitchenLines.size(), 1u);
    EXPECT_EQ(Company().kitchenLines[0].lineIdx, 1);
    EXPECT_EQ(Company().kitchenLines[0].level, 1);

    Company().currentLevel = 3;
    Company().cash = 9000;
    // 9000 would cover the price, so level 3 is the only obstacle. The next attempt has the level
    // but is 1000 short, which brings the coin offer.
    EXPECT_FALSE(Controller().BuyKitchenLine(kFood, true));
    EXPECT_EQ(ui.toasts.size(), 1u);
    Company().currentLevel = 4;
    Company().cash = 4000;
    EXPECT_FALSE(Controller().BuyKitchenLine(kFood, true));
    EXPECT_EQ(ui.coinOffers.size(), 1u);
    Company().cash = 6000;
    EXPECT_TRUE(Controller().BuyKitchenLine(kFood, true));
    EXPECT_EQ(Company().kitchenLines[1].lineIdx, 2);
    EXPECT_EQ(Company().kitchenLines[1].foodId, kFood);
    // 6000 less 5000; the two refused attempts took nothing.
    EXPECT_EQ(Company().cash, 1000);
    EXPECT_FALSE(Controller().BuyKitchenLine(kFood, true));  // no third row
}

}  // namespace
}  // namespace company_test
