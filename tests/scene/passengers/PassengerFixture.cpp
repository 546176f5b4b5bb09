/*
 * Prepares a small scene in which single passengers can be tested without starting the whole game.
 * SetUp points the passenger records at the fixture's own list, registers a character template and
 * builds a configuration with one route. Spawn turns that template into a passenger with a record
 * and a place in the manager, while Serve ties a facility to the same route through a container.
 */
#include "scene/passengers/PassengerFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "model/records/PBContainerObject.h"
#include "model/records/PBViewCompany.h"
#include "scene/SceneBehaviours.h"
#include "scene/passengers/PassengerRecords.h"

namespace passenger_test {

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, engine::Vec3 local, float yaw) {
    engine::GameObject* child = engine::GameObject::Create(name, parent);
    child->transform().SetLocalPosition(local);
    child->transform().SetLocalEulerAngles({0, yaw, 0});
    return child;
}

void PassengerTest::SetUp() {
    SceneTest::SetUp();
    scene::RegisterSceneBehaviours();
    scene::Passenger::ResetShared();
    scene::PassengerRecords::SetStandIn(&records);
    engine::Templates::Register(kCharacter, engine::Json::parse(R"({
        "name": "TestPassenger",
        "behaviours": [{"type": "Passenger"}, {"type": "PathFindingMotor"}, {"type": "CharacterAnimSet"}],
        "children": [
            {"name": "Body", "behaviours": [{"type": "CharacterAnimator"}, {"type": "PoseAnimator"}],
             "children": [{"name": "LegL"}, {"name": "LegR"}, {"name": "HeadSocket"}, {"name": "BackSocket"}]},
            {"name": "Suitcase"}]})"));
    // The route, city and name rows all go in before BuildConfig, and the company's route is
    // fetched after it.
    config::RouteConfig& routeConfig = AddRoute(kRoute, kGate);
    routeConfig.ticketPrice = 30;
    routeConfig.cityId = kCity;
    config::CityConfig& city = Conf().allCities.emplace_back();
    city.id = kCity;
    city.open = true;
    for (int i = 1; i <= 3; ++i) Conf().names.push_back({i, "surname" + std::to_string(i), "her" + std::to_string(i), "his" + std::to_string(i)});
    BuildConfig();
    model::ModelServices::SetSaveSink(&saves);
    route_ = &OwnRoute(kRoute);
    Manager();
    // Called for its side effect: the first call creates the grid, so it is there before a test
    // spawns anyone.
    Grid();
}

void PassengerTest::TearDown() {
    scene::PassengerRecords::SetStandIn(nullptr);
    scene::Passenger::ResetShared();
    SceneTest::TearDown();
}

engine::PathGrid& PassengerTest::Grid() {
    if (grid_) return *grid_;
    auto* g = engine::GameObject::Create("PathGraph")->AddComponent<engine::PathGrid>();
    engine::GridGraphSettings s;
    // 80 cells of 1 unit starting at -40 reach to +40, in x as well as in z.
    s.origin = {-40, 0, -40};
    s.cellSize = 1;
    s.width = 80;
    s.height = 80;
    g->SetSettings(s);
    grid_ = g;
    return *g;
}

model::PBFlight& PassengerTest::Flight(int status) { return AddFlight(*route_, status); }

scene::Passenger& PassengerTest::Spawn(engine::Vec3 at, model::PBFlight* flight, uint16_t need,
                                       std::vector<uint16_t> done, int gender) {
    engine::GameObject* object = engine::Templates::Instantiate(kCharacter);
    object->transform().SetPosition(at);
    auto* p = object->GetComponent<scene::Passenger>();
    // Reset runs before the flight and the record are assigned, so it cannot affect either of
    // them.
    p->Reset();
    p->myFlight = flight;
    model::PBPassengerInfo record;
    record.id = records.NextId();
    // A passenger may be spawned without a flight; its record then carries flight id 0.
    record.flightId = flight ? flight->id : 0;
    record.currentNeed = need;
    record.needsDone = done;
    record.gender = gender;
    // The passenger gets the record that Add returns, not the local one, which ends with this
    // function.
    p->SetNeedData(*scene::PassengerRecords::Add(record));
    Manager().AddPassenger(*p);
    return *p;
}

model::PBContainerObject& PassengerTest::ServingContainer(int type) {
    model::PBContainerObject& c = Place(type, 1);
    c.paramList = {kRoute};
    return c;
}

void PassengerTest::Serve(scene::Facility& facility, int type) { facility.SetContainer(&ServingContainer(type)); }

// Checks once more after the last frame, so a condition met by that frame still counts.
bool PassengerTest::StepUntil(const std::function<bool()>& condition, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        StepFrames(1);
    }
    return condition();
}

int64_t PassengerTest::Cash() { return Company().cash; }

}  // namespace passenger_test
