#pragma once
// A small game for the model tests: configuration rows built in code, a game clock set
// by hand, a player with an empty company, and recording stand-ins for the saves, the
// airport scene and the screens. Everything is registered for the test and dropped after.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigDatabase.h"
#include "model/ModelCompanyQueries.h"
#include "model/ModelServices.h"
#include "model/ModelText.h"
#include "model/records/PBFlight.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBViewUser.h"
#include "services/clock/GameClock.h"

namespace model_test {

struct CountingSaves : model::ISaveSink {
    int user = 0;
    int clock = 0;
    int passengers = 0;
    void SaveUser() override { ++user; }
    void SaveClock() override { ++clock; }
    void SavePassengers() override { ++passengers; }
};

struct ScrollLine {
    int kind;
    std::string key;
    std::string text;
};

struct RecordingUi : model::IModelUi {
    std::vector<ScrollLine> scroll;
    std::vector<std::string> dialogs;
    std::vector<std::string> sounds;
    int levelUpRefreshes = 0;
    int hudButtons = 0;
    std::vector<int> airplaneAnimations;
    bool guiding = false;
    bool guideDone = true;

    void AddScrollMsg(int32_t kind, const model::ModelText& text) override {
        scroll.push_back({kind, std::string(text.Key()), text.Build()});
    }
    void ShowCommonDialog(std::string_view text) override { dialogs.emplace_back(text); }
    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
    bool IsGuiding() const override { return guiding; }
    bool IsGuideDone(int32_t) const override { return guideDone; }
    void RefreshAfterLevelUp() override { ++levelUpRefreshes; }
    void ShowAirplaneAnimation(int32_t level) override { airplaneAnimations.push_back(level); }
    void ShowHudButtons() override { ++hudButtons; }
};

struct RecordingScene : model::IAirportScene {
    bool exists = true;
    int walkingPassengers = 0;  // what CountFlightPassengers answers
    std::vector<std::string> calls;

    bool Exists() const override { return exists; }
    bool IsInitialized() const override { return exists; }
    void PlaceAirplane(const config::ObjectLevelConfig&, int32_t gate, bool) override {
        calls.push_back("place " + std::to_string(gate));
    }
    void LaunchAirplane(int32_t gate, bool) override { calls.push_back("launch " + std::to_string(gate)); }
    // Spawned passengers belong to the flight and raise its count, as in the airport.
    void SpawnPassengers(model::PBFlight& flight, int32_t count) override {
        flight.passengerCount += count;
        calls.push_back("spawn " + std::to_string(count));
    }
    int32_t CountFlightPassengers(const model::PBFlight&) const override { return walkingPassengers; }
    void RemoveFlightPassengers(model::PBFlight&) override { calls.push_back("remove"); }
    void InformFlightPassengers(model::PBFlight&) override { calls.push_back("inform"); }
    void OnFlightStatusChanged(model::PBFlight&) override {}
    void RestorePassenger(const model::PBPassengerInfo& info) override {
        if (info.id == failOnId) throw std::runtime_error("no spawner");
        calls.push_back("restore " + std::to_string(info.id));
    }
    uint32_t failOnId = 0;
};

struct RecordingHooks : model::ICompanyHooks {
    int levelUps = 0;
    int reviews = 0;
    std::vector<std::pair<int, int>> addedObjects;
    void OnCompanyLevelUp() override { ++levelUps; }
    void GenerateReviews(model::PBRoute&, model::PBFlight&) override { ++reviews; }
    void AddObject(int32_t type, int32_t level) override { addedObjects.emplace_back(type, level); }
};

// Fixed ids of the fixture's configuration.
constexpr int kRoute = 20001;
constexpr int kRoute2 = 20002;
constexpr int kCity = 101;
constexpr int kPilotId = 11001;
constexpr int kAttendantId = 12001;

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rows go into the bundle; the first lookup (or BuildConfig) indexes it.
    config::PBConf& Conf() { return *bundle_; }
    void BuildConfig();
    // A route row to kCity with a price, base flow, risk and take-off hours.
    config::RouteConfig& AddRouteConfig(int id, int ticketPrice = 100, int baseFlow = 50, int baseRisk = 0);
    config::ObjectLevelConfig& AddLevel(int objectId, int level, float attr1 = 0, float attr2 = 0, int attr3 = 0,
                                       int attr4 = 0);
    config::PeopleConfig& AddPerson(int id, int type, int strength = 0, int charm = 0, int stemina = 20);
    config::SkillConfig& AddSkill(int type, int effectKind, float value, int conditionKind = 0,
                                  std::vector<int32_t> conditionValues = {});
    config::FoodConfig& AddFood(int id, int effect = 0, int category = 0);

    model::PBViewCompany& Company() { return *user_->myCompany; }
    model::PBViewUser& User() { return *user_; }
    // An owned route of that type at level 1 with airplane and seat level 1.
    model::PBRoute& AddRoute(int type);
    // An activated flight of the route taking off at the hour.
    model::PBFlight& AddFlight(model::PBRoute& route, int takeOffHour, int duration = 60);
    // An employee of the company (type from the character row when present).
    model::PBViewEmployee& Hire(int characterId, int type, int mood = 20, int maxMood = 20);
    // A route whose crew (pilot and attendant of crew 0) is set.
    void Crew(model::PBRoute& route, model::PBViewEmployee& pilot, model::PBViewEmployee& attendant);
    // A flyable route: airplane row with capacity, a strong rested crew, one flight.
    model::PBRoute& FlyableRoute(int seats = 40, int pool = 50);

    void SetTime(int hour, int minute, int dayCount = 0);

    services::GameClock clock;
    model::ModelCompanyQueries companyQueries;
    CountingSaves saves;
    RecordingUi ui;
    RecordingScene scene;
    RecordingHooks hooks;

private:
    std::unique_ptr<config::PBConf> bundle_ = std::make_unique<config::PBConf>();
    std::unique_ptr<config::ConfigDatabase> db_;
    std::unique_ptr<model::PBViewUser> user_;
};

}  // namespace model_test
