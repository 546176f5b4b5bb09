#pragma once
// Configuration records of people and words: staff and characters, name parts, skills,
// foods, review texts, NPC lines, story lines, tutorial steps and tasks. Plain data
// filled by the table loads and read-only afterwards.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace config {

struct OwnedRouteFacts;

struct PeopleConfig {
    int32_t id = 0;
    std::string name;
    int32_t gender = 0;  // 0 male, 1 female
    int32_t baseSalary = 0;
    std::vector<int32_t> skills;  // skill types, each at level 1
    int32_t strength = 0;
    int32_t charm = 0;
    int32_t quality = 0;  // 0..3
    int32_t stemina = 0;
    int32_t type = 0;  // 0 pilot, 1 flight attendant, other values story characters
    int32_t coupleId = 0;
    int32_t coupleEffectType = 0;
    int32_t coupleEffectParam = 0;
    bool bCanSearch = false;

    std::string GetName() const;
    std::string GetQualityName() const;
    engine::Color GetQualityColor() const;
    std::string GetMainStatText() const;
    std::string GetAvatarName() const;
    std::string GetJobIcon() const;
    std::string GetJobName() const;
    // The value of the last of the person's route skills of `effectKind` whose condition
    // holds for the player's route `routeId`; 0 when none does.
    float GetRouteSkillBonus(int effectKind, int routeId) const;
};

struct NameConfig {
    int32_t id = 0;
    std::string surname;  // text keys
    std::string femaleName;
    std::string maleName;
};

struct SkillConfig {
    int32_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t type = 0;
    bool flagA = false;
    int32_t effectKind = 0;
    bool routeBound = false;
    float value = 0;
    float value2 = 0;
    float value3 = 0;
    std::string textValue;
    int32_t conditionKind = 0;
    std::vector<int32_t> conditionValues;
    int32_t iconNumber = 0;

    std::string GetName() const;
    std::string GetIconName() const;
    std::string GetDescription() const;
    // Whether the condition holds for a player's route; `route` is none when the player
    // has no such route (conditions 2 to 8 then fail).
    bool ConditionHolds(const OwnedRouteFacts* route) const;
};

struct FoodConfig {
    int32_t id = 0;
    std::string name;
    int32_t category = 0;
    int32_t level = 0;
    int32_t upgradeCost = 0;
    int32_t upgradeTime = 0;
    float produceTime = 0;
    int32_t effect = 0;
    int32_t effectCity = 0;  // the city whose specialty it is; 0 none
    int32_t cost = 0;
    std::string desc;

    std::string GetName() const;
    std::string GetDescription() const;
    bool IsCitySpecialty() const { return effectCity > 0; }
    std::string GetSpriteName() const;
    // Negative when a goes first: researched foods first, then ascending id.
    static int CompareForList(const FoodConfig& a, const FoodConfig& b);
};

struct ReviewConfig {
    int32_t id = 0;
    int32_t objectId = 0;
    int32_t objectLv = 0;
    bool bGood = false;
    std::string text;

    std::string GetText() const;
};

struct NPCDialog {
    int32_t id = 0;
    int32_t peopleType = 0;
    int32_t contextType = 0;
    int32_t param = 0;
    int32_t param2 = 0;
    std::string text;

    std::string GetText() const;
};

// Situations of NPC lines spoken by staff.
struct NpcContext {
    static constexpr int Hired = 1;
    static constexpr int SalaryRaised = 2;
    static constexpr int Bonus = 3;
    static constexpr int ChatBase = 4;  // 4 + mood level 0..3
    static constexpr int Trained = 10;
};

struct PBScenarioConf {
    int32_t pk = 0;
    int32_t serialIndex = 0;
    int32_t roleId = 0;
    int32_t leftSide = 0;
    int32_t animationType = 0;
    int32_t expressionType = 0;
    std::string dialogId;
    int32_t dialogType = 0;  // below 20 story scenarios, 20 and above small-talk groups
    int32_t paramType1 = 0;
    int32_t paramType2 = 0;
    int32_t paramType3 = 0;
    int32_t relationParam = 0;
    std::string localization;

    static constexpr int kSmallTalkFirstType = 20;
    // The line's text filled with the line arguments for a city.
    std::string GetText(int cityId) const;
    static std::string LineArgument(int kind, int cityId);
};

struct GuideDetailConf {
    int32_t guideGid = 0;
    int32_t scenarioId = 0;
    int32_t step = 0;
    int32_t passType = 0;
    int32_t gameStateId = 0;
    std::string nameTarget1;
    std::string nameTarget2;
    std::string comment;
    bool bDarkScreen = false;
    bool active4UI = false;
    int32_t frameID = 0;
    int32_t tabID = 0;
    int32_t cafeLevel = 0;
    bool bOnlyOnce = false;
};

struct MainTaskConfig {
    int32_t id = 0;
    int32_t category = 0;
    std::string titleKey;
    std::string desc;
    int32_t target = 0;
    int32_t param = 0;
    int32_t rewardKind = 0;
    int32_t rewardAmount = 0;
    int32_t rewardAmountAlt = 0;
    int32_t extraValue = 0;
    bool open = false;
    int32_t prerequisiteId = 0;       // task that must be rewarded first; below 1 none
    int32_t requiredLevel = 0;        // company level; 0 any
    int32_t requiredExploration = 0;  // exploration level of the target route; below 1 none
    int32_t priority = 0;

    bool IsUpgradeTask() const { return category == 1; }
    int32_t GetReward() const;
    std::string GetIconName() const;
    std::string GetDescription() const;
    // Negative when a goes first: higher priority, then reached tasks, then lower id.
    static int CompareForList(const MainTaskConfig& a, const MainTaskConfig& b);
};

struct DailyTaskConfig {
    int32_t id = 0;
    int32_t category = 0;
    std::string name;
    std::string desc;
    int32_t target = 0;
    int32_t param = 0;
    int32_t rewardKind = 0;
    int32_t rewardAmount = 0;
    int32_t extraValue = 0;
    bool open = false;
    int32_t minLevel = 0;
    int32_t maxLevel = 0;
    int32_t rewardAmountAlt = 0;

    bool IsAvailable() const;
};

struct AchievementConfig {
    int32_t id = 0;
    int32_t category = 0;
    std::string name;
    std::string desc;
    int32_t target = 0;
    int32_t param = 0;
    int32_t rewardKind = 0;
    int32_t rewardAmount = 0;
    int32_t rewardAmountAlt = 0;
    int32_t extraA = 0;
};

}  // namespace config
