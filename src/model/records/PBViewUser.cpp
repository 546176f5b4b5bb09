/*
 * Repairs a loaded player record, upgrades the city item arrays of older saves and keeps the list
 * of daily reports. Steps that touch the company are skipped when there is none. Daily reports are
 * stored newest first, and both the daily push and the trimming after a load rely on that order to
 * drop the oldest.
 */
#include "model/records/PBViewUser.h"

#include <algorithm>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "model/ModelServices.h"

namespace model {
namespace {

// The blocks of the city item arrays: group index, first slot and default position.
// Group index 2 (the rail link) has no block.
struct CityItemBlock {
    // Indexes the route's cityUpgradableItems, while start indexes the level, sub-level and
    // position arrays.
    size_t groupIndex;
    size_t start;
    int32_t basePosition;
};
constexpr std::array<CityItemBlock, 3> kCityItemBlocks = {{{0, 0, 13}, {1, 5, 19}, {3, 10, 7}}};
// The block starts above are 5 apart, so a block size above 5 would make neighbouring blocks
// overwrite each other.
constexpr size_t kBlockSize = PBRoute::kCityItemsPerBlock;

int32_t GroupCount(const PBRoute& route, size_t groupIndex) {
    // A group array too short to hold this index counts as 0 instead of being read past its end.
    return groupIndex < route.cityUpgradableItems.size() ? route.cityUpgradableItems[groupIndex] : 0;
}

bool DailyTasksNeedReset(const std::vector<int32_t>& tasks) {
    if (tasks.empty()) return true;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    for (int32_t id : tasks) {
        const config::DailyTaskConfig* task = db.GetDailyTask(id);
        // One unknown or closed task is enough to discard the whole list, not just that entry.
        if (task == nullptr || !task->open) return true;
    }
    return false;
}

}  // namespace

// Clears the tasks together with their progress and the grand reward mark. It does not choose new
// tasks.
void PBViewUser::ResetDailyTasks() {
    curDailyTasks.clear();
    dailyTaskDone.clear();
    dailyTaskGrandRewardGot = false;
}

void PBViewUser::RepairAfterLoad() {
    // If either array has the wrong size both are rebuilt, so the two stay equally long.
    if (commersialType2CardBoard.size() != kCardBoardSize || commersialType2CardBoardStatus.size() != kCardBoardSize) {
        commersialType2CardBoard.assign(kCardBoardSize, 0);
        commersialType2CardBoardStatus.assign(kCardBoardSize, 0);
    }
    if (DailyTasksNeedReset(curDailyTasks)) ResetDailyTasks();

    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    if (myCompany != nullptr) {
        for (auto& employee : myCompany->allEmployees) {
            // Fills in missing names only; a name already saved is kept.
            if (employee->characterId < 1 || !employee->eName.empty()) continue;
            if (const config::PeopleConfig* person = db.GetPerson(employee->characterId))
                employee->eName = person->GetName();
        }
        // Every boarding gate has its companion objects at the gate's level.
        const config::ObjectConfig* gate = db.GetObject(config::ids::kBoardingGate);
        auto gates = myCompany->allObjects.find(config::ids::kBoardingGate);
        if (gate != nullptr && gates != myCompany->allObjects.end()) {
            // The levels are copied first so that the loop adding objects does not walk a list
            // that AddObject could change.
            std::vector<int32_t> gateLevels;
            for (const auto& object : gates->second) gateLevels.push_back(object->level);
            // The search is repeated before each addition, so two gates of the same level share
            // one set of companions once the first has been served.
            for (int32_t gateLevel : gateLevels)
                for (int32_t companion : gate->childIds)
                    if (myCompany->FindObject(companion, gateLevel) == nullptr)
                        ModelServices::Company().AddObject(companion, gateLevel);
        }
    }
    // Year 0 marks a start date that was never set. Once filled from the clock, later loads leave
    // it alone.
    if (newGameYear == 0) {
        const engine::DateTime now(ReadClock().nowTicks);
        newGameYear = now.Year();
        newGameMonth = now.Month();
        newGameDay = now.Day();
    }
}

bool PBViewUser::NeedsCityItemsMigration(int32_t mainVersion, int32_t subVersion, int32_t minorVersion) {
    // Compares part by part, and a later part counts only when the earlier ones are equal. With a
    // limit of 1.4.2, version 1.3.9 would need the migration, while 1.4.2 and 2.0.0 would not.
    if (mainVersion != kCityItemsFixMain) return mainVersion < kCityItemsFixMain;
    if (subVersion != kCityItemsFixSub) return subVersion < kCityItemsFixSub;
    return minorVersion < kCityItemsFixMinor;
}

void PBViewUser::MigrateCityItems(int32_t mainVersion, int32_t subVersion, int32_t minorVersion) {
    if (!NeedsCityItemsMigration(mainVersion, subVersion, minorVersion) || myCompany == nullptr) return;
    for (auto& route : myCompany->allRoutes) MigrateRouteCityItems(*route);
}

// Takes one of two ways: arrays of the wrong size are rebuilt from the group counts, and arrays of
// the right size are mended block by block in place.
void PBViewUser::MigrateRouteCityItems(PBRoute& route) const {
    auto& levels = route.cityUpgradeableItemLevels;
    auto& subLevels = route.cityUpgradeableItemSubLevels;
    auto& positions = route.cityUpgradeableItemPos;
    constexpr size_t kSlots = PBRoute::kCityItemSlots;
    if (route.cityUpgradableItems.size() < PBRoute::kCityGroups)
        route.cityUpgradableItems.resize(PBRoute::kCityGroups, 0);

    // All three arrays are rebuilt even if only one has the wrong size, because they share slot
    // numbers. A count of 2 in group 0 gives levels 1 and 2, sub-level 3 for both, and positions
    // starting at 13. Slots beyond the count keep level 0 but still get a position.
    if (levels.size() != kSlots || subLevels.size() != kSlots || positions.size() != kSlots) {
        levels.assign(kSlots, 0);
        subLevels.assign(kSlots, 0);
        positions.assign(kSlots, 0);
        for (const CityItemBlock& block : kCityItemBlocks) {
            const int32_t count = GroupCount(route, block.groupIndex);
            for (size_t i = 0; i < kBlockSize; ++i) {
                const size_t slot = block.start + i;
                // Compared as signed numbers, so a negative saved count fills no slot instead of
                // turning into a huge unsigned value.
                if (static_cast<int32_t>(i) < count) {
                    levels[slot] = static_cast<int32_t>(i) + 1;
                    subLevels[slot] = 3;
                }
                positions[slot] = block.basePosition + static_cast<int32_t>(i);
            }
        }
        return;
    }

    for (const CityItemBlock& block : kCityItemBlocks) {
        for (size_t i = 0; i < kBlockSize; ++i) {
            const size_t slot = block.start + i;
            // Position 0 means not placed. A slot without a sub-level loses its position, and one
            // with a sub-level but no position gets its default: slot 2 of the second block gets
            // 19 + 2 = 21.
            if (subLevels[slot] == 0 && positions[slot] > 0) positions[slot] = 0;
            if (subLevels[slot] >= 1 && positions[slot] == 0) positions[slot] = block.basePosition + static_cast<int32_t>(i);
        }
        int32_t used = 0;
        for (size_t i = 0; i < kBlockSize; ++i)
            if (levels[block.start + i] > 0) ++used;
        // Occupied slots are renumbered downward without gaps or repeats: levels 2, 0, 2, 5 become
        // 3, 0, 2, 1, and the group count becomes 3. With no occupied slot the saved count is left
        // as it is.
        if (used > 0) {
            int32_t next = used;
            for (size_t i = 0; i < kBlockSize; ++i)
                if (levels[block.start + i] > 0) levels[block.start + i] = next--;
            route.cityUpgradableItems[block.groupIndex] = used;
        }
        // Positions of 0 are not compared, since several unplaced slots may share that value.
        bool repeated = false;
        for (size_t i = 0; i < kBlockSize && !repeated; ++i)
            for (size_t j = i + 1; j < kBlockSize; ++j)
                if (positions[block.start + i] > 0 && positions[block.start + i] == positions[block.start + j]) {
                    repeated = true;
                    // Leaves only the inner loop; the outer one stops because its condition also
                    // tests the flag.
                    break;
                }
        // One repeat puts the whole block back to its default positions, including slots that had
        // been 0.
        if (repeated)
            for (size_t i = 0; i < kBlockSize; ++i)
                positions[block.start + i] = block.basePosition + static_cast<int32_t>(i);
    }
}

void PBViewUser::PushDailyInfo() {
    const ClockReading clock = ReadClock();
    config::DailyFinanceEntry entry;
    entry.year = clock.year;
    entry.month = clock.month;
    entry.day = clock.day;
    // Drawn once when the entry is made and stored with it, so that day's price stays fixed.
    entry.fuelPrice = engine::Random::Shared().Range(config::DailyFinanceEntry::kMinFuelPrice,
                                                     config::DailyFinanceEntry::kMaxFuelPrice + 1);
    dailyInfos.insert(dailyInfos.begin(), entry);
    // Removes a single entry, which is enough as long as the list was within the limit before the
    // insert. RelinkAfterLoad cuts longer saved lists.
    if (dailyInfos.size() > kMaxDailyInfos) dailyInfos.erase(dailyInfos.begin() + kMaxDailyInfos);
}

void PBViewUser::RelinkAfterLoad() {
    if (dailyInfos.size() > kMaxDailyInfos) {
        engine::Log::Warning("player: " + std::to_string(dailyInfos.size()) + " daily reports saved; the oldest dropped");
        // Shrinking cuts the tail, which holds the oldest reports.
        dailyInfos.resize(kMaxDailyInfos);
    }
    if (commersialType2CardBoard.size() != kCardBoardSize || commersialType2CardBoardStatus.size() != kCardBoardSize) {
        engine::Log::Warning("player: flip board of the wrong size; a new board is laid out");
        commersialType2CardBoard.assign(kCardBoardSize, 0);
        commersialType2CardBoardStatus.assign(kCardBoardSize, 0);
    }
    if (myCompany != nullptr) myCompany->RelinkAfterLoad();
}

}  // namespace model
