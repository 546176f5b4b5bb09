#pragma once
// The stored names of the airport scene: template names and prefixes, scene object
// names looked up by the manager, the call names of delayed calls, and the keys of the
// localised texts it shows (their English texts live in the localisation file).

#include <string_view>

namespace scene::names {

// Templates: every placed object's model is kModelPrefix + the level row's model path.
constexpr std::string_view kModelPrefix = "scene_";
constexpr std::string_view kProgressBarTemplate = "scene_progress_bar";
constexpr std::string_view kMoneyPopupTemplate = "scene_money_popup";
constexpr std::string_view kBubbleTemplate = "scene_bubble";
constexpr std::string_view kBuildLabelTemplate = "scene_build_label";
constexpr std::string_view kUnlockEffectTemplate = "scene_unlock_effect";
constexpr std::string_view kNewChildEffectTemplate = "scene_new_child_effect";
// The unlock effect of a given size: this prefix + the object's effect size number.
constexpr std::string_view kUnlockSizeEffectPrefix = "scene_unlock_effect_";

// Names given to created widgets: prefix + the facility's object name.
constexpr std::string_view kProgressBarPrefix = "Progress_";
constexpr std::string_view kMoneyPopupPrefix = "Money_";
constexpr std::string_view kBuildLabelPrefix = "Build_";

// Scene objects. Placement parents are paths below the airport root: the root's name,
// a separator and the level row's parent path.
constexpr std::string_view kAirportRoot = "Airport";
constexpr char kPathSeparator = '/';
constexpr std::string_view kSceneAnchor = "SceneAnchor";
constexpr std::string_view kWorldMapRoot = "WorldMapRoot";
constexpr std::string_view kCityBoardRoot = "CityBoardRoot";
constexpr std::string_view kPairMatchRoot = "PairMatchRoot";
constexpr std::string_view kOcclusionHolder = "OcclusionHolder";
constexpr std::string_view kSectionSignA = "SectionSignA";
constexpr std::string_view kSectionSignB = "SectionSignB";
// The new airplane's fly-by.
constexpr std::string_view kAirplaneFlyby = "AirplaneFlyby";

// Delayed calls by name.
constexpr std::string_view kDoRefreshGraph = "DoRefreshAStarGraph";
constexpr std::string_view kDoClick = "DoClick";
constexpr std::string_view kAirplaneLeftGate = "OnAirPlaneLeaveGateDone";

// Texts.
constexpr std::string_view kBuildText = "scene.build";
constexpr std::string_view kSectionSignAText = "scene.section.checkIn";
constexpr std::string_view kSectionSignBText = "scene.section.departures";
constexpr std::string_view kBoardingBubble = "scene.bubble.boarding";    // + 1 or 2
constexpr std::string_view kSecurityBubble = "scene.bubble.security";    // + 1 or 2
constexpr std::string_view kCheckInBubble = "scene.bubble.checkIn";      // + 1 or 2
constexpr std::string_view kFlightBoardingFormat = "scene.bubble.flightBoarding";  // {0} route, {1} flight
constexpr std::string_view kMoneyFormat = "scene.money";                 // {0} amount

}  // namespace scene::names
