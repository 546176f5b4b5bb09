// Routes, flights and placed airport objects, as far as opening a route and the clock's
// minute and hour steps need them.

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "core/DevLog.h"
#include "core/StateIds.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "services/util/TextUtil.h"

namespace model {
namespace {

constexpr std::string_view kNoRouteConfig = "Company: route {0} has no configuration; no flight is made";
// The number of a flight name is written with at least two digits.
constexpr std::string_view kFlightNumberLeadBelow10 = "0";
constexpr std::string_view kFlightNumberLeadBelow100 = "";

std::string FlightName(std::string_view prefix, int32_t number) {
    std::string name(prefix);
    if (number < 10) name += kFlightNumberLeadBelow10;
    else if (number < 100) name += kFlightNumberLeadBelow100;
    name += std::to_string(number);
    return name;
}

bool OnMap(int32_t state) { return state == core::StateIds::kScene || state == core::StateIds::kWorldMap; }

}  // namespace

std::unique_ptr<PBFlight> CompanyController::CreateFlight(PBRoute& route) {
    const config::RouteConfig* config = route.GetRouteConfig();
    if (config == nullptr) {
        core::DevLog::Write(services::TextUtil::Format(kNoRouteConfig, {route.type}));
        return nullptr;
    }
    PBViewCompany& company = Company();
    const auto count = static_cast<int32_t>(route.flights.size());
    auto flight = std::make_unique<PBFlight>();
    company.lastFlightId += 1;
    flight->id = company.lastFlightId;
    flight->routeType = route.type;
    flight->flightIdx = count;
    flight->name = FlightName(config->flightNamePrefix, count + 1);
    flight->takeOffHour = route.GetNextTakeOffHour();
    flight->takeOffMinute = 0;
    flight->flightDuration = PBFlight::kDefaultDuration;
    return flight;
}

void CompanyController::AddObject(int32_t objectType, int32_t level) {
    PBViewCompany& company = Company();
    const config::ObjectConfig* config = config::ConfigDatabase::Shared().GetObject(objectType);
    if (company.FindObject(objectType, level) != nullptr) return;

    auto object = std::make_unique<PBContainerObject>();
    object->type = objectType;
    object->level = level;
    if (config != nullptr) {
        const size_t pairs = std::min(config->childItemIds.size(), config->childItemLevels.size());
        for (size_t i = 0; i < pairs; ++i) object->children[config->childItemIds[i]] = config->childItemLevels[i];
        if (config->placedAtStart && config->upgradeable) {
            object->paramList.clear();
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
    company.TryLevelUp();
}

void CompanyController::AddRouteToObject(PBContainerObject& object, int32_t routeType) {
    if (std::find(object.paramList.begin(), object.paramList.end(), routeType) == object.paramList.end())
        object.paramList.push_back(routeType);
    if (ModelServices::Scene().Exists()) ModelServices::Scene().OnRouteLinked(routeType);
}

void CompanyController::PlaceInitialObjects() {
    for (int32_t type : config::ids::kStartingObjects) AddObject(type, 1);
}

void CompanyController::SumRouteIncome() {
    int64_t sum = 0;
    for (const auto& route : Company().allRoutes) sum += route->GetCityIncomeBonus();
    routeIncomeSum = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void CompanyController::OnGameMinute() {
    PBViewCompany& company = Company();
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
        const double income = std::trunc(row->attr1Value);
        if (income > 0) {
            const auto amount = static_cast<int32_t>(std::min<double>(income, std::numeric_limits<int32_t>::max()));
            EarnCash(amount, config::CoinIncomeReason::HourlyRouteIncome);
            if (OnMap(state)) CompanyServices::Ui().ShowIncome(amount, config::CoinIncomeReason::HourlyRouteIncome);
        }
    }
    if (routeIncomeSum > 0) {
        const int32_t amount = routeIncomeSum;
        EarnCash(amount, config::CoinIncomeReason::RouteIncomeSum);
        if (OnMap(state)) CompanyServices::Ui().ShowIncome2(amount, config::CoinIncomeReason::RouteIncomeSum);
    }
}

}  // namespace model
