// Passenger spawning: one passenger, then three rests, in the order the flights were
// first queued, skipping flights that are gone; the tutorial flight's fixed looks;
// saved passengers put back, and saved records that cannot be used dropped with a log
// line; and the passenger list written once a frame however many passengers changed.

#include <cmath>
#include <functional>
#include <limits>

#include "engine/base/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "model/records/PBViewCompany.h"
#include "scene/passengers/FlightPassengerSpawner.h"
#include "scene/passengers/PassengerFixture.h"
#include "scene/passengers/PassengerRecords.h"

namespace passenger_test {
namespace {

using Need = model::CharacterNeed;
using Status = model::FlightStatus;
using scene::FlightPassengerSpawner;

class SpawningTest : public PassengerTest {
protected:
    void SetUp() override {
        PassengerTest::SetUp();
        // Looks told apart by a marker child.
        for (const char* name : {"woman_a", "woman_b", "man_a", "man_b", "man_c"}) {
            engine::Json look = *engine::Templates::Find(kCharacter);
            look["children"].push_back({{"name", std::string("Look_") + name}});
            engine::Templates::Register(std::string("test_") + name, look);
        }
        spawner = engine::GameObject::Create("Spawner")->AddComponent<FlightPassengerSpawner>();
        spawner->transform().SetPosition({0, 0, 10});
        spawner->femalePrefabs = {"test_woman_a", "test_woman_b"};
        spawner->malePrefabs = {"test_man_a", "test_man_b", "test_man_c"};
        StepFrames(1);
    }
    // The flight of each passenger in the scene, in the order they came.
    std::vector<int> FlightsInOrder() {
        std::vector<int> out;
        for (const auto& [id, record] : records.allInfo) out.push_back(record.flightId);
        return out;
    }
    int ActivePassengerObjects() {
        engine::GameObject* parent = engine::GameObject::Find("Passengers", true);
        int n = 0;
        if (parent)
            for (engine::Transform* child : parent->transform().Children()) n += child->gameObject().ActiveSelf();
        return n;
    }

    FlightPassengerSpawner* spawner = nullptr;
};

TEST_F(SpawningTest, OnePassengerThenThreeRestsInTheOrderFlightsWereFirstQueued) {
    model::PBFlight& later = Flight();
    model::PBFlight& first = Flight();
    spawner->QueueFlightPassengers(first.id, 2);
    spawner->QueueFlightPassengers(later.id, 1);
    spawner->QueueFlightPassengers(first.id, 1);  // an entry that exists grows by one
    ASSERT_EQ(spawner->PendingCount(), 4);
    std::vector<int> spawnedAtStep;
    for (int step = 1; step <= 16; ++step) {
        const size_t before = records.allInfo.size();
        spawner->SpawnTick();
        if (records.allInfo.size() > before) spawnedAtStep.push_back(step);
    }
    EXPECT_EQ(spawnedAtStep, (std::vector<int>{1, 5, 9, 13}));
    EXPECT_EQ(FlightsInOrder(), (std::vector<int>{first.id, first.id, first.id, later.id}));
    EXPECT_EQ(first.passengerCount, 3);
    EXPECT_EQ(Manager().PassengerCount(), 4);
    // Each came at the spawner and set out for its first need.
    for (const auto& [id, record] : records.allInfo) EXPECT_EQ(record.currentNeed, Need::cn_enterCheckInHall);
}

TEST_F(SpawningTest, AFlightThatIsGoneIsSkippedAndKeepsItsCount) {
    model::PBFlight& kept = Flight();
    spawner->QueueFlightPassengers(999, 2);
    spawner->QueueFlightPassengers(kept.id, 1);
    spawner->SpawnTick();
    EXPECT_EQ(FlightsInOrder(), std::vector<int>{kept.id});
    ASSERT_EQ(spawner->pendingByFlight.front().flightId, 999);
    EXPECT_EQ(spawner->pendingByFlight.front().count, 2);
}

TEST_F(SpawningTest, TheTutorialFlightsLooksComeInOrderAndNeverPastTheList) {
    model::PBFlight& tutorial = Flight();
    tutorial.id = 1;
    spawner->QueueFlightPassengers(tutorial.id, 5);
    engine::LogCapture log;
    for (int i = 0; i < 5 * 4; ++i) spawner->SpawnTick();
    // Women for the first two, then the man at the index of the passenger count: the
    // fourth would need a fourth man, and without one nobody comes.
    std::vector<std::string> looks;
    for (engine::Transform* child : engine::GameObject::Find("Passengers", true)->transform().Children()) {
        std::string look;
        for (engine::Transform* part : child->Children())
            if (part->gameObject().Name().rfind("Look_", 0) == 0) look = part->gameObject().Name().substr(5);
        looks.push_back(look);
    }
    EXPECT_EQ(looks, (std::vector<std::string>{"woman_a", "woman_b", "man_c"}));
    std::vector<int> genders;
    for (const auto& [id, record] : records.allInfo) genders.push_back(record.gender);
    EXPECT_EQ(genders, (std::vector<int>{1, 1, 0}));  // the gender follows the look
    EXPECT_TRUE(log.Contains("no character template 3"));
    EXPECT_EQ(spawner->PendingCount(), 0);
}

TEST_F(SpawningTest, ASavedPassengerComesBackWhereItWasWithItsNeeds) {
    model::PBFlight& flight = Flight();
    flight.passengerCount = 4;
    model::PBPassengerInfo saved;
    saved.id = 7;
    saved.flightId = flight.id;
    saved.currentNeed = Need::cn_SecurityCheck;
    saved.needsDone = {Need::cn_enterCheckInHall, Need::cn_CheckIn};
    saved.posX = 3;
    saved.posY = -2;
    saved.gender = 1;
    const model::PBPassengerInfo& record = records.allInfo.emplace(saved.id, saved).first->second;
    scene::Passenger* p = spawner->RespawnSaved(record);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->info, &record);
    EXPECT_EQ(p->myFlight, &flight);
    EXPECT_EQ(p->currentNeed, Need::cn_SecurityCheck);
    EXPECT_EQ(p->needsDone, saved.needsDone);
    EXPECT_NEAR(p->transform().Position().x, 3.0f, 0.01f);
    EXPECT_NEAR(p->transform().Position().z, -2.0f, 0.01f);
    EXPECT_EQ(Manager().PassengerCount(), 1);
    EXPECT_EQ(flight.passengerCount, 4);  // counted when it was first created
    EXPECT_EQ(p->gameObject().Name(), "Passenger_" + flight.name + "_7");

    // One that had set out for the exit is not recreated.
    saved.id = 8;
    saved.currentNeed = Need::cn_leaveAirport;
    EXPECT_EQ(spawner->RespawnSaved(records.allInfo.emplace(saved.id, saved).first->second), nullptr);
    EXPECT_EQ(records.allInfo.count(8), 1u);
}

TEST_F(SpawningTest, SavedRecordsThatCannotBeUsedAreDroppedWithALogLine) {
    model::PBFlight& flight = Flight();
    struct Case {
        const char* name;
        std::function<void(model::PBPassengerInfo&)> damage;
        const char* logged;
    };
    const Case cases[] = {
        {"unknown need", [](auto& r) { r.currentNeed = 13; }, "unknown need 13"},
        {"unknown finished need", [](auto& r) { r.needsDone = {1, 99}; }, "unknown finished need 99"},
        {"gender", [](auto& r) { r.gender = 2; }, "gender 2"},
        {"hat", [](auto& r) { r.hat = 4; }, "hat 4"},
        {"position", [](auto& r) { r.posX = std::numeric_limits<float>::quiet_NaN(); }, "position"},
        {"far position", [](auto& r) { r.posY = 1e6f; }, "position"},
        {"surname", [](auto& r) { r.surNameIdx = 3; }, "surname index 3"},
        {"given name", [](auto& r) { r.preNameIdx = -1; }, "given name index -1"},
        {"flight gone", [](auto& r) { r.flightId = 999; }, "flight 999 is gone"},
        {"id 0", [](auto& r) { r.id = 0; }, "id 0"},
        // Sound records the scene has no character for: the start waits for every saved
        // passenger still listed, so one that never comes back would hold it for good.
        {"missing look", [this](auto& r) { r.gender = 1; spawner->femalePrefabs = {"test_no_such_look"}; },
         "character template test_no_such_look is missing"},
        {"no looks", [this](auto& r) { r.gender = 1; spawner->femalePrefabs.clear(); }, "no character looks"},
        {"look without a passenger", [this](auto& r) { r.gender = 1; spawner->femalePrefabs = {"test_not_a_passenger"}; },
         "holds no passenger"},
    };
    engine::Templates::Register("test_not_a_passenger", engine::Json{{"name", "NotAPassenger"}});
    const std::vector<std::string> looks = spawner->femalePrefabs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spawner->femalePrefabs = looks;
        model::PBPassengerInfo saved;
        saved.id = 50;
        saved.flightId = flight.id;
        saved.currentNeed = Need::cn_CheckIn;
        saved.needsDone = {Need::cn_enterCheckInHall};
        c.damage(saved);
        const model::PBPassengerInfo& record = records.allInfo.emplace(saved.id, saved).first->second;
        engine::LogCapture log;
        EXPECT_EQ(spawner->RespawnSaved(record), nullptr);
        EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines().back());
        // The record goes at the end of the frame (the saved list may be walked just now).
        StepFrames(1);
        EXPECT_EQ(records.allInfo.count(saved.id), 0u);
        EXPECT_EQ(records.CountInAirport(), 0);
        EXPECT_EQ(Manager().PassengerCount(), 0);
        EXPECT_EQ(ActivePassengerObjects(), 0);
    }
}

TEST_F(SpawningTest, TheWholeSavedListIsRestoredEvenWhenRecordsAreDropped) {
    model::PBFlight& flight = Flight();
    for (uint32_t id = 1; id <= 4; ++id) {
        model::PBPassengerInfo saved;
        saved.id = id;
        saved.flightId = id == 2 ? 999 : flight.id;  // the second one's flight is gone
        saved.currentNeed = Need::cn_CheckIn;
        saved.needsDone = {Need::cn_enterCheckInHall};
        records.allInfo.emplace(id, saved);
    }
    records.RestoreAll();
    EXPECT_EQ(Manager().PassengerCount(), 3);
    StepFrames(1);
    EXPECT_EQ(records.allInfo.size(), 3u);
    EXPECT_EQ(records.allInfo.count(2), 0u);
}

TEST_F(SpawningTest, ThePassengerListIsWrittenOnceAFrame) {
    model::PBFlight& flight = Flight();
    std::vector<scene::Passenger*> crowd;
    for (int i = 0; i < 10; ++i) crowd.push_back(&Spawn({static_cast<float>(i), 0, 0}, &flight));
    StepFrames(1);
    const int before = saves.passengers;
    for (scene::Passenger* p : crowd) p->DecideNeed();  // ten changes of need ...
    crowd.front()->Hide();                            // ... and a passenger gone
    EXPECT_EQ(saves.passengers, before);
    StepFrames(1);
    EXPECT_EQ(saves.passengers, before + 1);
    StepFrames(3);
    EXPECT_EQ(saves.passengers, before + 1);  // nothing changed since
    EXPECT_EQ(records.allInfo.size(), 9u);
}

}  // namespace
}  // namespace passenger_test
