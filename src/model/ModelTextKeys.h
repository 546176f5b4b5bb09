#pragma once
// Keys of the localised texts the records show, and the few stored names that are not
// shown (icons, sounds). The texts themselves live in the localisation file.

#include <string_view>

namespace model::textkeys {

// Employees.
constexpr std::string_view kFlyingPowerLabel = "staff.power.flying";
constexpr std::string_view kServicePowerLabel = "staff.power.service";
constexpr std::string_view kPowerSeparator = "staff.power.separator";
constexpr std::string_view kPowerSuffix = "staff.power.suffix";
constexpr std::string_view kMoodWordRested = "staff.mood.rested";
constexpr std::string_view kMoodWordWeary = "staff.mood.weary";
constexpr std::string_view kMoodWordTired = "staff.mood.tired";
constexpr std::string_view kMoodIconRested = "icon_mood_rested";
constexpr std::string_view kMoodIconWeary = "icon_mood_weary";
constexpr std::string_view kMoodIconTired = "icon_mood_tired";

// Flights: list texts, status names ("flight.status." + status) and scroll messages.
constexpr std::string_view kFlightNameSeparator = " ";
constexpr std::string_view kFlightListSuffix = "flight.list.suffix";
constexpr std::string_view kFlightStatusPrefix = "flight.status.";
constexpr std::string_view kFlightCheckInMsg = "flight.msg.checkin";        // {0} route, {1} flight
constexpr std::string_view kFlightBoardingMsg = "flight.msg.boarding";      // {0} route, {1} flight
constexpr std::string_view kFlightDepartedMsg = "flight.msg.departed";      // {0} route, {1} flight
constexpr std::string_view kFlightArrivedMsg = "flight.msg.arrived";        // {0} flight, {1} city
constexpr std::string_view kFlightCancelWeather = "flight.cancel.weather";  // {0} route, {1} flight
constexpr std::string_view kFlightCancelUnsafe = "flight.cancel.unsafe";
constexpr std::string_view kFlightCancelTired = "flight.cancel.tired";
constexpr std::string_view kFlightCancelNoCrew = "flight.cancel.nocrew";

// Food storage.
constexpr std::string_view kFoodLowStockMsg = "food.msg.lowstock";  // {0} food

// Placed objects: the separator between a flight line and its route's name.
constexpr std::string_view kServedFlightSeparator = " - ";

// Company.
constexpr std::string_view kLevelUpSound = "sfx_level_up";
constexpr std::string_view kRequirementNamePrefix = "company.requirement.";
constexpr std::string_view kRatingTooFew = "company.rating.toofew";
constexpr std::string_view kRatingDefault = "company.rating.none";
// Worst to best: (0, 0.35], (0.35, 0.45], (0.45, 0.55), [0.55, 0.65), [0.65, 0.75),
// [0.75, 0.85), [0.85, 10).
constexpr std::string_view kRatingBands[7] = {"company.rating.1", "company.rating.2", "company.rating.3",
                                              "company.rating.4", "company.rating.5", "company.rating.6",
                                              "company.rating.7"};

// Passengers.
constexpr std::string_view kPassengerRestoreFailed = "passengers.restore.failed";
constexpr std::string_view kErrorDetailSeparator = "error.detail.separator";

}  // namespace model::textkeys
