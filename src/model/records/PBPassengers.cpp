/*
 * Keeps the passengers in the airport in a map ordered by id and writes the save after every add
 * or remove. New passengers take their id from NextId, and that id is the key for adding, removing
 * and logging. After a load, RepairAfterLoad has to run before RestoreAll, so that the scene gets
 * mended entries, and before the next NextId, so that the counter is past the saved ids.
 */
#include "model/records/PBPassengers.h"

#include <algorithm>
#include <exception>
#include <string>

#include "config/ConfigDatabase.h"
#include "engine/base/Log.h"
#include "model/ModelServices.h"
#include "model/ModelTextKeys.h"
#include "services/localization/Localization.h"

namespace model {

// A need added to the struct must be added here too, or RepairAfterLoad would reset it to cn_none
// and drop it from needsDone.
bool CharacterNeed::IsKnown(uint16_t need) {
    switch (need) {
        case cn_none:
        case cn_enterCheckInHall:
        case cn_CheckIn:
        case cn_WanderInCheckInHall:
        case cn_SecurityCheck:
        case cn_EnterWaitingHall:
        case cn_Wait4Boarding:
        case cn_shop:
        case cn_Boarding:
        case cn_GetOnPlane:
        case cn_leaveAirport:
            return true;
        default:
            return false;
    }
}

// Counts up before returning, so a fresh record starts at 1. The new counter is not saved here.
uint32_t PBPassengers::NextId() {
    lastId += 1;
    return lastId;
}

void PBPassengers::AddPassenger(const PBPassengerInfo& info) {
    allInfo.try_emplace(info.id, info);
    ModelServices::Saves().SavePassengers();
}

void PBPassengers::RemovePassenger(const PBPassengerInfo& info) {
    allInfo.erase(info.id);
    ModelServices::Saves().SavePassengers();
}

int32_t PBPassengers::CountInAirport() const {
    return static_cast<int32_t>(std::count_if(allInfo.begin(), allInfo.end(), [](const auto& entry) {
        return entry.second.currentNeed != CharacterNeed::cn_leaveAirport;
    }));
}

void PBPassengers::RestoreAll() const {
    IAirportScene& scene = ModelServices::Scene();
    for (const auto& [id, info] : allInfo) {
        try {
            scene.RestorePassenger(info);
        } catch (const std::exception& error) {
            const auto& texts = services::Localization::Shared();
            std::string text = texts.GetText(textkeys::kPassengerRestoreFailed);
            text += error.what();
            text += texts.GetText(textkeys::kErrorDetailSeparator);
            text += "passenger " + std::to_string(id);
            engine::Log::Error("passengers: restoring passenger " + std::to_string(id) + " failed: " + error.what());
            ModelServices::Ui().ShowCommonDialog(text);
            // Ends at the first failure, so one dialog is shown at most. Passengers with higher
            // ids are not handed to the scene but stay in the map.
            return;
        }
    }
}

namespace {

void ClampFlag(uint16_t& flag, uint32_t id, const char* name) {
    if (flag <= 1) return;
    engine::Log::Warning("passengers: passenger " + std::to_string(id) + " has " + name + " " +
                         std::to_string(flag) + "; set to 1");
    flag = 1;
}

// A name index outside its list would show no name; index 0 is the list's first name.
void CheckNameIndex(int32_t& index, size_t listSize, uint32_t id, const char* list) {
    // An empty list leaves the index alone, since 0 would not be valid there either. With 120
    // names, 119 stays while 120 and -1 become 0.
    if (listSize == 0 || (index >= 0 && static_cast<size_t>(index) < listSize)) return;
    engine::Log::Warning("passengers: passenger " + std::to_string(id) + " has " + list + " index " +
                         std::to_string(index) + " outside the " + std::to_string(listSize) + " names; set to 0");
    index = 0;
}

void RepairNameIndices(PBPassengerInfo& info, const config::ConfigDatabase* config) {
    if (config == nullptr) return;
    CheckNameIndex(info.surNameIdx, config->surnames().size(), info.id, "surname");
    const size_t givenNames = info.gender == 1 ? config->femaleNames().size() : config->maleNames().size();
    CheckNameIndex(info.preNameIdx, givenNames, info.id, "given name");
}

}  // namespace

void PBPassengers::RepairAfterLoad(const config::ConfigDatabase* config) {
    for (auto& [key, info] : allInfo) {
        if (info.id != key) {
            engine::Log::Warning("passengers: entry " + std::to_string(key) + " carries id " + std::to_string(info.id) +
                                 "; the entry's key is kept");
            // RemovePassenger erases by info.id, so an id that differs from its key would remove
            // another entry or none.
            info.id = key;
        }
        if (!CharacterNeed::IsKnown(info.currentNeed)) {
            engine::Log::Warning("passengers: passenger " + std::to_string(key) + " has unknown need " +
                                 std::to_string(info.currentNeed) + "; reset");
            info.currentNeed = CharacterNeed::cn_none;
        }
        std::erase_if(info.needsDone, [](uint16_t need) { return !CharacterNeed::IsKnown(need); });
        // Must come before RepairNameIndices, which picks the given-name list by gender: a gender
        // of 5 becomes 0, and the index is then checked against the male names.
        if (info.gender != 0 && info.gender != 1) {
            engine::Log::Warning("passengers: passenger " + std::to_string(key) + " has gender " +
                                 std::to_string(info.gender) + "; set to 0");
            info.gender = 0;
        }
        ClampFlag(info.hat, key, "hat");
        ClampFlag(info.bag, key, "bag");
        RepairNameIndices(info, config);
        // A counter behind the keys would make NextId hand out a used id, and AddPassenger would
        // then drop the newcomer. With lastId 7 and key 9 the counter moves to 9, and the next id
        // is 10.
        if (key > lastId) {
            engine::Log::Warning("passengers: id counter " + std::to_string(lastId) + " is behind saved id " +
                                 std::to_string(key) + "; moved on");
            lastId = key;
        }
    }
}

}  // namespace model
