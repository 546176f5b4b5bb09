/*
 * Builds the world a scene test runs in and takes it down again. Configuration rows collect in a
 * bundle that BuildConfig hands to the database, while player records go straight into the company
 * reached through the model services. SetUp registers the database, user and clock before the test
 * body runs, and TearDown clears the scene before it withdraws them. Scene objects come on demand:
 * the manager is created at its first request, and facilities and passengers are assembled in code
 * on new game objects.
 */
#include "scene/SceneFixture.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "model/records/PBContainerObject.h"
#include "scene/camera/CameraRig.h"

namespace scene_test {

void SceneTest::SetUp() {
    EngineTest::SetUp();
    db_ = std::make_unique<config::ConfigDatabase>();
    config::ConfigDatabase::SetShared(db_.get());
    user_ = std::make_unique<model::PBViewUser>();
    user_->myCompany = std::make_unique<model::PBViewCompany>();
    user_->myCompany->currentLevel = 1;
    model::ModelServices::SetUser(user_.get());
    model::ModelServices::SetClock(&clock);
    scene::CameraRig::ResetShared();
}

// The scene is cleared first, while the database, user and clock are still registered, so objects
// going away can still look them up. The shared pointers are withdrawn before the fixture's
// members are destroyed, so the next test finds none dangling.
void SceneTest::TearDown() {
    engine::Scene::Current().Clear();
    scene::CameraRig::ResetShared();
    model::ModelServices::Reset();
    config::ConfigDatabase::SetShared(nullptr);
    engine::Templates::ClearCache();
    EngineTest::TearDown();
}

// Gives the bundle away. Conf() dereferences that bundle, so object, level and route rows have to
// be added before this call.
void SceneTest::BuildConfig() { db_->Build(std::move(bundle_)); }

config::ObjectConfig& SceneTest::AddObject(int id, int category, std::string placeholder) {
    auto& o = Conf().allObjects.emplace_back();
    o.id = id;
    o.containerType = category;
    o.serviceSeconds = 3;
    o.modelName = std::move(placeholder);
    o.buildable = true;
    return o;
}

config::ObjectLevelConfig& SceneTest::AddLevel(int objectId, int level, std::string model, float unlockLevel) {
    auto& r = Conf().allObjectLevels.emplace_back();
    // Object 10005 at level 1 gets id 1000501; ids stay distinct for levels below 100.
    r.id = objectId * 100 + level;
    r.objectId = objectId;
    r.level = level;
    r.modelPath = std::move(model);
    r.unlockLevel = unlockLevel;
    r.objName = "Object" + std::to_string(objectId) + "_" + std::to_string(level);
    r.position = {static_cast<float>(level) * 5, 0, 0};
    return r;
}

config::RouteConfig& SceneTest::AddRoute(int id, int gate) {
    auto& r = Conf().allRoutes.emplace_back();
    r.id = id;
    r.gateNumber = gate;
    r.open = true;
    return r;
}

model::PBContainerObject& SceneTest::Place(int type, int level) {
    auto object = std::make_unique<model::PBContainerObject>();
    object->type = type;
    object->level = level;
    auto& list = Company().allObjects[type];
    list.push_back(std::move(object));
    return *list.back();
}

model::PBRoute& SceneTest::OwnRoute(int type) {
    auto route = std::make_unique<model::PBRoute>();
    route->type = type;
    route->airplaneLevel = 1;
    Company().allRoutes.push_back(std::move(route));
    return *Company().allRoutes.back();
}

model::PBFlight& SceneTest::AddFlight(model::PBRoute& route, int status) {
    auto flight = std::make_unique<model::PBFlight>();
    // The first flight of route 20001 gets 0 + 1 + 200010 = 200011. Neighbouring routes stay apart
    // up to ten flights each; an eleventh would get 200021, the first id of route 20002.
    flight->id = static_cast<int32_t>(route.flights.size()) + 1 + route.type * 10;
    flight->routeType = route.type;
    flight->status = status;
    flight->bActivated = true;
    flight->name = "F" + std::to_string(flight->id);
    route.flights.push_back(std::move(flight));
    return *route.flights.back();
}

scene::AirportSceneManager& SceneTest::Manager() {
    if (!manager_) manager_ = engine::GameObject::Create("SceneManager")->AddComponent<scene::AirportSceneManager>();
    return *manager_;
}

scene::Facility& SceneTest::MakeFacility(scene::FacilityCategory category, engine::Vec3 at, int points,
                                         float serviceSeconds) {
    auto* root = engine::GameObject::Create("Facility" + std::to_string(static_cast<int>(category)));
    root->transform().SetPosition(at);
    engine::Json fields = {{"category", static_cast<int>(category)},
                           {"entrance", "Entrance"},
                           {"exit", {"Exit"}},
                           {"serviceDuration", serviceSeconds}};
    engine::GameObject::Create("Entrance", root);
    auto* exit = engine::GameObject::Create("Exit", root);
    exit->transform().SetLocalPosition({0, 0, 3});
    engine::Json queue = engine::Json::array();
    for (int i = 0; i < points; ++i) {
        auto* point = engine::GameObject::Create("Queue" + std::to_string(i), root);
        // Points 0, 1 and 2 lie at local z -1, -2 and -3, on the opposite side from the exit at
        // +3.
        point->transform().SetLocalPosition({0, 0, -1.0f - static_cast<float>(i)});
        queue.push_back("Queue" + std::to_string(i));
    }
    fields["queuePoints"] = queue;
    auto* facility = new scene::Facility();
    facility->Configure(fields);
    root->AddBehaviour(std::unique_ptr<engine::Behaviour>(facility));
    return *facility;
}

ProbePassenger& SceneTest::MakePassenger(engine::Vec3 at, model::PBFlight* flight) {
    static int count = 0;
    auto* object = engine::GameObject::Create("Passenger" + std::to_string(++count));
    object->transform().SetPosition(at);
    auto* p = object->AddComponent<ProbePassenger>();
    p->myFlight = flight;
    return *p;
}

}  // namespace scene_test
