// The kitchen: the food storage grid, the kitchen lines' production rules, the
// production step, the purchase of lines, the order in which foods may be researched,
// and clearing, arranging and enlarging the storage.

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyInternal.h"
#include "model/company/CompanyServices.h"
#include "model/company/CompanyTextKeys.h"
#include "model/company/Kitchen.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"

namespace model {
namespace {

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

// The sum is formed in 64 bits because b is, so 2,147,483,647 plus 1 stays at 2,147,483,647 and
// does not wrap to a negative stock.
int32_t SaturatingAdd(int32_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Null when no row exists for the level. The upgrade methods ask for level + 1 and take null to
// mean that the highest level is reached.
const config::ObjectLevelConfig* LineRow(int32_t level) {
    return config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kKitchenLine, level);
}

}  // namespace

// ---- food storage -------------------------------------------------------------------------

void FoodStorage::OpenStorageSlots() {
    const config::ObjectLevelConfig* row =
        config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kStorageGrid, company_.foodStorageGridLevel);
    if (row == nullptr) return;
    // The configured number is a float: 12.7 opens 12 slots and a negative value none.
    const double wanted = std::max<double>(std::trunc(row->attr1Value), 0);
    // Capped before the cast, since converting a double too large for size_t is undefined. The
    // second limit is the real number of slots; this method never adds any.
    const size_t open = std::min(static_cast<size_t>(std::min<double>(wanted, 1e6)), company_.foodStorage.size());
    // Opens slots from the front and locks none, so slots that are already open stay open whatever
    // the row says.
    for (size_t i = 0; i < open; ++i) company_.foodStorage[i].unlocked = true;
}

int32_t FoodStorage::GetFoodStock(int32_t foodId) const { return company_.GetFoodStock(foodId); }

// The first slot with this food decides, and a food without a slot counts as low.
bool FoodStorage::IsFoodStockLow(int32_t foodId) const {
    for (const FoodStorageSlot& slot : company_.foodStorage)
        if (slot.foodId == foodId) return slot.count < PBViewCompany::kLowStock;
    return true;
}

// Counts only slots that can take a new kind of food; locked slots are left out even when empty.
int32_t FoodStorage::CountFreeStorageSlots() const {
    return static_cast<int32_t>(std::count_if(company_.foodStorage.begin(), company_.foodStorage.end(),
                                              [](const FoodStorageSlot& s) { return s.unlocked && s.foodId == 0; }));
}

int32_t FoodStorage::CountOpenStorageSlots() const {
    return static_cast<int32_t>(std::count_if(company_.foodStorage.begin(), company_.foodStorage.end(),
                                              [](const FoodStorageSlot& s) { return s.unlocked; }));
}

// Only asks, but shows the storage-full toast when the answer is no. A slot already holding the
// food is enough, however much is in it, because slots have no limit on their count here.
bool FoodStorage::CanStoreFood(int32_t foodId) const {
    if (foodId == 0) return true;
    for (const FoodStorageSlot& slot : company_.foodStorage)
        if (slot.unlocked && (slot.foodId == foodId || slot.foodId == 0)) return true;
    CompanyServices::Ui().ShowToast(Text(companykeys::kStorageFullToast));
    return false;
}

// Returns false, with a toast, only when the food has no open slot and no empty one is left.
// Listeners hear of the change after the count is updated.
bool FoodStorage::AddFoodToStorage(int32_t foodId, int32_t amount) {
    // No food kind: nothing to store (an empty slot never holds a count).
    if (foodId == 0) return true;
    auto& slots = company_.foodStorage;
    // A slot with the same food comes before an empty one, which keeps each food in one slot: 20
    // added to a stock of 30 makes 50 there and uses no new slot.
    auto slot = std::find_if(slots.begin(), slots.end(),
                             [foodId](const FoodStorageSlot& s) { return s.unlocked && s.foodId == foodId; });
    if (slot == slots.end()) {
        slot = std::find_if(slots.begin(), slots.end(),
                            [](const FoodStorageSlot& s) { return s.unlocked && s.foodId == 0; });
        if (slot == slots.end()) {
            CompanyServices::Ui().ShowToast(Text(companykeys::kStorageFullToast));
            return false;
        }
        slot->foodId = foodId;
    }
    slot->count = SaturatingAdd(slot->count, amount);
    company_.OnFoodStorageChange.Raise(foodId);
    return true;
}

int32_t FoodStorage::TakeFoodFromStorage(int32_t foodId, int32_t amount) {
    return company_.TakeFoodFromStorage(foodId, amount);
}

void FoodStorage::NotifyFoodProduced(int32_t lineIdx) { company_.OnFoodProduceOne.Raise(lineIdx); }

// ---- kitchen lines -----------------------------------------------------------------------------

float KitchenLineRules::GetSpeedUpFraction() const {
    const config::ObjectLevelConfig* row = LineRow(line_.level);
    return row ? 0.01f * row->attr1Value : 0.0f;
}

// Falls back to the default capacity when the level has no row. The value is cut to a whole number
// and clamped before the cast, as an out-of-range double must not be converted to int32_t.
int32_t KitchenLineRules::GetLineCapacity() const {
    const config::ObjectLevelConfig* row = LineRow(line_.level);
    if (row == nullptr) return kDefaultCapacity;
    return static_cast<int32_t>(std::clamp<double>(std::trunc(row->attr2Value), std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
}

float KitchenLineRules::GetProduceTime() const {
    const config::FoodConfig* food = config::ConfigDatabase::Shared().GetFood(line_.foodId);
    float seconds = (food ? food->produceTime : kDefaultProduceTime) - GetSpeedUpFraction();
    // A start tick above 0 marks the speed-up as running and halves the time for every line of the
    // company.
    if (controller_.Company().speedUPFoodProductionStartTick > 0) seconds /= 2;
    // The lower limit matters to callers too: GetProgressFraction and ApplyOfflineProduction
    // divide by this result.
    return std::max(seconds, kMinProduceTime);
}

// Limited to 1 because a full line keeps gathering progress in OnKitchenTick without producing.
float KitchenLineRules::GetProgressFraction() const { return std::min(line_.progress / GetProduceTime(), 1.0f); }

float KitchenLineRules::GetFillFraction() const {
    const int32_t capacity = GetLineCapacity();
    // A line with no capacity is shown as full, which also avoids dividing by 0.
    if (capacity <= 0) return 1.0f;
    return static_cast<float>(line_.producedCount) / static_cast<float>(capacity);
}

// Uses "at least", so a line is also full when its count lies above the capacity or the capacity
// is 0.
bool KitchenLineRules::IsFull() const { return line_.producedCount >= GetLineCapacity(); }

// Empties the line into the storage and returns the harvested amount, whether or not the storage
// took it. Progress towards the next unit is kept, so a line that was full and waiting can produce
// again on the next tick.
int32_t KitchenLineRules::Harvest(int32_t multiplier) {
    // Adding to 0 serves as a clamp: 2 times 40 gives 80, while a product beyond 32 bits stops at
    // the limit.
    const int32_t amount = SaturatingAdd(0, static_cast<int64_t>(multiplier) * line_.producedCount);
    // A full storage refuses a new kind; the harvested units are then lost.
    controller_.Storage().AddFoodToStorage(line_.foodId, amount);
    line_.producedCount = 0;
    ModelServices::Ui().PlaySound(companykeys::kHarvestSound);
    ModelServices::Saves().SaveUser();
    return amount;
}

void KitchenLineRules::SwitchFood(int32_t foodId) {
    // Harvested before foodId changes; otherwise the finished units of the old food would enter
    // the storage as the new one.
    Harvest(1);
    line_.foodId = foodId;
    line_.progress = 0;
    line_.producedCount = 0;
    ModelServices::Saves().SaveUser();
}

// Adds a single unit and starts the next from zero, so time beyond the production time is dropped.
// The caller checks beforehand that the line is due and not full.
void KitchenLineRules::ProduceOne() {
    line_.progress = 0;
    const int32_t produced = std::min(SaturatingAdd(line_.producedCount, 1), GetLineCapacity());
    // Only a negative capacity can bring the result below 0 for a line with a normal count; the
    // line is then set to 0 and nobody is notified.
    if (produced < 0) {
        line_.producedCount = 0;
        return;
    }
    line_.producedCount = produced;
    controller_.Storage().NotifyFoodProduced(line_.lineIdx);
    // The messages below appear only for the unit that fills the line. OnKitchenTick does not call
    // again while it is full, so they are not repeated on each tick.
    if (!IsFull()) {
        ModelServices::Saves().SaveUser();
        return;
    }
    // The two texts are joined first and then formatted as one, so the line number can fill a
    // placeholder in either half.
    const std::string text = services::TextUtil::Format(
        Text(companykeys::kLineFullTextA) + Text(companykeys::kLineFullTextB), {line_.lineIdx});
    CompanyServices::Ui().ShowToast(text);
    CompanyServices::Ui().ShowSideMsg(text);
}

// Tests the next level and the company level, not the price. Only the highest level brings a
// toast; a company level that is too low just returns false.
bool KitchenLineRules::CanUpgrade() const {
    const config::ObjectLevelConfig* next = LineRow(line_.level + 1);
    if (next == nullptr) {
        CompanyServices::Ui().ShowToast(Text(companykeys::kLineMaxLevelToast));
        return false;
    }
    return next->unlockLevel <= static_cast<float>(controller_.Company().currentLevel);
}

// Checks the highest level, the company level and the cash in that order, and changes nothing
// until all three pass.
bool KitchenLineRules::Upgrade() {
    const config::ObjectLevelConfig* next = LineRow(line_.level + 1);
    if (next == nullptr) {
        CompanyServices::Ui().ShowToast(Text(companykeys::kLineMaxLevelToast));
        return false;
    }
    const int32_t companyLevel = controller_.Company().currentLevel;
    if (next->unlockLevel > static_cast<float>(companyLevel)) {
        CompanyServices::Ui().ShowToast(
            services::TextUtil::Format(Text(companykeys::kLineNeedsLevelToast), {next->unlockLevel, companyLevel}));
        return false;
    }
    // The affordability check must stay ahead of the payment, and the level goes up only after
    // both.
    if (!controller_.CanAfford(next->upgradeCost)) return false;
    controller_.SpendCashNoDebt(next->upgradeCost, config::CoinSpendReason::Building);
    line_.level += 1;
    ModelServices::Saves().SaveUser();
    return true;
}

// ---- the controller's kitchen --------------------------------------------------------------------

void CompanyController::OnKitchenTick(float elapsed) {
    // Taken by reference, because progress has to be written to the stored line and not to a copy.
    for (KitchenLine& line : Company().kitchenLines) {
        if (line.foodId == 0) continue;
        line.progress += elapsed;
        KitchenLineRules rules(line, *this);
        // At most one unit per line and tick, however long the tick was; longer absences go
        // through ApplyOfflineProduction, which counts whole units.
        if (line.progress > rules.GetProduceTime() && !rules.IsFull()) rules.ProduceOne();
    }
}

// Credits the units a line could have finished while away. At 30 seconds a unit, 100 seconds give
// 3 units; a line holding 4 would reach 7, but with a capacity of 6 it stops at 6. The remaining
// 10 seconds are not credited to progress.
void CompanyController::ApplyOfflineProduction(int32_t seconds) {
    if (seconds <= 0) return;
    for (KitchenLine& line : Company().kitchenLines) {
        if (line.foodId == 0) continue;
        const KitchenLineRules rules(line, *this);
        const double units = std::floor(static_cast<double>(seconds) / rules.GetProduceTime());
        // The limit on units keeps the cast within range, and the 64-bit sum cannot overflow
        // before it is clamped.
        const int64_t stored = line.producedCount + static_cast<int64_t>(std::min(units, 2147483647.0));
        // A negative capacity is raised to 0 because std::clamp needs its upper bound not to lie
        // below the lower one.
        line.producedCount = static_cast<int32_t>(std::clamp<int64_t>(stored, 0, std::max(rules.GetLineCapacity(), 0)));
    }
}

// Returns a pointer into the company's own list, or null. Do not keep it across BuyKitchenLine,
// whose push_back may move the lines.
KitchenLine* CompanyController::FindKitchenLine(int32_t lineId) {
    for (KitchenLine& line : Company().kitchenLines)
        if (line.lineIdx == lineId) return &line;
    return nullptr;
}

void CompanyController::UpgradeStorageGrid() {
    PBViewCompany& company = Company();
    company.foodStorageGridLevel = company_internal::SaturatingAdd(company.foodStorageGridLevel, 1);
    // Must follow the level change, since OpenStorageSlots looks up its row by the level now
    // stored.
    Storage().OpenStorageSlots();
    ModelServices::Saves().SaveUser();
}

// True when at least one line with a food chosen is full; a line without a food is never ready.
bool CompanyController::AnyKitchenLineReady() {
    return std::any_of(Company().kitchenLines.begin(), Company().kitchenLines.end(), [this](KitchenLine& line) {
        return line.foodId != 0 && KitchenLineRules(line, *this).IsFull();
    });
}

// The number of lines owned picks the price: with 2 lines, row 3 is read, and a missing row means
// no more can be bought. Passing checkLevel as false skips only the level requirement; the cost is
// charged either way.
bool CompanyController::BuyKitchenLine(int32_t foodId, bool checkLevel) {
    PBViewCompany& company = Company();
    const auto count = static_cast<int32_t>(company.kitchenLines.size());
    const config::ObjectLevelConfig* row =
        config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kKitchenLinePurchase, count + 1);
    if (row == nullptr) return false;
    if (checkLevel && row->unlockLevel > static_cast<float>(company.currentLevel)) {
        CompanyServices::Ui().ShowToast(services::TextUtil::Format(Text(companykeys::kCompanyNeedsLevelToast),
                                                                   {row->unlockLevel, company.currentLevel}));
        return false;
    }
    if (!CanAfford(row->upgradeCost)) return false;
    SpendCash(row->upgradeCost, config::CoinSpendReason::Building, false);
    RefreshResourceBarIfOnMap();
    // Numbered from 1 in order of purchase, the number by which FindKitchenLine finds it. The line
    // enters the list only after the payment.
    KitchenLine line(count + 1);
    line.level = 1;
    line.foodId = foodId;
    line.progress = 0;
    company.kitchenLines.push_back(line);
    ModelServices::Saves().SaveUser();
    return true;
}

// ---- food research -----------------------------------------------------------------------------

bool CompanyController::IsFoodResearched(int32_t foodId) const {
    const auto& foods = Company().foodsResearched;
    return std::find(foods.begin(), foods.end(), foodId) != foods.end();
}

// Refuses while a research is already running. City specialities depend on a route; other foods
// are opened one after another within their category.
bool CompanyController::CanResearchFood(int32_t foodId) const {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    const config::FoodConfig* food = db.GetFood(foodId);
    if (HasFoodResearch() || food == nullptr) return false;
    if (food->IsCitySpecialty()) {
        // A speciality needs a route to its city whose exploration gives a bonus.
        const PBRoute* route = FindRouteByCity(food->effectCity);
        return route != nullptr && route->GetExplorationBonus() != 0;
    }
    // Keeps the last matching food in list order, not the highest id, so the order of
    // foodsResearched matters. Specialities and foods of other categories do not count.
    int32_t last = 0;
    bool any = false;
    for (int32_t id : Company().foodsResearched) {
        const config::FoodConfig* researched = db.GetFood(id);
        if (researched == nullptr || researched->IsCitySpecialty() || researched->category != food->category) continue;
        last = id;
        any = true;
    }
    // If 101 and then 102 are researched in the category, only 103 is allowed next. With none
    // researched yet, the food must be of level 1. The 64-bit sum keeps last + 1 from overflowing.
    return any ? static_cast<int64_t>(foodId) == static_cast<int64_t>(last) + 1 : food->level == 1;
}

std::vector<PBRoute*> CompanyController::RoutesUsingFood(int32_t foodId) const {
    std::vector<PBRoute*> routes;
    for (const auto& route : Company().allRoutes)
        for (int32_t id : route->foodIds)
            if (id == foodId) routes.push_back(route.get());
    return routes;
}

// ---- the storage ---------------------------------------------------------------------------------

bool CompanyController::ClearStorageSlot(int32_t foodId) {
    PBViewCompany& company = Company();
    // Only an open slot can be cleared; if none holds the food, nothing changes and false is
    // returned.
    auto slot = std::find_if(company.foodStorage.begin(), company.foodStorage.end(),
                             [foodId](const FoodStorageSlot& s) { return s.unlocked && s.foodId == foodId; });
    if (slot == company.foodStorage.end()) return false;
    slot->count = 0;
    slot->foodId = 0;
    // Routes that serve the food lose it as well, so no menu keeps pointing at a kind whose slot
    // was just emptied.
    for (auto& route : company.allRoutes)
        for (int32_t& id : route->foodIds)
            if (id == foodId) id = 0;
    ModelServices::Saves().SaveUser();
    return true;
}

// Works in two passes, and the second relies on the first: once the open slots stand together at
// the front, closing the gaps cannot move food into a locked slot.
bool CompanyController::ArrangeStorage() {
    std::vector<FoodStorageSlot>& slots = Company().foodStorage;
    bool moved = false;

    // The unlocked slots become one block at the front. Each slot moves with what it
    // holds, so no food is left behind in a slot that becomes locked. With no locked slot
    // there is nothing to gather.
    const auto firstLocked = std::find_if(slots.begin(), slots.end(), [](const FoodStorageSlot& s) { return !s.unlocked; });
    if (firstLocked != slots.end()) {
        size_t target = static_cast<size_t>(firstLocked - slots.begin());
        // Slot target is locked at every step and all slots before it are open. For open, locked,
        // open, open, the first swap gives open, open, locked, open and the second moves the
        // locked slot to the end.
        for (size_t i = target + 1; i < slots.size(); ++i) {
            if (!slots[i].unlocked) continue;
            std::swap(slots[target], slots[i]);
            ++target;
            moved = true;
        }
    }

    // Then the gaps close: the foods after the first empty unlocked slot move forward.
    const auto firstEmpty =
        std::find_if(slots.begin(), slots.end(), [](const FoodStorageSlot& s) { return s.unlocked && s.foodId < 1; });
    if (firstEmpty != slots.end()) {
        size_t target = static_cast<size_t>(firstEmpty - slots.begin());
        // Slot target is empty at every step, so nothing is overwritten and the foods keep their
        // order: 5, 0, 7, 0, 9 becomes 5, 7, 9, 0, 0.
        for (size_t i = target + 1; i < slots.size(); ++i) {
            if (!slots[i].unlocked || slots[i].foodId < 1) continue;
            // Count and food move together, and the exchange empties the source, which then
            // becomes a gap for later foods.
            slots[target].count = std::exchange(slots[i].count, 0);
            slots[target].foodId = std::exchange(slots[i].foodId, 0);
            ++target;
            moved = true;
        }
    }
    // Saved only if a slot moved; the result tells the caller the same.
    if (moved) ModelServices::Saves().SaveUser();
    return moved;
}

// Raises foodStorageLevel, which is separate from the foodStorageGridLevel that decides how many
// slots are open. Requirement and price come from the row of the next level, and the level rises
// only after the payment.
bool CompanyController::UpgradeStorage() {
    PBViewCompany& company = Company();
    const config::ObjectLevelConfig* row =
        config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kFoodStorage, company.foodStorageLevel + 1);
    if (row == nullptr) {
        CompanyServices::Ui().ShowToast(Text(companykeys::kStorageMaxLevelToast));
        return false;
    }
    if (row->unlockLevel > static_cast<float>(company.currentLevel)) {
        CompanyServices::Ui().ShowToast(services::TextUtil::Format(Text(companykeys::kCompanyNeedsLevelToast),
                                                                   {row->unlockLevel, company.currentLevel}));
        return false;
    }
    if (!CanAfford(row->upgradeCost)) return false;
    SpendCash(row->upgradeCost, config::CoinSpendReason::Building, false);
    RefreshResourceBarIfOnMap();
    company.foodStorageLevel += 1;
    ModelServices::Saves().SaveUser();
    return true;
}

}  // namespace model
