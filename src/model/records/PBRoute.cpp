/*
 * Works out what an owned route earns, how well it serves, how safe it is and what its city adds,
 * and keeps its crew, foods and daily passenger pool. The figures are computed afresh on each call
 * from the level tables, the crew, the flights and the live company, and a part that is absent
 * usually counts as 0. StartNewDay rolls the daily state over and is meant for one call per day,
 * because each call shifts the fuel cost and refills the pool. After a load the crew slots are set
 * from saved ids by RelinkAfterLoad, which must run before crew-based figures are asked for.
 */
#include "model/records/PBRoute.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "model/ModelServices.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "model/records/PBViewUser.h"
#include "services/util/TextUtil.h"

namespace model {
namespace {

namespace ids = config::ids;

// CityItemBonus compares these kinds with attr1Kind of the item's level row, so they must match
// the values used in the level table.
constexpr int32_t kDemandBonusKind = 6;
constexpr int32_t kIncomeBonusKind = 10;
constexpr float kRaisedPriceFactor = 1.5f;
// CityBonusOfKind steps from the first id to the last, and GetCityGroupLevel subtracts the first
// to get an array index, so the city group ids must be consecutive.
constexpr int32_t kFirstCityGroup = ids::kCityHotels;
constexpr int32_t kLastCityGroup = ids::kCityAttractions;
// Crew members spared a flight's fatigue have a mood skill; it needs company level 2.
constexpr int32_t kCrewFatigueLevel = 2;
// The groups that own a block of the city item arrays.
constexpr std::array<int32_t, 3> kBlockGroups = {ids::kCityHotels, ids::kCityShopping, ids::kCityAttractions};

// Cuts toward zero, so 7.9 gives 7 and -7.9 gives -7. The ticket prices use floor instead, which
// differs below zero.
int32_t Truncate(float value) { return static_cast<int32_t>(std::trunc(value)); }

// A level row that the rules expect to exist. A missing one counts as nothing and is
// reported once per (object, level), so a gap in the tables shows in the log without
// flooding it every game minute.
const config::ObjectLevelConfig* ExpectedRow(int32_t objectId, int32_t level, const char* use) {
    const config::ObjectLevelConfig* row = config::ConfigDatabase::Shared().GetObjectLevel(objectId, level);
    if (row != nullptr) return row;
    // Shared by all routes until the program ends. The key leaves out the use, so a row first
    // missed for the seats is not reported again for the fuel units.
    static std::set<std::pair<int32_t, int32_t>> reported;
    if (reported.insert({objectId, level}).second)
        engine::Log::Warning("route: no level row (" + std::to_string(objectId) + ", " + std::to_string(level) +
                             ") for the " + use + "; counted as 0");
    return nullptr;
}

const config::RouteConfig* ExpectedRouteConfig(int32_t type, const char* use) {
    const config::RouteConfig* config = config::ConfigDatabase::Shared().GetRoute(type);
    if (config != nullptr) return config;
    // Kept per route type, so only the first use that misses a configuration is named in the log.
    static std::set<int32_t> reported;
    if (reported.insert(type).second)
        engine::Log::Warning("route " + std::to_string(type) + ": no route configuration for the " + use +
                             "; counted as 0");
    return nullptr;
}

// Accepts a null row, so a lookup can be passed straight in and a missing row adds 0 to a sum.
float Attr1(const config::ObjectLevelConfig* row) { return row ? row->attr1Value : 0.0f; }
float Attr2(const config::ObjectLevelConfig* row) { return row ? row->attr2Value : 0.0f; }

// Clears whichever of the two slots holds the employee.
void ClearSlotIf(PBViewEmployee*& slot, PBViewEmployee& employee) {
    // An employee who is not in this slot keeps both the slot and the routeId unchanged, which
    // lets callers try slots without knowing where the employee sits.
    if (slot != &employee) return;
    slot = nullptr;
    employee.routeId = 0;
}

}  // namespace

// ---- crew and foods ------------------------------------------------------------------------

void PBRoute::SetPilot(PBViewEmployee& employee, int32_t crewIdx) {
    (crewIdx == 1 ? pilot2 : pilot) = &employee;
    // The link has two sides, the slot's pointer and the employee's routeId; ClearSlotIf undoes
    // both together. Any crewIdx other than 1 means the first slot.
    employee.routeId = type;
}

void PBRoute::SetAttendant(PBViewEmployee& employee, int32_t crewIdx) {
    (crewIdx == 1 ? hostress2 : hostress) = &employee;
    employee.routeId = type;
}

void PBRoute::RemovePilot(PBViewEmployee& employee, int32_t crewIdx) {
    ClearSlotIf(crewIdx == 1 ? pilot2 : pilot, employee);
}

void PBRoute::RemoveAttendant(PBViewEmployee& employee, int32_t crewIdx) {
    ClearSlotIf(crewIdx == 1 ? hostress2 : hostress, employee);
}

// Tries all four slots, so the caller needs neither the job nor the crew index. Slots held by
// others stay as they are.
void PBRoute::RemoveCrewMember(PBViewEmployee& employee) {
    ClearSlotIf(pilot2, employee);
    ClearSlotIf(pilot, employee);
    ClearSlotIf(hostress2, employee);
    ClearSlotIf(hostress, employee);
}

void PBRoute::SetFoodId(int32_t slot, int32_t foodId) {
    // A bad slot is logged and ignored, so the array is never written outside its bounds. The food
    // id itself is not checked; 0 leaves the slot empty for HasFood and GetRandomFoodId.
    if (slot < 0 || slot >= kFoodSlots) {
        engine::Log::Warning("route " + std::to_string(type) + ": food slot " + std::to_string(slot) +
                             " does not exist");
        return;
    }
    foodIds[static_cast<size_t>(slot)] = foodId;
}

bool PBRoute::HasFood() const {
    return std::any_of(foodIds.begin(), foodIds.end(), [](int32_t id) { return id > 0; });
}

bool PBRoute::UsesFood(int32_t foodId) const {
    // Compares the id as given, so asking for 0 is true while a slot holds 0.
    return std::find(foodIds.begin(), foodIds.end(), foodId) != foodIds.end();
}

int32_t PBRoute::GetRandomFoodId() const {
    std::array<int32_t, kFoodSlots> served{};
    int count = 0;
    // Packs the filled slots to the front so that the draw cannot hit an empty one. If they hold 4
    // and 7, count is 2 and the pick is between those two. A food placed in two slots is twice as
    // likely to be drawn. With no food the result is 0.
    for (int32_t id : foodIds)
        if (id > 0) served[static_cast<size_t>(count++)] = id;
    if (count == 0) return 0;
    return served[static_cast<size_t>(engine::Random::Shared().Below(count))];
}

void PBRoute::TakeFood(int32_t foodId, int32_t count) {
    if (PBViewCompany* company = ModelServices::LiveCompany()) company->TakeFoodFromStorage(foodId, count);
}

int32_t PBRoute::GetFoodEffect(int32_t foodId) const {
    const config::FoodConfig* food = config::ConfigDatabase::Shared().GetFood(foodId);
    if (food == nullptr) return 0;
    float effect = static_cast<float>(food->effect);
    // The attendant's skill is added before the cut to a whole number, so fractions of the skill
    // count only once they complete a point.
    if (const PBViewEmployee* attendant = GetAttendant()) effect += attendant->GetFoodSkillValue(foodId);
    return Truncate(effect);
}

int32_t PBRoute::GetFoodEffectTotal() const {
    int32_t total = 0;
    for (int32_t id : foodIds) total += GetFoodEffect(id);
    return total;
}

void PBRoute::ApplyCrewMoodChange(int32_t delta) {
    const PBViewCompany* company = ModelServices::LiveCompany();
    if (company == nullptr || company->currentLevel < kCrewFatigueLevel) return;
    for (PBViewEmployee* member : {GetAttendant(), GetPilot()}) {
        if (member == nullptr) continue;
        // The skill value is a chance of being spared: with 30 the mood changes on a roll of 100 -
        // 30 = 70 percent. Below 1 there is no roll and the change always applies. Each member
        // rolls separately.
        const int32_t spare = Truncate(member->GetSkillValue(SkillEffect::SpareMood));
        if (spare < 1 || services::TextUtil::RollPercent(100 - spare)) member->ChangeMood(delta);
    }
}

// ---- economy and service ----------------------------------------------------------------------

const config::RouteConfig* PBRoute::GetRouteConfig() const { return config::ConfigDatabase::Shared().GetRoute(type); }

const config::CityConfig* PBRoute::GetDestinationCity() const {
    const config::RouteConfig* route = GetRouteConfig();
    return route ? config::ConfigDatabase::Shared().GetCity(route->cityId) : nullptr;
}

std::string PBRoute::GetDisplayName() const {
    const config::RouteConfig* route = GetRouteConfig();
    return route ? route->GetName() : std::string();
}

int32_t PBRoute::GetRouteIndex() const {
    const PBViewCompany* company = ModelServices::LiveCompany();
    if (company == nullptr) return -1;
    // Compares addresses, so only the route object held by the company is found; a copy would give
    // -1.
    for (size_t i = 0; i < company->allRoutes.size(); ++i)
        if (company->allRoutes[i].get() == this) return static_cast<int32_t>(i);
    return -1;
}

int32_t PBRoute::GetSeatCapacity() const { return Truncate(Attr1(ExpectedRow(ids::kAirplane, airplaneLevel, "seats"))); }

// This and the next two sums take activated flights only, whereas the lifetime totals further down
// include flights that are switched off, so switching one off does not lower them.
int32_t PBRoute::GetActiveFlightCount() const {
    return static_cast<int32_t>(std::count_if(flights.begin(), flights.end(), [](const auto& f) { return f->bActivated; }));
}

int32_t PBRoute::GetSoldSeats() const {
    int32_t sum = 0;
    for (const auto& f : flights)
        if (f->bActivated) sum += f->estimatedSeatSold;
    return sum;
}

int32_t PBRoute::GetPassengersOnBoard() const {
    int32_t sum = 0;
    for (const auto& f : flights)
        if (f->bActivated) sum += f->passengerOnBoard;
    return sum;
}

int32_t PBRoute::GetTotalTakeOffs() const {
    int32_t sum = 0;
    for (const auto& f : flights) sum += f->totalTakeOffCount;
    return sum;
}

int32_t PBRoute::GetTotalPassengers() const {
    int32_t sum = 0;
    for (const auto& f : flights) sum += f->totalPassengerCount;
    return sum;
}

PBFlight* PBRoute::FindBoardingFlight() const {
    for (const auto& f : flights)
        if (f->bActivated && f->status == FlightStatus::Boarding) return f.get();
    return nullptr;
}

int32_t PBRoute::GetNextTakeOffHour() const {
    const config::RouteConfig* route = ExpectedRouteConfig(type, "next take-off hour");
    // The number of flights is also the index of the hour for the next one: with two flights,
    // takeOffHours[2] is read. Once every configured hour is used, the answer is -1.
    const size_t index = flights.size();
    if (route == nullptr || index >= route->takeOffHours.size()) return -1;
    return route->takeOffHours[index];
}

int32_t PBRoute::GetCityGroupLevel(int32_t group) const {
    // Turns the group id into an array index. An unknown group or a short array gives level 0,
    // which makes CityBonusOfKind skip the group.
    const int32_t index = group - kFirstCityGroup;
    if (index < 0 || index >= kCityGroups || static_cast<size_t>(index) >= cityUpgradableItems.size()) return 0;
    return cityUpgradableItems[static_cast<size_t>(index)];
}

int32_t PBRoute::CityItemBonus(int32_t attributeKind, int32_t group, int32_t item) const {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    if (db.GetObjectLevel(group, item) == nullptr) return 0;
    const int32_t subLevel = GetCityItemSubLevel(group, item);
    // Two lookups are needed: the first confirms that the item exists in its group, this one reads
    // its bonus at the current sublevel. The object id is built from both numbers, so group 50 and
    // item 2 would read object 502. A row of another attribute kind adds nothing.
    const config::ObjectLevelConfig* row = db.GetObjectLevel(group * 10 + item, subLevel);
    if (row == nullptr || row->attr1Kind != attributeKind) return 0;
    return Truncate(row->attr1Value);
}

int32_t PBRoute::CityBonusOfKind(int32_t attributeKind) const {
    int32_t bonus = 0;
    for (int32_t group = kFirstCityGroup; group <= kLastCityGroup; ++group) {
        const int32_t groupLevel = GetCityGroupLevel(group);
        // The group level says how many items are open: at level 2, items 1 and 2 are summed, and
        // at level 0 none.
        for (int32_t item = 1; item <= groupLevel; ++item) bonus += CityItemBonus(attributeKind, group, item);
    }
    return bonus;
}

int32_t PBRoute::GetDailyPassengerDemand() const {
    const config::RouteConfig* route = ExpectedRouteConfig(type, "passenger demand");
    return (route ? route->basePassengerFlow : 0) + CityBonusOfKind(kDemandBonusKind);
}

int32_t PBRoute::GetCityIncomeBonus() const { return CityBonusOfKind(kIncomeBonusKind); }

int32_t PBRoute::GetDailyPassengerPool() const {
    // Hotness shifts the demand by a fixed count of passengers, not by a percentage. With a demand
    // of 200 and a count of 50, hot gives 250 and cold 150.
    const int32_t demand = GetDailyPassengerDemand();
    if (hotnessStatus == kHot) return demand + hotnessCount;
    if (hotnessStatus == kCold) return demand - hotnessCount;
    return demand;
}

int32_t PBRoute::GetServiceScore() const {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    const PBViewEmployee* attendant = GetAttendant();
    const PBViewCompany* company = ModelServices::LiveCompany();
    // Each part is cut to a whole number before the sum. The attendant counts in two ways, through
    // GetServicePower and through the food skill inside GetFoodEffectTotal. Without an attendant
    // or a company, only their parts fall away.
    return Truncate(Attr1(db.GetObjectLevel(ids::kSeats, seatLeve))) + GetFoodEffectTotal() +
           (attendant ? attendant->GetServicePower() : 0) +
           Truncate(Attr1(db.GetObjectLevel(ids::kEntertainment, entertainmentLevel))) +
           (company ? company->GetFacilityComfortBonus() : 0);
}

int32_t PBRoute::GetBaseTicketPrice() const {
    const config::RouteConfig* route = ExpectedRouteConfig(type, "ticket price");
    return route ? route->ticketPrice : 0;
}

// The base of the ticket prices: the configured price plus the equipment bonus. The
// airplane's part of the bonus is read from the airplane row (12001), like every other
// airplane value of the route.
float PBRoute::TicketPriceBase() const { return static_cast<float>(GetBaseTicketPrice()) + GetEquipmentPriceBonus(); }

float PBRoute::GetEquipmentPriceBonus() const {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    // Reads the rows directly rather than through ExpectedRow, so a level without a row adds 0 and
    // leaves no log entry.
    return Attr2(db.GetObjectLevel(ids::kAirplane, airplaneLevel)) + Attr2(db.GetObjectLevel(ids::kSeats, seatLeve)) +
           Attr2(db.GetObjectLevel(ids::kEntertainment, entertainmentLevel));
}

int32_t PBRoute::ReviewBonusTotal() const {
    const PBViewCompany* company = ModelServices::LiveCompany();
    return (company ? company->GetReviewPriceBonus() : 0) + GetReviewPriceBonus();
}

int32_t PBRoute::GetTicketPriceWithoutRaise() const {
    const float base = TicketPriceBase();
    if (ModelServices::LiveCompany() == nullptr) return static_cast<int32_t>(std::floor(base));
    return static_cast<int32_t>(std::floor(base + static_cast<float>(ReviewBonusTotal())));
}

int32_t PBRoute::GetTicketPrice() const {
    const float base = TicketPriceBase();
    const PBViewCompany* company = ModelServices::LiveCompany();
    if (company == nullptr) return static_cast<int32_t>(std::floor(base));
    const float factor = company->raisePriceStartTick > 0 ? kRaisedPriceFactor : 1.0f;
    // The raise multiplies the base but not the review bonus. With a base of 101 and a bonus of 4,
    // a running raise gives 1.5 * 101 + 4 = 155.5, floored to 155; without it the price is 105.
    return static_cast<int32_t>(std::floor(factor * base + static_cast<float>(ReviewBonusTotal())));
}

float PBRoute::GetGoodReviewRate() const {
    // Avoids a division by zero; a route without reviews rates 0 and so earns no review bonus.
    if (totalReviewCount == 0) return 0;
    return static_cast<float>(goodReviewCount) / static_cast<float>(totalReviewCount);
}

int32_t PBRoute::GetReviewPriceBonus() const {
    const PBViewCompany* company = ModelServices::LiveCompany();
    const float companyRate = company ? company->GetGoodReviewRate() : 0.0f;
    const float rate = GetGoodReviewRate();
    // Pays one unit of price for each started percent by which the route beats the company, but
    // only if the company itself has at least half good reviews. Rates of 0.75 and 0.5 give 25; a
    // company at 0.4 gives 0, however good the route is.
    if (companyRate >= 0.5f && companyRate < rate) return static_cast<int32_t>(std::ceil((rate - companyRate) * 100.0f));
    return 0;
}

int32_t PBRoute::GetDailyIncomeEstimate() const {
    // Adds the seats already sold to the passengers left in today's pool and caps the sum at the
    // capacity. With 60 left, 50 sold and a capacity of 100, the estimate is 100 tickets at the
    // current price, raise included.
    return std::min(GetDailyCapacity(), todayPassengerCountLeft + GetSoldSeats()) * GetTicketPrice();
}

int32_t PBRoute::GetBaseIncomeEstimate() const {
    return std::min(GetDailyCapacity(), todayPassengerCountLeft + GetSoldSeats()) * GetBaseTicketPrice();
}

int32_t PBRoute::GetIncomeEstimate() const {
    // Uses the full demand and the price without the raise, so neither hotness, today's sales nor
    // a running raise moves this figure.
    return std::min(GetDailyCapacity(), GetDailyPassengerDemand()) * GetTicketPriceWithoutRaise();
}

int32_t PBRoute::GetFuelUnits() const {
    const config::ObjectLevelConfig* row = ExpectedRow(ids::kAirplane, airplaneLevel, "fuel units");
    if (row == nullptr) return 0;
    int32_t units = row->attr3Value;
    if (const PBViewEmployee* p = GetPilot()) {
        const float saving = p->GetSkillValue(SkillEffect::FuelSaving);
        // The skill is a percentage off: 40 units with a saving of 25 become 30. The result is cut
        // down, so part of a unit is not counted.
        units = Truncate((1.0f - saving / 100.0f) * static_cast<float>(units));
    }
    return units;
}

// ---- safety, state and city ----------------------------------------------------------------

int32_t PBRoute::GetDifficulty() const {
    const config::RouteConfig* route = ExpectedRouteConfig(type, "difficulty");
    const config::ObjectLevelConfig* row = ExpectedRow(ids::kAirplane, airplaneLevel, "difficulty");
    return (route ? route->baseRisk : 0) + config::WeatherTable::GetWeatherPenalty(cityWeather) +
           (row ? row->attr4Value : 0);
}

int32_t PBRoute::GetSafetyRating() const {
    const PBViewEmployee* p = GetPilot();
    if (p == nullptr) return 0;
    // Power that matches the difficulty gives 100, and more does not raise it further. A power of
    // 80 against a difficulty of 95 gives 85. There is no lower limit, so the rating can be
    // negative.
    return std::min(100, p->GetFlyingPower() - GetDifficulty() + 100);
}

bool PBRoute::IsCrewSound() const {
    const PBViewEmployee* p = GetPilot();
    const PBViewEmployee* a = GetAttendant();
    return p != nullptr && a != nullptr && p->curMood >= kSoundMood && a->curMood >= kSoundMood;
}

// Either reason is enough to block. A missing pilot already fails the crew check, and a missing
// attendant blocks the flight even when the rating is high.
bool PBRoute::IsFlightBlocked() const { return !IsCrewSound() || GetSafetyRating() < kSafeRating; }

void PBRoute::StartNewDay() {
    // The finished day's cost must be copied before it is cleared.
    lastDayFuelCost = fuelCost;
    fuelCost = 0;
    // The pool is filled before UpdateHotness can end the status, so hotness that ends in this
    // call still shapes the pool of the day being started.
    todayPassengerCountLeft = GetDailyPassengerPool();
    UpdateHotness();
    for (auto& flight : flights)
        if (flight->bActivated) flight->ResetForNewDay();
}

void PBRoute::AddPassengerPool(int32_t groupType, int32_t groupLevel) {
    const config::ObjectLevelConfig* row = ExpectedRow(groupType, groupLevel, "passenger pool");
    if (row == nullptr) return;
    float gain = row->attr1Value;
    // A higher level adds only what it has beyond the level below, since that part was counted
    // before: 30 at level 3 and 20 at level 2 add 10. Level 1 adds its full value. If the lower
    // row is missing nothing is added, because the difference is unknown.
    if (groupLevel >= 2) {
        const config::ObjectLevelConfig* below = ExpectedRow(groupType, groupLevel - 1, "passenger pool");
        if (below == nullptr) return;
        gain -= below->attr1Value;
    }
    todayPassengerCountLeft += Truncate(gain);
}

bool PBRoute::StartHotness(int32_t status) {
    // Replaces any hotness still running and starts its days anew. Today's pool is not recounted,
    // so the effect first shows when StartNewDay fills the next one.
    hotnessStatus = status;
    hotnessStartDay = ReadClock().dayCount;
    hotnessDuration = config::BalanceTables::HotnessDays;
    hotnessCount = config::BalanceTables::HotnessCount;
    return true;
}

// Hotness ends once its days have passed on the clock's running day count, so a day
// skipped while the game was away cannot keep it going.
void PBRoute::UpdateHotness() {
    // Started on day 10 for 3 days, it ends at the first call on day 13 or later. Only the status
    // is cleared; the count and the dates stay but are ignored while the status is 0.
    if (hotnessStatus != 0 && ReadClock().dayCount - hotnessStartDay >= hotnessDuration) hotnessStatus = 0;
}

int32_t PBRoute::GetHotnessDaysLeft() const {
    if (hotnessStatus == 0) return 0;
    // The status stays set until UpdateHotness runs, so the end day may already have passed; the
    // limit keeps the answer from going negative.
    return std::max(0, hotnessStartDay + hotnessDuration - ReadClock().dayCount);
}

int32_t PBRoute::GetExplorationLevel() const {
    const config::RouteConfig* route = GetRouteConfig();
    if (route == nullptr) return 0;
    const auto& steps = route->explorationSteps;
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i] > exploration) return static_cast<int32_t>(i);
    return static_cast<int32_t>(steps.size());
}

void PBRoute::PickWeather() {
    const PBViewUser* user = ModelServices::User();
    int season = 0;
    // The limit keeps the season within 0 to 3, as month 12 would otherwise give 4.
    if (user != nullptr && !user->dailyInfos.empty()) season = std::min(user->dailyInfos.front().month / 3, 3);
    int weather = 1;
    const config::CityConfig* city = GetDestinationCity();
    // Without a city or with a climate outside 1 to 3, the weather code stays 1 and the table is
    // not asked.
    if (city != nullptr && city->climate >= 1 && city->climate <= 3) {
        const std::vector<int>& codes = config::WeatherTable::GetSeasonWeathers(city->climate, season);
        if (!codes.empty()) weather = codes[static_cast<size_t>(engine::Random::Shared().Below(static_cast<int>(codes.size())))];
    }
    const PBViewCompany* company = ModelServices::LiveCompany();
    // The drawn code goes through MildWeatherFor with the company level, so the stored weather can
    // differ from the draw. Without a company, level 0 is passed.
    cityWeather = config::WeatherTable::MildWeatherFor(weather, company ? company->currentLevel : 0);
}

bool PBRoute::IsRepairDone() const {
    if (!bAirPlaneInRepair) return false;
    const int64_t elapsedTicks = ReadClock().nowTicks - airPlaneRepairStartTick;
    // Whole-number division drops the started second, so the repair is done only after all its
    // seconds have passed. This only answers the question; the repair flag is left for the caller
    // to clear.
    return elapsedTicks / engine::DateTime::kTicksPerSecond >= airPlaneRepairSeconds;
}

// The city item arrays are shared by the groups, each owning a block that begins at 0, 5 or 10.
// Hotels use the final return, as does any unknown group.
int32_t PBRoute::GetCityItemBlockStart(int32_t group) {
    if (group == ids::kCityShopping) return 5;
    if (group == ids::kCityAttractions) return 10;
    return 0;
}

int32_t PBRoute::GetCityItemDefaultPos(int32_t group) {
    if (group == ids::kCityHotels) return 13;
    if (group == ids::kCityShopping) return 19;
    if (group == ids::kCityAttractions) return 7;
    return 0;
}

int32_t PBRoute::GetCityItemSubLevel(int32_t group, int32_t item) const {
    const size_t start = static_cast<size_t>(GetCityItemBlockStart(group));
    // The arrays are parallel: one slot holds the item number, and the same slot in the other
    // array its sublevel. Limiting the end to the shorter array keeps a short save from being read
    // out of bounds; if the block is absent, the result is 0.
    const size_t end = std::min(start + kCityItemsPerBlock, std::min(cityUpgradeableItemLevels.size(),
                                                                     cityUpgradeableItemSubLevels.size()));
    for (size_t i = start; i < end; ++i)
        if (cityUpgradeableItemLevels[i] == item) return cityUpgradeableItemSubLevels[i];
    return 0;
}

int32_t PBRoute::GetCityItemPos(int32_t group, int32_t item) const {
    const size_t start = static_cast<size_t>(GetCityItemBlockStart(group));
    const size_t end = std::min(start + kCityItemsPerBlock, std::min(cityUpgradeableItemLevels.size(),
                                                                     cityUpgradeableItemPos.size()));
    for (size_t i = start; i < end; ++i)
        if (cityUpgradeableItemLevels[i] == item) return cityUpgradeableItemPos[i];
    // An item without a slot in its block gets the group's default position, so callers receive a
    // usable value rather than an error.
    return GetCityItemDefaultPos(group);
}

int32_t PBRoute::GetCityProgressPercent() const {
    int32_t sum = 0;
    for (int32_t group : kBlockGroups)
        for (int32_t item = 1; item <= kCityItemsPerBlock; ++item) sum += GetCityItemSubLevel(group, item);
    // Multiplies before dividing and cuts the fraction: a sublevel sum of 9 gives 20 percent, and
    // 10 gives 22.
    return static_cast<int32_t>(std::trunc(static_cast<float>(sum) * 100.0f / 45.0f));
}

const config::OwnedRouteFacts& PBRoute::Facts() const {
    // Refills one object kept in the route and returns a reference to it, so the values are
    // current at each call. A caller who holds on to the reference sees them change at the next
    // call and must copy what should stay.
    facts_.configId = type;
    facts_.level = level;
    facts_.cityWeather = cityWeather;
    facts_.airplaneLevel = airplaneLevel;
    facts_.foodIds.assign(foodIds.begin(), foodIds.end());
    return facts_;
}

// ---- after a load ------------------------------------------------------------------------------

void PBRoute::RelinkAfterLoad(PBViewCompany& company) {
    auto link = [&](PBViewEmployee*& slot, int32_t savedId, int32_t job, const char* slotName) {
        // Emptied first, so every early return leaves a null slot instead of an old pointer. The
        // job is checked as well, because a saved id could name an employee who cannot fill this
        // slot.
        slot = nullptr;
        if (savedId == 0) return;
        PBViewEmployee* employee = company.FindEmployee(savedId);
        if (employee == nullptr || employee->type != job) {
            engine::Log::Warning("route " + std::to_string(type) + ": " + slotName + " names character " +
                                 std::to_string(savedId) + (employee ? " of the other job" : " who is not employed") +
                                 "; slot left empty");
            return;
        }
        slot = employee;
    };
    // The order of the saved ids is fixed: pilot, attendant, second pilot, second attendant.
    // Changing it here would put crews from existing saves in the wrong slots.
    link(pilot, savedCrewIds[0], PBViewEmployee::kPilot, "pilot");
    link(hostress, savedCrewIds[1], PBViewEmployee::kAttendant, "attendant");
    link(pilot2, savedCrewIds[2], PBViewEmployee::kPilot, "second pilot");
    link(hostress2, savedCrewIds[3], PBViewEmployee::kAttendant, "second attendant");
    // The ids are used up here. A second call without newly loaded ids would find zeros and empty
    // all four slots.
    savedCrewIds = {};

    if (cityUpgradableItems.size() < kCityGroups) cityUpgradableItems.resize(kCityGroups, 0);
    if (reviews.size() != reviewPassenger.size()) {
        engine::Log::Warning("route " + std::to_string(type) + ": review lists of different lengths; trimmed");
        // A review and its passenger share an index, so both lists are cut to the shorter length
        // before the size limit removes equal numbers from their fronts.
        const size_t n = std::min(reviews.size(), reviewPassenger.size());
        reviews.resize(n);
        reviewPassenger.resize(n);
    }
    if (reviews.size() > static_cast<size_t>(kMaxReviews)) {
        const auto drop = static_cast<std::ptrdiff_t>(reviews.size() - kMaxReviews);  // the oldest go
        reviews.erase(reviews.begin(), reviews.begin() + drop);
        reviewPassenger.erase(reviewPassenger.begin(), reviewPassenger.begin() + drop);
    }
    // The total is limited first because it is the upper bound for the good reviews. A negative
    // total would make that bound invalid, and a good count above the total would push
    // GetGoodReviewRate over 1.
    totalReviewCount = std::clamp(totalReviewCount, 0, kMaxReviews);
    goodReviewCount = std::clamp(goodReviewCount, 0, totalReviewCount);
    // A flight finds its route by the type it names, so it must name the route it is in.
    for (auto& flight : flights) {
        if (flight->routeType == type) continue;
        engine::Log::Warning("route " + std::to_string(type) + ": flight " + std::to_string(flight->id) +
                             " named route " + std::to_string(flight->routeType) + "; corrected");
        flight->routeType = type;
    }
}

}  // namespace model
