// Routes, flights and placed airport objects: new flights, finding routes, flights and
// objects, placing objects with their children and companions and linking routes to
// them, whether a route item can be upgraded, the promotion of all routes, and the
// clock's minute and hour steps.

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/company/CompanyTextKeys.h"
#include "services/localization/Localization.h"
#include "services/util/DevLog.h"
#include "services/util/StateIds.h"
#include "services/util/TextUtil.h"

namespace model {
namespace {

constexpr std::string_view kNoRouteConfig = "Company: route {0} has no configuration; no flight is made";
std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

// The states in which income pops are shown; OnGameHour pays the income in every state.
bool OnMap(int32_t state) { return state == core::StateIds::kScene || state == core::StateIds::kWorldMap; }

}  // namespace

// Builds a flight without attaching it; AddFlight takes it over. The index and the name come from
// the current number of flights, so a flight should be added before the next is created for the
// same route, or both get the same ones.
std::unique_ptr<PBFlight> CompanyController::CreateFlight(PBRoute& route) {
    const config::RouteConfig* config = route.GetRouteConfig();
    if (config == nullptr) {
        core::DevLog::Write(services::TextUtil::Format(kNoRouteConfig, {route.type}));
        return nullptr;
    }
    PBViewCompany& company = Company();
    const auto count = static_cast<int32_t>(route.flights.size());
    auto flight = std::make_unique<PBFlight>();
    // Raised only after the configuration was found, so a failed call uses up no id. The counter
    // is shared by all routes, which lets FindFlight search by id alone.
    company.lastFlightId += 1;
    flight->id = company.lastFlightId;
    flight->routeType = route.type;
    flight->flightIdx = count;
    // Names count from 1 and the index from 0: the third flight has index 2 and number 3.
    flight->name = services::TextUtil::FlightName(config->flightNamePrefix, count + 1);
    flight->takeOffHour = route.GetNextTakeOffHour();
    flight->takeOffMinute = 0;
    flight->flightDuration = PBFlight::kDefaultDuration;
    return flight;
}

void CompanyController::AddFlight(PBRoute& route, std::unique_ptr<PBFlight> flight) {
    // Accepts the null that CreateFlight returns on failure, so the result can be passed straight
    // on.
    if (!flight) return;
    route.flights.push_back(std::move(flight));
    // Runs before the save, so that a level gained through this flight is stored with it.
    Company().TryLevelUp();
    ModelServices::Saves().SaveUser();
    ModelServices::Ui().PlaySound(companykeys::kNewFlightSound);
    if (ModelServices::Scene().Exists()) ModelServices::Scene().OnNewFlight(route.type);
}

// The route keeps ownership of the flight; the pointer is for use, not for keeping past the
// flight's removal.
PBFlight* CompanyController::FindFlight(int32_t flightId) const {
    for (const auto& route : Company().allRoutes)
        for (const auto& flight : route->flights)
            if (flight->id == flightId) return flight.get();
    return nullptr;
}

// Returns true only if a flight really changed, and does not save, which leaves that to the
// caller.
bool CompanyController::SetFlightsActive(PBRoute& route, const std::vector<bool>& active) {
    const auto& routes = Company().allRoutes;
    // Compares addresses, so a copy of an owned route is refused even though its type matches.
    if (std::none_of(routes.begin(), routes.end(), [&route](const auto& owned) { return owned.get() == &route; }))
        return false;
    bool changed = false;
    // Stops at the shorter of the two lists; flights without an entry keep their state.
    for (size_t i = 0; i < route.flights.size() && i < active.size(); ++i) {
        PBFlight* flight = route.flights[i].get();
        if (!flight || flight->bActivated == active[i]) continue;
        flight->bActivated = active[i];
        changed = true;
    }
    return changed;
}

PBRoute* CompanyController::FindRouteByCity(int32_t cityId) const {
    for (const auto& route : Company().allRoutes) {
        const config::RouteConfig* config = route->GetRouteConfig();
        if (config != nullptr && config->cityId == cityId) return route.get();
    }
    return nullptr;
}

const config::RouteConfig* CompanyController::NextRouteToOpen() const {
    // The number of owned routes serves as the position in the opening order, so 3 routes ask for
    // position 3. This holds only while routes are opened in that order.
    return config::ConfigDatabase::Shared().GetOpenRouteAt(static_cast<int>(Company().allRoutes.size()));
}

PBContainerObject* CompanyController::FindGateObject(int32_t objectType, int32_t routeType) const {
    const config::RouteConfig* config = config::ConfigDatabase::Shared().GetRoute(routeType);
    // Gate objects carry the gate number as their level, which is why it is passed where a level
    // is expected.
    return config ? FindObject(objectType, config->gateNumber) : nullptr;
}

// Places one object per type and level together with its companions, calling itself for each of
// them. A repeated call returns before it touches anything. An unknown type is still placed, but
// without children or companions.
void CompanyController::AddObject(int32_t objectType, int32_t level) {
    PBViewCompany& company = Company();
    const config::ObjectConfig* config = config::ConfigDatabase::Shared().GetObject(objectType);
    if (company.FindObject(objectType, level) != nullptr) return;

    auto object = std::make_unique<PBContainerObject>();
    object->type = objectType;
    object->level = level;
    if (config != nullptr) {
        // The ids and levels are paired by position; surplus entries of the longer list are
        // ignored.
        const size_t pairs = std::min(config->childItemIds.size(), config->childItemLevels.size());
        for (size_t i = 0; i < pairs; ++i) object->children[config->childItemIds[i]] = config->childItemLevels[i];
        if (config->placedAtStart && config->upgradeable) {
            object->paramList.clear();
            // For these objects the level is a gate number, so the list is filled with the routes
            // that already use that gate. Routes opened later are linked through AddRouteToObject.
            for (const auto& route : company.allRoutes) {
                const config::RouteConfig* routeConfig = route->GetRouteConfig();
                if (routeConfig != nullptr && routeConfig->gateNumber == level) object->paramList.push_back(route->type);
            }
        }
    }
    company.allObjects[objectType].push_back(std::move(object));

    // Companions go after the object itself, so a table that names the object among its
    // own companions ends here.
    if (config != nullptr)
        for (int32_t companion : config->childIds) AddObject(companion, level);
    CompanyServices::Ui().RefreshHudTaskBar();
    // Comes after the recursion, so the check is made with all companions in place.
    company.TryLevelUp();
}

void CompanyController::AddRouteToObject(PBContainerObject& object, int32_t routeType) {
    // A route is listed once, but the scene is told on every call.
    if (std::find(object.paramList.begin(), object.paramList.end(), routeType) == object.paramList.end())
        object.paramList.push_back(routeType);
    if (ModelServices::Scene().Exists()) ModelServices::Scene().OnRouteLinked(routeType);
}

void CompanyController::PlaceInitialObjects() {
    // Calling this again is harmless, since AddObject skips what is already placed.
    for (int32_t type : config::ids::kStartingObjects) AddObject(type, 1);
}

int32_t CompanyController::GetRouteItemLevel(const PBRoute& route, int32_t item) {
    switch (item) {
        case config::ids::kAirplane: return route.airplaneLevel;
        case config::ids::kSeats: return route.seatLeve;
        case config::ids::kEntertainment: return route.entertainmentLevel;
        default: break;
    }
    // City item codes follow one another from kCityHotels, so the distance is the index:
    // kCityHotels + 2 reads entry 2. Codes outside the groups, and entries the route does not
    // have, give 0.
    const int32_t group = item - config::ids::kCityHotels;
    if (group >= 0 && group < PBRoute::kCityGroups && static_cast<size_t>(group) < route.cityUpgradableItems.size())
        return route.cityUpgradableItems[static_cast<size_t>(group)];
    return 0;
}

// Apart from needing a next level, city items depend on the route's exploration and all others on
// the company level. Only the exploration case tells the player why it fails.
bool CompanyController::CanUpgradeRouteItem(const PBRoute& route, int32_t item) {
    const int32_t current = GetRouteItemLevel(route, item);
    const config::ObjectLevelConfig* next = config::ConfigDatabase::Shared().GetObjectLevel(item, current + 1);
    if (next == nullptr) return false;  // at its highest level
    if (item >= config::ids::kCityHotels) {  // a destination-city item
        const int32_t exploration = route.GetExplorationLevel();
        // Exploration has to reach the item's current level, not the next one: at exploration 2 an
        // item can go from 2 to 3, but not from 3 to 4.
        if (exploration < current) {
            CompanyServices::Ui().ShowToast(
                services::TextUtil::Format(Text(companykeys::kNeedsExplorationToast), {exploration}));
            return false;
        }
        return true;
    }
    return next->unlockLevel <= static_cast<float>(Company().currentLevel);
}

// Levels that no route has are absent from the map rather than present with 0.
std::map<int32_t, int32_t> CompanyController::CountRoutesByAirplaneLevel() const {
    std::map<int32_t, int32_t> counts;
    for (const auto& route : Company().allRoutes) counts[route->airplaneLevel] += 1;
    return counts;
}

void CompanyController::PromoteAllRoutes() {
    // Routes in any other hotness state keep it; those already hot are started again.
    for (auto& route : Company().allRoutes)
        if (route->hotnessStatus == 0 || route->hotnessStatus == PBRoute::kHot) route->StartHotness(PBRoute::kHot);
    ICompanyUi& ui = CompanyServices::Ui();
    ui.ShowNpcDialog(Text(companykeys::kRoutesPromotedNpc), {});
    if (ui.IsMainHudOpen()) ui.RefreshHudPromotion();
    else if (ui.IsCityBoardOpen()) ui.RefreshCityBoardPromotion();
    ModelServices::Saves().SaveUser();
}

// Stores the sum that OnGameHour pays out, so it has to be run again whenever a route's city bonus
// changes.
void CompanyController::SumRouteIncome() {
    int64_t sum = 0;
    for (const auto& route : Company().allRoutes) sum += route->GetCityIncomeBonus();
    routeIncomeSum = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void CompanyController::OnGameMinute() {
    PBViewCompany& company = Company();
    // Both loops use indexes and read the size on each pass, so they stay valid if UpdateStatus
    // appends a route or a flight. Flights of the route in repair stand still.
    for (size_t r = 0; r < company.allRoutes.size(); ++r) {
        PBRoute& route = *company.allRoutes[r];
        if (route.type == company.routeInRepair) continue;
        for (size_t f = 0; f < route.flights.size(); ++f) {
            PBFlight& flight = *route.flights[f];
            if (flight.bActivated) flight.UpdateStatus();
        }
    }
}

void CompanyController::OnGameHour() {
    const PBViewCompany& company = Company();
    const int32_t state = CompanyServices::Game().CurrentStateId();
    const int32_t billboardLevel = company.GetHighestObjectLevel(config::ids::kHourlyIncomeObject);
    const config::ObjectLevelConfig* row =
        config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kHourlyIncomeObject, billboardLevel);
    if (row != nullptr) {
        // Fractions are dropped before the test: 12.9 pays 12, and 0.9 pays nothing.
        const double income = std::trunc(row->attr1Value);
        if (income > 0) {
            // Limited while still a double, because converting an out-of-range double to an
            // integer is undefined.
            const auto amount = static_cast<int32_t>(std::min<double>(income, std::numeric_limits<int32_t>::max()));
            EarnCash(amount, config::CoinIncomeReason::HourlyRouteIncome);
            if (OnMap(state)) CompanyServices::Ui().ShowIncome(amount, config::CoinIncomeReason::HourlyRouteIncome);
        }
    }
    if (routeIncomeSum > 0) {
        // The copy keeps the payment and the pop on the same amount even if the field changes
        // during EarnCash.
        const int32_t amount = routeIncomeSum;
        EarnCash(amount, config::CoinIncomeReason::RouteIncomeSum);
        if (OnMap(state)) CompanyServices::Ui().ShowIncome2(amount, config::CoinIncomeReason::RouteIncomeSum);
    }
}

}  // namespace model
