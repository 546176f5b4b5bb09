#pragma once
// The load of each configuration table: its resource and its record's field table (the
// file key of every field, listed once). This is the one place that maps file keys to
// record fields; one reader (TableFieldReader) reads every table and logs a bad value
// with its table, row and field. Each load replaces the list's contents, or leaves it
// unchanged (and returns false) when the file is missing or malformed.

#include <string_view>
#include <vector>

#include "config/PeopleRecords.h"
#include "config/WorldRecords.h"

namespace config {

class ConfigTables {
public:
    static constexpr std::string_view kPeople = "config/people";
    static constexpr std::string_view kUnlocks = "config/unlocks";
    static constexpr std::string_view kAchievements = "config/achievements";
    static constexpr std::string_view kDailyTasks = "config/daily_tasks";
    static constexpr std::string_view kMainTasks = "config/main_tasks";
    static constexpr std::string_view kCities = "config/cities";
    static constexpr std::string_view kFoods = "config/foods";
    static constexpr std::string_view kRoutes = "config/routes";
    static constexpr std::string_view kAirplanes = "config/airplanes";
    static constexpr std::string_view kObjects = "config/objects";
    static constexpr std::string_view kObjectLevels = "config/object_levels";
    static constexpr std::string_view kReviews = "config/reviews";
    static constexpr std::string_view kCompanyLevels = "config/company_levels";
    static constexpr std::string_view kNames = "config/names";
    static constexpr std::string_view kScenarios = "config/scenarios";
    static constexpr std::string_view kGuideSteps = "config/guide_steps";
    static constexpr std::string_view kNpcDialogs = "config/npc_dialogs";
    static constexpr std::string_view kSkills = "config/skills";
    static constexpr std::string_view kHelpEntries = "config/help_entries";

    static bool LoadPeople(std::vector<PeopleConfig>& list, std::string_view resource = kPeople);
    static bool LoadUnlocks(std::vector<UnlockConfig>& list, std::string_view resource = kUnlocks);
    static bool LoadAchievements(std::vector<AchievementConfig>& list, std::string_view resource = kAchievements);
    static bool LoadDailyTasks(std::vector<DailyTaskConfig>& list, std::string_view resource = kDailyTasks);
    static bool LoadMainTasks(std::vector<MainTaskConfig>& list, std::string_view resource = kMainTasks);
    static bool LoadCities(std::vector<CityConfig>& list, std::string_view resource = kCities);
    static bool LoadFoods(std::vector<FoodConfig>& list, std::string_view resource = kFoods);
    static bool LoadRoutes(std::vector<RouteConfig>& list, std::string_view resource = kRoutes);
    static bool LoadAirplanes(std::vector<AirplaneConfig>& list, std::string_view resource = kAirplanes);
    static bool LoadObjects(std::vector<ObjectConfig>& list, std::string_view resource = kObjects);
    static bool LoadObjectLevels(std::vector<ObjectLevelConfig>& list, std::string_view resource = kObjectLevels);
    static bool LoadReviews(std::vector<ReviewConfig>& list, std::string_view resource = kReviews);
    static bool LoadCompanyLevels(std::vector<CompanyLevelConfig>& list,
                                  std::string_view resource = kCompanyLevels);
    static bool LoadNames(std::vector<NameConfig>& list, std::string_view resource = kNames);
    static bool LoadScenarios(std::vector<PBScenarioConf>& list, std::string_view resource = kScenarios);
    static bool LoadGuideDetails(std::vector<GuideDetailConf>& list, std::string_view resource = kGuideSteps);
    static bool LoadNpcDialogs(std::vector<NPCDialog>& list, std::string_view resource = kNpcDialogs);
    static bool LoadSkills(std::vector<SkillConfig>& list, std::string_view resource = kSkills);
    // The bundle does not load the help file; the help table stays empty.
    static bool LoadHelpEntries(std::vector<HelpEntryConfig>& list, std::string_view resource = kHelpEntries);
};

}  // namespace config
