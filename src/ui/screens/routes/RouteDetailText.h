/*
 * Holds constants and one small function that several sources can include without clashing, since
 * everything here is constexpr or inline. The strings are keys, turned into readable text by
 * Text() where they are used, so a changed key must be changed in the text data too. The view
 * keeps a separate set of keys beginning with "route_detail." in its own source.
 */
#pragma once
// The text keys, sounds and save call the route detail frame's files share.

#include <string_view>

#include "model/ModelServices.h"

namespace routes::detail_text {

constexpr std::string_view kLevelNeeded = "routes.detail.level_needed";
constexpr std::string_view kFirstFlight = "routes.detail.first_flight";
constexpr std::string_view kMoreFlights = "routes.detail.more_flights";
constexpr std::string_view kPickSomeone = "routes.detail.pick_someone";
constexpr std::string_view kTakeOffConfirm = "routes.detail.take_off_confirm";
constexpr std::string_view kMoveOnDuty = "routes.detail.move_on_duty";
constexpr std::string_view kMoveOffDuty = "routes.detail.move_off_duty";
constexpr std::string_view kReplacesQueued = "routes.detail.replaces_queued";
constexpr std::string_view kAssigned = "routes.detail.assigned";
constexpr std::string_view kHired = "routes.detail.hired";
constexpr std::string_view kSwapPilot = "routes.detail.swap_pilot";
constexpr std::string_view kSwapAttendant = "routes.detail.swap_attendant";
constexpr std::string_view kUpgradeDone = "routes.detail.upgrade_done";
constexpr std::string_view kNobodyLeft = "routes.detail.nobody_left";
constexpr std::string_view kSafetyExplain = "routes.detail.safety_explain";
constexpr std::string_view kWeatherExplain = "routes.detail.weather_explain";
// Followed by the destination's location number.
constexpr std::string_view kLocationPrefix = "routes.detail.location.";

// Sound names rather than text keys: they go to PlaySound directly, as HireStaffMsg does with
// kHireSound, and are not passed through Text().
constexpr std::string_view kConfirmSound = "sfx_confirm";
constexpr std::string_view kHireSound = "sfx_hire";

// The player record to the current save slot.
inline void Save() { model::ModelServices::Saves().SaveUser(); }

}  // namespace routes::detail_text
