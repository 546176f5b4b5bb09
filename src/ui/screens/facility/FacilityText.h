#pragma once
// The message names, text keys and sounds the facility screens share.

#include <string>
#include <string_view>

#include "services/localization/Localization.h"

namespace facility {

namespace msg {
// The facility detail's.
constexpr std::string_view kCloseDetail = "CloseFacilityDetailMsg";
constexpr std::string_view kSelectChild = "SelectFacilityChildMsg";
constexpr std::string_view kUpgradeChild = "UpgradeFacilityChildMsg";
constexpr std::string_view kCheckRoute = "CheckFacilityRouteMsg";
// The build list's.
constexpr std::string_view kCloseBuildList = "CloseBuildListMsg";
constexpr std::string_view kBuildItem = "BuildItemMsg";
}  // namespace msg

// The view's requests, by name on the frame's root.
namespace view {
constexpr std::string_view kInit = "Init";
constexpr std::string_view kSelectChild = "SelectChild";
constexpr std::string_view kOnChildUpgraded = "OnChildUpgraded";
constexpr std::string_view kOnCashChange = "OnCashChange";
}  // namespace view

namespace text {
constexpr std::string_view kUpgradeDone = "facility.detail.upgrade_done";
// {0} level, {1} the level's name.
constexpr std::string_view kLevelName = "facility.detail.level_name";
// {0} the first level's name.
constexpr std::string_view kBuildName = "facility.detail.build_name";
// {0} required company level, {1} the company's level.
constexpr std::string_view kBuildNeedsLevel = "decoration.needs_level";
// {0} the name of the level that must stand first.
constexpr std::string_view kBuildNeedsObject = "decoration.needs_object";
}  // namespace text

constexpr std::string_view kOpenSound = "sfx_click";
constexpr std::string_view kUpgradeSound = "sfx_upgrade";
// The facility's picture: this prefix and the object id.
constexpr std::string_view kPicturePrefix = "facility_";

inline std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

}  // namespace facility
