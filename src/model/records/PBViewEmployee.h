#pragma once
// One hired staff member, a pilot or a flight attendant: mood (the fatigue meter that
// flights drain and rest restores), training level, salary and the bonuses the
// character's skills grant on the route the employee serves.

#include <cstdint>
#include <string>

#include "engine/base/Events.h"

namespace config {
struct PeopleConfig;
}

namespace model {

class PBRoute;

// Effect kinds of the skill table that the model reads.
struct SkillEffect {
    static constexpr int32_t FlyingPower = 1;
    static constexpr int32_t FuelSaving = 2;
    static constexpr int32_t ServicePower = 4;
    static constexpr int32_t FoodSaving = 5;
    static constexpr int32_t FoodBonus = 6;
    static constexpr int32_t MaxMood = 11;
    static constexpr int32_t SpareMood = 12;
    static constexpr int32_t DailyRecovery = 13;
    static constexpr int32_t FreeRaise = 14;
};

// Skill condition kinds that look at the employee's route.
struct SkillCondition {
    static constexpr int32_t Always = 0;
    static constexpr int32_t Never = 1;
    static constexpr int32_t FoodServed = 7;
    static constexpr int32_t FoodCategory = 8;
};

class PBViewEmployee {
public:
    using IsSavedRecord = void;

    static constexpr int32_t kPilot = 0;
    static constexpr int32_t kAttendant = 1;
    static constexpr int32_t kMaxLevel = 6;
    static constexpr int32_t kMaxSalary = 600;
    static constexpr int32_t kRaiseAmount = 100;
    static constexpr int32_t kTrainingGain = 5;
    static constexpr int32_t kBaseDailyRecovery = 2;
    // ChangeMood by this refills the mood completely.
    static constexpr int32_t kRefillMood = 999;

    int32_t characterId = 0;  // 0 marks an empty entry
    int32_t routeId = 0;      // route type of the crew the employee is in; 0 none
    int32_t maxMood = 0;
    int32_t curMood = 0;
    int32_t daysLeft2Recover = 0;
    std::string eName;
    int32_t type = kPilot;
    int32_t level = 1;
    int32_t trainAddOn = 0;
    int32_t salaryAddOn = 0;

    // Raised when the mood level changes; not saved.
    engine::Event0 OnMoodLevelChange;

    PBViewEmployee() = default;
    PBViewEmployee(const PBViewEmployee&) = delete;
    PBViewEmployee& operator=(const PBViewEmployee&) = delete;

    const config::PeopleConfig* GetPeopleConfig() const;
    std::string GetDisplayName() const;
    // 3 above 14, 2 above 7, 1 above 1, else 0. Level 1 or less counts as tired.
    int32_t GetMoodLevel() const { return MoodLevelOf(curMood); }
    static int32_t MoodLevelOf(int32_t mood);
    int32_t GetMaxMood() const;
    // The value of the last route skill of this effect kind whose condition holds.
    float GetSkillValue(int32_t effectKind) const;
    float GetFoodSkillValue(int32_t foodId) const;
    int32_t GetFlyingPower() const;
    int32_t GetServicePower() const;
    bool IsCoupleBonusActive() const;
    bool IsOnActiveCrew() const;
    int32_t GetSalary() const;
    bool IsMaxSalary() const { return GetSalary() >= kMaxSalary; }
    int32_t GetRaiseAmount() const { return GetSkillValue(SkillEffect::FreeRaise) > 0 ? 0 : kRaiseAmount; }
    bool IsMaxLevel() const { return level >= kMaxLevel; }
    // Training books for the next level: 1 at level 1, else 2 x level - 2.
    int32_t GetTrainCost() const { return level <= 1 ? 1 : 2 * level - 2; }
    int32_t GetDailyRecovery() const;
    std::string GetPowerText() const;
    std::string GetPowerValueText() const;
    std::string_view GetMoodIconName() const;
    std::string GetMoodWord() const;

    void ChangeMood(int32_t delta);
    void Train();
    void AddSalary(int32_t amount) { salaryAddOn += amount; }
    void AddMaxMood(int32_t amount) { maxMood += amount; }

    // Sorting comparators: negative when a goes first. An empty entry (character id 0)
    // in the first position always goes last.
    static int CompareForCrewChoice(const PBViewEmployee& a, const PBViewEmployee& b);
    static int CompareByMoodDesc(const PBViewEmployee& a, const PBViewEmployee& b);
    static int CompareByMoodAsc(const PBViewEmployee& a, const PBViewEmployee& b);
    static int CompareByQualityAsc(const PBViewEmployee& a, const PBViewEmployee& b);
    static int CompareByQualityDesc(const PBViewEmployee& a, const PBViewEmployee& b);
    static int CompareByLevelAsc(const PBViewEmployee& a, const PBViewEmployee& b);
    static int CompareByLevelDesc(const PBViewEmployee& a, const PBViewEmployee& b);
    static int CompareAssignedFirst(const PBViewEmployee& a, const PBViewEmployee& b);
    static int CompareUnassignedFirst(const PBViewEmployee& a, const PBViewEmployee& b);

    // Keeps saved values inside what the rules can use: a training level outside 1..6
    // and a negative mood are clamped (logged).
    void RepairAfterLoad();

    template <typename Self, typename V>
    static void VisitFields(Self& r, V& v) {
        v("characterId", r.characterId);
        v("routeId", r.routeId);
        v("maxMood", r.maxMood);
        v("curMood", r.curMood);
        v("daysLeft2Recover", r.daysLeft2Recover);
        v("eName", r.eName);
        v("type", r.type);
        v("level", r.level);
        v("trainAddOn", r.trainAddOn);
        v("salaryAddOn", r.salaryAddOn);
    }

private:
    const PBRoute* FindOwnRoute() const;
    int32_t CoupleBonus(const config::PeopleConfig& person) const;
};

}  // namespace model
