// Upgrades bought for a route (airplane, seats, entertainment and the items of its
// destination city) and for the children of placed airport objects. A city item's price
// grows by a tenth with each place of the route in the company's route list.

#include <algorithm>
#include <cmath>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyInternal.h"
#include "model/company/CompanyServices.h"
#include "model/company/CompanyTextKeys.h"
#include "services/util/TextUtil.h"

namespace model {
namespace {

using company_internal::Text;

// Sells upgrades for routes, their destination cities and placed airport objects. Each purchase
// looks up a level row, tests its conditions and the cash, and only then changes the record and
// charges, so a refusal leaves both untouched. City items need more: a map position is turned into
// a slot shared by three parallel arrays, and the base price grows with the route's place in the
// list. Changes to city items also feed the route's passenger pool and the income total.
constexpr double kCityItemPriceGrowth = 1.1;
constexpr int32_t kFinalSubLevel = 3;

bool IsRoutePart(int32_t part) {
    return part == config::ids::kAirplane || part == config::ids::kSeats || part == config::ids::kEntertainment;
}

// Relies on the city kinds having consecutive ids from kCityHotels to kCityAttractions.
bool IsCityKind(int32_t part) { return part >= config::ids::kCityHotels && part <= config::ids::kCityAttractions; }

// The slot of the three 15-entry item arrays that a map position of the kind names, or -1.
int32_t CitySlot(int32_t kind, int32_t position) {
    // The distance from the kind's default position is added to the start of its block. If a block
    // started at 5 and its default position were 100, position 102 would give slot 7.
    const int64_t slot = static_cast<int64_t>(position) + PBRoute::GetCityItemBlockStart(kind) - PBRoute::GetCityItemDefaultPos(kind);
    return slot >= 0 && slot < PBRoute::kCityItemSlots ? static_cast<int32_t>(slot) : -1;
}

bool HasCitySlot(const PBRoute& route, int32_t slot) {
    const auto index = static_cast<size_t>(slot);
    // All three arrays are checked because an upgrade writes to them at the same index; a list
    // that is too short refuses the upgrade before anything is charged.
    return slot >= 0 && index < route.cityUpgradeableItemLevels.size() && index < route.cityUpgradeableItemSubLevels.size() &&
           index < route.cityUpgradeableItemPos.size();
}

}  // namespace

int32_t CompanyController::CityItemPrice(int32_t routeIndex, int32_t basePrice) {
    // The first route pays the base price, and so does a negative index. At index 2 a base of 150
    // gives 181.5, rounded down to 181. The clamp comes before the cast because converting an
    // out-of-range double is undefined.
    const double price = std::floor(std::pow(kCityItemPriceGrowth, std::max(routeIndex, 0)) * basePrice);
    return company_internal::ClampToInt32(static_cast<int64_t>(std::clamp(price, -2147483648.0, 2147483647.0)));
}

bool CompanyController::FreeUpgradeRoutePart(PBRoute& route, int32_t part) {
    // The daily free upgrade is marked as used only after it succeeded. Whether it was already
    // used is not tested here, so callers must check that first.
    if (!UpgradeRoutePart(route, part, 0, false)) return false;
    user_->freeUpgradeUsedToday = 1;
    return true;
}

bool CompanyController::UpgradeRoutePart(PBRoute& route, int32_t part, int32_t position, bool pay) {
    // Only the parts the route keeps a level of can be raised; anything else would be
    // paid for and change nothing.
    if (!IsRoutePart(part) && !IsCityKind(part)) return false;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    const int32_t next = GetRouteItemLevel(route, part) + 1;
    const config::ObjectLevelConfig* row = db.GetObjectLevel(part, next);
    // No row for the next level means that the part is already at its highest level.
    if (row == nullptr) return false;

    int32_t price = 0;
    int32_t slot = -1;
    if (IsRoutePart(part)) {
        if (row->unlockLevel > static_cast<float>(Company().currentLevel)) {
            CompanyServices::Ui().ShowToast(services::TextUtil::Format(Text(companykeys::kCompanyNeedsLevelToast),
                                                                       {row->unlockLevel, Company().currentLevel}));
            return false;
        }
        price = row->upgradeCost;
    } else {
        // City prices are stored under the kind times ten plus the level: kind 12 going to level 3
        // reads entry 123. Levels must stay below 10, or the key would run into the next kind's
        // entries.
        const config::ObjectLevelConfig* priceRow = db.GetObjectLevel(part * 10 + next, 0);
        slot = CitySlot(part, position);
        if (priceRow == nullptr || !HasCitySlot(route, slot)) return false;
        price = CityItemPrice(route.GetRouteIndex(), priceRow->upgradeCost);
    }
    // The last condition before the route is changed. A free upgrade skips only the cash, not the
    // level and slot checks.
    if (pay && !CanAfford(price)) return false;

    int32_t reason = config::CoinSpendReason::AddFlight;
    switch (part) {
        case config::ids::kAirplane: route.airplaneLevel = next; break;
        case config::ids::kSeats: route.seatLeve = next; break;
        case config::ids::kEntertainment: route.entertainmentLevel = next; break;
        default: {
            const auto group = static_cast<size_t>(part - config::ids::kCityHotels);
            // Extends a list that is too short for this group, so the write below stays in range;
            // existing levels are kept.
            if (route.cityUpgradableItems.size() <= group) route.cityUpgradableItems.resize(PBRoute::kCityGroups, 0);
            route.cityUpgradableItems[group] = next;
            route.AddPassengerPool(part, next);
            const auto index = static_cast<size_t>(slot);
            route.cityUpgradeableItemLevels[index] = next;
            // A new level starts at sub-level 1, from which UpgradeCityItemSubLevel goes on to 3.
            route.cityUpgradeableItemSubLevels[index] = 1;
            route.cityUpgradeableItemPos[index] = position;
            SumRouteIncome();
            reason = config::CoinSpendReason::CityInvestment;
            break;
        }
    }
    if (pay) {
        SpendCash(price, reason, false);
        RefreshResourceBarIfOnMap();
    }
    ModelServices::Ui().PlaySound(companykeys::kUpgradeSound);
    // Runs after the new level is stored, so the tasks are checked against the raised value.
    CheckMainTasks();
    return true;
}

// The caller passes the item's current level and sub-level; they are not compared with the route's
// arrays, and subLevel + 1 is what gets stored.
bool CompanyController::UpgradeCityItemSubLevel(PBRoute& route, int32_t kind, int32_t itemLevel, int32_t subLevel,
                                                int32_t position) {
    if (subLevel >= kFinalSubLevel) {
        CompanyServices::Ui().ShowToast(Text(companykeys::kSubLevelFinalToast));
        return false;
    }
    if (!IsCityKind(kind)) return false;
    // The row of the current sub-level prices the step to the next one: row 1 pays for going from
    // 1 to 2. Row 0 was used by UpgradeRoutePart to buy the level itself.
    const config::ObjectLevelConfig* row = config::ConfigDatabase::Shared().GetObjectLevel(kind * 10 + itemLevel, subLevel);
    const int32_t slot = CitySlot(kind, position);
    if (row == nullptr || !HasCitySlot(route, slot)) return false;
    const int32_t price = CityItemPrice(route.GetRouteIndex(), row->upgradeCost);
    if (!CanAfford(price)) return false;

    route.AddPassengerPool(kind, route.GetCityGroupLevel(kind));
    route.cityUpgradeableItemSubLevels[static_cast<size_t>(slot)] = subLevel + 1;
    SumRouteIncome();
    SpendCash(price, config::CoinSpendReason::CityInvestment, false);
    RefreshResourceBarIfOnMap();
    ModelServices::Ui().PlaySound(companykeys::kUpgradeSound);
    return true;
}

// The level is the target, not a step, and it replaces the child's stored level. Callers choose
// the right next level, as the current one is not checked.
bool CompanyController::UpgradeObjectChild(PBContainerObject& object, int32_t childType, int32_t level) {
    const config::ObjectLevelConfig* row = config::ConfigDatabase::Shared().GetObjectLevel(childType, level);
    if (row == nullptr) return false;
    if (row->unlockLevel > static_cast<float>(Company().currentLevel)) {
        CompanyServices::Ui().ShowToast(services::TextUtil::Format(Text(companykeys::kCompanyNeedsLevelToast),
                                                                   {row->unlockLevel, Company().currentLevel}));
        return false;
    }
    if (!CanAfford(row->upgradeCost)) return false;
    object.children[childType] = level;
    SpendCash(row->upgradeCost, config::CoinSpendReason::Building, false);
    RefreshResourceBarIfOnMap();
    return true;
}

PBContainerObject* CompanyController::BuildNextObjectLevel(int32_t objectType) {
    // Builds one level above the highest owned. A null result covers both a missing next level and
    // too little cash, without telling the player which.
    const int32_t level = Company().GetHighestObjectLevel(objectType) + 1;
    const config::ObjectLevelConfig* next = config::ConfigDatabase::Shared().GetObjectLevel(objectType, level);
    if (next == nullptr || !CanAfford(next->upgradeCost)) return nullptr;
    SpendCash(next->upgradeCost, config::CoinSpendReason::Building, false);
    AddObject(objectType, level);
    RefreshResourceBarIfOnMap();
    return FindObject(objectType, level);
}

}  // namespace model
