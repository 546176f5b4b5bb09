#include "config/ConfigTables.h"

#include <string>

#include "services/configjson/ConfigJsonLoader.h"

namespace config {
namespace {

using services::ConfigJsonLoader;
using services::RecordReader;

// Keys that several files share, the same string in each.
namespace key {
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
constexpr std::string_view VariantEnabled = "enabledVariant";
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

bool Variant() { return ConfigJsonLoader::VariantFlag() == 1; }

bool EnabledFlag(const RecordReader& in) {
    return in.IntFlag(Variant() ? key::VariantEnabled : key::Enabled);
}

void ReadPerson(PeopleConfig& r, const RecordReader& in) {
    r.id = in.Int(key::Id);
    r.name = in.String(key::Name);
    r.gender = in.Int("gender");
    r.baseSalary = in.Int("baseSalary");
    r.skills = in.IntElements("skills");
    r.strength = in.Int("strength");
    r.charm = in.Int("charm");
    r.quality = in.Int("quality");
    r.stemina = in.Int("stamina");
    r.type = in.Int(key::Type);
    r.coupleId = in.Int("coupleId");
    r.coupleEffectType = in.Int("coupleEffectType");
    r.coupleEffectParam = in.Int("coupleEffectParam");
    r.bCanSearch = in.IntFlag("searchable");
}

void ReadUnlock(UnlockConfig& r, const RecordReader& in) {
    r.id = in.Int(key::Id);
    r.name = in.String(key::Name);
    r.level = in.Int(key::Level);
    r.unlockKind = in.Int("unlockKind");
    r.flag = in.JsonFlag("flag");
    r.type = in.Int(key::Type);
    r.iconName = in.String("icon");
}

void ReadAchievement(AchievementConfig& r, const RecordReader& in) {
    r.id = in.Int(key::Id);
    r.category = in.Int(key::Category);
    r.name = in.String(key::Name);
    r.desc = in.String(key::Desc);
    r.target = in.Int(key::Target);
    r.param = in.Int(key::Param);
    r.rewardKind = in.Int(key::RewardKind);
    r.rewardAmount = in.Int(key::Reward);
    r.rewardAmountAlt = in.Int(key::SecondReward);
    r.extraA = in.Int("extraA");
}

void ReadDailyTask(DailyTaskConfig& r, const RecordReader& in) {
    r.id = in.Int(key::Id);
    r.category = in.Int(key::Category);
    r.name = in.String(key::Name);
    r.desc = in.String(key::Desc);
    r.target = in.Int(key::Target);
    r.param = in.Int(key::Param);
    r.rewardKind = in.Int(key::RewardKind);
    r.rewardAmount = in.Int(key::Reward);
    r.extraValue = in.Int(key::Extra);
    r.open = in.JsonFlag(key::Enabled);
    r.minLevel = in.Int(key::LowestLevel);
    r.maxLevel = in.Int("maxLevel");
    r.rewardAmountAlt = in.Int(key::SecondReward);
}

void ReadMainTask(MainTaskConfig& r, const RecordReader& in) {
    r.id = in.Int(key::Id);
    r.category = in.Int(key::Category);
    r.titleKey = in.String(key::Name);
    r.desc = in.String(key::Desc);
    r.target = in.Int(key::Target);
    r.param = in.Int(key::Param);
    r.rewardKind = in.Int(key::RewardKind);
    r.rewardAmount = in.Int(key::Reward);
    r.rewardAmountAlt = in.Int(key::SecondReward);
    r.extraValue = in.Int(key::Extra);
    r.open = in.JsonFlag(key::Enabled);
    r.prerequisiteId = in.Int("prerequisite");
    r.requiredLevel = in.Int(key::LowestLevel);
    r.requiredExploration = in.Int("requiredExploration");
    r.priority = in.Int("priority");
}

void ReadCity(CityConfig& r, const RecordReader& in) {
    r.id = in.Int(key::Id);
    r.name = in.String(key::Name);
    r.desc = in.String(key::Desc);
    r.mapX = in.Number(key::X);
    r.mapY = in.Number(key::Y);
    r.textsA = in.StringList("textsA");
    r.textsB = in.StringList("textsB");
    r.spotPositions.clear();
    for (int i = 1; i <= 4; ++i) {
        std::string prefix = "spot" + std::to_string(i);
        r.spotPositions.push_back({in.Number(prefix + "X"), 1.0f, in.Number(prefix + "Z")});
    }
    r.spotSpritePrefix = in.String("spotSprite");
    r.treeStyle = in.Int("treeStyle");
    r.climate = in.Int("climate");
    r.open = EnabledFlag(in);
}

void ReadRoute(RouteConfig& r, const RecordReader& in) {
    r.id = in.Int(key::Id);
    r.extraA = in.Int("extraA");
    r.cityId = in.Int(Variant() ? "cityIdVariant" : "cityId");
    r.desc = in.String(key::Desc);
    r.flightNamePrefix = in.String("flightPrefix");
    r.distance = in.Int("distance");
    r.openPrice = in.Int("openPrice");
    r.openSeconds = in.Int("openSeconds");
    r.ticketPrice = in.Int("ticketPrice");
    r.basePassengerFlow = in.Int("basePassengers");
    r.flightPrices = in.IntList("flightPrices");
    r.takeOffHours = in.IntList("takeOffHours");
    r.gateNumber = in.Int("gate");
    r.unlockLevel = in.Int(key::RequiredLevel);
    r.flightUnlockLevels = in.IntList("flightLevels");
    r.explorationSteps = in.IntList("explorationSteps");
    r.baseRisk = in.Int("baseRisk");
    r.open = EnabledFlag(in);
}

void ReadAirplane(AirplaneConfig& r, const RecordReader& in) {
    r.id = in.Int(key::Id);
    r.name = in.String(key::Name);
    r.desc = in.String(key::Desc);
    r.modelName = in.String("model");
    r.extraA = in.Int("extraA");
    r.speed = in.Int("speed");
}

void ReadCompanyLevel(CompanyLevelConfig& r, const RecordReader& in) {
    r.level = in.Int(key::Id);
    r.requirementKinds = in.IntList("requirementKinds");
    r.requirementTargets = in.IntList("requirementTargets");
    r.reviewExpectation = in.Int("reviewExpectation");
    r.upgradeCaps = in.IntList("standards");
    r.extraList = in.IntList("extraList");
    r.open = EnabledFlag(in);
}

void ReadObject(ObjectConfig& r, const RecordReader& in) {
    r.id = in.Int(key::Id);
    r.containerType = in.Int("containerType");
    r.placedAtStart = in.JsonFlag("placedAtStart");
    r.upgradeable = in.JsonFlag("upgradeable");
    r.serviceSeconds = in.Number("serviceSeconds");
    r.iconSuffix = in.String(key::Name);
    r.descKey = in.String(key::Desc);
    r.childItemIds = in.IntList("childItems");
    r.childItemLevels = in.IntList("childItemLevels");
    r.modelName = in.String("placeholderModel");
    r.buildable = in.IntFlag("buildable");
    r.childIds = in.IntList("companions");
    r.refreshAfterBuild = in.JsonFlag("refreshAfterBuild");
    r.serviceAnim = in.Int("serviceAnim");
    r.playsServiceAnim = in.JsonFlag("playsServiceAnim");
    r.unlockEffect = in.Int("unlockEffect");
}

void ReadObjectLevel(ObjectLevelConfig& r, const RecordReader& in) {
    r.id = in.Int(key::Id);
    r.objectId = in.Int(key::ObjectId);
    r.level = in.Int(key::Level);
    r.displayKind = in.Int("displayKind");
    r.upgradeCost = in.Int("price");
    r.extraB = in.Int("extraB");
    r.extraC = in.Int("extraC");
    r.attr1Kind = in.Int(key::EffectKind);
    r.attr1Value = in.Number("value");
    r.attr2Kind = in.Int("effectKindB");
    r.attr2Value = in.Number(key::ValueB);
    r.attr3Kind = in.Int("effectKindC");
    r.attr3Value = in.Int(key::ValueC);
    r.attr4Kind = in.Int("effectKindD");
    r.attr4Value = in.Int("valueD");
    r.unlockLevel = static_cast<float>(in.Int(key::RequiredLevel));
    r.objName = in.String(key::Name);
    r.descKey = in.String(key::Desc);
    r.modelPath = in.String("model");
    r.parentPath = in.String("parent");
    r.position = {in.Number(key::X), in.Number(key::Y), in.Number("z")};
    r.rotation = {0.0f, in.Number("rotationY"), 0.0f};
    r.paramList = in.IntList("params");
    r.listedAsUnlock = in.IntFlag("listedAsUnlock");
    r.requiredObjectId = in.Int("requiredObjectId");
    r.requiredObjectLevel = in.Int("requiredObjectLevel");
}

void ReadReview(ReviewConfig& r, const RecordReader& in) {
    r.id = in.Int(key::Id);
    r.objectId = in.Int(key::ObjectId);
    r.objectLv = in.Int("objectLevel");
    r.bGood = in.IntFlag("good");
    r.text = in.String(key::Text);
}

void ReadName(NameConfig& r, const RecordReader& in) {
    r.id = in.Int(key::Id);
    r.surname = in.String("surname");
    r.femaleName = in.String("femaleName");
    r.maleName = in.String("maleName");
}

void ReadScenarioLine(PBScenarioConf& r, const RecordReader& in) {
    r.pk = in.Int("scenario");
    r.serialIndex = in.Int("line");
    r.roleId = in.Int("role");
    r.leftSide = in.Int("leftSide");
    r.animationType = in.Int("animation");
    r.expressionType = in.Int("expression");
    r.dialogId = in.String("dialogId");
    r.dialogType = in.Int("dialogType");
    r.paramType1 = in.Int("paramType1");
    r.paramType2 = in.Int("paramType2");
    r.paramType3 = in.Int("paramType3");
    r.relationParam = in.Int("relationParam");
    r.localization = in.String("textKey");
}

void ReadGuideStep(GuideDetailConf& r, const RecordReader& in) {
    r.guideGid = in.Int("guide");
    r.scenarioId = in.Int("scenario");
    r.step = in.Int("step");
    r.passType = in.Int("kind");
    r.gameStateId = in.Int("state");
    r.nameTarget1 = in.String("target");
    r.nameTarget2 = in.String("target2");
    r.comment = in.String("comment");
    r.bDarkScreen = in.JsonFlag("darkScreen");
    r.active4UI = in.JsonFlag("autoStart");
    r.frameID = in.Int("frame");
    r.tabID = in.Int("tab");
    r.cafeLevel = in.Int("companyLevel");
    r.bOnlyOnce = in.JsonFlag("onlyOnce");
}

void ReadNpcLine(NPCDialog& r, const RecordReader& in) {
    r.id = in.Int(key::Id);
    r.peopleType = in.Int("speaker");
    r.contextType = in.Int("context");
    r.param = in.Int(key::Param);
    r.param2 = in.Int("param2");
    r.text = in.String(key::Text);
}

void ReadSkill(SkillConfig& r, const RecordReader& in) {
    r.id = in.Int(key::Id);
    r.name = in.String(key::Name);
    r.level = in.Int(key::Level);
    r.type = in.Int(key::Type);
    r.flagA = in.JsonFlag("flagA");
    r.effectKind = in.Int(key::EffectKind);
    r.routeBound = in.JsonFlag("routeBound");
    r.value = in.Number("value");
    r.value2 = in.Number(key::ValueB);
    r.value3 = in.Number(key::ValueC);
    r.textValue = in.String("textValue");
    r.conditionKind = in.Int("condition");
    r.conditionValues = in.IntList("conditionValues");
    r.iconNumber = in.Int("icon");
}

void ReadFood(FoodConfig& r, const RecordReader& in) {
    r.id = in.Int(key::Id);
    r.name = in.String(key::Name);
    r.category = in.Int(key::Category);
    r.level = in.Int(key::Level);
    r.upgradeCost = in.Int("researchCost");
    r.upgradeTime = in.Int("researchSeconds");
    r.produceTime = in.Number("produceSeconds");
    r.effect = in.Int("effect");
    r.effectCity = in.Int("specialtyOf");
    r.cost = in.Int("cost");
    r.desc = in.String(key::Desc);
}

void ReadHelpEntry(HelpEntryConfig& r, const RecordReader& in) {
    r.id = in.Int(key::Id);
    r.extraA = in.Int("extraA");
    r.extraB = in.Int("extraB");
    r.actionKind = in.Int("action");
    r.desc = in.String(key::Desc);
    r.targetId = in.Int("targetId");
}

template <typename Record>
bool Load(std::string_view resource, std::vector<Record>& list, void (*read)(Record&, const RecordReader&)) {
    return ConfigJsonLoader::LoadRecords(resource, list, read);
}

}  // namespace

bool ConfigTables::LoadPeople(std::vector<PeopleConfig>& l, std::string_view r) { return Load(r, l, ReadPerson); }
bool ConfigTables::LoadUnlocks(std::vector<UnlockConfig>& l, std::string_view r) { return Load(r, l, ReadUnlock); }
bool ConfigTables::LoadAchievements(std::vector<AchievementConfig>& l, std::string_view r) {
    return Load(r, l, ReadAchievement);
}
bool ConfigTables::LoadDailyTasks(std::vector<DailyTaskConfig>& l, std::string_view r) {
    return Load(r, l, ReadDailyTask);
}
bool ConfigTables::LoadMainTasks(std::vector<MainTaskConfig>& l, std::string_view r) {
    return Load(r, l, ReadMainTask);
}
bool ConfigTables::LoadCities(std::vector<CityConfig>& l, std::string_view r) { return Load(r, l, ReadCity); }
bool ConfigTables::LoadFoods(std::vector<FoodConfig>& l, std::string_view r) { return Load(r, l, ReadFood); }
bool ConfigTables::LoadRoutes(std::vector<RouteConfig>& l, std::string_view r) { return Load(r, l, ReadRoute); }
bool ConfigTables::LoadAirplanes(std::vector<AirplaneConfig>& l, std::string_view r) {
    return Load(r, l, ReadAirplane);
}
bool ConfigTables::LoadObjects(std::vector<ObjectConfig>& l, std::string_view r) { return Load(r, l, ReadObject); }
bool ConfigTables::LoadObjectLevels(std::vector<ObjectLevelConfig>& l, std::string_view r) {
    return Load(r, l, ReadObjectLevel);
}
bool ConfigTables::LoadReviews(std::vector<ReviewConfig>& l, std::string_view r) { return Load(r, l, ReadReview); }
bool ConfigTables::LoadCompanyLevels(std::vector<CompanyLevelConfig>& l, std::string_view r) {
    return Load(r, l, ReadCompanyLevel);
}
bool ConfigTables::LoadNames(std::vector<NameConfig>& l, std::string_view r) { return Load(r, l, ReadName); }
bool ConfigTables::LoadScenarios(std::vector<PBScenarioConf>& l, std::string_view r) {
    return Load(r, l, ReadScenarioLine);
}
bool ConfigTables::LoadGuideDetails(std::vector<GuideDetailConf>& l, std::string_view r) {
    return Load(r, l, ReadGuideStep);
}
bool ConfigTables::LoadNpcDialogs(std::vector<NPCDialog>& l, std::string_view r) { return Load(r, l, ReadNpcLine); }
bool ConfigTables::LoadSkills(std::vector<SkillConfig>& l, std::string_view r) { return Load(r, l, ReadSkill); }
bool ConfigTables::LoadHelpEntries(std::vector<HelpEntryConfig>& l, std::string_view r) {
    return Load(r, l, ReadHelpEntry);
}

}  // namespace config
