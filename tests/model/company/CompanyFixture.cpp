/*
 * Sets up and takes down the surroundings of each company test and supplies the rows and records
 * it works on. SetUp points the shared services at objects the fixture owns, registers the
 * controllers and keeps a plain pointer to the company controller. Configuration rows gather in a
 * bundle that the database does not see until BuildConfig hands it over. Routes and employees go
 * straight into the live company instead, so they need no build step.
 */
#include "model/company/CompanyFixture.h"

#include <algorithm>

#include "config/FixedIds.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "model/ModelCompanyQueries.h"

namespace company_test {

using namespace model;

int SaveLog::Count(const std::string& what) const {
    return static_cast<int>(std::count(writes.begin(), writes.end(), what));
}

// Looks through the whole log, which is not cleared between steps, so a test of absence must come
// before the first matching refresh.
bool RecordingUi::Refreshed(const std::string& what) const {
    return std::find(refreshes.begin(), refreshes.end(), what) != refreshes.end();
}

void CompanyTest::SetUp() {
    EngineTest::SetUp();
    // Rows are handed out by reference while a test adds more; keep them in place.
    bundle_->peoples.reserve(64);
    // Going past a reserved size would move the rows and leave earlier references dangling. The
    // bundle that BuildConfig creates afterwards has no such reserve.
    bundle_->allFoods.reserve(64);
    bundle_->allRoutes.reserve(64);
    bundle_->allCities.reserve(64);
    bundle_->allObjects.reserve(128);
    bundle_->allObjectLevels.reserve(256);
    bundle_->unlocks.reserve(64);

    db_ = std::make_unique<config::ConfigDatabase>();
    config::ConfigDatabase::SetShared(db_.get());
    texts_ = std::make_unique<services::Localization>(services::LanguageIds::Lang2);
    services::Localization::SetShared(texts_.get());
    config::CompanyQueries::SetCurrent(&companyQueries);

    clock.SetTimeBase(engine::DateTime(2026, 3, 1, 12, 0, 0));
    clock.SetCalendar(1, 1, 1, 0, 8, 0);
    ModelServices::SetClock(&clock);
    // The same recorder also serves as the company saves below, so writes from both interfaces end
    // up in one log in their true order.
    ModelServices::SetSaveSink(&saves);
    ModelServices::SetUi(&ui);
    ModelServices::SetScene(&scene);
    CompanyServices::SetUi(&ui);
    CompanyServices::SetGame(&game);
    CompanyServices::SetSaves(&saves);

    registry.SetClock(&clock);
    ControllerSetup::RegisterGameControllers(registry);
    // The User() and Company() accessors go through this pointer, so nothing may use them before
    // this line.
    controller_ = dynamic_cast<CompanyController*>(registry.GetController(ControllerRegistry::kCompanyControllerId));
    // Today() takes the front of the report list, so one entry has to exist before a test books
    // anything.
    User().PushDailyInfo();

    config::CityConfig city;
    city.id = kCity;
    city.climate = 1;
    city.locationIndex = 2;  // not the climate: the location text follows the region
    bundle_->allCities.push_back(city);
}

// The controllers go first, while the clock and the services they were registered with are still
// set. The shared pointers are cleared next, before the fixture's members are destroyed. Some
// tests have already removed the controllers, so a second removal has to work.
void CompanyTest::TearDown() {
    ControllerSetup::RemoveGameControllers(registry);
    ModelServices::Reset();
    CompanyServices::Reset();
    config::CompanyQueries::SetCurrent(nullptr);
    config::ConfigDatabase::SetShared(nullptr);
    services::Localization::SetShared(nullptr);
    EngineTest::TearDown();
}

// Finish all writes through row references before this call. The new empty bundle keeps the Add
// helpers usable, but rows added later reach the database only with another build.
void CompanyTest::BuildConfig() {
    db_->Build(std::move(bundle_));
    bundle_ = std::make_unique<config::PBConf>();
}

void CompanyTest::UseGameData() {
    // The directory must be set first, because the reload reads from it. Rows waiting in the
    // bundle play no part in this.
    engine::Files::SetContentDir(testing_support::ContentDir());
    db_->Reload();
}

config::RouteConfig& CompanyTest::AddRouteConfig(int id, int openPrice, int openSeconds) {
    config::RouteConfig route;
    route.id = id;
    route.cityId = kCity;
    route.flightNamePrefix = "AP";
    route.openPrice = openPrice;
    route.openSeconds = openSeconds;
    route.ticketPrice = 60;
    route.basePassengerFlow = 50;
    route.gateNumber = 1;
    route.takeOffHours = {5, 8, 11};
    route.open = true;
    bundle_->allRoutes.push_back(route);
    // Refers to the stored copy and not to the local, so a caller can still change single fields
    // such as the ticket price.
    return bundle_->allRoutes.back();
}

config::ObjectConfig& CompanyTest::AddObjectConfig(int id) {
    auto known = std::find_if(bundle_->allObjects.begin(), bundle_->allObjects.end(),
                              [id](const config::ObjectConfig& o) { return o.id == id; });
    // Reusing the row lets AddLevel run once per level without listing the object twice.
    if (known != bundle_->allObjects.end()) return *known;
    config::ObjectConfig object;
    object.id = id;
    bundle_->allObjects.push_back(object);
    return bundle_->allObjects.back();
}

config::ObjectLevelConfig& CompanyTest::AddLevel(int objectId, int level, float attr1, float attr2, int cost,
                                                 float unlockLevel) {
    AddObjectConfig(objectId);
    config::ObjectLevelConfig row;
    // Object 3 at level 2 gets id 302. Levels must stay below 100, or ids run into the next
    // object's: object 3 at level 100 would be 400.
    row.id = objectId * 100 + level;
    row.objectId = objectId;
    row.level = level;
    row.attr1Value = attr1;
    row.attr2Value = attr2;
    row.upgradeCost = cost;
    row.unlockLevel = unlockLevel;
    bundle_->allObjectLevels.push_back(row);
    return bundle_->allObjectLevels.back();
}

config::FoodConfig& CompanyTest::AddFood(int id, float produceTime, int upgradeCost, int upgradeTime) {
    config::FoodConfig food;
    food.id = id;
    food.produceTime = produceTime;
    food.upgradeCost = upgradeCost;
    food.upgradeTime = upgradeTime;
    food.level = 1;
    bundle_->allFoods.push_back(food);
    return bundle_->allFoods.back();
}

config::PeopleConfig& CompanyTest::AddPerson(int id, int type, int stemina) {
    config::PeopleConfig person;
    person.id = id;
    person.type = type;
    person.stemina = stemina;
    person.baseSalary = 100;
    bundle_->peoples.push_back(person);
    return bundle_->peoples.back();
}

// A type that is already owned is not rejected, so tests can add duplicates. The list holds
// pointers, so the returned reference stays good while more routes are added.
PBRoute& CompanyTest::AddRoute(int type) {
    auto route = std::make_unique<PBRoute>();
    route->type = type;
    route->level = 1;
    route->airplaneLevel = 1;
    route->seatLeve = 1;
    route->cityWeather = 1;
    route->cityUpgradableItems = {0, 0, 0, 0};
    Company().allRoutes.push_back(std::move(route));
    return *Company().allRoutes.back();
}

PBViewEmployee& CompanyTest::Hire(int characterId, int type) {
    auto employee = std::make_unique<PBViewEmployee>();
    employee->characterId = characterId;
    employee->type = type;
    employee->maxMood = 20;
    employee->curMood = 20;
    Company().allEmployees.push_back(std::move(employee));
    return *Company().allEmployees.back();
}

void CompanyTest::Advance(int64_t seconds) {
    // Only the time base moves. The calendar keeps its values and no controller tick runs, so a
    // test calls Tick itself when it needs one. With 10,000,000 ticks to a second, 90 seconds add
    // 900,000,000.
    clock.SetTimeBase(engine::DateTime(clock.TimeBase().Ticks() + seconds * engine::DateTime::kTicksPerSecond));
}

}  // namespace company_test
