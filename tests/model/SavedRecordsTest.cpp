/*
 * Checks that the player and clock records survive writing and reading, and how the reader treats
 * damaged input. FillGame builds a player with values in many fields; the tests write it to JSON,
 * sometimes alter that JSON, and read it back. A wrong type or shape raises RecordError with the
 * path of the field. Absent fields take defaults, while out-of-range levels, unknown crew ids and
 * a negative clock are repaired without failing the load.
 */
#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "engine/base/Log.h"
#include "model/ModelFixture.h"
#include "model/records/SavedRecords.h"

namespace model_test {
namespace {

using model::RecordError;
using model::RecordJson;
namespace ids = config::ids;

class SavedRecordsTest : public ModelTest {
protected:
    // A player with two routes, shared crew, flights, objects, kitchen and reports.
    void FillGame() {
        PBRouteSetup();
        model::PBViewUser& user = User();
        user.name = "Player";
        user.mana = 55;
        user.accelerationPowerLeft = 12.5f;
        // One true and one false entry, so a reader that kept just the keys would be noticed.
        user.NBGStatusDic = {{51001, true}, {51002, false}};
        user.signinRewardGotStatus = {{1, true}};
        user.curDailyTasks = {3, 4};
        user.commersialType2CardBoard[35] = 9;
        user.tickNotGetOfflineBenifit = 63'900'000'000'000;
        config::DailyFinanceEntry entry;
        entry.year = 1;
        entry.month = 3;
        entry.ticketIncome = 1200;
        entry.fuelPrice = 9;
        user.dailyInfos = {entry, entry};
        model::PBViewCompany& company = Company();
        // Five billion does not fit in 32 bits, so a narrowed field would come back as a different
        // number.
        company.cash = 5'000'000'000;
        company.energyRecoveryPerHour = 22.5f;
        company.foodsResearched = {1, 2};
        company.kitchenLines.emplace_back(1);
        company.kitchenLines.back().progress = 0.75f;
        company.foodStorage = {{10, 1, true}, {0, 0, false}};
        company.crewChangeInfo.push_back({kAttendantId, kRoute2, 1});
        auto desk = std::make_unique<model::PBContainerObject>();
        desk->type = ids::kCheckInDesk;
        desk->level = 2;
        desk->children = {{ids::kQueuePlaces, 3}};
        desk->paramList = {kRoute};
        company.allObjects[ids::kCheckInDesk].push_back(std::move(desk));
        company.allAirPlanes[7].push_back({1, 7, 0, 0, 2, 0});
    }
    void PBRouteSetup() {
        model::PBRoute& first = AddRoute(kRoute);
        model::PBRoute& second = AddRoute(kRoute2);
        // The hiring order matters: the tests expect the pilot at position 0 of allEmployees and
        // the attendant at position 1.
        model::PBViewEmployee& pilot = Hire(kPilotId, 0, 12);
        model::PBViewEmployee& attendant = Hire(kAttendantId, 1, 6);
        Crew(first, pilot, attendant);
        second.SetAttendant(attendant, 1);  // the same attendant in a second crew
        model::PBFlight& flight = AddFlight(first, 8);
        flight.status = model::FlightStatus::Returning;
        flight.name = "AP 001";
        first.reviews = {5, 6};
        first.reviewPassenger = {11, 120};
        first.hotnessStatus = 2;
        first.foodIds = {1, 0, 2};
    }
};

TEST_F(SavedRecordsTest, AFullGameReadsBackFieldByFieldWithSharedCrew) {
    FillGame();
    const RecordJson written = model::WriteUserRecord(User());
    // Passing through CBOR bytes checks that the binary form keeps numbers and nesting, not just
    // that the JSON object can be read again.
    const std::vector<uint8_t> bytes = RecordJson::to_cbor(written);
    auto restored = model::ReadUserRecord(RecordJson::from_cbor(bytes));

    // Writing the restored player again compares the written fields in one step. A field the
    // writer left out would be absent on both sides, so some values are also checked directly
    // below.
    EXPECT_EQ(model::WriteUserRecord(*restored), written);
    const model::PBViewCompany& company = *restored->myCompany;
    ASSERT_EQ(company.allRoutes.size(), 2u);
    ASSERT_EQ(company.allEmployees.size(), 2u);
    // The record holds crew as character ids, and reading links them back to the employees.
    // Comparing addresses shows that routes point at the company's own objects; with copies, a
    // mood change on one route would not reach the other.
    EXPECT_EQ(company.allRoutes[0]->pilot, company.allEmployees[0].get());
    EXPECT_EQ(company.allRoutes[0]->hostress, company.allEmployees[1].get());
    EXPECT_EQ(company.allRoutes[1]->hostress2, company.allEmployees[1].get());
    EXPECT_EQ(company.cash, 5'000'000'000);
    EXPECT_EQ(company.allRoutes[0]->flights[0]->name, "AP 001");
}

TEST_F(SavedRecordsTest, FieldsAreWrittenInDeclarationOrder) {
    const RecordJson written = model::WriteUserRecord(User());
    std::vector<std::string> firstKeys;
    // The order is visible because RecordJson iterates keys in the order they were inserted.
    for (auto it = written.begin(); it != written.end() && firstKeys.size() < 6; ++it) firstKeys.push_back(it.key());
    EXPECT_EQ(firstKeys, (std::vector<std::string>{"id", "exp", "level", "name", "baseCity", "myCompany"}));
}

TEST_F(SavedRecordsTest, MissingKeysTakeDefaultsAndUnknownKeysAreIgnored) {
    RecordJson json = RecordJson::object();
    json["mana"] = 7;
    json["aFieldOfAnotherVersion"] = RecordJson::array({1, 2});
    // An empty object still produces a company, filled with its default values.
    json["myCompany"] = RecordJson::object();
    auto user = model::ReadUserRecord(json);
    EXPECT_EQ(user->mana, 7);
    EXPECT_EQ(user->tigerMachineTickets, 1);
    EXPECT_EQ(user->lotteryTickets, 1);
    EXPECT_EQ(user->commersialType2CardBoard.size(), 36u);
    ASSERT_NE(user->myCompany, nullptr);
    EXPECT_FLOAT_EQ(user->myCompany->energyRecoveryPerHour, 20.0f);
    EXPECT_EQ(user->myCompany->foodStorageLevel, 1);
    EXPECT_EQ(user->myCompany->trainBook1GameTimes, 3);
}

TEST_F(SavedRecordsTest, AWrongTypeOrRangeNamesTheField) {
    FillGame();
    struct Case {
        const char* what;
        std::function<void(RecordJson&)> damage;
        const char* path;
    };
    // Each path starts at the record's name and adds a dot for a field and a bracketed position
    // for a list element. Damage to the first flight's status is therefore reported through
    // myCompany, allRoutes[0] and flights[0].
    const Case cases[] = {
        {"text for a number", [](RecordJson& j) { j["myCompany"]["allRoutes"][0]["flights"][0]["status"] = "late"; },
         "PBViewUser.myCompany.allRoutes[0].flights[0].status"},
        {"beyond 32 bits", [](RecordJson& j) { j["mana"] = int64_t{1} << 40; }, "PBViewUser.mana"},
        {"negative unsigned", [](RecordJson& j) { j["myCompany"]["allRoutes"][0]["foodIds"][1] = 1.5; },
         "PBViewUser.myCompany.allRoutes[0].foodIds[1]"},
        {"short fixed array", [](RecordJson& j) { j["myCompany"]["allRoutes"][0]["foodIds"] = RecordJson::array({1}); },
         "PBViewUser.myCompany.allRoutes[0].foodIds"},
        {"list for a record", [](RecordJson& j) { j["myCompany"] = RecordJson::array(); }, "PBViewUser.myCompany"},
        {"bad pair", [](RecordJson& j) { j["NBGStatusDic"][0] = RecordJson::array({1}); }, "PBViewUser.NBGStatusDic[0]"},
        {"number for a flag", [](RecordJson& j) { j["bSoundOn"] = 1; }, "PBViewUser.bSoundOn"},
    };
    for (const Case& c : cases) {
        // The JSON is written anew for each case, so damage from one does not carry over to the
        // next.
        RecordJson json = model::WriteUserRecord(User());
        c.damage(json);
        try {
            model::ReadUserRecord(json);
            ADD_FAILURE() << c.what << ": read without error";
        } catch (const RecordError& error) {
            // Searching for the path leaves the rest of the message free to change.
            EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

TEST_F(SavedRecordsTest, CrewIdsThatNameNobodyOrTheOtherJobLeaveTheSlotEmpty) {
    FillGame();
    RecordJson json = model::WriteUserRecord(User());
    // Here the type is right and only the reference is wrong, so the load goes on and the slot
    // becomes null. The unknown id is logged.
    json["myCompany"]["allRoutes"][0]["pilot"] = 424242;
    json["myCompany"]["allRoutes"][0]["hostress"] = kPilotId;  // a pilot in the attendant's slot
    // Level 9 is above the highest employee level and comes back as 6.
    json["myCompany"]["allEmployees"][0]["level"] = 9;
    engine::LogCapture log;
    auto user = model::ReadUserRecord(json);
    const model::PBRoute& route = *user->myCompany->allRoutes[0];
    EXPECT_EQ(route.pilot, nullptr);
    EXPECT_EQ(route.hostress, nullptr);
    EXPECT_EQ(user->myCompany->allEmployees[0]->level, 6);
    EXPECT_TRUE(log.Contains("424242"));
}

TEST_F(SavedRecordsTest, ClockRecordRoundTripsAndANegativeCountStartsAgain) {
    model::GameTime time;
    time.gameMinutes = 4321;
    // This tick count needs 64 bits, as a 32-bit field would cut it off.
    time.localSysTime = 638'000'000'000'000'000;
    auto restored = model::ReadGameTimeRecord(RecordJson::from_cbor(RecordJson::to_cbor(model::WriteGameTimeRecord(time))));
    EXPECT_EQ(restored->gameMinutes, 4321);
    EXPECT_EQ(restored->localSysTime, time.localSysTime);

    RecordJson damaged = model::WriteGameTimeRecord(time);
    // The type is valid but the value is not, so the clock starts again at 0 instead of raising an
    // error.
    damaged["gameMinutes"] = -5;
    EXPECT_EQ(model::ReadGameTimeRecord(damaged)->gameMinutes, 0);
}

}  // namespace
}  // namespace model_test
