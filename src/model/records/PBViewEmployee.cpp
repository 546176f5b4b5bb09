/*
 * Works out an employee's abilities, pay, mood and sort order from the configured person, the
 * amounts saved on the record and the skills that hold on the current route. Most getters start at
 * GetPeopleConfig, and the route-dependent ones reach the route through the live company, so their
 * results can change when routeId, the route or its crew slots change. Nothing is cached.
 * ChangeMood bounds the mood and reports level changes, while RepairAfterLoad corrects saved
 * values without raising the event. The comparators share one chain of small key functions.
 */
#include "model/records/PBViewEmployee.h"

#include <algorithm>
#include <cmath>

#include "config/ConfigDatabase.h"
#include "engine/base/Log.h"
#include "model/ModelServices.h"
#include "model/ModelTextKeys.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "services/localization/Localization.h"

namespace model {
namespace {

// Drops the fraction toward zero, so 2.9 becomes 2 and -2.9 becomes -2.
int32_t Truncate(float value) { return static_cast<int32_t>(std::trunc(value)); }

// Which of the route's crew slots holds the employee: 0 first crew, 1 second, -1 none.
int CrewPairOf(const PBViewEmployee* e, const PBRoute& route) {
    // Slots are matched by pointer, not by character id, so the route's crew slots must already be
    // linked to the employee objects for this to find anyone.
    if (route.pilot == e || route.hostress == e) return 0;
    if (route.pilot2 == e || route.hostress2 == e) return 1;
    return -1;
}

// A person without configuration counts as quality 0.
int32_t QualityOf(const PBViewEmployee& e) {
    const config::PeopleConfig* person = e.GetPeopleConfig();
    return person ? person->quality : 0;
}

// Descending by value: negative when a's value is higher.
int HighFirst(int32_t a, int32_t b) { return a > b ? -1 : (a < b ? 1 : 0); }
// Plain negation mirrors the order because HighFirst returns only -1, 0 or 1, and a tie stays 0.
int LowFirst(int32_t a, int32_t b) { return -HighFirst(a, b); }

// The common frame of every comparator: empty entries go last, then the keys in order.
template <typename... Keys>
int CompareChain(const PBViewEmployee& a, const PBViewEmployee& b, Keys... keys) {
    if (a.characterId == 0) return b.characterId == 0 ? 0 : 1;
    // The fold below runs the keys from left to right and calls a key only while the earlier ones
    // tied, so the argument order is the sort priority.
    int result = 0;
    ((result == 0 ? (result = keys(a, b)) : 0), ...);
    return result;
}

int QualityHigh(const PBViewEmployee& a, const PBViewEmployee& b) { return HighFirst(QualityOf(a), QualityOf(b)); }
int QualityLow(const PBViewEmployee& a, const PBViewEmployee& b) { return LowFirst(QualityOf(a), QualityOf(b)); }
int LevelHigh(const PBViewEmployee& a, const PBViewEmployee& b) { return HighFirst(a.level, b.level); }
int LevelLow(const PBViewEmployee& a, const PBViewEmployee& b) { return LowFirst(a.level, b.level); }
int MoodHigh(const PBViewEmployee& a, const PBViewEmployee& b) { return HighFirst(a.GetMoodLevel(), b.GetMoodLevel()); }
int MoodLow(const PBViewEmployee& a, const PBViewEmployee& b) { return LowFirst(a.GetMoodLevel(), b.GetMoodLevel()); }
int AssignedFirst(const PBViewEmployee& a, const PBViewEmployee& b) {
    // The route id is reduced to 1 or 0 so that employees on different routes tie here and the
    // next key decides.
    return HighFirst(a.routeId != 0 ? 1 : 0, b.routeId != 0 ? 1 : 0);
}
int UnassignedFirst(const PBViewEmployee& a, const PBViewEmployee& b) { return -AssignedFirst(a, b); }

bool Contains(const std::vector<int32_t>& values, int32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// Can be null, so callers check the result and fall back to a neutral value or to the saved
// fields.
const config::PeopleConfig* PBViewEmployee::GetPeopleConfig() const {
    return config::ConfigDatabase::Shared().GetPerson(characterId);
}

std::string PBViewEmployee::GetDisplayName() const {
    const config::PeopleConfig* person = GetPeopleConfig();
    return person ? person->GetName() : eName;
}

// A boundary value belongs to the lower level: 15 gives 3, 14 and 8 give 2, 7 and 2 give 1, and 1
// gives 0. GetMoodIconName and GetMoodWord repeat the limits 7 and 1, so change them together.
int32_t PBViewEmployee::MoodLevelOf(int32_t mood) {
    if (mood > 14) return 3;
    if (mood > 7) return 2;
    if (mood > 1) return 1;
    return 0;
}

// The skill part depends on the route, so the cap can fall when the employee moves. curMood is not
// lowered until the next ChangeMood.
int32_t PBViewEmployee::GetMaxMood() const { return maxMood + Truncate(GetSkillValue(SkillEffect::MaxMood)); }

const PBRoute* PBViewEmployee::FindOwnRoute() const {
    if (routeId < 1) return nullptr;
    const PBViewCompany* company = ModelServices::LiveCompany();
    return company ? company->FindRoute(routeId) : nullptr;
}

// Matches do not add up. If two skills of this kind hold with values 3 and then 5, the result is
// 5, so the order of the person's skill list matters. The employee's training level plays no part.
float PBViewEmployee::GetSkillValue(int32_t effectKind) const {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    const config::PeopleConfig* person = GetPeopleConfig();
    if (person == nullptr) return 0;
    const PBRoute* route = nullptr;
    bool routeLooked = false;
    float result = 0;
    for (int32_t skillType : person->skills) {
        const config::SkillConfig* skill = db.GetSkill(skillType, 1);
        if (skill == nullptr || !skill->routeBound || skill->effectKind != effectKind) continue;
        // The route is looked up at most once, and only when a skill needs it. The separate flag
        // is needed because null is also a valid outcome of the lookup.
        if (!routeLooked) {
            route = FindOwnRoute();
            routeLooked = true;
        }
        // An employee without a route passes null facts, and the skill decides whether its
        // condition holds then.
        if (skill->ConditionHolds(route ? &route->Facts() : nullptr)) result = skill->value;
    }
    return result;
}

// Unlike GetSkillValue, this tests the conditions against the given food and never looks at the
// employee's route. The last match wins here too.
float PBViewEmployee::GetFoodSkillValue(int32_t foodId) const {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    const config::PeopleConfig* person = GetPeopleConfig();
    if (person == nullptr) return 0;
    float result = 0;
    for (int32_t skillType : person->skills) {
        const config::SkillConfig* skill = db.GetSkill(skillType, 1);
        if (skill == nullptr || !skill->routeBound || skill->effectKind != SkillEffect::FoodBonus) continue;
        // Stays false for condition kinds other than the two food kinds, including Always.
        bool holds = false;
        if (skill->conditionKind == SkillCondition::FoodCategory) {
            const config::FoodConfig* food = db.GetFood(foodId);
            holds = food != nullptr && Contains(skill->conditionValues, food->category);
        } else if (skill->conditionKind == SkillCondition::FoodServed) {
            holds = Contains(skill->conditionValues, foodId);
        }
        if (holds) result = skill->value;
    }
    return result;
}

// The caller passes a configuration it has already checked for null. Testing coupleId first avoids
// a route search for people without a partner.
int32_t PBViewEmployee::CoupleBonus(const config::PeopleConfig& person) const {
    return person.coupleId > 0 && IsCoupleBonusActive() ? person.coupleEffectParam : 0;
}

int32_t PBViewEmployee::GetFlyingPower() const {
    const config::PeopleConfig* person = GetPeopleConfig();
    if (person == nullptr) return 0;
    // Only the skill part is fractional, and it is truncated before the sum: skill 7.8, couple
    // bonus 10, strength 50 and training 10 give 7 + 10 + 50 + 10 = 77.
    return Truncate(GetSkillValue(SkillEffect::FlyingPower)) + CoupleBonus(*person) + person->strength + trainAddOn;
}

// Built like GetFlyingPower but from charm and its own skill kind. The job is not checked, so a
// pilot gets a value as well.
int32_t PBViewEmployee::GetServicePower() const {
    const config::PeopleConfig* person = GetPeopleConfig();
    if (person == nullptr) return 0;
    return Truncate(GetSkillValue(SkillEffect::ServicePower)) + CoupleBonus(*person) + person->charm + trainAddOn;
}

bool PBViewEmployee::IsCoupleBonusActive() const {
    const config::PeopleConfig* person = GetPeopleConfig();
    if (person == nullptr || person->coupleId <= 0) return false;
    const PBRoute* route = FindOwnRoute();
    if (route == nullptr) return false;
    auto isPartner = [&](const PBViewEmployee* e) { return e != nullptr && e->characterId == person->coupleId; };
    // The partner must sit in the same crew pair. A partner in the other crew of the same route
    // earns no bonus.
    switch (CrewPairOf(this, *route)) {
        case 0: return isPartner(route->pilot) || isPartner(route->hostress);
        case 1: return isPartner(route->pilot2) || isPartner(route->hostress2);
        default: return false;
    }
}

// A matching routeId is not enough: someone who fills none of the route's slots gets pair -1 and
// counts as inactive.
bool PBViewEmployee::IsOnActiveCrew() const {
    const PBRoute* route = FindOwnRoute();
    if (route == nullptr) return false;
    const int pair = CrewPairOf(this, *route);
    return (pair == 0 && route->currentCrewIdx == 0) || (pair == 1 && route->currentCrewIdx == 1);
}

int32_t PBViewEmployee::GetSalary() const {
    const config::PeopleConfig* person = GetPeopleConfig();
    // Without configuration only the raises remain. The sum is not capped here; IsMaxSalary merely
    // compares it with the limit.
    return (person ? person->baseSalary : 0) + salaryAddOn;
}

int32_t PBViewEmployee::GetDailyRecovery() const {
    return kBaseDailyRecovery + Truncate(GetSkillValue(SkillEffect::DailyRecovery));
}

std::string PBViewEmployee::GetPowerValueText() const {
    const config::PeopleConfig* person = GetPeopleConfig();
    // The configured job overrides the saved one, which serves only when the person is unknown. A
    // job other than pilot shows service power.
    const int32_t jobType = person ? person->type : type;
    return std::to_string(jobType != kPilot ? GetServicePower() : GetFlyingPower());
}

std::string PBViewEmployee::GetPowerText() const {
    const config::PeopleConfig* person = GetPeopleConfig();
    // Must pick the job in the same way as GetPowerValueText, or the label would not match the
    // number.
    const int32_t jobType = person ? person->type : type;
    const auto& texts = services::Localization::Shared();
    std::string text = texts.GetText(jobType != kPilot ? textkeys::kServicePowerLabel : textkeys::kFlyingPowerLabel);
    text += texts.GetText(textkeys::kPowerSeparator);
    text += GetPowerValueText();
    text += texts.GetText(textkeys::kPowerSuffix);
    return text;
}

std::string_view PBViewEmployee::GetMoodIconName() const {
    // Mood levels 2 and 3 share this icon, so crossing from 14 to 15 does not change it.
    if (curMood > 7) return textkeys::kMoodIconRested;
    if (curMood > 1) return textkeys::kMoodIconWeary;
    return textkeys::kMoodIconTired;
}

std::string PBViewEmployee::GetMoodWord() const {
    const std::string_view key = curMood > 7 ? textkeys::kMoodWordRested
                                 : curMood > 1 ? textkeys::kMoodWordWeary
                                               : textkeys::kMoodWordTired;
    return services::Localization::Shared().GetText(key);
}

void PBViewEmployee::ChangeMood(int32_t delta) {
    const int32_t before = GetMoodLevel();
    // Added in 64 bits so that a large mood plus a large delta cannot overflow before the clamp.
    const int64_t raised = static_cast<int64_t>(curMood) + delta;
    curMood = static_cast<int32_t>(std::clamp<int64_t>(raised, 0, INT32_MAX));
    const int32_t cap = GetMaxMood();
    // If maxMood and the skill add up to a negative cap, the mood becomes 0 rather than negative.
    if (curMood > cap) curMood = std::max(cap, 0);
    // Raised after the new mood is stored, so listeners read the final value. Going from 7 to 8
    // raises it, going from 8 to 14 does not.
    if (GetMoodLevel() != before) OnMoodLevelChange.Raise();
}

void PBViewEmployee::Train() {
    // Does nothing at the top level. The books are not charged here. Going from level 1 to 6 takes
    // five calls and adds 25 to trainAddOn.
    if (IsMaxLevel()) return;
    level += 1;
    trainAddOn += kTrainingGain;
}

int PBViewEmployee::CompareForCrewChoice(const PBViewEmployee& a, const PBViewEmployee& b) {
    // Free employees come before assigned ones even when their quality is lower; quality and level
    // only order people within each group.
    return CompareChain(a, b, UnassignedFirst, QualityHigh, LevelHigh);
}
int PBViewEmployee::CompareByMoodDesc(const PBViewEmployee& a, const PBViewEmployee& b) {
    return CompareChain(a, b, MoodHigh, QualityHigh, LevelHigh);
}
int PBViewEmployee::CompareByMoodAsc(const PBViewEmployee& a, const PBViewEmployee& b) {
    return CompareChain(a, b, MoodLow, QualityHigh, LevelHigh);
}
int PBViewEmployee::CompareByQualityAsc(const PBViewEmployee& a, const PBViewEmployee& b) {
    return CompareChain(a, b, QualityLow, LevelHigh);
}
int PBViewEmployee::CompareByQualityDesc(const PBViewEmployee& a, const PBViewEmployee& b) {
    return CompareChain(a, b, QualityHigh, LevelHigh);
}
int PBViewEmployee::CompareByLevelAsc(const PBViewEmployee& a, const PBViewEmployee& b) {
    return CompareChain(a, b, LevelLow, QualityHigh);
}
int PBViewEmployee::CompareByLevelDesc(const PBViewEmployee& a, const PBViewEmployee& b) {
    return CompareChain(a, b, LevelHigh, QualityHigh);
}
int PBViewEmployee::CompareAssignedFirst(const PBViewEmployee& a, const PBViewEmployee& b) {
    // Within the assigned and the unassigned group, low quality comes first, but equal quality
    // puts the higher level first.
    return CompareChain(a, b, AssignedFirst, QualityLow, LevelHigh);
}
int PBViewEmployee::CompareUnassignedFirst(const PBViewEmployee& a, const PBViewEmployee& b) {
    return CompareChain(a, b, UnassignedFirst, QualityLow, LevelHigh);
}

void PBViewEmployee::RepairAfterLoad() {
    const int32_t savedLevel = level;
    // Only the level is corrected. trainAddOn stays as saved, so the clamp does not alter the
    // employee's powers.
    level = std::clamp(level, 1, kMaxLevel);
    if (level != savedLevel)
        engine::Log::Warning("employee " + std::to_string(characterId) + ": training level " +
                             std::to_string(savedLevel) + " clamped to " + std::to_string(level));
    if (curMood < 0) {
        engine::Log::Warning("employee " + std::to_string(characterId) + ": negative mood set to 0");
        curMood = 0;
    }
}

}  // namespace model
