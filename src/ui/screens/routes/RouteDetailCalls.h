#pragma once
// The calls by name the route detail frame makes on its view (SendToRoot). The view
// on the frame's root answers each with its operation of the same name.

#include <string_view>

namespace routes::detail_view {

constexpr std::string_view kInit = "Init";
constexpr std::string_view kRefreshFlight = "RefreshFlight";
// Toggles the flight adjustment panel.
constexpr std::string_view kShowAdjustsFlight = "ShowAdjustsFlight";
constexpr std::string_view kRefreshAdjustFlightStrings = "RefreshAdjustFlightStrings";
constexpr std::string_view kRefreshNoCrewWarning = "RefreshNoCrewWarning";
// Argument: the child id (int).
constexpr std::string_view kSelectChild = "SelectChild";
// Argument: the child id (int).
constexpr std::string_view kOnChildUpgraded = "OnChildUpgraded";
// Argument: true for the next level, false for the current one (bool).
constexpr std::string_view kShowItemDetail = "ShowItemDetail";
constexpr std::string_view kHideItemDetail = "HideItemDetail";
// Argument: the parameter number (int).
constexpr std::string_view kShowExplain = "ShowExplain";
constexpr std::string_view kRefreshTicketPrice = "RefreshTicketPrice";
constexpr std::string_view kSwitchCrewTab = "SwitchCrewTab";
constexpr std::string_view kRefreshSelectedCrew = "RefreshSelectedCrew";
constexpr std::string_view kShowCrew2Choose = "ShowCrew2Choose";
constexpr std::string_view kHideCrew2Choose = "HideCrew2Choose";
constexpr std::string_view kShowFoodStorage2Choose = "ShowFoodStorage2Choose";
constexpr std::string_view kHideFoodStorage2Choose = "HideFoodStorage2Choose";
constexpr std::string_view kRefreshFoodStorage = "RefreshFoodStorage";
constexpr std::string_view kRefreshSelectedFood = "RefreshSelectedFood";
// Toggles the recruit option panel.
constexpr std::string_view kShowRecruitOption = "ShowRecruitOption";
constexpr std::string_view kShowRecruitProgress = "ShowRecruitProgress";
constexpr std::string_view kCloseRecruit = "CloseRecruit";
constexpr std::string_view kRefreshRecruitPrice = "RefreshRecruitPrice";
constexpr std::string_view kHideFreeUpgradeBtn = "HideFreeUpgradeBtn";
constexpr std::string_view kOnCashChange = "OnCashChange";

}  // namespace routes::detail_view
