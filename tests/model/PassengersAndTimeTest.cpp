/*
 * Checks how game minutes become a calendar date and how the passenger list keeps its ids, entries
 * and saves in order. The calendar cases need no fixture. The passenger cases run on ModelTest,
 * whose counting saves, recording scene and recording screens show what the list did to the
 * outside.
 */
#include <gtest/gtest.h>

#include "model/ModelFixture.h"
#include "model/records/SavedRecords.h"

namespace model_test {
namespace {

using model::CharacterNeed;
using model::GameTime;
using model::PBPassengerInfo;
using model::PBPassengers;

TEST(GameTimeCalendar, MinutesTurnIntoThirtyDayMonthsFromThreeOClock) {
    struct Case {
        int32_t minutes;
        int year, month, day, hour, minute, dayCount;
    };
    // Minute 0 is 03:00 on day 1, so the first midnight comes after 21 x 60 = 1260 minutes. Adding
    // 359 x 1440 gives 518220, day count 360, which is twelve months of thirty days. In the last
    // row 29 more days reach count 30, the first of month 2, and 61 minutes make it 01:01.
    const Case cases[] = {
        {0, 1, 1, 1, 3, 0, 0},
        {1260, 1, 1, 2, 0, 0, 1},
        {518220, 2, 1, 1, 0, 0, 360},
        {1260 + 29 * 1440 + 61, 1, 2, 1, 1, 1, 30},
    };
    for (const Case& c : cases) {
        const model::GameCalendar cal = GameTime::CalendarOf(c.minutes);
        EXPECT_EQ(cal.year, c.year) << c.minutes;
        EXPECT_EQ(cal.month, c.month) << c.minutes;
        EXPECT_EQ(cal.day, c.day) << c.minutes;
        EXPECT_EQ(cal.hour, c.hour) << c.minutes;
        EXPECT_EQ(cal.minute, c.minute) << c.minutes;
        EXPECT_EQ(cal.dayCount, c.dayCount) << c.minutes;
    }
}

class PassengersTest : public ModelTest {};

PBPassengerInfo Passenger(uint32_t id, uint16_t need = CharacterNeed::cn_none) {
    PBPassengerInfo info;
    info.id = id;
    info.currentNeed = need;
    return info;
}

TEST_F(PassengersTest, IdsStartAtOneAndADuplicateKeepsTheFirstEntryButStillSaves) {
    PBPassengers list;
    EXPECT_EQ(list.NextId(), 1u);
    EXPECT_EQ(list.NextId(), 2u);

    PBPassengerInfo first = Passenger(2);
    first.age = 30;
    list.AddPassenger(first);
    PBPassengerInfo second = Passenger(2);
    second.age = 70;
    list.AddPassenger(second);
    ASSERT_EQ(list.allInfo.size(), 1u);
    EXPECT_EQ(list.allInfo.at(2).age, 30);
    // Two adds, two saves: drawing ids with NextId saved nothing.
    EXPECT_EQ(saves.passengers, 2);

    list.RemovePassenger(first);
    list.RemovePassenger(first);  // absent: nothing removed, still saved
    EXPECT_TRUE(list.allInfo.empty());
    EXPECT_EQ(saves.passengers, 4);
}

TEST_F(PassengersTest, NextIdContinuesAfterARestoreAndCountSkipsLeavers) {
    PBPassengers list;
    for (int i = 0; i < 3; ++i) list.AddPassenger(Passenger(list.NextId()));
    // A leaver stays in allInfo but is not counted, hence 2 in the airport and 3 entries after the
    // round trip.
    list.allInfo.at(2).currentNeed = CharacterNeed::cn_leaveAirport;
    EXPECT_EQ(list.CountInAirport(), 2);

    auto restored = model::ReadPassengersRecord(model::WritePassengersRecord(list));
    EXPECT_EQ(restored->allInfo.size(), 3u);
    EXPECT_EQ(restored->CountInAirport(), 2);
    EXPECT_EQ(restored->NextId(), 4u);
}

TEST_F(PassengersTest, RepairMovesTheCounterPastSavedIdsAndChecksIndices) {
    // Two name rows make 0 and 1 the valid name indices, so both 5 and -1 below fall back to 0.
    Conf().names.push_back({1, "surname.a", "female.a", "male.a"});
    Conf().names.push_back({2, "surname.b", "female.b", "male.b"});
    BuildConfig();
    PBPassengers list;
    PBPassengerInfo bad = Passenger(9, 77);
    bad.surNameIdx = 5;
    bad.preNameIdx = -1;
    bad.hat = 3;
    bad.needsDone = {CharacterNeed::cn_CheckIn, 99};
    // Placed in the map directly, as loaded data would be, because AddPassenger would also save.
    // The counter of 4 lies behind the entry's id 9; left there, later ids would run into 9 again.
    list.allInfo.emplace(9, bad);
    list.lastId = 4;

    list.RepairAfterLoad(&config::ConfigDatabase::Shared());
    const PBPassengerInfo& fixed = list.allInfo.at(9);
    EXPECT_EQ(list.lastId, 9u);
    EXPECT_EQ(fixed.currentNeed, CharacterNeed::cn_none);
    EXPECT_EQ(fixed.needsDone, std::vector<uint16_t>{CharacterNeed::cn_CheckIn});
    EXPECT_EQ(fixed.surNameIdx, 0);
    EXPECT_EQ(fixed.preNameIdx, 0);
    EXPECT_EQ(fixed.hat, 1);
    EXPECT_EQ(list.NextId(), 10u);
}

TEST_F(PassengersTest, RestoreAllStopsAtTheFirstFailureWithTheCommonDialog) {
    PBPassengers list;
    for (uint32_t id : {1u, 2u, 3u}) list.allInfo.emplace(id, Passenger(id));
    // The recording scene throws at id 2. Passenger 1 stays restored, 3 is not tried, and the
    // exception's text reaches the player in one dialog.
    scene.failOnId = 2;
    list.RestoreAll();
    EXPECT_EQ(scene.calls, std::vector<std::string>{"restore 1"});
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_NE(ui.dialogs[0].find("no spawner"), std::string::npos);
}

}  // namespace
}  // namespace model_test
