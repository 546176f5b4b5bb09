#pragma once
// Keys of the localised texts the company controller shows, and the stored names it
// uses that are not shown (sounds, a GUI message, advert placements, preference keys).
// The texts themselves live in the localisation file. "{n}" marks a format argument.

#include <string_view>

namespace model::companykeys {

// Cash and diamonds.
constexpr std::string_view kNegativeAmountToast = "company.toast.negativeAmount";
constexpr std::string_view kNoDiamondsToast = "company.toast.noDiamonds";
constexpr std::string_view kNoDiamondsSound = "sfx_error";
constexpr std::string_view kCoinAdvertCaption = "company.advert.coins.caption";
constexpr std::string_view kCoinAdvertMessage = "company.advert.coins.message";  // {0} minutes away (unused by the English text)
constexpr std::string_view kCoinAdvertConfirm = "company.advert.coins.confirm";
constexpr std::string_view kCoinAdvertCancel = "company.advert.coins.cancel";
constexpr std::string_view kFatigueAdvertMessage = "company.advert.fatigue.message";  // {0} minutes away
constexpr std::string_view kFatigueAdvertConfirm = "company.advert.fatigue.confirm";
constexpr std::string_view kFatigueAdvertCancel = "company.advert.fatigue.cancel";
constexpr std::string_view kManaAdvertCaption = "company.advert.mana.caption";
constexpr std::string_view kManaAdvertMessage = "company.advert.mana.message";  // {0} minutes away
constexpr std::string_view kManaAdvertConfirm = "company.advert.mana.confirm";
constexpr std::string_view kManaAdvertCancel = "company.advert.mana.cancel";
// Advert placements, as the advert manager names them; the gift box is a kind of its
// own whose adverts only keep their minute apart.
constexpr std::string_view kCoinAdvertPlacement = "adv_coins";
constexpr std::string_view kFatigueAdvertPlacement = "adv_staff_recovery";
constexpr std::string_view kDiamondAdvertPlacement = "adv_diamonds";
constexpr std::string_view kOfflineAdvertPlacement = "adv_offline_income";
constexpr std::string_view kSpeedUpAdvertPlacement = "adv_speed_up";
constexpr std::string_view kPromotionAdvertPlacement = "adv_route_hotness";
constexpr std::string_view kSaveTimeCardAdvertPlacement = "adv_save_time_card";
constexpr std::string_view kGiftBoxAdvertKind = "adv_gift_box";

// Timed jobs.
constexpr std::string_view kRouteOpenedNpc = "company.npc.routeOpened";
constexpr std::string_view kRouteOpenedMsg = "company.msg.routeOpened";  // {0} route
constexpr std::string_view kFoodResearchedNpc = "company.npc.foodResearched";  // follows the food's name
constexpr std::string_view kFoodResearchStartedToast = "company.toast.foodResearchStarted";
constexpr std::string_view kFoodResearchFailed = "company.dialog.foodResearchFailed";
constexpr std::string_view kRouteRepairedToast = "company.toast.routeRepaired";  // {0} route
constexpr std::string_view kRaisePriceNpc = "company.npc.raisePrice";           // {0} seconds
constexpr std::string_view kEnergyRecoverSuffix = "company.energy.recoverSuffix";
constexpr std::string_view kCelebrationSound = "sfx_celebrate";
// Posted when the acceleration power runs out.
constexpr std::string_view kAccelerationOverMessage = "AccelerationPowerOver";

// Kitchen and storage.
constexpr std::string_view kStorageFullToast = "food.toast.storageFull";
constexpr std::string_view kHarvestSound = "sfx_harvest";
constexpr std::string_view kLineFullTextA = "food.line.full.a";
constexpr std::string_view kLineFullTextB = "food.line.full.b";  // joined after A; {0} line number
constexpr std::string_view kLineMaxLevelToast = "food.line.maxLevel";
constexpr std::string_view kLineNeedsLevelToast = "food.line.needsLevel";    // {0} level needed, {1} company level
constexpr std::string_view kCompanyNeedsLevelToast = "company.toast.needsLevel";  // {0} level needed, {1} company level

// The game day and the calendar day.
constexpr std::string_view kWagesShortMsg = "company.msg.wagesShort";
constexpr std::string_view kWagesPaidMsg = "company.msg.wagesPaid";  // {0} amount
constexpr std::string_view kFuelPaidMsg = "company.msg.fuelPaid";    // {0} amount
constexpr std::string_view kDebtPaidMsg = "company.msg.debtPaid";    // {0} amount
// Preference keys the calendar day resets: the interstitial adverts and gift boxes seen
// today, and the daily notice last shown.
constexpr std::string_view kPrefInterstitialsToday = "daily.interstitials";
constexpr std::string_view kPrefGiftBoxesToday = "daily.giftBoxes";
constexpr std::string_view kPrefShopOpeningsToday = "daily.shopOpenings";
constexpr std::string_view kPrefDailyNoticeSeen = "daily.noticeSeen";

// Reviews.
constexpr std::string_view kFoodShortMsg = "company.msg.foodShort";  // {0} route, {1} flight, {2} food
constexpr std::string_view kFoodShortDefaultFood = "company.msg.foodShort.anyFood";

// Items, energy and daily diamonds.
constexpr std::string_view kNoEnergyToast = "company.toast.noEnergy";
constexpr std::string_view kNoMilestoneToast = "company.toast.noAdvertMilestone";
constexpr std::string_view kNoManaAdvertsToast = "company.toast.noManaAdverts";
constexpr std::string_view kAdvertCoolingToast = "company.toast.advertCooling";

// Offline income and advert offers.
constexpr std::string_view kOfflineCaption = "company.offline.caption";
constexpr std::string_view kOfflineMessage = "company.offline.message";  // {0} minutes away
constexpr std::string_view kOfflineConfirm = "company.offline.confirm";
constexpr std::string_view kOfflineTripleLabel = "company.offline.triple";
constexpr std::string_view kOfflineDoubleLabel = "company.offline.double";
constexpr std::string_view kSaveTimeCardMessage = "company.advert.timeCard.message";  // {0} minutes away
constexpr std::string_view kPromotionMessage = "company.advert.promotion.message";    // {0} minutes away
constexpr std::string_view kAdvertWatchLabel = "company.advert.watch";
constexpr std::string_view kAdvertLaterLabel = "company.advert.later";
constexpr std::string_view kStaffRestedNpc = "company.npc.staffRested";

// Staff and routes.
constexpr std::string_view kNoTrainBooksToast = "staff.toast.noTrainBooks";
constexpr std::string_view kNeedsExplorationToast = "route.toast.needsExploration";  // {0} exploration level
constexpr std::string_view kRoutesPromotedNpc = "company.npc.routesPromoted";
constexpr std::string_view kNewFlightSound = "sfx_new_flight";

// Upgrades and the storage.
constexpr std::string_view kSubLevelFinalToast = "route.toast.subLevelFinal";
constexpr std::string_view kStorageMaxLevelToast = "food.storage.maxLevel";
constexpr std::string_view kUpgradeSound = "sfx_upgrade";

// Tasks, celebrations and offers.
constexpr std::string_view kMainTaskDoneToast = "task.toast.mainTaskDone";
constexpr std::string_view kNewRouteDoneText = "company.dialog.newRouteDone";

// New game.
constexpr std::string_view kHomeCityName = "city.home";
constexpr std::string_view kCharacterOfferText = "company.offer.character";

}  // namespace model::companykeys
