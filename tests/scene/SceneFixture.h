#pragma once
// A small airport for the scene tests: configuration rows built in code, a player with
// a company, a game clock set by hand, and helpers that place a scene manager, a
// facility with queue points and test passengers that record what the scene asks of
// them. Everything is registered for the test and dropped after.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigDatabase.h"
#include "engine/scene/GameObject.h"
#include "model/ModelServices.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewUser.h"
#include "scene/AirportSceneManager.h"
#include "scene/MovingChar.h"
#include "scene/facilities/Facility.h"
#include "services/clock/GameClock.h"
#include "support/EngineFixture.h"

namespace scene_test {

// A passenger that records the facility's calls and walks by teleporting.
class ProbePassenger : public scene::MovingChar {
public:
    std::vector<std::string> calls;
    int entranceSteps = 0;
    int servicesDone = 0;
    int goalsFinished = 0;
    int replans = 0;
    int arrivals = 0;
    int tweenEnds = 0;

    // Set: a walk to a queue place arrives at once.
    scene::Facility* queueAt = nullptr;

    void Move2QueuePoint(int32_t index, engine::GameObject& point) override {
        currentDestObjQueueIdx = index;
        transform().SetPosition(point.transform().Position());
        calls.push_back("walk " + std::to_string(index));
        if (queueAt) queueAt->OnArrivedAtQueue(index, this);
    }
    void Go2ServiceEntrace(scene::Facility&) override { ++entranceSteps; }
    void OnServiceDone(scene::FacilityCategory, const model::PBContainerObject*) override { ++servicesDone; }
    void OnCurrentGoalFinished(bool wait) override {
        ++goalsFinished;
        MovingChar::OnCurrentGoalFinished(wait);
    }
    void FindDestByNeed(bool) override { ++replans; }
    void OnJustArrived() override { ++arrivals; }
    void OnMoveByTweenCompleted() override {
        ++tweenEnds;
        MovingChar::OnMoveByTweenCompleted();
    }
};

class SceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    config::PBConf& Conf() { return *bundle_; }
    void BuildConfig();
    config::ObjectConfig& AddObject(int id, int category, std::string placeholder = "");
    config::ObjectLevelConfig& AddLevel(int objectId, int level, std::string model, float unlockLevel = 1);
    config::RouteConfig& AddRoute(int id, int gate);

    model::PBViewCompany& Company() { return *user_->myCompany; }
    model::PBContainerObject& Place(int type, int level);
    model::PBRoute& OwnRoute(int type);
    model::PBFlight& AddFlight(model::PBRoute& route, int status);

    scene::AirportSceneManager& Manager();
    // A facility object with `points` queue points 1 unit apart along -z from the
    // entrance at (x, 0, z), and one exit point behind it.
    scene::Facility& MakeFacility(scene::FacilityCategory category, engine::Vec3 at, int points,
                                  float serviceSeconds = 3.0f);
    ProbePassenger& MakePassenger(engine::Vec3 at, model::PBFlight* flight = nullptr);

    services::GameClock clock;

private:
    std::unique_ptr<config::PBConf> bundle_ = std::make_unique<config::PBConf>();
    std::unique_ptr<config::ConfigDatabase> db_;
    std::unique_ptr<model::PBViewUser> user_;
    engine::Ref<scene::AirportSceneManager> manager_;
};

}  // namespace scene_test
