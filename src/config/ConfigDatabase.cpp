/*
 * Turns loaded configuration bundles into indexes and answers lookups and random draws from them.
 * Reload loads a bundle and passes it to Build, which stores it and then has IndexBundle fill the
 * maps and ordered lists. The indexes hold pointers into the stored bundles, so a record lives as
 * long as its bundle does. A later Build adds to the same indexes, and where a map is keyed by id
 * the first row stays. Lookups that find nothing return null, an empty value or a marker such as
 * -1.
 */
#include "config/ConfigDatabase.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <unordered_set>

#include "config/ConfigTables.h"
#include "config/FixedIds.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "services/localization/Localization.h"

namespace config {
namespace {

// Not owned: whoever sets it must keep the database alive or set null before it goes.
ConfigDatabase* gShared = nullptr;

template <typename T>
bool Contains(const std::vector<const T*>& list, const T* record) {
    return std::find(list.begin(), list.end(), record) != list.end();
}

// Compares addresses, not contents, so two separate rows with equal fields are both kept. Each
// call scans the whole list.
template <typename T>
void AppendOnce(std::vector<const T*>& list, const T* record) {
    if (!Contains(list, record)) list.push_back(record);
}

// emplace leaves an existing entry alone, which is what makes the first row win, also against rows
// of a later bundle.
template <typename Map, typename T>
void InsertFirstWins(Map& map, int32_t key, T* record) {
    map.emplace(key, record);
}

// The most repeated ids one warning line names; the rest are counted.
constexpr size_t kRepeatedIdsNamed = 10;

// Logs one warning for a table whose rows repeat a key (the index keeps the first row of
// each key), naming the table and the repeated ids. `keyOf` gives a row's key, or none
// for a row the index does not take. Only this table's rows count: a second Build that
// meets the keys of an earlier bundle is not a repeat.
template <typename Row, typename KeyOf>
void WarnRepeatedIds(std::string_view table, const std::vector<Row>& rows, KeyOf keyOf) {
    std::unordered_set<int32_t> seen;
    std::unordered_set<int32_t> reported;
    std::vector<int32_t> repeated;
    for (const Row& row : rows) {
        std::optional<int32_t> key = keyOf(row);
        // insert reports false for a key met before, so only the second and later rows of a key
        // get past this line.
        if (!key || seen.insert(*key).second) continue;
        // The second set keeps a key that occurs three or more times from being named more than
        // once.
        if (reported.insert(*key).second) repeated.push_back(*key);
    }
    if (repeated.empty()) return;
    std::ostringstream line;
    line << "config: table " << table << " repeats id" << (repeated.size() > 1 ? "s " : " ");
    for (size_t i = 0; i < repeated.size() && i < kRepeatedIdsNamed; ++i) line << (i ? ", " : "") << repeated[i];
    // With 13 repeated ids the line names 10 and ends in "and 3 more".
    if (repeated.size() > kRepeatedIdsNamed) line << " and " << repeated.size() - kRepeatedIdsNamed << " more";
    line << "; the first row of each id is kept";
    engine::Log::Warning(line.str());
}

template <typename Row>
std::optional<int32_t> IdOf(const Row& row) {
    return row.id;
}

// An empty list gives null before any number is drawn, so callers can pass a filtered list without
// checking it.
template <typename T>
const T* PickUniform(const std::vector<const T*>& list) {
    if (list.empty()) return nullptr;
    return list[size_t(engine::Random::Shared().Below(int(list.size())))];
}

template <typename T>
const T* Find(const std::map<int32_t, T*>& map, int id) {
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}

// An index outside the list gives an empty string. That covers the -1 which RandomIndex returns
// for an empty list, so the two can be chained. The lists hold text keys, which are translated at
// each call.
std::string NameAt(const std::vector<std::string>& list, int index) {
    if (index < 0 || size_t(index) >= list.size()) return {};
    return services::Localization::Shared().GetText(list[size_t(index)]);
}

int RandomIndex(const std::vector<std::string>& list) {
    if (list.empty()) return -1;
    return engine::Random::Shared().Below(int(list.size()));
}

}  // namespace

ConfigDatabase::ConfigDatabase() : weatherTables_(BuildSeasonWeatherTables()) {}

ConfigDatabase& ConfigDatabase::Shared() {
    // Until a database is set, callers get this one, which has no bundle unless someone builds it,
    // so its lookups find nothing.
    static ConfigDatabase fallback;
    return gShared ? *gShared : fallback;
}

void ConfigDatabase::SetShared(ConfigDatabase* database) { gShared = database; }

// Logs the text and also keeps it in the report, which covers only the latest Build because Build
// clears it first.
void ConfigDatabase::Problem(std::string text) {
    engine::Log::Error("config: " + text);
    report_.problems.push_back(std::move(text));
}

bool ConfigDatabase::Build(std::unique_ptr<PBConf> bundle) {
    report_ = {};
    if (!bundle) {
        Problem("no bundle to build from");
        return false;
    }
    // The bundle is stored before it is indexed, because the indexes point at its rows. Earlier
    // bundles stay stored too, as older entries still point into them.
    bundles_.push_back(std::move(bundle));
    IndexBundle(*bundles_.back());
    // Only skipped rows make the build fail; repeated ids are just logged as warnings.
    return report_.skippedRows == 0;
}

bool ConfigDatabase::Reload() {
    std::unique_ptr<PBConf> bundle = PBConf::Load();
    // Copied before the move below, after which the bundle pointer is empty.
    std::vector<std::string> failed = bundle->failedTables;
    bool built = Build(std::move(bundle));
    std::ostringstream line;
    line << "config: " << DescribeTables() << "; " << report_.skippedRows << " bad row(s), " << failed.size()
         << " unreadable table(s)";
    for (const std::string& table : failed) line << " [" << table << "]";
    if (built && failed.empty())
        engine::Log::Info(line.str());
    else
        engine::Log::Error(line.str());
    // True needs both: no row skipped while indexing and no table that failed to load.
    return built && failed.empty();
}

std::string ConfigDatabase::DescribeTables() const {
    const PBConf* b = bundle();
    if (!b) return "no tables";
    // These are raw row counts of the bundle, so repeated and skipped rows are included and a
    // count can be higher than the number of indexed records.
    std::ostringstream out;
    out << "people " << b->peoples.size() << ", unlocks " << b->unlocks.size() << ", achievements "
        << b->achievements.size() << ", daily tasks " << b->dailyTasks.size() << ", main tasks "
        << b->mainTasks.size() << ", cities " << b->allCities.size() << ", foods " << b->allFoods.size()
        << ", routes " << b->allRoutes.size() << ", airplanes " << b->allAirPlanes.size() << ", objects "
        << b->allObjects.size() << ", object levels " << b->allObjectLevels.size() << ", reviews "
        << b->allReviews.size() << ", company levels " << b->allCompanyLevels.size() << ", names "
        << b->names.size() << ", scenario lines " << b->plots.size() << ", guide steps " << b->nbGuideDetails.size()
        << ", NPC lines " << b->allNPCDialog.size() << ", skills " << b->skills.size();
    return out.str();
}

void ConfigDatabase::WarnRepeatedKeys(const PBConf& b) {
    // A closed level gives no key, matching the filter in IndexBundle, so a closed row that shares
    // its level number with an open one is not reported.
    WarnRepeatedIds(ConfigTables::kCompanyLevels, b.allCompanyLevels,
                    [](const CompanyLevelConfig& level) { return level.open ? std::optional(level.level) : std::nullopt; });
    WarnRepeatedIds(ConfigTables::kCities, b.allCities, IdOf<CityConfig>);
    WarnRepeatedIds(ConfigTables::kFoods, b.allFoods, IdOf<FoodConfig>);
    WarnRepeatedIds(ConfigTables::kRoutes, b.allRoutes, IdOf<RouteConfig>);
    WarnRepeatedIds(ConfigTables::kAirplanes, b.allAirPlanes, IdOf<AirplaneConfig>);
    WarnRepeatedIds(ConfigTables::kObjects, b.allObjects, IdOf<ObjectConfig>);
    WarnRepeatedIds(ConfigTables::kPeople, b.peoples, IdOf<PeopleConfig>);
    WarnRepeatedIds(ConfigTables::kNames, b.names, IdOf<NameConfig>);
}

// Takes the bundle as mutable because IndexObjectLevels later writes the level rows into its
// objects. The order of the steps matters where one reads what another filled.
void ConfigDatabase::IndexBundle(PBConf& b) {
    WarnRepeatedKeys(b);
    for (const CompanyLevelConfig& level : b.allCompanyLevels)
        if (level.open) InsertFirstWins(companyLevels_, level.level, &level);
    for (const CityConfig& city : b.allCities) InsertFirstWins(cities_, city.id, &city);
    for (const FoodConfig& food : b.allFoods) {
        // The ordered list grows only when the map took the row, so both hold the same foods and
        // the list keeps table order for first-match searches.
        if (foods_.emplace(food.id, &food).second) foodsInOrder_.push_back(&food);
    }
    for (const RouteConfig& route : b.allRoutes) {
        if (routes_.emplace(route.id, &route).second) routesInOrder_.push_back(&route);
        if (route.open) openRoutes_.push_back(&route);
    }
    for (const AirplaneConfig& airplane : b.allAirPlanes) InsertFirstWins(airplanes_, airplane.id, &airplane);
    for (ObjectConfig& object : b.allObjects) {
        if (objects_.emplace(object.id, &object).second) objectsInOrder_.push_back(&object);
    }
    // Must follow the object loop: level rows are checked against objects_, and with that map
    // still empty every row would be skipped.
    IndexObjectLevels(b);
    IndexPeople(b);
    for (const NameConfig& row : b.names) {
        // A repeated id is dropped for all three lists at once, so they keep the same length and
        // one index means the same row in each.
        if (!nameRowsSeen_.emplace(row.id, true).second) continue;
        surnames_.push_back(row.surname);
        femaleNames_.push_back(row.femaleName);
        maleNames_.push_back(row.maleName);
    }
    for (const AchievementConfig& a : b.achievements) AppendOnce(achievements_, &a);
    for (const DailyTaskConfig& t : b.dailyTasks) AppendOnce(dailyTasks_, &t);
    for (const MainTaskConfig& t : b.mainTasks) AppendOnce(mainTasks_, &t);
    for (const UnlockConfig& u : b.unlocks) AppendOnce(unlocks_, &u);
    // The flag picks the map and the object id the list inside it, so a draw later has to filter
    // by level only.
    for (const ReviewConfig& review : b.allReviews)
        (review.bGood ? goodReviews_ : badReviews_)[review.objectId].push_back(&review);
    for (const NPCDialog& line : b.allNPCDialog) npcLines_[line.peopleType].push_back(&line);
    for (const SkillConfig& skill : b.skills) AppendOnce(skills_[skill.type], &skill);
    for (const GuideDetailConf& step : b.nbGuideDetails) AppendOnce(guideSteps_[step.guideGid], &step);
    // An entry whose id is already taken is left out of the page lists too, so a page never shows
    // an entry that a lookup by id would not return.
    for (const HelpEntryConfig& entry : b.helpEntries)
        if (helpEntries_.emplace(entry.id, &entry).second) frameHelp_[{entry.extraA, entry.extraB}].push_back(&entry);
    scenarioCatalogue_.BuildScenarios(b.plots);
    for (const PBScenarioConf& line : b.plots) {
        scenarioLines_.emplace(line.pk, &line);
        // Lines below the first small talk type can still be found by their pk, but are never
        // drawn as small talk.
        if (line.dialogType >= PBScenarioConf::kSmallTalkFirstType) AppendOnce(smallTalk_[line.dialogType], &line);
    }
    if (guideRegistrar_) {
        // Runs after the step lists are filled and passes every guide known so far, so a second
        // Build registers the guides of earlier bundles again with their current lists.
        for (const auto& [guideId, steps] : guideSteps_) guideRegistrar_(guideId, steps);
    }
    AddShopOffers();
}

// A row that names an unknown object is skipped, reported and counted, and one such row is enough
// for Build to return false. The other rows are still indexed.
void ConfigDatabase::IndexObjectLevels(PBConf& b) {
    for (const ObjectLevelConfig& row : b.allObjectLevels) {
        if (!objects_.contains(row.objectId)) {
            ++report_.skippedRows;
            Problem("object level row " + std::to_string(row.id) + " names unknown object " +
                    std::to_string(row.objectId) + "; row skipped");
            continue;
        }
        AppendOnce(objectLevels_[row.objectId], &row);
    }
    // Done after the loop so that each object receives its full list. The at() call finds its
    // object because only rows of known objects were grouped.
    for (auto& [objectId, rows] : objectLevels_) objects_.at(objectId)->levels = rows;
}

// Everyone is indexed by id, but only types 0 and 1 enter the pools for draws and lists. Quality 3
// is pooled regardless of bCanSearch, while qualities 0..2 need it set; a person of quality 1
// without it can be found by id only.
void ConfigDatabase::IndexPeople(const PBConf& b) {
    for (const PeopleConfig& person : b.peoples) {
        people_.emplace(person.id, &person);
        if (person.type != 0 && person.type != 1) continue;
        PoolFamily& family = person.type == 0 ? pilots_ : attendants_;
        if (person.quality == 3)
            family.byQuality[3].push_back(&person);
        else if (person.quality >= 0 && person.quality <= 2 && person.bCanSearch)
            family.byQuality[size_t(person.quality)].push_back(&person);
        // Only type 0 rows add a pair, with their own id first, so a partner row of type 1 does
        // not add it a second time.
        if (person.type == 0 && person.coupleId >= 1) couples_.push_back({person.id, person.coupleId});
    }
}

void ConfigDatabase::AddShopOffers() {
    // Read once per Build, so the flag has to be set before the tables are built; changing it
    // later leaves existing offers as they are.
    const bool edition = BalanceTables::editionFlag;
    shopOffers_.push_back({1, 1, 200, 10, "shop.offer.1"});
    shopOffers_.push_back({1, 2, 1000, 50, "shop.offer.2"});
    shopOffers_.push_back({1, 3, 2000, 100, "shop.offer.3"});
    shopOffers_.push_back({3, 4, 5, edition ? 10 : 70, "shop.offer.4"});
    shopOffers_.push_back({3, 5, 10, edition ? 20 : 120, "shop.offer.5"});
    shopOffers_.push_back({3, 6, 20, edition ? 40 : 200, "shop.offer.6"});
}

// ---- lookups ----

const CompanyLevelConfig* ConfigDatabase::GetCompanyLevel(int level) const { return Find(companyLevels_, level); }

int ConfigDatabase::GetMaxCompanyLevel() const {
    // The map is sorted by level, so its last key is the highest. Closed levels were never indexed
    // and do not count.
    return companyLevels_.empty() ? 0 : companyLevels_.rbegin()->first;
}

const CityConfig* ConfigDatabase::GetCity(int id) const { return Find(cities_, id); }
const FoodConfig* ConfigDatabase::GetFood(int id) const { return Find(foods_, id); }

// Foods are tried in table order, so the first one with this effectCity wins when several share
// it.
const FoodConfig* ConfigDatabase::GetSpecialtyFood(int cityId) const {
    for (const FoodConfig* food : foodsInOrder_)
        if (food->effectCity == cityId) return food;
    return nullptr;
}

const RouteConfig* ConfigDatabase::GetRoute(int id) const { return Find(routes_, id); }

// The index is a position among the open routes, not a route id.
const RouteConfig* ConfigDatabase::GetOpenRouteAt(int index) const {
    if (index < 0 || size_t(index) >= openRoutes_.size()) return nullptr;
    return openRoutes_[size_t(index)];
}

// Searches open and closed routes alike; a caller that needs an open one has to check the flag on
// the result.
const RouteConfig* ConfigDatabase::GetRouteToCity(int cityId) const {
    for (const RouteConfig* route : routesInOrder_)
        if (route->cityId == cityId) return route;
    return nullptr;
}

const AirplaneConfig* ConfigDatabase::GetAirplane(int id) const { return Find(airplanes_, id); }

const ObjectConfig* ConfigDatabase::GetObject(int id) const { return Find(objects_, id); }

std::vector<const ObjectConfig*> ConfigDatabase::GetStartingObjects() const {
    std::vector<const ObjectConfig*> list;
    for (const ObjectConfig* object : objectsInOrder_)
        if (object->placedAtStart) list.push_back(object);
    return list;
}

std::vector<const ObjectConfig*> ConfigDatabase::GetBuildableObjects() const {
    std::vector<const ObjectConfig*> list;
    for (const ObjectConfig* object : objectsInOrder_)
        if (object->buildable) list.push_back(object);
    return list;
}

std::vector<const ObjectConfig*> ConfigDatabase::GetObjectConfigs() const { return objectsInOrder_; }

const ObjectLevelConfig* ConfigDatabase::GetObjectLevel(int objectId, int level) const {
    // This container's find returns a pointer to the row list, null when the object has no rows,
    // unlike the iterators of the standard maps used elsewhere here.
    const auto* rows = objectLevels_.find(objectId);
    if (!rows) return nullptr;
    for (const ObjectLevelConfig* row : *rows)
        if (row->level == level) return row;
    return nullptr;
}

std::vector<const ObjectLevelConfig*> ConfigDatabase::GetObjectLevels(int objectId) const {
    const auto* rows = objectLevels_.find(objectId);
    return rows ? *rows : std::vector<const ObjectLevelConfig*>{};
}

// Rows are grouped by object and not indexed by their own id, so this walks every group until one
// matches.
const ObjectLevelConfig* ConfigDatabase::FindObjectLevelRow(int rowId) const {
    for (const auto& [objectId, rows] : objectLevels_)
        for (const ObjectLevelConfig* row : rows)
            if (row->id == rowId) return row;
    return nullptr;
}

// What the numbers mean depends on the kind: 3 gives object level row ids, 2 gives ids of open
// routes, and 1 gives unlockKind values, not unlock ids. Another kind gives an empty list, as does
// a level above the number of indexed company levels.
std::vector<int32_t> ConfigDatabase::GetUnlocksAtLevel(int level, int kind) const {
    std::vector<int32_t> ids;
    if (level > int(companyLevels_.size())) return ids;
    if (kind == 3) {
        for (const auto& [objectId, rows] : objectLevels_)
            for (const ObjectLevelConfig* row : rows)
                if (row->listedAsUnlock && row->unlockLevel == float(level)) ids.push_back(row->id);
    } else if (kind == 2) {
        for (const RouteConfig* route : routesInOrder_)
            if (route->unlockLevel == level && route->open) ids.push_back(route->id);
    } else if (kind == 1) {
        for (const UnlockConfig* unlock : unlocks_)
            if (unlock->level == level) ids.push_back(unlock->unlockKind);
    }
    return ids;
}

const UnlockConfig* ConfigDatabase::GetUnlock(int id) const {
    for (const UnlockConfig* unlock : unlocks_)
        if (unlock->id == id) return unlock;
    return nullptr;
}

// Returns -1 for an unknown id, so a caller must test for it before comparing with the company
// level.
int ConfigDatabase::GetUnlockLevel(int id) const {
    const UnlockConfig* unlock = GetUnlock(id);
    return unlock ? unlock->level : -1;
}

std::vector<const DailyTaskConfig*> ConfigDatabase::GetAvailableDailyTasks() const {
    std::vector<const DailyTaskConfig*> list;
    for (const DailyTaskConfig* task : dailyTasks_)
        if (task->IsAvailable()) list.push_back(task);
    return list;
}

const DailyTaskConfig* ConfigDatabase::GetDailyTask(int id) const {
    for (const DailyTaskConfig* task : dailyTasks_)
        if (task->id == id) return task;
    return nullptr;
}

const MainTaskConfig* ConfigDatabase::GetMainTask(int id) const {
    for (const MainTaskConfig* task : mainTasks_)
        if (task->id == id) return task;
    return nullptr;
}

const PeopleConfig* ConfigDatabase::GetPerson(int id) const { return Find(people_, id); }

// Draws evenly from the pool of the tier, with one random person of the next quality mixed in for
// tiers 0 and 1. With 9 people in pool 0 and someone in pool 1, the better person has a chance of
// 1 in 10. Tier 2 has no such extra, so people of quality 3 are never drawn here.
const PeopleConfig* ConfigDatabase::RandomFromFamily(const PoolFamily& family, int tier) const {
    if (tier < 0 || tier > 2) return nullptr;
    const PeoplePool& pool = family.byQuality[size_t(tier)];
    if (tier == 2) return PickUniform(pool);
    // Works on a copy, because the extra candidate must not stay in the stored pool.
    PeoplePool candidates = pool;
    if (const PeopleConfig* chance = PickUniform(family.byQuality[size_t(tier + 1)])) {
        int at = engine::Random::Shared().Below(int(pool.size()));
        // The place of the insert does not change the odds, as the final pick is even over all
        // candidates.
        candidates.insert(candidates.begin() + at, chance);
    }
    return PickUniform(candidates);
}

const PeopleConfig* ConfigDatabase::RandomPilot(int tier) const { return RandomFromFamily(pilots_, tier); }
const PeopleConfig* ConfigDatabase::RandomAttendant(int tier) const { return RandomFromFamily(attendants_, tier); }

// Counts the pool of the tier itself, without the extra candidate that a draw for tiers 0 and 1
// may add.
int ConfigDatabase::CountSearchable(int tier, bool attendants) const {
    if (tier < 0 || tier > 2) return 0;
    return int((attendants ? attendants_ : pilots_).byQuality[size_t(tier)].size());
}

// Lists the highest quality first, from 3 down to 0, and keeps table order within a quality.
// Quality 3 appears here although the draws leave it out.
std::vector<const PeopleConfig*> ConfigDatabase::ListFamily(const PoolFamily& family) {
    std::vector<const PeopleConfig*> list;
    for (int quality = 3; quality >= 0; --quality) {
        const PeoplePool& pool = family.byQuality[size_t(quality)];
        list.insert(list.end(), pool.begin(), pool.end());
    }
    return list;
}

std::vector<const PeopleConfig*> ConfigDatabase::GetPilotsForList() const { return ListFamily(pilots_); }
std::vector<const PeopleConfig*> ConfigDatabase::GetAttendantsForList() const { return ListFamily(attendants_); }

// The level must match exactly; a missing level gives null and not the nearest lower one.
const SkillConfig* ConfigDatabase::GetSkill(int type, int level) const {
    auto it = skills_.find(type);
    if (it == skills_.end()) return nullptr;
    for (const SkillConfig* skill : it->second)
        if (skill->level == level) return skill;
    return nullptr;
}

std::string ConfigDatabase::GetSurname(int index) const { return NameAt(surnames_, index); }
std::string ConfigDatabase::GetFemaleName(int index) const { return NameAt(femaleNames_, index); }
std::string ConfigDatabase::GetMaleName(int index) const { return NameAt(maleNames_, index); }
int ConfigDatabase::RandomSurnameIndex() const { return RandomIndex(surnames_); }
int ConfigDatabase::RandomFemaleNameIndex() const { return RandomIndex(femaleNames_); }
int ConfigDatabase::RandomMaleNameIndex() const { return RandomIndex(maleNames_); }

// Each of the 11 ids is equally likely. The count is taken from the array, so the draw follows
// when ids are added or removed.
int32_t ConfigDatabase::RandomItem() {
    static constexpr int32_t kItems[] = {12001, 12002, 12003, 12004, 12005, 12006, 13001, 13002, 13003, 13004, 13005};
    constexpr int kCount = static_cast<int>(sizeof(kItems) / sizeof(kItems[0]));
    return kItems[engine::Random::Shared().Below(kCount)];
}

// Null means either that the speaker has no lines or that none of them fits the context.
const NPCDialog* ConfigDatabase::RandomNpcLine(int speaker, int context) const {
    auto it = npcLines_.find(speaker);
    if (it == npcLines_.end()) return nullptr;
    std::vector<const NPCDialog*> matching;
    for (const NPCDialog* line : it->second)
        if (line->contextType == context) matching.push_back(line);
    return PickUniform(matching);
}

namespace {
// Filters first and draws afterwards, so each matching review has the same chance however many
// others the object has.
const ReviewConfig* PickReview(const std::unordered_map<int32_t, std::vector<const ReviewConfig*>>& reviews,
                               int objectId, int level, bool anyLevel) {
    auto it = reviews.find(objectId);
    if (it == reviews.end()) return nullptr;
    std::vector<const ReviewConfig*> matching;
    for (const ReviewConfig* review : it->second)
        if (anyLevel || review->objectLv == level) matching.push_back(review);
    return PickUniform(matching);
}
}  // namespace

const ReviewConfig* ConfigDatabase::RandomGoodReview(int objectId, int level) const {
    // Level 0 and below accept reviews of any level here.
    return PickReview(goodReviews_, objectId, level, level < 1);
}

const ReviewConfig* ConfigDatabase::RandomBadReview(int objectId, int level) const {
    // Only a negative level accepts any here; level 0 matches just the reviews stored with level
    // 0, unlike the good reviews above.
    return PickReview(badReviews_, objectId, level, level < 0);
}

// Reads the rows of the bundle itself, since the review maps are keyed by object and not by review
// id.
const ReviewConfig* ConfigDatabase::GetReview(int id) const {
    const PBConf* b = bundle();
    if (!b) return nullptr;
    for (const ReviewConfig& review : b->allReviews)
        if (review.id == id) return &review;
    return nullptr;
}

const PBScenarioConf* ConfigDatabase::RandomSmallTalk(int dialogType) const {
    auto it = smallTalk_.find(dialogType);
    if (it == smallTalk_.end()) return nullptr;
    return PickUniform(it->second);
}

const PBScenarioConf* ConfigDatabase::GetScenarioLine(int pk) const {
    auto it = scenarioLines_.find(pk);
    return it == scenarioLines_.end() ? nullptr : it->second;
}

int ConfigDatabase::RandomUpgradeObjectId() const {
    // The local name can match the namespace because a name before :: is looked up among
    // namespaces and types only, not variables.
    const auto& ids = ids::kRandomUpgradeObjects;
    return ids[size_t(engine::Random::Shared().Below(int(ids.size())))];
}

const HelpEntryConfig* ConfigDatabase::GetFrameHelp(int id) const {
    auto it = helpEntries_.find(id);
    return it == helpEntries_.end() ? nullptr : it->second;
}

// Points at the stored list, so nothing is copied. A later Build may append to that list, so do
// not keep iterators into it across a Build.
const std::vector<const HelpEntryConfig*>* ConfigDatabase::GetFrameHelpList(int frameId, int page) const {
    auto it = frameHelp_.find({frameId, page});
    return it == frameHelp_.end() ? nullptr : &it->second;
}

}  // namespace config
