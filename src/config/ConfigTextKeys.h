#pragma once
// Text keys and name prefixes the configuration records build their texts from. Keys
// are looked up in the localised text table; sprite and atlas names are not shown and
// stay as they are.

#include <string_view>

namespace config::keys {

// Cities: name and description by city id, spots by (city id, spot number 1..4).
constexpr std::string_view kCityName = "city.name.";
constexpr std::string_view kCityDescription = "city.desc.";
constexpr std::string_view kCitySpotName = "city.{0}.spot.{1}";
constexpr std::string_view kCitySpotDescription = "city.{0}.spot.{1}.desc";
constexpr std::string_view kClimateName = "climate.";
constexpr std::string_view kRoutePrefix = "route.prefix";

// Airport objects and their levels.
constexpr std::string_view kObjectName = "object.name.";
constexpr std::string_view kFacilityName = "object.facility.";
constexpr std::string_view kLevelName = "level.name.";
constexpr std::string_view kObjectIconPrefix = "icon_obj_";
constexpr std::string_view kLevelIconPrefix = "icon_lv_";      // followed by object id, "_" and level
constexpr std::string_view kFixedIconPrefix = "icon_fixed_";   // followed by object id
constexpr std::string_view kRestroomIconA = "icon_fixed_11006_a";
constexpr std::string_view kRestroomIconB = "icon_fixed_11006_b";
constexpr std::string_view kItemAtlas = "atlas_items";          // objects 11001..13999
constexpr std::string_view kBuildingAtlas = "atlas_buildings";  // every other object

// People.
constexpr std::string_view kPeopleName = "people.name.";
constexpr std::string_view kQualityName = "quality.";
constexpr std::string_view kStatSuffix = "people.stat.suffix";
constexpr std::string_view kAvatarPrefix = "avatar_";
constexpr std::string_view kPilotIcon = "icon_job_pilot";
constexpr std::string_view kAttendantIcon = "icon_job_attendant";
constexpr std::string_view kPilotJob = "job.pilot";
constexpr std::string_view kAttendantJob = "job.attendant";

// Skills: name and description by skill type, icon by icon number.
constexpr std::string_view kSkillName = "skill.name.";
constexpr std::string_view kSkillDescription = "skill.desc.";
constexpr std::string_view kSkillIconPrefix = "icon_skill_";
constexpr std::string_view kListSeparator = "text.list.separator";
constexpr std::string_view kPercentSuffix = "text.percent";

// Foods and reviews.
constexpr std::string_view kFoodName = "food.name.";
constexpr std::string_view kFoodDescription = "food.desc.";
constexpr std::string_view kFoodSpritePrefix = "food_";
constexpr std::string_view kReviewText = "review.";

// Main tasks: icon by category, "icon_task_" followed by the group's name.
constexpr std::string_view kTaskIconPrefix = "icon_task_";
constexpr std::string_view kTaskIconDefault = "icon_task_default";

// Weather.
constexpr std::string_view kWeatherName = "weather.name.";
constexpr std::string_view kWeatherLabel = "weather.label.";
constexpr std::string_view kWeatherIconPrefix = "icon_weather_";

// Level attributes: name by kind, and the pieces of an attribute line.
constexpr std::string_view kAttributeName = "attr.";
constexpr std::string_view kValueMarkup = "[b]";        // before the value of a line
constexpr std::string_view kValueMarkupEnd = "[/b]";    // the closing text of a line
constexpr std::string_view kAttributePlus = "+";
constexpr std::string_view kAttributeMinus = "-";
constexpr std::string_view kAttributeSeparator = " ";
constexpr std::string_view kServiceTimeSeparator = " ";
constexpr std::string_view kInvestEffectPrefix = "invest.effect.prefix";

}  // namespace config::keys
