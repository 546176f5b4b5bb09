// Feeds arbitrary text to the configuration tables. The first byte picks the table the
// rest of the input stands in for (every other table is an empty list); the bundle is
// loaded as at game preparation, indexed by the configuration database, and the lookups
// are asked about the ids it holds. Every input must end in loaded or refused tables.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigDatabase.h"
#include "config/ConfigTables.h"
#include "config/PBConf.h"
#include "engine/base/Random.h"
#include "engine/scene/Templates.h"
#include "services/configjson/ConfigJsonLoader.h"

namespace {

using config::ConfigTables;

constexpr std::array<std::string_view, 19> kTables = {
    ConfigTables::kPeople,       ConfigTables::kUnlocks,     ConfigTables::kAchievements, ConfigTables::kDailyTasks,
    ConfigTables::kMainTasks,    ConfigTables::kCities,      ConfigTables::kFoods,        ConfigTables::kRoutes,
    ConfigTables::kAirplanes,    ConfigTables::kObjects,     ConfigTables::kObjectLevels, ConfigTables::kReviews,
    ConfigTables::kCompanyLevels, ConfigTables::kNames,      ConfigTables::kScenarios,    ConfigTables::kGuideSteps,
    ConfigTables::kNpcDialogs,   ConfigTables::kSkills,      ConfigTables::kHelpEntries,
};

// Asks the database about every id the bundle holds, and a few it does not.
void AskLookups(const config::ConfigDatabase& db, const config::PBConf& b) {
    for (const auto& city : b.allCities) {
        (void)db.GetCity(city.id);
        (void)db.GetSpecialtyFood(city.id);
        (void)db.GetRouteToCity(city.id);
    }
    for (const auto& food : b.allFoods) (void)db.GetFood(food.id);
    for (const auto& route : b.allRoutes) (void)db.GetRoute(route.id);
    for (const auto& airplane : b.allAirPlanes) (void)db.GetAirplane(airplane.id);
    for (const auto& object : b.allObjects) {
        (void)db.GetObjectLevels(object.id);
        (void)db.RandomGoodReview(object.id, 1);
        (void)db.RandomBadReview(object.id, 3);
    }
    for (const auto& row : b.allObjectLevels) {
        (void)db.GetObjectLevel(row.objectId, row.level);
        (void)db.FindObjectLevelRow(row.id);
    }
    for (const auto& unlock : b.unlocks) (void)db.GetUnlockLevel(unlock.id);
    for (const auto& task : b.mainTasks) (void)db.GetMainTask(task.id);
    for (const auto& task : b.dailyTasks) (void)db.GetDailyTask(task.id);
    for (const auto& skill : b.skills) (void)db.GetSkill(skill.type, skill.level);
    for (const auto& review : b.allReviews) (void)db.GetReview(review.id);
    for (const auto& line : b.allNPCDialog) (void)db.RandomNpcLine(line.peopleType, 0);
    for (const auto& line : b.plots) {
        (void)db.GetScenarioLine(line.pk);
        (void)db.RandomSmallTalk(line.dialogType);
        (void)db.scenarioCatalogue().GetScenario(line.pk);
    }
    for (int level = -1; level <= db.GetMaxCompanyLevel() + 1 && level <= 64; ++level)
        for (int kind = 0; kind <= 4; ++kind) (void)db.GetUnlocksAtLevel(level, kind);
    for (int tier = -1; tier <= 3; ++tier) {
        (void)db.RandomPilot(tier);
        (void)db.RandomAttendant(tier);
        (void)db.CountSearchable(tier, false);
        (void)db.CountSearchable(tier, true);
    }
    (void)db.GetPilotsForList();
    (void)db.GetAttendantsForList();
    (void)db.GetAvailableDailyTasks();
    (void)db.GetStartingObjects();
    (void)db.GetBuildableObjects();
    (void)db.GetSurname(db.RandomSurnameIndex());
    (void)db.GetFemaleName(db.RandomFemaleNameIndex());
    (void)db.GetMaleName(db.RandomMaleNameIndex());
    (void)db.RandomUpgradeObjectId();
    (void)db.DescribeTables();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t table = data[0] % (kTables.size() * 2);
    // The upper half of the first byte's range reads the alternate columns.
    services::ConfigJsonLoader::SetVariantFlag(table >= kTables.size() ? 1 : 0);
    for (std::string_view name : kTables) engine::Resources::SetText(std::string(name), "[]");
    engine::Resources::SetText(std::string(kTables[table % kTables.size()]),
                               std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    engine::Random::Shared().Seed(1);

    auto bundle = config::PBConf::Load();
    std::vector<config::HelpEntryConfig> help;
    ConfigTables::LoadHelpEntries(help);
    // Every table was given (an empty list or the input), so only the input may fail.
    if (bundle->failedTables.size() > 1) std::abort();

    config::ConfigDatabase db;
    const config::PBConf& b = *bundle;
    db.Build(std::move(bundle));
    AskLookups(db, b);
    return 0;
}
