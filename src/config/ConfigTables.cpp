/*
 * Turns the configuration files into lists of records. A public load passes its resource name and
 * list to the one Load template, which lets ConfigJsonLoader walk the record objects and runs the
 * VisitFields overload for that record type on each of them. An overload pairs column keys with
 * record fields and hands the pairs to a reader made for the current row. The readers of one table
 * share a TableProblems collector, which is flushed once after the walk, whether or not the load
 * succeeded. Nothing declared here keeps state from one load to the next.
 */
#include "config/ConfigTables.h"

#include <array>
#include <string>

#include "config/TableFieldReader.h"
#include "services/configjson/ConfigJsonLoader.h"

namespace config {
namespace {

using services::ConfigJsonLoader;
using services::RecordReader;

// Keys that several files share, the same string in each.
namespace key {
// These strings are part of the file format, so changing one changes the column in every table
// that uses it: RequiredLevel, for instance, serves both routes and object levels. A mistyped
// constant name stops the build, while a mistyped literal in a field table still compiles.
constexpr std::string_view Id = "id";
constexpr std::string_view Name = "name";
constexpr std::string_view Desc = "desc";
constexpr std::string_view Level = "level";
constexpr std::string_view Category = "category";
constexpr std::string_view Param = "param";
constexpr std::string_view Target = "target";
constexpr std::string_view RewardKind = "rewardKind";
constexpr std::string_view Reward = "reward";
constexpr std::string_view SecondReward = "rewardAlt";
constexpr std::string_view Type = "type";
constexpr std::string_view Enabled = "enabled";
// The variant game world reads its own columns for these.
constexpr TableKey VariantEnabled{Enabled, "enabledVariant"};
// The first name is the ordinary column and the second the variant one. Keys given as a plain
// string name the same column in both worlds.
constexpr TableKey CityId{"cityId", "cityIdVariant"};
constexpr std::string_view ObjectId = "objectId";
constexpr std::string_view Text = "text";
constexpr std::string_view EffectKind = "effectKind";
constexpr std::string_view ValueB = "valueB";
constexpr std::string_view ValueC = "valueC";
constexpr std::string_view RequiredLevel = "requiredLevel";
constexpr std::string_view X = "x";
constexpr std::string_view Y = "y";
constexpr std::string_view Extra = "extra";
constexpr std::string_view LowestLevel = "minLevel";
}  // namespace key

// The column names of one city spot. They are kept as a pair so that the city table can fill x and
// z of the same position in one loop step.
struct SpotKeys {
    std::string_view x;
    std::string_view z;
};
// The position in this array is the spot's index in the record, so entry 0 (spot1X, spot1Z) fills
// spotPositions[0]. The array's size also sets how many positions a city gets.
constexpr std::array<SpotKeys, 4> kSpotKeys = {
    {{"spot1X", "spot1Z"}, {"spot2X", "spot2Z"}, {"spot3X", "spot3Z"}, {"spot4X", "spot4Z"}}};

// The overloads from here on are the field tables. They have to stand above Load: they live in an
// unnamed namespace, where argument-dependent lookup on the record type does not find them, so an
// overload added below Load would not be seen by its call.
template <typename V>
void VisitFields(PeopleConfig& r, V& v) {
    v(key::Id, r.id);
    v(key::Name, r.name);
    v("gender", r.gender);
    v("baseSalary", r.baseSalary);
    v("skills", AnyElements{r.skills});
    v("strength", r.strength);
    v("charm", r.charm);
    v("quality", r.quality);
    // The column and the field are spelled differently. The file key is the string, so renaming
    // the member leaves the files valid, while changing the string does not.
    v("stamina", r.stemina);
    v(key::Type, r.type);
    v("coupleId", r.coupleId);
    v("coupleEffectType", r.coupleEffectType);
    v("coupleEffectParam", r.coupleEffectParam);
    // The flag columns wrapped in AboveZero go through that adapter instead of being bound
    // straight to the field. Keep the wrapper when moving such a line, since the plain field would
    // be read by another rule.
    v("searchable", AboveZero{r.bCanSearch});
}

template <typename V>
void VisitFields(UnlockConfig& r, V& v) {
    v(key::Id, r.id);
    v(key::Name, r.name);
    v(key::Level, r.level);
    v("unlockKind", r.unlockKind);
    v("flag", r.flag);
    v(key::Type, r.type);
    v("icon", r.iconName);
}

template <typename V>
void VisitFields(AchievementConfig& r, V& v) {
    v(key::Id, r.id);
    v(key::Category, r.category);
    v(key::Name, r.name);
    v(key::Desc, r.desc);
    v(key::Target, r.target);
    v(key::Param, r.param);
    v(key::RewardKind, r.rewardKind);
    v(key::Reward, r.rewardAmount);
    // The second reward amount has its own column beside the first, and both belong to the one
    // reward kind read above. The two task tables follow the same pattern.
    v(key::SecondReward, r.rewardAmountAlt);
    v("extraA", r.extraA);
}

template <typename V>
void VisitFields(DailyTaskConfig& r, V& v) {
    v(key::Id, r.id);
    v(key::Category, r.category);
    v(key::Name, r.name);
    v(key::Desc, r.desc);
    v(key::Target, r.target);
    v(key::Param, r.param);
    v(key::RewardKind, r.rewardKind);
    v(key::Reward, r.rewardAmount);
    v(key::Extra, r.extraValue);
    // The task tables use the plain Enabled key, so both game worlds read the same column here.
    // Cities, routes and company levels use VariantEnabled and can therefore be open in one world
    // and closed in the other.
    v(key::Enabled, r.open);
    v(key::LowestLevel, r.minLevel);
    v("maxLevel", r.maxLevel);
    v(key::SecondReward, r.rewardAmountAlt);
}

template <typename V>
void VisitFields(MainTaskConfig& r, V& v) {
    v(key::Id, r.id);
    v(key::Category, r.category);
    v(key::Name, r.titleKey);
    v(key::Desc, r.desc);
    v(key::Target, r.target);
    v(key::Param, r.param);
    v(key::RewardKind, r.rewardKind);
    v(key::Reward, r.rewardAmount);
    v(key::SecondReward, r.rewardAmountAlt);
    v(key::Extra, r.extraValue);
    v(key::Enabled, r.open);
    v("prerequisite", r.prerequisiteId);
    // The file's minLevel column fills requiredLevel here but minLevel in the daily tasks. The
    // separate key requiredLevel belongs to routes and object levels, so the member name is no
    // guide to the column.
    v(key::LowestLevel, r.requiredLevel);
    v("requiredExploration", r.requiredExploration);
    v("priority", r.priority);
}

template <typename V>
void VisitFields(CityConfig& r, V& v) {
    v(key::Id, r.id);
    v(key::Name, r.name);
    v(key::Desc, r.desc);
    v(key::X, r.mapX);
    v(key::Y, r.mapY);
    v("textsA", r.textsA);
    v("textsB", r.textsB);
    // A city's four spots stand at height 1; the table gives their x and z.
    r.spotPositions.assign(kSpotKeys.size(), {0.0f, 1.0f, 0.0f});
    // For i = 0 this reads spot1X into spotPositions[0].x and spot1Z into spotPositions[0].z,
    // leaving y at 1. The assign above must come first: it creates the elements whose members are
    // bound here, and it discards positions from an earlier visit of the same record.
    for (size_t i = 0; i < kSpotKeys.size(); ++i) {
        v(kSpotKeys[i].x, r.spotPositions[i].x);
        v(kSpotKeys[i].z, r.spotPositions[i].z);
    }
    v("spotSprite", r.spotSpritePrefix);
    v("treeStyle", r.treeStyle);
    v("climate", r.climate);
    v("locationIndex", r.locationIndex);
    v(key::VariantEnabled, AboveZero{r.open});
}

template <typename V>
void VisitFields(RouteConfig& r, V& v) {
    v(key::Id, r.id);
    v("extraA", r.extraA);
    v(key::CityId, r.cityId);
    v(key::Desc, r.desc);
    v("flightPrefix", r.flightNamePrefix);
    v("distance", r.distance);
    v("openPrice", r.openPrice);
    v("openSeconds", r.openSeconds);
    v("ticketPrice", r.ticketPrice);
    v("basePassengers", r.basePassengerFlow);
    v("flightPrices", r.flightPrices);
    v("takeOffHours", r.takeOffHours);
    v("gate", r.gateNumber);
    v(key::RequiredLevel, r.unlockLevel);
    v("flightLevels", r.flightUnlockLevels);
    v("explorationSteps", r.explorationSteps);
    v("baseRisk", r.baseRisk);
    v(key::VariantEnabled, AboveZero{r.open});
}

template <typename V>
void VisitFields(AirplaneConfig& r, V& v) {
    v(key::Id, r.id);
    v(key::Name, r.name);
    v(key::Desc, r.desc);
    v("model", r.modelName);
    v("extraA", r.extraA);
    v("speed", r.speed);
}

template <typename V>
void VisitFields(CompanyLevelConfig& r, V& v) {
    // The id column of this table is the company level itself; the record has no separate id, and
    // the database looks these rows up by level.
    v(key::Id, r.level);
    v("requirementKinds", r.requirementKinds);
    v("requirementTargets", r.requirementTargets);
    v("reviewExpectation", r.reviewExpectation);
    v("standards", r.upgradeCaps);
    v("extraList", r.extraList);
    v(key::VariantEnabled, AboveZero{r.open});
}

template <typename V>
void VisitFields(ObjectConfig& r, V& v) {
    v(key::Id, r.id);
    v("containerType", r.containerType);
    v("placedAtStart", r.placedAtStart);
    v("upgradeable", r.upgradeable);
    v("serviceSeconds", r.serviceSeconds);
    // For objects the shared name and desc columns hold an icon suffix and a text key, not display
    // text, unlike the name read for most other records.
    v(key::Name, r.iconSuffix);
    v(key::Desc, r.descKey);
    v("childItems", r.childItemIds);
    v("childItemLevels", r.childItemLevels);
    v("placeholderModel", r.modelName);
    v("buildable", AboveZero{r.buildable});
    v("companions", r.childIds);
    v("refreshAfterBuild", r.refreshAfterBuild);
    v("serviceAnim", r.serviceAnim);
    v("playsServiceAnim", r.playsServiceAnim);
    v("unlockEffect", r.unlockEffect);
}

// A row of this table is one level of one object: id identifies the row, while objectId and level
// together say which object and which step it describes.
template <typename V>
void VisitFields(ObjectLevelConfig& r, V& v) {
    v(key::Id, r.id);
    v(key::ObjectId, r.objectId);
    v(key::Level, r.level);
    v("displayKind", r.displayKind);
    v("price", r.upgradeCost);
    v("extraB", r.extraB);
    v("extraC", r.extraC);
    // Four effects follow as pairs of kind and value. The column letters run beside the field
    // numbers: the unlettered pair fills attr1, B fills attr2, C fills attr3 and D fills attr4.
    v(key::EffectKind, r.attr1Kind);
    v("value", r.attr1Value);
    v("effectKindB", r.attr2Kind);
    v(key::ValueB, r.attr2Value);
    v("effectKindC", r.attr3Kind);
    v(key::ValueC, r.attr3Value);
    v("effectKindD", r.attr4Kind);
    v("valueD", r.attr4Value);
    // The same key is read directly into its field for routes, but goes through the WholeNumber
    // adapter here, so the two tables do not share one reading rule for it.
    v(key::RequiredLevel, WholeNumber{r.unlockLevel});
    v(key::Name, r.objName);
    v(key::Desc, r.descKey);
    v("model", r.modelPath);
    v("parent", r.parentPath);
    v(key::X, r.position.x);
    v(key::Y, r.position.y);
    v("z", r.position.z);
    // The turn about y is the one rotation the table supplies; the x and z parts of the rotation
    // keep whatever the record was constructed with.
    v("rotationY", r.rotation.y);
    v("params", r.paramList);
    v("listedAsUnlock", AboveZero{r.listedAsUnlock});
    v("requiredObjectId", r.requiredObjectId);
    v("requiredObjectLevel", r.requiredObjectLevel);
}

template <typename V>
void VisitFields(ReviewConfig& r, V& v) {
    v(key::Id, r.id);
    v(key::ObjectId, r.objectId);
    v("objectLevel", r.objectLv);
    // This flag decides the tone of the review; the database holds good and bad reviews in
    // separate tables.
    v("good", AboveZero{r.bGood});
    v(key::Text, r.text);
}

// One row carries a surname, a female name and a male name side by side. They are unrelated parts,
// which the database exposes as three separate lists, not as one person.
template <typename V>
void VisitFields(NameConfig& r, V& v) {
    v(key::Id, r.id);
    v("surname", r.surname);
    v("femaleName", r.femaleName);
    v("maleName", r.maleName);
}

template <typename V>
void VisitFields(PBScenarioConf& r, V& v) {
    // Scenario rows have no id column. The scenario column fills pk, and the line column gives the
    // row its serial index.
    v("scenario", r.pk);
    v("line", r.serialIndex);
    v("role", r.roleId);
    v("leftSide", r.leftSide);
    v("animation", r.animationType);
    v("expression", r.expressionType);
    v("dialogId", r.dialogId);
    v("dialogType", r.dialogType);
    v("paramType1", r.paramType1);
    v("paramType2", r.paramType2);
    v("paramType3", r.paramType3);
    v("relationParam", r.relationParam);
    v("textKey", r.localization);
}

// Guide rows have no id column either: guide names the guide a row belongs to and step its place
// in it, so several rows make up one guide.
template <typename V>
void VisitFields(GuideDetailConf& r, V& v) {
    v("guide", r.guideGid);
    v("scenario", r.scenarioId);
    v("step", r.step);
    v("kind", r.passType);
    v("state", r.gameStateId);
    v("target", r.nameTarget1);
    v("target2", r.nameTarget2);
    v("comment", r.comment);
    v("darkScreen", r.bDarkScreen);
    v("autoStart", r.active4UI);
    v("frame", r.frameID);
    v("tab", r.tabID);
    v("companyLevel", r.cafeLevel);
    v("onlyOnce", r.bOnlyOnce);
}

template <typename V>
void VisitFields(NPCDialog& r, V& v) {
    v(key::Id, r.id);
    v("speaker", r.peopleType);
    v("context", r.contextType);
    v(key::Param, r.param);
    v("param2", r.param2);
    v(key::Text, r.text);
}

template <typename V>
void VisitFields(SkillConfig& r, V& v) {
    v(key::Id, r.id);
    v(key::Name, r.name);
    v(key::Level, r.level);
    v(key::Type, r.type);
    v("flagA", r.flagA);
    v(key::EffectKind, r.effectKind);
    v("routeBound", r.routeBound);
    v("value", r.value);
    v(key::ValueB, r.value2);
    v(key::ValueC, r.value3);
    v("textValue", r.textValue);
    v("condition", r.conditionKind);
    v("conditionValues", r.conditionValues);
    v("icon", r.iconNumber);
}

template <typename V>
void VisitFields(FoodConfig& r, V& v) {
    v(key::Id, r.id);
    v(key::Name, r.name);
    v(key::Category, r.category);
    v(key::Level, r.level);
    v("researchCost", r.upgradeCost);
    v("researchSeconds", r.upgradeTime);
    v("produceSeconds", r.produceTime);
    v("effect", r.effect);
    // Holds the city this food is the specialty of, as opposed to the general effect column above.
    v("specialtyOf", r.effectCity);
    v("cost", r.cost);
    v(key::Desc, r.desc);
}

template <typename V>
void VisitFields(HelpEntryConfig& r, V& v) {
    v(key::Id, r.id);
    v("extraA", r.extraA);
    v("extraB", r.extraB);
    v("action", r.actionKind);
    v(key::Desc, r.desc);
    v("targetId", r.targetId);
}

// The one load of every table: each record object is read through its record's field
// table, and the bad fields of the whole table are logged with their rows.
template <typename Record>
bool Load(std::string_view resource, std::vector<Record>& list) {
    // Declared outside the callback so that one collector outlives the per-row readers and gathers
    // the problems of the whole table.
    TableProblems problems(resource);
    size_t row = 0;
    const bool loaded = ConfigJsonLoader::LoadRecords(resource, list, [&](Record& record, const RecordReader& in) {
        // The row number counts from 0 and advances once per record object, whatever its fields
        // hold, so the third record is reported as row 2. The callback captures row and problems
        // by reference and must not be kept beyond this call.
        TableFieldReader reader(row++, in, problems);
        VisitFields(record, reader);
    });
    // Flushing comes before the return and does not depend on loaded, so problems found before a
    // failed load still reach the log. The collector is not consulted for the result: true reports
    // what LoadRecords returned, not that no field was bad.
    problems.Flush();
    return loaded;
}

}  // namespace

// In these one-line loads l is the list and r the resource, unlike the field tables, where r is
// the record. The list's element type selects the Load instance and through it the field table, so
// a new table needs a VisitFields overload and one line here.
bool ConfigTables::LoadPeople(std::vector<PeopleConfig>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadUnlocks(std::vector<UnlockConfig>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadAchievements(std::vector<AchievementConfig>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadDailyTasks(std::vector<DailyTaskConfig>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadMainTasks(std::vector<MainTaskConfig>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadCities(std::vector<CityConfig>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadFoods(std::vector<FoodConfig>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadRoutes(std::vector<RouteConfig>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadAirplanes(std::vector<AirplaneConfig>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadObjects(std::vector<ObjectConfig>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadObjectLevels(std::vector<ObjectLevelConfig>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadReviews(std::vector<ReviewConfig>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadCompanyLevels(std::vector<CompanyLevelConfig>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadNames(std::vector<NameConfig>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadScenarios(std::vector<PBScenarioConf>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadGuideDetails(std::vector<GuideDetailConf>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadNpcDialogs(std::vector<NPCDialog>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadSkills(std::vector<SkillConfig>& l, std::string_view r) { return Load(r, l); }
bool ConfigTables::LoadHelpEntries(std::vector<HelpEntryConfig>& l, std::string_view r) { return Load(r, l); }

}  // namespace config
