#pragma once
// The program's own art, painted at start into atlases: rounded panels and buttons,
// icons, coins and diamonds, and simple character and facility sprites. Names of the
// atlases and of their sprites are the constants below.

#include <memory>
#include <vector>

#include "engine/render/Atlas.h"

namespace engine {

namespace art {
// Atlases.
inline constexpr const char* kCommonAtlas = "ui_common";
inline constexpr const char* kIconAtlas = "ui_icons";
inline constexpr const char* kCharacterAtlas = "ui_characters";
inline constexpr const char* kFacilityAtlas = "ui_facilities";

// ui_common: white-based shapes, tinted by the widget colour.
inline constexpr const char* kWhite = "white";
inline constexpr const char* kPanel = "panel";
inline constexpr const char* kPanelFramed = "panel_framed";
inline constexpr const char* kButton = "button";
inline constexpr const char* kButtonPressed = "button_pressed";
inline constexpr const char* kRound = "round";
inline constexpr const char* kRing = "ring";
inline constexpr const char* kBar = "bar";
inline constexpr const char* kCheckBox = "checkbox";
inline constexpr const char* kCheckMark = "checkmark";
inline constexpr const char* kTab = "tab";
inline constexpr const char* kShadow = "shadow";
inline constexpr const char* kInputField = "input_field";
inline constexpr const char* kGlow = "glow";  // soft round spot, alpha falling off outwards

// ui_icons: coloured icons.
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kDiamond = "diamond";
inline constexpr const char* kStar = "star";
inline constexpr const char* kHeart = "heart";
inline constexpr const char* kGear = "gear";
inline constexpr const char* kClock = "clock";
inline constexpr const char* kClose = "close";
inline constexpr const char* kCheck = "check";
inline constexpr const char* kPlus = "plus";
inline constexpr const char* kArrowLeft = "arrow_left";
inline constexpr const char* kArrowRight = "arrow_right";
inline constexpr const char* kLock = "lock";
inline constexpr const char* kPlane = "plane";
// A destination region's picture: this prefix and the region's number, 1 to 3.
inline constexpr const char* kLocationPrefix = "location_";
inline constexpr const char* kInfo = "info";
inline constexpr const char* kFood = "food";
inline constexpr const char* kPerson = "person";
inline constexpr const char* kRedDot = "red_dot";
// Weather pictures: this prefix and the weather category (1 sun, 2 cloud, 3 rain, 4 snow,
// 5 thunderstorm, 6 fog), the names the weather table gives its icons.
inline constexpr const char* kWeatherPrefix = "icon_weather_";
inline constexpr int kWeatherCategories = 6;

// ui_characters.
inline constexpr const char* kPassengerPrefix = "passenger_";  // passenger_0 .. passenger_3
inline constexpr int kPassengerVariants = 4;
inline constexpr const char* kPilot = "pilot";
inline constexpr const char* kAttendant = "attendant";
inline constexpr const char* kChef = "chef";
// Mood variants of the pilot and the attendant: the base name plus a suffix (a good mood
// is the plain figure; tired: a flat mouth; sad: a frown).
inline constexpr const char* kMoodGood = "";
inline constexpr const char* kMoodTired = "_tired";
inline constexpr const char* kMoodSad = "_sad";

// ui_facilities.
inline constexpr const char* kCheckInDesk = "checkin_desk";
inline constexpr const char* kGate = "gate";
inline constexpr const char* kShop = "shop";
inline constexpr const char* kToilet = "toilet";
inline constexpr const char* kCafe = "cafe";
inline constexpr const char* kSecurity = "security";
inline constexpr const char* kAirplane = "airplane";
inline constexpr const char* kRunway = "runway";
}  // namespace art

// Paints every built-in atlas.
std::vector<std::shared_ptr<Atlas>> BuildProceduralAtlases();

}  // namespace engine
