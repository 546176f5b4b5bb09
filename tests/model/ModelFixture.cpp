#include "model/ModelFixture.h"

#include "config/FixedIds.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "model/ModelCompanyQueries.h"

namespace model_test {

using namespace model;

void ModelTest::SetUp() {
    // The generator is shared by the whole process, so seeding it and dropping scripted values
    // here keeps one test's draws from depending on the tests run before it.
    engine::Random::Shared().Seed(7);
    engine::Random::Shared().ClearScript();
    // Rows are handed out by reference while a test adds more; keep them in place.
    bundle_->peoples.reserve(64);
    // The references hold up to the reserved size. A 65th skill may reallocate the vector and
    // leave the rows returned earlier dangling.
    bundle_->skills.reserve(64);
    bundle_->allFoods.reserve(64);
    bundle_->allRoutes.reserve(64);
    bundle_->allCities.reserve(64);
    bundle_->allObjects.reserve(128);
    bundle_->allObjectLevels.reserve(256);
    bundle_->allCompanyLevels.reserve(64);
    bundle_->dailyTasks.reserve(64);

    db_ = std::make_unique<config::ConfigDatabase>();
    // Raw pointer: db_ keeps ownership.
    config::ConfigDatabase::SetShared(db_.get());
    user_ = std::make_unique<PBViewUser>();
    user_->myCompany = std::make_unique<PBViewCompany>();
    ModelServices::SetUser(user_.get());
    ModelServices::SetSaveSink(&saves);
    ModelServices::SetUi(&ui);
    ModelServices::SetScene(&scene);
    ModelServices::SetCompanyHooks(&hooks);
    ModelServices::SetClock(&clock);
    config::CompanyQueries::SetCurrent(&companyQueries);
    clock.SetTimeBase(engine::DateTime(2026, 3, 1, 12, 0, 0));
    SetTime(8, 0);

    // AddRouteConfig points its rows at this city unless a test changes cityId, and its climate of
    // 1 selects the weather tables.
    config::CityConfig city;
    city.id = kCity;
    city.climate = 1;
    bundle_->allCities.push_back(city);
}

// The registered pointers lead to members of this fixture or objects it owns, so they are cleared
// before gtest destroys it.
void ModelTest::TearDown() {
    ModelServices::Reset();
    config::CompanyQueries::SetCurrent(nullptr);
    config::ConfigDatabase::SetShared(nullptr);
    engine::Random::Shared().ClearScript();
}

// The bundle is moved away, so a new one must take its place or the next Add call would
// dereference null. The new one has no reserved capacity: references to rows added after a build
// last only until that vector grows.
void ModelTest::BuildConfig() {
    db_->Build(std::move(bundle_));
    bundle_ = std::make_unique<config::PBConf>();
}

config::RouteConfig& ModelTest::AddRouteConfig(int id, int ticketPrice, int baseFlow, int baseRisk) {
    config::RouteConfig route;
    route.id = id;
    route.cityId = kCity;
    route.ticketPrice = ticketPrice;
    route.basePassengerFlow = baseFlow;
    route.baseRisk = baseRisk;
    route.gateNumber = 1;
    route.distance = 600;
    route.takeOffHours = {8, 12, 16, 18, 19};
    route.open = true;
    bundle_->allRoutes.push_back(route);
    return bundle_->allRoutes.back();
}

// Adds the level row and, the first time an object id is seen, the object row it belongs to. The
// pending bundle and the built database are both searched, so levels added after a build do not
// create the object twice.
config::ObjectLevelConfig& ModelTest::AddLevel(int objectId, int level, float attr1, float attr2, int attr3,
                                               int attr4) {
    const bool known = std::any_of(bundle_->allObjects.begin(), bundle_->allObjects.end(),
                                   [objectId](const config::ObjectConfig& o) { return o.id == objectId; });
    if (!known && db_->GetObject(objectId) == nullptr) {
        config::ObjectConfig object;
        object.id = objectId;
        bundle_->allObjects.push_back(object);
    }
    config::ObjectLevelConfig row;
    // Object 51001 at level 2 gets row id 5100102. Ids stay distinct while levels are below 100.
    row.id = objectId * 100 + level;
    row.objectId = objectId;
    row.level = level;
    row.attr1Kind = 3;
    row.attr1Value = attr1;
    row.attr2Value = attr2;
    row.attr3Value = attr3;
    row.attr4Value = attr4;
    bundle_->allObjectLevels.push_back(row);
    return bundle_->allObjectLevels.back();
}

config::PeopleConfig& ModelTest::AddPerson(int id, int type, int strength, int charm, int stemina) {
    config::PeopleConfig person;
    person.id = id;
    person.type = type;
    person.strength = strength;
    person.charm = charm;
    person.stemina = stemina;
    person.baseSalary = 100;
    bundle_->peoples.push_back(person);
    return bundle_->peoples.back();
}

config::SkillConfig& ModelTest::AddSkill(int type, int effectKind, float value, int conditionKind,
                                         std::vector<int32_t> conditionValues) {
    config::SkillConfig skill;
    // Id and type are the same number, so a person's skills entry such as 901 finds the row by
    // either.
    skill.id = type;
    skill.type = type;
    skill.level = 1;
    skill.effectKind = effectKind;
    skill.routeBound = true;
    skill.value = value;
    skill.conditionKind = conditionKind;
    skill.conditionValues = std::move(conditionValues);
    bundle_->skills.push_back(skill);
    return bundle_->skills.back();
}

config::FoodConfig& ModelTest::AddFood(int id, int effect, int category) {
    config::FoodConfig food;
    food.id = id;
    food.effect = effect;
    food.category = category;
    bundle_->allFoods.push_back(food);
    return bundle_->allFoods.back();
}

PBRoute& ModelTest::AddRoute(int type) {
    auto route = std::make_unique<PBRoute>();
    route->type = type;
    route->level = 1;
    route->airplaneLevel = 1;
    route->seatLeve = 1;
    route->cityWeather = 1;
    route->cityUpgradableItems = {0, 0, 0, 0};
    // Routes are held by pointer, so the returned reference survives when allRoutes grows.
    Company().allRoutes.push_back(std::move(route));
    return *Company().allRoutes.back();
}

PBFlight& ModelTest::AddFlight(PBRoute& route, int takeOffHour, int duration) {
    auto flight = std::make_unique<PBFlight>();
    // The number is raised first and then used: after flight 4 comes 5, named AP5. The index is
    // the list size before the push, so it matches the flight's place in route.flights.
    flight->id = ++Company().lastFlightId;
    flight->routeType = route.type;
    flight->flightIdx = static_cast<int32_t>(route.flights.size());
    flight->name = "AP" + std::to_string(flight->id);
    flight->takeOffHour = takeOffHour;
    flight->flightDuration = duration;
    flight->bActivated = true;
    route.flights.push_back(std::move(flight));
    return *route.flights.back();
}

PBViewEmployee& ModelTest::Hire(int characterId, int type, int mood, int maxMood) {
    auto employee = std::make_unique<PBViewEmployee>();
    employee->characterId = characterId;
    employee->type = type;
    employee->curMood = mood;
    employee->maxMood = maxMood;
    Company().allEmployees.push_back(std::move(employee));
    return *Company().allEmployees.back();
}

void ModelTest::Crew(PBRoute& route, PBViewEmployee& pilot, PBViewEmployee& attendant) {
    route.SetPilot(pilot, 0);
    route.SetAttendant(attendant, 0);
}

// Rows are built before the route and crew that look them up. No flight is added; the caller does
// that with AddFlight.
PBRoute& ModelTest::FlyableRoute(int seats, int pool) {
    AddRouteConfig(kRoute);
    AddLevel(config::ids::kAirplane, 1, static_cast<float>(seats), 0, 2, 0);
    AddPerson(kPilotId, PBViewEmployee::kPilot, 10);
    AddPerson(kAttendantId, PBViewEmployee::kAttendant, 0, 10);
    BuildConfig();
    PBRoute& route = AddRoute(kRoute);
    // C++ leaves the order of the two Hire calls open, so do not rely on who comes first in
    // allEmployees.
    Crew(route, Hire(kPilotId, PBViewEmployee::kPilot), Hire(kAttendantId, PBViewEmployee::kAttendant));
    route.todayPassengerCountLeft = pool;
    return route;
}

// The first three calendar values stay 1 whatever the day count: SetTime(8, 0, 29) moves the count
// alone.
void ModelTest::SetTime(int hour, int minute, int dayCount) { clock.SetCalendar(1, 1, 1, dayCount, hour, minute); }

}  // namespace model_test
