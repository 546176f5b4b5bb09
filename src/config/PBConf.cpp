/*
 * Fills the configuration bundle by running the table loaders one after another, each writing into
 * its own list. A loader's bool result goes to a small helper that records the resource names of
 * failed tables, so one unreadable table does not stop the others.
 */
#include "config/PBConf.h"

#include "config/ConfigTables.h"

namespace config {

void PBConf::LoadAll() {
    // Cleared first, so after a repeated load the list names only the failures of the latest run.
    failedTables.clear();
    auto note = [this](bool loaded, std::string_view resource) {
        if (!loaded) failedTables.emplace_back(resource);
    };
    note(ConfigTables::LoadPeople(peoples), ConfigTables::kPeople);
    note(ConfigTables::LoadUnlocks(unlocks), ConfigTables::kUnlocks);
    note(ConfigTables::LoadAchievements(achievements), ConfigTables::kAchievements);
    note(ConfigTables::LoadDailyTasks(dailyTasks), ConfigTables::kDailyTasks);
    note(ConfigTables::LoadMainTasks(mainTasks), ConfigTables::kMainTasks);
    note(ConfigTables::LoadCities(allCities), ConfigTables::kCities);
    note(ConfigTables::LoadFoods(allFoods), ConfigTables::kFoods);
    note(ConfigTables::LoadRoutes(allRoutes), ConfigTables::kRoutes);
    note(ConfigTables::LoadAirplanes(allAirPlanes), ConfigTables::kAirplanes);
    note(ConfigTables::LoadObjects(allObjects), ConfigTables::kObjects);
    note(ConfigTables::LoadObjectLevels(allObjectLevels), ConfigTables::kObjectLevels);
    note(ConfigTables::LoadReviews(allReviews), ConfigTables::kReviews);
    note(ConfigTables::LoadCompanyLevels(allCompanyLevels), ConfigTables::kCompanyLevels);
    note(ConfigTables::LoadNames(names), ConfigTables::kNames);
    note(ConfigTables::LoadScenarios(plots), ConfigTables::kScenarios);
    note(ConfigTables::LoadGuideDetails(nbGuideDetails), ConfigTables::kGuideSteps);
    note(ConfigTables::LoadNpcDialogs(allNPCDialog), ConfigTables::kNpcDialogs);
    note(ConfigTables::LoadSkills(skills), ConfigTables::kSkills);
    note(ConfigTables::LoadHelpEntries(helpEntries), ConfigTables::kHelpEntries);
}

std::unique_ptr<PBConf> PBConf::Load() {
    // A bundle comes back even when tables failed, never null for that reason; failedTables is
    // where a caller learns what is missing.
    auto bundle = std::make_unique<PBConf>();
    bundle->LoadAll();
    return bundle;
}

}  // namespace config
