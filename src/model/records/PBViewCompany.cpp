/*
 * Answers questions about the whole company by walking the lists it owns: routes, employees,
 * placed objects, airplanes, food slots and crew-change requests. Totals such as reviews, salary
 * and fuel are summed from those lists on each call, so they follow the records without a separate
 * update. Level-up checks feed on the same sums, comparing them with the targets configured for
 * the next level. Changes to cash, food and the stored review rate raise an event after the new
 * value is in place. After a load, RelinkAfterLoad has to run before the routes' crew pointers can
 * be used.
 */
#include "model/records/PBViewCompany.h"

#include <algorithm>
#include <cmath>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/base/Log.h"
#include "model/ModelServices.h"
#include "model/ModelText.h"
#include "model/ModelTextKeys.h"
#include "model/records/PBViewUser.h"
#include "services/localization/Localization.h"

namespace model {
namespace {

constexpr int32_t kFoodMessage = 1;

int32_t Truncate(float value) { return static_cast<int32_t>(std::trunc(value)); }

template <typename List, typename Pred>
int32_t CountIf(const List& list, Pred pred) {
    return static_cast<int32_t>(std::count_if(list.begin(), list.end(), pred));
}

}  // namespace

// ---- lookups -----------------------------------------------------------------------------

PBRoute* PBViewCompany::FindRoute(int32_t routeType) const {
    // A route's type serves as its key here, so the first match wins. The company keeps ownership;
    // callers get a plain pointer that lasts only as long as the route stays in the list.
    for (const auto& route : allRoutes)
        if (route->type == routeType) return route.get();
    return nullptr;
}

PBViewEmployee* PBViewCompany::FindEmployee(int32_t characterId) const {
    for (const auto& employee : allEmployees)
        if (employee->characterId == characterId) return employee.get();
    return nullptr;
}

const AirplaneRecord* PBViewCompany::FindAirplane(int32_t airplaneRecordId) const {
    // The map is keyed by config id, not by record id, so every group has to be searched. The
    // result points into the stored list rather than to a copy.
    for (const auto& [configId, planes] : allAirPlanes)
        for (const AirplaneRecord& plane : planes)
            if (plane.id == airplaneRecordId) return &plane;
    return nullptr;
}

// Matches the level exactly, so a type that is present but not at this level gives null. Use
// GetHighestObjectLevel when any level will do.
PBContainerObject* PBViewCompany::FindObject(int32_t objectType, int32_t level) const {
    auto it = allObjects.find(objectType);
    if (it == allObjects.end()) return nullptr;
    for (const auto& object : it->second)
        if (object->level == level) return object.get();
    return nullptr;
}

int32_t PBViewCompany::GetHighestObjectLevel(int32_t objectType) const {
    auto it = allObjects.find(objectType);
    if (it == allObjects.end()) return 0;
    // Starting from 0 makes an empty list give the same answer as an absent type.
    int32_t highest = 0;
    for (const auto& object : it->second) highest = std::max(highest, object->level);
    return highest;
}

// ---- money and level -----------------------------------------------------------------------

void PBViewCompany::SetCash(int64_t value) {
    cash = value;
    // Raised after the assignment so that listeners reading cash see the new amount. It also fires
    // when the value is unchanged.
    OnCashChange.Raise();
}

int32_t PBViewCompany::GetFuelPrice() const {
    const PBViewUser* user = ModelServices::User();
    // With no user or no daily entry the price is 0, which also brings GetEstimatedFuelCost to 0.
    if (user == nullptr || user->dailyInfos.empty()) return 0;
    return user->dailyInfos.front().fuelPrice;
}

// Raises the company by at most one level per call, and only if every requirement of the next
// level is met. Nothing is changed before the last check passes, so a false result leaves the
// company as it was. At the highest configured level there is no next row and the answer is false.
bool PBViewCompany::TryLevelUp() {
    const config::CompanyLevelConfig* next = config::ConfigDatabase::Shared().GetCompanyLevel(currentLevel + 1);
    if (next == nullptr) return false;
    for (size_t i = 0; i < next->requirementKinds.size(); ++i) {
        const int32_t kind = next->requirementKinds[i];
        int32_t target = 0;
        if (i < next->requirementTargets.size()) {
            // Kinds and targets are parallel lists matched by index. A kind without a target is
            // compared with 0, so a short target list cannot cause a read past its end.
            target = next->requirementTargets[i];
        } else {
            engine::Log::Warning("company level " + std::to_string(next->level) + ": requirement " +
                                 std::to_string(i) + " has no target; counted as 0");
        }
        if (GetRequirementValue(kind) < target) return false;
    }
    // The level goes up first, so the services called below see the new one, and the save comes
    // after OnCompanyLevelUp so that it includes what that call changed in the saved data. The
    // sound is skipped when the company moves from level 0 to 1.
    currentLevel += 1;
    if (currentLevel > 1) ModelServices::Ui().PlaySound(textkeys::kLevelUpSound);
    ModelServices::Company().OnCompanyLevelUp();
    ModelServices::Saves().SaveUser();
    ModelServices::Ui().RefreshAfterLevelUp();
    return true;
}

// Gives the company's current figure for one kind of requirement, in the unit its target uses. An
// unknown kind yields 0, so it blocks a level-up whenever its target is above 0.
int32_t PBViewCompany::GetRequirementValue(int32_t kind) const {
    using Kind = config::LevelRequirementKind;
    switch (kind) {
        case Kind::RouteCount:
            return static_cast<int32_t>(allRoutes.size());
        case Kind::AverageServiceScore: {
            if (allRoutes.empty()) return 0;
            double sum = 0;
            for (const auto& route : allRoutes) sum += route->GetServiceScore();
            // The average is rounded down: scores of 70 and 75 average 72.5 and count as 72, which
            // does not meet a target of 73. The empty check above prevents a division by zero.
            return static_cast<int32_t>(std::floor(sum / static_cast<double>(allRoutes.size())));
        }
        case Kind::ActiveFlightCount: {
            int32_t count = 0;
            for (const auto& route : allRoutes) count += route->GetActiveFlightCount();
            return count;
        }
        case Kind::DailyPassengerDemand: {
            int32_t demand = 0;
            for (const auto& route : allRoutes) demand += route->GetDailyPassengerDemand();
            return demand;
        }
        case Kind::KeyFacilityLevel:
            // Half the sum of the two highest levels, rounded down: a desk at level 3 and a gate
            // at level 4 give 3. Either one can make up for the other.
            return static_cast<int32_t>(std::floor(
                (GetHighestObjectLevel(config::ids::kCheckInDesk) + GetHighestObjectLevel(config::ids::kBoardingGate)) *
                0.5));
        case Kind::HighestDayIncome:
            return highestDayIncome;
        case Kind::FacilityScore:
            return GetFacilityScore();
        default:
            return 0;
    }
}

// Adds the configured capacity of each placed object and of the children attached to it. A type
// and level pair without a config row adds nothing. The sum is cut to a whole number once, at the
// end, not per object.
int32_t PBViewCompany::GetFacilityScore() const {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    double score = 0;
    for (const auto& [type, objects] : allObjects) {
        for (const auto& object : objects) {
            if (const auto* row = db.GetObjectLevel(object->type, object->level)) score += row->GetCapacity();
            for (const auto& [childType, childLevel] : object->children)
                if (const auto* row = db.GetObjectLevel(childType, childLevel)) score += row->GetCapacity();
        }
    }
    return static_cast<int32_t>(std::trunc(score));
}

std::string PBViewCompany::GetRequirementName(int32_t kind) {
    return services::Localization::Shared().GetText(std::string(textkeys::kRequirementNamePrefix) +
                                                    std::to_string(kind));
}

// A missing level row or a negative configured value both come out as 0, so callers never get a
// negative expectation.
int32_t PBViewCompany::GetReviewExpectation() const {
    const config::CompanyLevelConfig* row = config::ConfigDatabase::Shared().GetCompanyLevel(currentLevel);
    return row ? std::max(row->reviewExpectation, 0) : 0;
}

int32_t PBViewCompany::GetSpeedUpCost(int32_t seconds) {
    if (seconds <= 0) return 0;
    // Seconds are rounded up to minutes, then minutes up to half hours, so any started half hour
    // is charged in full. 1800 seconds are 30 minutes and one unit; 1801 seconds become 31 minutes
    // and two units. The 64-bit type keeps the added 59 from overflowing for very large inputs.
    const int64_t minutes = (static_cast<int64_t>(seconds) + 59) / 60;
    const int64_t halfHours = (minutes + 29) / 30;
    return static_cast<int32_t>(halfHours * kSpeedUpPricePerHalfHour);
}

// ---- reviews ----------------------------------------------------------------------------

int32_t PBViewCompany::GetGoodReviewCount() const {
    int32_t sum = 0;
    for (const auto& route : allRoutes) sum += route->goodReviewCount;
    return sum;
}

int32_t PBViewCompany::GetTotalReviewCount() const {
    int32_t sum = 0;
    for (const auto& route : allRoutes) sum += route->totalReviewCount;
    return sum;
}

int32_t PBViewCompany::GetNewReviewCount() const {
    int32_t sum = 0;
    for (const auto& route : allRoutes) sum += route->newReviewCount;
    return sum;
}

void PBViewCompany::ClearNewReviewCounts() {
    for (auto& route : allRoutes) route->newReviewCount = 0;
}

// Pools the reviews of all routes instead of averaging the routes' own rates, so busy routes weigh
// more: 9 good of 10 and 1 good of 30 give 10/40, or 0.25. Below the minimum number of reviews the
// rate is 0.
float PBViewCompany::GetGoodReviewRate() const {
    const int32_t total = GetTotalReviewCount();
    if (total < kMinReviewsForRate) return 0;
    return static_cast<float>(GetGoodReviewCount()) / static_cast<float>(total);
}

int32_t PBViewCompany::GetReviewPriceBonus() const {
    const float rate = GetGoodReviewRate();
    if (rate <= 0.5f) return 0;
    const int32_t percent = Truncate(rate * 100.0f);
    // Integer division gives 5 for each full ten points above 50. A rate of 0.75 is 75 percent, 25
    // / 10 is 2, and the bonus is 10; a rate of 1 gives the most, 25. Too few reviews mean a rate
    // of 0 and therefore no bonus.
    return 5 * ((percent - 50) / 10);
}

std::string_view PBViewCompany::ReviewRatingKey(int32_t totalReviews, float r) {
    if (totalReviews < kMinReviewsForRate) return textkeys::kRatingTooFew;
    const auto& band = textkeys::kRatingBands;
    // The bands share no edge: 0.35 and 0.45 belong to the lower band, while from 0.55 on each
    // edge value belongs to the upper one. Changing one comparison means changing its neighbour
    // too, or a value would match no band.
    if (r > 0 && r <= 0.35f) return band[0];
    if (r > 0.35f && r <= 0.45f) return band[1];
    if (r > 0.45f && r < 0.55f) return band[2];
    if (r >= 0.55f && r < 0.65f) return band[3];
    if (r >= 0.65f && r < 0.75f) return band[4];
    if (r >= 0.75f && r < 0.85f) return band[5];
    if (r >= 0.85f && r < 10.0f) return band[6];
    return textkeys::kRatingDefault;
}

std::string PBViewCompany::GetReviewRatingText() const {
    return services::Localization::Shared().GetText(ReviewRatingKey(GetTotalReviewCount(), GetGoodReviewRate()));
}

void PBViewCompany::UpdateGoodReviewRate() {
    // The field is a stored copy of the computed rate, refreshed only here in this code, and it is
    // set before the event so that listeners read the new value.
    currentGoodReviewRate = GetGoodReviewRate();
    OnReviewChange.Raise();
}

int32_t PBViewCompany::GetFacilityComfortBonus() const {
    constexpr int32_t kComfortKind = 4;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    double bonus = 0;
    for (const auto& [type, objects] : allObjects)
        for (const auto& object : objects)
            for (const auto& [childType, childLevel] : object->children) {
                // Only attached children count towards comfort, not the object that carries them,
                // and only if their first attribute is of the comfort kind.
                const auto* row = db.GetObjectLevel(childType, childLevel);
                if (row != nullptr && row->attr1Kind == kComfortKind) bonus += row->attr1Value;
            }
    return static_cast<int32_t>(std::trunc(bonus));
}

// ---- staff, routes and costs ----------------------------------------------------------------

int32_t PBViewCompany::GetTotalSalary() const {
    int32_t sum = 0;
    for (const auto& employee : allEmployees) sum += employee->GetSalary();
    return sum;
}

int32_t PBViewCompany::GetPilotCount() const {
    return CountIf(allEmployees, [](const auto& e) { return e->type == PBViewEmployee::kPilot; });
}

int32_t PBViewCompany::GetAttendantCount() const {
    return CountIf(allEmployees, [](const auto& e) { return e->type == PBViewEmployee::kAttendant; });
}

int32_t PBViewCompany::CountOfQuality(int32_t jobType, int32_t quality, bool searchableOnly) const {
    return CountIf(allEmployees, [&](const auto& e) {
        if (e->type != jobType) return false;
        // An employee whose person config cannot be found has no known quality and is left out of
        // the count.
        const config::PeopleConfig* person = e->GetPeopleConfig();
        return person != nullptr && person->quality == quality && (!searchableOnly || person->bCanSearch);
    });
}

int32_t PBViewCompany::CountPilotsOfQuality(int32_t quality, bool searchableOnly) const {
    return CountOfQuality(PBViewEmployee::kPilot, quality, searchableOnly);
}

int32_t PBViewCompany::CountAttendantsOfQuality(int32_t quality, bool searchableOnly) const {
    return CountOfQuality(PBViewEmployee::kAttendant, quality, searchableOnly);
}

// A routeId of 0 marks an employee without a route. The answer is false only when at least one
// pilot and one attendant are both free; with no employees it is true.
bool PBViewCompany::LacksIdleCrewPair() const {
    bool idlePilot = false;
    bool idleAttendant = false;
    for (const auto& e : allEmployees) {
        if (e->routeId != 0) continue;
        idlePilot = idlePilot || e->type == PBViewEmployee::kPilot;
        idleAttendant = idleAttendant || e->type == PBViewEmployee::kAttendant;
    }
    return !(idlePilot && idleAttendant);
}

int32_t PBViewCompany::GetIdleRouteCount() const {
    return CountIf(allRoutes, [](const auto& r) {
        // GetPilot and GetAttendant look at the currently selected crew, so a gap in the other
        // crew does not make a route idle.
        return r->GetPilot() == nullptr || r->GetAttendant() == nullptr || r->GetActiveFlightCount() == 0;
    });
}

int32_t PBViewCompany::GetTotalExplorationLevel() const {
    int32_t sum = 0;
    for (const auto& route : allRoutes) sum += route->GetExplorationLevel();
    return sum;
}

void PBViewCompany::RefreshCheckInPassengers() {
    // Flights in any other status are left alone; only those checking in are topped up.
    for (auto& route : allRoutes)
        for (auto& flight : route->flights)
            if (flight->status == FlightStatus::CheckIn) flight->SpawnMissingPassengers();
}

int32_t PBViewCompany::GetYesterdayFuelCost() const {
    int32_t sum = 0;
    for (const auto& route : allRoutes) sum += route->lastDayFuelCost;
    return sum;
}

int32_t PBViewCompany::GetEstimatedFuelCost() const {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    int64_t units = 0;
    for (const auto& route : allRoutes) {
        const auto* row = db.GetObjectLevel(config::ids::kAirplane, route->airplaneLevel);
        if (row == nullptr) continue;
        // Counts every flight in the route's list, not just the active ones. An airplane using 20
        // units on a route with 3 flights adds 60, which at a price of 5 costs 300. The 64-bit sum
        // is clamped at the end so that a huge total cannot wrap to a wrong sign.
        units += static_cast<int64_t>(row->attr3Value) * static_cast<int64_t>(route->flights.size());
    }
    return static_cast<int32_t>(std::clamp<int64_t>(units * GetFuelPrice(), INT32_MIN, INT32_MAX));
}

// ---- food storage ------------------------------------------------------------------------

int32_t PBViewCompany::GetFoodStock(int32_t foodId) const {
    for (const FoodStorageSlot& slot : foodStorage)
        if (slot.unlocked && slot.foodId == foodId) return slot.count;
    return 0;
}

// Takes the full amount or nothing: asking for 8 when 5 are stored returns 0 and leaves the 5. The
// return value is what was really removed, so callers should add that and not the amount they
// asked for.
int32_t PBViewCompany::TakeFoodFromStorage(int32_t foodId, int32_t amount) {
    auto it = std::find_if(foodStorage.begin(), foodStorage.end(),
                           [foodId](const FoodStorageSlot& s) { return s.unlocked && s.foodId == foodId; });
    if (it == foodStorage.end()) return 0;
    int32_t taken = 0;
    if (it->count >= amount) {
        taken = amount;
        it->count -= amount;
        // An emptied slot gives up its food id and stays unlocked, so later lookups of this food
        // no longer find it.
        if (it->count == 0) it->foodId = 0;
    }
    // Uses the parameter because the slot's own id may just have been cleared. The notice also
    // appears when the request was refused, provided the stock is at or below the limit.
    if (it->count <= kLowStockMessage && config::ConfigDatabase::Shared().GetFood(foodId) != nullptr)
        ModelServices::Ui().AddScrollMsg(kFoodMessage, ModelText::Localized(textkeys::kFoodLowStockMsg).FoodName(foodId));
    OnFoodStorageChange.Raise(foodId);
    return taken;
}

// ---- crew-change requests --------------------------------------------------------------------

void PBViewCompany::AddCrewChange(int32_t characterId, int32_t routeType, int32_t crewIdx) {
    crewChangeInfo.push_back({characterId, routeType, crewIdx});
    if (routeType < 1) return;
    // The search comes after push_back because growing the list could invalidate a pointer taken
    // earlier. The new entry cannot find itself, since requests of the same character are skipped.
    const CrewChangeInfo* conflict = FindConflictingCrewChange(characterId, routeType, crewIdx);
    if (conflict != nullptr) crewChangeInfo.erase(crewChangeInfo.begin() + (conflict - crewChangeInfo.data()));
}

CrewChangeInfo* PBViewCompany::FindConflictingCrewChange(int32_t characterId, int32_t routeType, int32_t crewIdx) {
    if (routeType < 1) return nullptr;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    const config::PeopleConfig* person = db.GetPerson(characterId);
    if (person == nullptr) return nullptr;
    for (CrewChangeInfo& request : crewChangeInfo) {
        if (request.characterId == characterId || request.routeType != routeType || request.crewIdx != crewIdx)
            continue;
        const config::PeopleConfig* other = db.GetPerson(request.characterId);
        // A pilot and an attendant may both wait for the same route and crew; only two people of
        // the same job compete for one slot.
        if (other != nullptr && other->type == person->type) return &request;
    }
    return nullptr;
}

bool PBViewCompany::RemoveCrewChange(int32_t characterId) {
    auto it = std::find_if(crewChangeInfo.begin(), crewChangeInfo.end(),
                           [characterId](const CrewChangeInfo& r) { return r.characterId == characterId; });
    if (it == crewChangeInfo.end()) return false;
    crewChangeInfo.erase(it);
    // Saved only when a request was really removed; a miss returns above without writing.
    ModelServices::Saves().SaveUser();
    return true;
}

const CrewChangeInfo* PBViewCompany::GetCrewChange(const PBViewEmployee& employee) const {
    for (const CrewChangeInfo& request : crewChangeInfo)
        if (request.characterId == employee.characterId) return &request;
    return nullptr;
}

bool PBViewCompany::HasCrewChange(const PBViewEmployee& employee) const { return GetCrewChange(employee) != nullptr; }

int32_t PBViewCompany::GetCrewChangeRoute(const PBViewEmployee& employee) const {
    const CrewChangeInfo* request = GetCrewChange(employee);
    return request ? request->routeType : 0;
}

int32_t PBViewCompany::GetCrewChangeCharacter(const PBRoute& route, int32_t crewIdx) const {
    for (const CrewChangeInfo& request : crewChangeInfo)
        if (request.routeType == route.type && request.crewIdx == crewIdx) return request.characterId;
    return 0;
}

// ---- after a load ---------------------------------------------------------------------------

void PBViewCompany::RelinkAfterLoad() {
    // Employees are repaired before the routes because each route then looks up its crew among
    // them and stores pointers to them.
    for (auto& employee : allEmployees) employee->RepairAfterLoad();
    for (auto& route : allRoutes) route->RelinkAfterLoad(*this);
    for (auto& [type, objects] : allObjects) {
        for (auto& object : objects) {
            if (object->type != type) {
                engine::Log::Warning("company: placed object of type " + std::to_string(object->type) +
                                     " listed under " + std::to_string(type) + "; the list's type is kept");
                // The map key wins because FindObject searches by key while GetFacilityScore reads
                // the object's own type; if they differed, the two would treat the same object as
                // different things.
                object->type = type;
            }
            if (object->level < 0) {
                engine::Log::Warning("company: placed object " + std::to_string(type) + " has level " +
                                     std::to_string(object->level) + "; set to 0");
                object->level = 0;
            }
        }
    }
}

}  // namespace model
