#pragma once
// Ids with a fixed meaning in the game's rules. The configuration tables must hold rows
// for each of them; the data test checks that they do.

#include <array>
#include <cstdint>

namespace config::ids {

// Airport objects.
constexpr int32_t kCheckInDesk = 10001;       // its placed object gives the camera start position
constexpr int32_t kSecurityCheck = 10002;
constexpr int32_t kBoardingGate = 10003;
constexpr int32_t kCarPark = 10004;
constexpr int32_t kGateStand = 10005;         // level = gate index; the airplane parks here
constexpr int32_t kWaitingBenches = 10006;
constexpr int32_t kBoardingPoint = 10007;
constexpr int32_t kBaggageBelt = 10008;
constexpr int32_t kFirstShop = 10009;         // 10009..10013 shops of the first hall
constexpr int32_t kLastShop = 10013;
constexpr int32_t kFirstSecondHallShop = 10014;  // 10014..10018 the same shops in the second hall
constexpr int32_t kLastAirportObject = 10018;
constexpr int32_t kSecondHallIconOffset = 5;  // 10014..10018 use the icons of 10009..10013

// The objects a new game places, at level 1.
constexpr std::array<int32_t, 5> kStartingObjects = {kCheckInDesk, kSecurityCheck, kBoardingGate, kWaitingBenches,
                                                     kBaggageBelt};

// Facility upgrade children.
constexpr int32_t kQueuePlaces = 11001;
constexpr int32_t kCheckInCounters = 11002;
constexpr int32_t kSecurityScanners = 11003;
constexpr int32_t kSecurityStaff = 11004;
constexpr int32_t kCafeMenu = 11005;
constexpr int32_t kRestroomCabins = 11006;
constexpr int32_t kRestroomCare = 11007;
constexpr int32_t kDutyFreeGoods = 11008;
constexpr int32_t kLoungeSeats = 11009;
constexpr int32_t kGiftShelves = 11010;
constexpr int32_t kGateBenches = 11011;
constexpr int32_t kFirstFacilityChild = kQueuePlaces;
constexpr int32_t kLastFacilityChild = kGateBenches;
constexpr int32_t kShopQueuePlacesLevel = 4;  // the queue-places child a shop starts with

// Route children; they are also the review aspects.
constexpr int32_t kAirplane = 12001;
constexpr int32_t kSeats = 12002;
constexpr int32_t kPilots = 12003;
constexpr int32_t kAttendants = 12004;
constexpr int32_t kFood = 12005;
constexpr int32_t kEntertainment = 12006;

// Destination-city item groups, and the random item of rewards.
constexpr int32_t kCityHotels = 13001;
constexpr int32_t kCityShopping = 13002;
constexpr int32_t kCityRailLink = 13003;
constexpr int32_t kCityAttractions = 13004;
constexpr int32_t kRandomCityItem = 13005;
constexpr int32_t kCityItemsPerKind = 5;
constexpr int32_t kCityItemMaxLevel = 3;

// Kitchen and storage.
constexpr int32_t kKitchenLine = 14001;
constexpr int32_t kFoodStorage = 14002;
constexpr int32_t kKitchenLinePurchase = 14003;
constexpr int32_t kStorageGrid = 14004;

// Food slot n of a route (and recipe category n) is object kFoodSlotBase + n at level 1.
constexpr int32_t kFoodSlotBase = 15000;
constexpr int32_t kFoodSlots = 3;

constexpr int32_t kHourlyIncomeObject = 16001;
constexpr int32_t kInternationalTerminal = 19001;  // route kInternationalRoute needs it at level 1

// Routes.
constexpr int32_t kFirstRoute = 20001;
constexpr int32_t kSecondRoute = 20002;
constexpr int32_t kInternationalRoute = 20017;

// The eleven item ids a random upgrade reward draws from.
constexpr std::array<int32_t, 11> kRandomUpgradeObjects = {12001, 12002, 12003, 12004, 12005, 12006,
                                                           13001, 13002, 13003, 13004, 13005};

// Characters the recruiting and offers name.
constexpr std::array<int32_t, 3> kScriptedPilots = {11010, 11002, 11021};
constexpr std::array<int32_t, 3> kScriptedAttendants = {12029, 12009, 12025};
constexpr std::array<int32_t, 11> kOfferCharacters = {12001, 11007, 12035, 11040, 12036, 11041,
                                                      12037, 11042, 12038, 11043, 12039};

// Tutorial guides the game's rules start or test by id.
constexpr std::array<int32_t, 25> kNamedGuides = {51001, 51002, 51003, 51004, 51005, 51006, 51007, 51008, 51009,
                                                  51010, 51011, 52002, 52004, 52005, 52006, 52007, 52008, 52009,
                                                  52010, 52011, 52037, 52046, 53201, 53202, 53203};
constexpr int32_t kRewardGuide = 52046;  // finishing it pays kRewardGuideCash
constexpr int32_t kRewardGuideCash = 5000;
// Finishing any of these records all three.
constexpr std::array<int32_t, 3> kLinkedGuides = {53201, 53202, 53203};

// The level-1 tutorial, in the order the main HUD starts it. The guide tables hold no
// rows for the three 5000x guides, so kNamedGuides leaves them out.
constexpr int32_t kFirstGuide = 51001;             // started once a new game reaches the airport
constexpr int32_t kFirstPilotGuide = 50001;        // the first route has no pilot yet
constexpr int32_t kFirstAttendantGuide = 50002;    // it has a pilot but no attendant
constexpr int32_t kStartFirstFlightGuide = 50003;  // its crew is there, no flight is on
constexpr int32_t kFirstPassengersGuide = 51002;   // after the first take-off: the first passengers
constexpr int32_t kSecondFlightGuide = 51006;
constexpr int32_t kShopGuide = 51003;
constexpr int32_t kSecondRouteFlyingGuide = 51009;
// Later levels.
constexpr int32_t kSecondRouteIdleGuide = 51011;
constexpr int32_t kHourlyIncomeGuide = 51005;
constexpr int32_t kLevelThreeGuide = 51004;        // the main HUD folds its bar back for it
constexpr int32_t kBeforeLevelThreeGuide = 52008;  // kLevelThreeGuide waits until it is done
constexpr int32_t kReviewsGuide = 52005;           // once done, closing the reviews starts kBeforeLevelThreeGuide
constexpr int32_t kDeskUpgradeGuide = 51010;       // the level-4 check-in desk upgrade
constexpr int32_t kBeforeDeskUpgradeGuide = 52007;  // kDeskUpgradeGuide waits until it is done
// The staff list's gift of training books: once kStaffBooksGuide is done, before
// kStaffBooksGiftGuide (which the gift starts).
constexpr int32_t kStaffBooksGuide = 52006;
constexpr int32_t kStaffBooksGiftGuide = kBeforeDeskUpgradeGuide;
constexpr int32_t kRouteGuide = 51007;             // started by the day's end once enough routes are owned
constexpr int32_t kDailyReportGuide = 51008;       // closing the daily report starts it after kRouteGuide
// The first researched food: from the kitchen screen, or else from the main HUD.
constexpr int32_t kFirstFoodKitchenGuide = 52004;
constexpr int32_t kFirstFoodHudGuide = 52002;
// The guide whose help button advances the guide instead of waiting for the top frame.
constexpr int32_t kHelpGuide = 52037;

// The NPC dialogues that explain the company level standards: routes owned, service,
// passenger demand and best day income, facility score.
constexpr int32_t kRouteCountStandardDialog = 1050;
constexpr int32_t kDemandStandardDialog = 1051;
constexpr int32_t kFacilityStandardDialog = 1052;
constexpr int32_t kServiceStandardDialog = 1053;
// The second route of the tutorial, whose flights decide the guide after level 2.
constexpr int32_t kSecondTutorialRoute = 20002;

// Scripted NPC dialogue of the city board's help.
constexpr int32_t kCityBoardHelpScenario = 1107;

// Rewards of the sign-in boards: the character of the third login day, and the items of
// the activity centre's sign-in week and lottery wheel.
constexpr int32_t kLoginDayCharacter = 112037;
constexpr int32_t kRewardItemBoxSmall = 114003;
constexpr int32_t kRewardItemBoxLarge = 114005;
constexpr int32_t kRewardItemTicket = 117001;

}  // namespace config::ids
