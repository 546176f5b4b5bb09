#pragma once
// The configuration bundle: every static table of the game, read once at game
// preparation. The configuration database indexes it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/PeopleRecords.h"
#include "config/WorldRecords.h"

namespace config {

struct PBConf {
    int32_t version = 0;
    std::vector<PeopleConfig> peoples;
    std::vector<UnlockConfig> unlocks;
    std::vector<AchievementConfig> achievements;
    std::vector<DailyTaskConfig> dailyTasks;
    std::vector<MainTaskConfig> mainTasks;
    std::vector<PBScenarioConf> plots;
    std::vector<GuideDetailConf> nbGuideDetails;
    std::vector<CityConfig> allCities;
    std::vector<FoodConfig> allFoods;
    std::vector<RouteConfig> allRoutes;
    std::vector<AirplaneConfig> allAirPlanes;
    std::vector<CompanyLevelConfig> allCompanyLevels;
    std::vector<ObjectConfig> allObjects;
    std::vector<ObjectLevelConfig> allObjectLevels;
    std::vector<ReviewConfig> allReviews;
    std::vector<NPCDialog> allNPCDialog;
    std::vector<NameConfig> names;
    std::vector<SkillConfig> skills;
    std::vector<HelpEntryConfig> helpEntries;

    // Resources of the tables that could not be read (missing or malformed); their lists
    // stay empty.
    std::vector<std::string> failedTables;

    // Fills every list from the table files, in the fixed order: people, unlocks,
    // achievements, daily tasks, main tasks, cities, foods, routes, airplanes, objects,
    // object levels, reviews, company levels, names, scenarios, guide steps, NPC lines,
    // skills. A table that cannot be read is logged and left empty; the rest still load.
    void LoadAll();
    static std::unique_ptr<PBConf> Load();
};

}  // namespace config
