/*
 * Turns raw configuration rows into what the player sees, and answers rule questions about them.
 * Texts are built from a key prefix plus an id or type and looked up in the localised table, while
 * names of related rows are reached through the shared configuration database. Skill bonuses, list
 * orders and daily task availability also depend on the player's current company, read through
 * CompanyQueries on each call and not cached here. Lookups that find no row mostly yield an empty
 * text or a skipped entry.
 */
#include "config/PeopleRecords.h"

#include <algorithm>
#include <cmath>

#include "config/BalanceTables.h"
#include "config/CompanyQueries.h"
#include "config/ConfigDatabase.h"
#include "config/ConfigTextKeys.h"
#include "config/FixedIds.h"
#include "services/util/TextUtil.h"
#include "services/localization/Localization.h"

namespace config {
namespace {

// A decimal number in its shortest form ("1.5", "4").
std::string Decimal(float value) { return services::TextUtil::Format("{0}", {value}); }

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

// Appends the number to the prefix to form the key: "food.name." with id 7 looks up "food.name.7".
std::string Text(std::string_view prefix, int32_t id) { return Text(std::string(prefix) + std::to_string(id)); }

bool ListHas(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The separator is itself a localised text. It goes only between parts, so an empty list gives an
// empty string and a single part stands alone.
std::string Join(const std::vector<std::string>& parts) {
    std::string separator = Text(keys::kListSeparator);
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    return joined;
}

const ConfigDatabase& Db() { return ConfigDatabase::Shared(); }

// Goes from route to destination city in two lookups. An id with no route or city row is skipped,
// so the result can hold fewer names than ids; two routes to the same city name it twice.
std::string RouteCityNames(const std::vector<int32_t>& routeIds) {
    std::vector<std::string> names;
    for (int32_t routeId : routeIds) {
        const RouteConfig* route = Db().GetRoute(routeId);
        const CityConfig* city = route ? Db().GetCity(route->cityId) : nullptr;
        if (city) names.push_back(city->GetName());
    }
    return Join(names);
}

// The numbers are levels of the airplane object, not airplane ids; each name comes from that
// object's level row.
std::string AirplaneLevelNames(const std::vector<int32_t>& levels) {
    std::vector<std::string> names;
    for (int32_t level : levels)
        if (const ObjectLevelConfig* row = Db().GetObjectLevel(ids::kAirplane, level)) names.push_back(row->GetName());
    return Join(names);
}

std::string FoodNames(const std::vector<int32_t>& foodIds) {
    std::vector<std::string> names;
    for (int32_t foodId : foodIds)
        if (const FoodConfig* food = Db().GetFood(foodId)) names.push_back(food->GetName());
    return Join(names);
}

}  // namespace

// ---- PeopleConfig ----

std::string PeopleConfig::GetName() const { return Text(keys::kPeopleName, id); }

std::string PeopleConfig::GetQualityName() const { return Text(keys::kQualityName, quality); }

engine::Color PeopleConfig::GetQualityColor() const { return BalanceTables::GetQualityColor(quality); }

// Only type 0 shows strength. Every other type, story characters included, shows charm, just as
// the job icon and job name below fall back to the attendant's.
std::string PeopleConfig::GetMainStatText() const {
    return std::to_string(type != 0 ? charm : strength) + Text(keys::kStatSuffix);
}

std::string PeopleConfig::GetAvatarName() const { return std::string(keys::kAvatarPrefix) + std::to_string(id); }

std::string PeopleConfig::GetJobIcon() const { return std::string(type == 0 ? keys::kPilotIcon : keys::kAttendantIcon); }

std::string PeopleConfig::GetJobName() const { return Text(type == 0 ? keys::kPilotJob : keys::kAttendantJob); }

// Skills are scanned in list order and a later match overwrites an earlier one, so bonuses do not
// add up: matching values 2 and 5 give 5. Reordering a person's skills can therefore change the
// bonus.
float PeopleConfig::GetRouteSkillBonus(int effectKind, int routeId) const {
    std::optional<OwnedRouteFacts> route = CompanyQueries::Current().FindOwnedRoute(routeId);
    float result = 0;
    for (int32_t skillType : skills) {
        const SkillConfig* skill = Db().GetSkill(skillType, 1);
        if (!skill || !skill->routeBound || skill->effectKind != effectKind) continue;
        // A route the player does not own is passed as null. The skill can still count then, if
        // its condition kind lies outside 1 to 8.
        if (skill->ConditionHolds(route ? &*route : nullptr)) result = skill->value;
    }
    return result;
}

// ---- SkillConfig ----

std::string SkillConfig::GetName() const { return Text(keys::kSkillName, type); }

std::string SkillConfig::GetIconName() const { return std::string(keys::kSkillIconPrefix) + std::to_string(iconNumber); }

// The order of the checks matters: kind 1 fails and kinds outside 1 to 8 hold before the route is
// looked at, and the null test must precede the switch, whose cases 2 to 8 all read the route. An
// empty conditionValues list makes each of those cases fail.
bool SkillConfig::ConditionHolds(const OwnedRouteFacts* route) const {
    if (conditionKind == 1) return false;
    if (conditionKind < 2 || conditionKind > 8) return true;
    if (!route) return false;
    switch (conditionKind) {
        case 2: return ListHas(conditionValues, route->configId);
        case 3: {
            const RouteConfig* config = Db().GetRoute(route->configId);
            const CityConfig* city = config ? Db().GetCity(config->cityId) : nullptr;
            return city && ListHas(conditionValues, city->climate);
        }
        // The one threshold test among exact matches: reaching any listed level is enough, so the
        // smallest value decides. With values 3 and 5, a level 3 route already passes.
        case 4:
            return std::any_of(conditionValues.begin(), conditionValues.end(),
                               [&](int32_t v) { return route->level >= v; });
        case 5: return ListHas(conditionValues, route->cityWeather);
        case 6: return ListHas(conditionValues, route->airplaneLevel);
        // One matching food on the route is enough; a route without foods fails this case and the
        // next.
        case 7:
            return std::any_of(route->foodIds.begin(), route->foodIds.end(),
                               [&](int32_t food) { return ListHas(conditionValues, food); });
        case 8:
            return std::any_of(route->foodIds.begin(), route->foodIds.end(), [&](int32_t foodId) {
                const FoodConfig* food = Db().GetFood(foodId);
                return food && ListHas(conditionValues, food->category);
            });
        default: return true;
    }
}

// The effect kind picks the sentence pattern and the condition kind tells what conditionValues
// hold: routes, climates, weathers, airplane levels or foods. Argument order must match the
// placeholders of the localised text. Combinations not handled here return the text unformatted.
std::string SkillConfig::GetDescription() const {
    std::string format = Text(keys::kSkillDescription, type);
    std::string amount = Decimal(value);
    // For a value of 1.5, amount is "1.5" and percent is the same number followed by the localised
    // suffix.
    std::string percent = amount + Text(keys::kPercentSuffix);
    switch (effectKind) {
        case 1: {
            std::string joined;
            if (conditionKind == 2) {
                joined = RouteCityNames(conditionValues);
            } else if (conditionKind == 3) {
                std::vector<std::string> names;
                for (int32_t climate : conditionValues) names.push_back(CityConfig::GetClimateName(climate));
                joined = Join(names);
            } else if (conditionKind == 5) {
                std::vector<std::string> names;
                for (int32_t weather : conditionValues) names.push_back(WeatherTable::GetWeatherLabel(weather));
                joined = Join(names);
            } else if (conditionKind == 6) {
                joined = AirplaneLevelNames(conditionValues);
            } else {
                return format;
            }
            return services::TextUtil::Format(format, {joined, amount});
        }
        case 2:
            if (conditionKind == 6) return services::TextUtil::Format(format, {AirplaneLevelNames(conditionValues), percent});
            return format;
        // The values are read as airplane levels whatever the condition kind is, and the amount is
        // not passed to the text.
        case 3: return services::TextUtil::Format(format, {AirplaneLevelNames(conditionValues)});
        case 4:
            if (conditionKind == 2) return services::TextUtil::Format(format, {RouteCityNames(conditionValues), amount});
            return format;
        case 5:
            if (conditionKind == 7) return services::TextUtil::Format(format, {FoodNames(conditionValues), amount});
            // Food categories are not named, so the amount becomes argument {0} here, while in the
            // line above {0} is the food names and {1} the amount. Texts for the two condition
            // kinds are not interchangeable.
            if (conditionKind == 8) return services::TextUtil::Format(format, {amount});
            return format;
        case 6:
            if (conditionKind == 8) return services::TextUtil::Format(format, {amount});
            if (conditionKind == 7) return services::TextUtil::Format(format, {FoodNames(conditionValues), amount});
            return format;
        case 11:
        case 13: return services::TextUtil::Format(format, {amount});
        case 12:
            if (conditionKind == 1) return format;
            return services::TextUtil::Format(format, {percent});
        default: return format;
    }
}

// ---- FoodConfig ----

std::string FoodConfig::GetName() const { return Text(keys::kFoodName, id); }

std::string FoodConfig::GetDescription() const { return Text(keys::kFoodDescription, id); }

std::string FoodConfig::GetSpriteName() const { return std::string(keys::kFoodSpritePrefix) + std::to_string(id); }

// Research outranks id: researched food 9 goes before unresearched food 3. The research state is
// read at every comparison, so it must not change while a list is being sorted.
int FoodConfig::CompareForList(const FoodConfig& a, const FoodConfig& b) {
    const CompanyQueries& company = CompanyQueries::Current();
    bool aResearched = company.IsFoodResearched(a.id);
    bool bResearched = company.IsFoodResearched(b.id);
    if (aResearched != bResearched) return aResearched ? -1 : 1;
    if (a.id == b.id) return 0;
    return a.id < b.id ? -1 : 1;
}

// ---- reviews, NPC lines, story lines ----

std::string ReviewConfig::GetText() const { return Text(keys::kReviewText, id); }

std::string NPCDialog::GetText() const { return Text(text); }

// Yields one placeholder value for a story line. Kinds of 0 or below and unknown kinds give an
// empty string, as does a city or specialty food that is not found.
std::string PBScenarioConf::LineArgument(int kind, int cityId) {
    if (kind <= 0) return {};
    const CityConfig* city = Db().GetCity(cityId);
    switch (kind) {
        case 11: return city ? city->GetName() : std::string();
        case 12: {
            const FoodConfig* food = Db().GetSpecialtyFood(cityId);
            return food ? food->GetName() : std::string();
        }
        case 13:
        case 14:
        case 15:
        // Kinds 13 to 16 become spot arguments 0 to 3; kind 14, for example, asks for spot 1.
        case 16: return city ? city->GetSpotName(kind - 13) : std::string();
        default: return {};
    }
}

// Both arguments are always passed, the first as {0} and the second as {1}, so an unused one is
// simply empty and the second keeps its position.
std::string PBScenarioConf::GetText(int cityId) const {
    return services::TextUtil::Format(Text(localization), {LineArgument(paramType1, cityId), LineArgument(paramType2, cityId)});
}

// ---- tasks ----

int32_t MainTaskConfig::GetReward() const { return BalanceTables::editionFlag ? rewardAmountAlt : rewardAmount; }

// Several categories share a picture: 16 and 35 both give "icon_task_food". The staff categories
// 30 to 33 return early because their job icons are complete names that must not get the task
// prefix.
std::string MainTaskConfig::GetIconName() const {
    std::string_view group;
    switch (category) {
        case 1: group = "upgrade"; break;
        case 10: case 11: group = "route"; break;
        case 14: group = "airplane"; break;
        case 15: group = "seats"; break;
        case 16: case 35: case 36: case 37: group = "food"; break;
        case 17: group = "entertainment"; break;
        case 20: group = "city1"; break;
        case 21: case 501: group = "city2"; break;
        case 22: group = "city3"; break;
        case 23: group = "city4"; break;
        case 30: case 32: return std::string(keys::kPilotIcon);
        case 31: case 33: return std::string(keys::kAttendantIcon);
        case 502: group = "advert"; break;
        case 503: group = "share"; break;
        case 504: group = "dice"; break;
        case 505: group = "recruit"; break;
        case 506: group = "diamonds"; break;
        default: return std::string(keys::kTaskIconDefault);
    }
    return std::string(keys::kTaskIconPrefix) + std::string(group);
}

std::string MainTaskConfig::GetDescription() const {
    std::string format = Text(titleKey);
    // What param means depends on the category: an object id for 1, a food id for 35, a route id
    // where route or city names are used. The route is looked up before the category is known, so
    // a miss is normal and leaves both names empty.
    const RouteConfig* route = Db().GetRoute(param);
    const CityConfig* city = route ? Db().GetCity(route->cityId) : nullptr;
    std::string routeName = route ? route->GetName() : std::string();
    std::string cityName = city ? city->GetName() : std::string();
    auto levelName = [&](int objectId, int level) {
        const ObjectLevelConfig* row = Db().GetObjectLevel(objectId, level);
        return row ? row->GetName() : std::string();
    };
    std::string targetText = std::to_string(target);
    switch (category) {
        case 1: return services::TextUtil::Format(format, {levelName(param, target)});
        case 2: case 502: case 503: case 504: case 505: case 506: return services::TextUtil::Format(format, {targetText});
        case 3: return services::TextUtil::Format(format, {cityName, targetText});
        case 10: return services::TextUtil::Format(format, {routeName});
        case 11: return services::TextUtil::Format(format, {routeName, targetText});
        case 14: return services::TextUtil::Format(format, {routeName, levelName(ids::kAirplane, target)});
        case 15: return services::TextUtil::Format(format, {routeName, levelName(ids::kSeats, target)});
        case 17: return services::TextUtil::Format(format, {routeName, levelName(ids::kEntertainment, target)});
        case 16: case 30: case 31: return city ? services::TextUtil::Format(format, {cityName}) : format;
        case 20: case 21: case 22: case 23:
            // Categories 20 to 23 map in order onto the city item objects 13001 to 13004, with
            // target as the level: category 22 reads object 13003. The ids must stay consecutive
            // for this to work.
            return services::TextUtil::Format(format, {cityName, levelName(ids::kCityHotels + (category - 20), target)});
        case 35: {
            const FoodConfig* food = Db().GetFood(param);
            return services::TextUtil::Format(format, {food ? food->GetName() : std::string()});
        }
        default: return format;
    }
}

// Priority comes first and the larger number wins, so a priority 5 task goes before a finished one
// of priority 2. Progress is queried only for equal priorities, and the lower id settles what
// remains.
int MainTaskConfig::CompareForList(const MainTaskConfig& a, const MainTaskConfig& b) {
    if (a.priority != b.priority) return a.priority > b.priority ? -1 : 1;
    const CompanyQueries& company = CompanyQueries::Current();
    bool aDone = company.MainTaskProgress(a) >= a.target;
    bool bDone = company.MainTaskProgress(b) >= b.target;
    if (aDone != bDone) return aDone ? -1 : 1;
    if (a.id == b.id) return 0;
    return a.id < b.id ? -1 : 1;
}

// Both level limits are inclusive: a task with limits 3 and 5 is offered at levels 3, 4 and 5,
// provided it is open.
bool DailyTaskConfig::IsAvailable() const {
    int32_t level = CompanyQueries::Current().CompanyLevel();
    return open && level >= minLevel && level <= maxLevel;
}

}  // namespace config
