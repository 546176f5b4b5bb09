#pragma once
// The configuration database: the bundle's records indexed by id for the rest of the
// game (company levels, cities, foods, routes, airplanes, objects and their level rows,
// recruiting pools, name lists, reviews, NPC lines, story lines, skills, tasks, unlocks),
// with the seasonal weather tables and the diamond shop offers. Records are shared by
// pointer with the bundles it owns and never copied; lookups of a missing id give none.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/BalanceTables.h"
#include "config/PBConf.h"
#include "config/ScenarioCatalogue.h"
#include "engine/base/OrderedMap.h"

namespace config {

struct CoupleLink {
    int32_t personId = 0;
    int32_t partnerId = 0;
};

struct ShopOffer {
    int32_t kind = 0;  // 1: diamonds for coins
    int32_t offerId = 0;
    int32_t amount = 0;
    int32_t price = 0;
    std::string caption;  // text key
};

// What one Build found: rows it skipped and the table sizes it indexed.
struct BuildReport {
    int skippedRows = 0;
    std::vector<std::string> problems;
};

class ConfigDatabase {
public:
    // Registers a guide with its steps, in the order the guides were first seen; the
    // game core hands its guide manager's AddGuide in here.
    using GuideRegistrar = std::function<void(int32_t guideId, const std::vector<const GuideDetailConf*>& steps)>;

    ConfigDatabase();
    ConfigDatabase(const ConfigDatabase&) = delete;
    ConfigDatabase& operator=(const ConfigDatabase&) = delete;

    // Indexes a bundle (the database keeps it). A row that cannot be indexed (a level row
    // of an unknown object) is logged and skipped, the rest is built, and the result is
    // false. A table keyed by id keeps the first row of each id and logs the repeats
    // (with the build still true). A second Build adds to the tables: first-wins keeps
    // the old records.
    bool Build(std::unique_ptr<PBConf> bundle);
    // Loads every table from the content folder and builds from it; logs the table sizes,
    // unreadable tables and skipped rows. True when everything loaded and indexed.
    bool Reload();
    const BuildReport& LastReport() const { return report_; }
    // One line with the size of every table, for the start-up log.
    std::string DescribeTables() const;

    void SetGuideRegistrar(GuideRegistrar registrar) { guideRegistrar_ = std::move(registrar); }
    // Start and reset hooks of the game world; they do nothing.
    void Start() {}
    void Reset() {}

    // ---- lookups ----
    const CompanyLevelConfig* GetCompanyLevel(int level) const;
    int GetMaxCompanyLevel() const;
    const CityConfig* GetCity(int id) const;
    const FoodConfig* GetFood(int id) const;
    const FoodConfig* GetSpecialtyFood(int cityId) const;
    const RouteConfig* GetRoute(int id) const;
    const RouteConfig* GetOpenRouteAt(int index) const;
    const RouteConfig* GetRouteToCity(int cityId) const;
    const AirplaneConfig* GetAirplane(int id) const;
    const ObjectConfig* GetObject(int id) const;
    std::vector<const ObjectConfig*> GetStartingObjects() const;
    std::vector<const ObjectConfig*> GetBuildableObjects() const;
    // Every object record, in table order.
    std::vector<const ObjectConfig*> GetObjectConfigs() const;
    const ObjectLevelConfig* GetObjectLevel(int objectId, int level) const;
    std::vector<const ObjectLevelConfig*> GetObjectLevels(int objectId) const;
    const ObjectLevelConfig* FindObjectLevelRow(int rowId) const;
    // Kind 1: unlock kinds of the unlocks of that level; 2: ids of the open routes that
    // unlock at it; 3: ids of the level rows listed as unlocks at it. Empty for a level
    // above the number of company levels or any other kind.
    std::vector<int32_t> GetUnlocksAtLevel(int level, int kind) const;
    const UnlockConfig* GetUnlock(int id) const;
    int GetUnlockLevel(int id) const;
    std::vector<const DailyTaskConfig*> GetAvailableDailyTasks() const;
    const DailyTaskConfig* GetDailyTask(int id) const;
    const MainTaskConfig* GetMainTask(int id) const;
    const PeopleConfig* GetPerson(int id) const;
    // A recruit of tier 0, 1 or 2: the tier's searchable pool with one chance entry drawn
    // from the tier above; none when there is nobody to draw or for any other tier.
    const PeopleConfig* RandomPilot(int tier) const;
    const PeopleConfig* RandomAttendant(int tier) const;
    int CountSearchable(int tier, bool attendants) const;
    std::vector<const PeopleConfig*> GetPilotsForList() const;
    std::vector<const PeopleConfig*> GetAttendantsForList() const;
    const SkillConfig* GetSkill(int type, int level) const;
    // Name parts by index (localised); an index outside the list gives an empty text.
    std::string GetSurname(int index) const;
    std::string GetFemaleName(int index) const;
    std::string GetMaleName(int index) const;
    // Uniform indexes into the name lists; -1 when the list is empty.
    int RandomSurnameIndex() const;
    int RandomFemaleNameIndex() const;
    int RandomMaleNameIndex() const;
    // One of the eleven reel items (12001 to 12006, 13001 to 13005), drawn uniformly.
    static int32_t RandomItem();
    const NPCDialog* RandomNpcLine(int speaker, int context) const;
    const ReviewConfig* RandomGoodReview(int objectId, int level) const;
    const ReviewConfig* RandomBadReview(int objectId, int level) const;
    const ReviewConfig* GetReview(int id) const;
    const PBScenarioConf* RandomSmallTalk(int dialogType) const;
    const PBScenarioConf* GetScenarioLine(int pk) const;
    int RandomUpgradeObjectId() const;
    // A help entry by id, and the entries of a frame's page (counted from 1), in table
    // order; none when there is no such entry or the page lists none.
    const HelpEntryConfig* GetFrameHelp(int id) const;
    const std::vector<const HelpEntryConfig*>* GetFrameHelpList(int frameId, int page) const;

    // ---- tables read directly ----
    const PBConf* bundle() const { return bundles_.empty() ? nullptr : bundles_.back().get(); }
    const std::map<int32_t, const CityConfig*>& cities() const { return cities_; }
    const std::map<int32_t, const FoodConfig*>& foods() const { return foods_; }
    const std::map<int32_t, const CompanyLevelConfig*>& companyLevels() const { return companyLevels_; }
    const std::map<int32_t, const RouteConfig*>& routes() const { return routes_; }
    const std::vector<const RouteConfig*>& openRoutes() const { return openRoutes_; }
    const std::map<int32_t, const PeopleConfig*>& people() const { return people_; }
    const std::vector<CoupleLink>& couples() const { return couples_; }
    const std::vector<const UnlockConfig*>& unlocks() const { return unlocks_; }
    const std::vector<const AchievementConfig*>& achievements() const { return achievements_; }
    const std::vector<const DailyTaskConfig*>& dailyTasks() const { return dailyTasks_; }
    const std::vector<const MainTaskConfig*>& mainTasks() const { return mainTasks_; }
    const engine::OrderedMap<int32_t, std::vector<const GuideDetailConf*>>& guideSteps() const { return guideSteps_; }
    const engine::OrderedMap<int32_t, std::vector<const ObjectLevelConfig*>>& objectLevels() const {
        return objectLevels_;
    }
    const ScenarioCatalogue& scenarioCatalogue() const { return scenarioCatalogue_; }
    const SeasonWeatherTables& weatherTables() const { return weatherTables_; }
    const std::vector<ShopOffer>& shopOffers() const { return shopOffers_; }
    const std::vector<std::string>& surnames() const { return surnames_; }
    const std::vector<std::string>& femaleNames() const { return femaleNames_; }
    const std::vector<std::string>& maleNames() const { return maleNames_; }

    // The game's one database, registered by the game world; before that an empty one.
    static ConfigDatabase& Shared();
    static void SetShared(ConfigDatabase* database);

private:
    using PeoplePool = std::vector<const PeopleConfig*>;
    struct PoolFamily {
        std::array<PeoplePool, 4> byQuality;  // 0..2 searchable only, 3 everyone
    };

    void IndexBundle(PBConf& bundle);
    // One warning per first-wins table whose rows repeat an id.
    static void WarnRepeatedKeys(const PBConf& bundle);
    void IndexObjectLevels(PBConf& bundle);
    void IndexPeople(const PBConf& bundle);
    void AddShopOffers();
    const PeopleConfig* RandomFromFamily(const PoolFamily& family, int tier) const;
    static std::vector<const PeopleConfig*> ListFamily(const PoolFamily& family);
    void Problem(std::string text);

    std::vector<std::unique_ptr<PBConf>> bundles_;
    BuildReport report_;
    GuideRegistrar guideRegistrar_;

    std::map<int32_t, const CompanyLevelConfig*> companyLevels_;
    std::map<int32_t, const CityConfig*> cities_;
    std::map<int32_t, const FoodConfig*> foods_;
    std::vector<const FoodConfig*> foodsInOrder_;
    std::map<int32_t, const RouteConfig*> routes_;
    std::vector<const RouteConfig*> routesInOrder_;
    std::vector<const RouteConfig*> openRoutes_;
    std::map<int32_t, const AirplaneConfig*> airplanes_;
    std::map<int32_t, ObjectConfig*> objects_;
    std::vector<const ObjectConfig*> objectsInOrder_;
    engine::OrderedMap<int32_t, std::vector<const ObjectLevelConfig*>> objectLevels_;
    std::map<int32_t, const PeopleConfig*> people_;
    PoolFamily pilots_;
    PoolFamily attendants_;
    std::vector<CoupleLink> couples_;
    std::vector<std::string> surnames_, femaleNames_, maleNames_;
    std::unordered_map<int32_t, bool> nameRowsSeen_;
    engine::OrderedMap<int32_t, std::vector<const GuideDetailConf*>> guideSteps_;
    std::unordered_map<int32_t, std::vector<const ReviewConfig*>> goodReviews_, badReviews_;
    std::unordered_map<int32_t, std::vector<const NPCDialog*>> npcLines_;
    ScenarioCatalogue scenarioCatalogue_;
    std::unordered_map<int32_t, const PBScenarioConf*> scenarioLines_;
    std::unordered_map<int32_t, std::vector<const PBScenarioConf*>> smallTalk_;
    std::vector<const UnlockConfig*> unlocks_;
    std::vector<const AchievementConfig*> achievements_;
    std::vector<const DailyTaskConfig*> dailyTasks_;
    std::vector<const MainTaskConfig*> mainTasks_;
    std::unordered_map<int32_t, std::vector<const SkillConfig*>> skills_;
    std::map<int32_t, const HelpEntryConfig*> helpEntries_;
    std::map<std::pair<int32_t, int32_t>, std::vector<const HelpEntryConfig*>> frameHelp_;
    SeasonWeatherTables weatherTables_;
    std::vector<ShopOffer> shopOffers_;
};

}  // namespace config
