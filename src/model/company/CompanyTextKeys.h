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
constexpr std::string_view kCoinAdvertMessage = "company.advert.coins.message";  // {0} minutes away
constexpr std::string_view kCoinAdvertConfirm = "company.advert.coins.confirm";
constexpr std::string_view kCoinAdvertCancel = "company.advert.coins.cancel";
constexpr std::string_view kFatigueAdvertMessage = "company.advert.fatigue.message";  // {0} minutes away
constexpr std::string_view kFatigueAdvertConfirm = "company.advert.fatigue.confirm";
constexpr std::string_view kFatigueAdvertCancel = "company.advert.fatigue.cancel";
constexpr std::string_view kManaAdvertCaption = "company.advert.mana.caption";
constexpr std::string_view kManaAdvertMessage = "company.advert.mana.message";  // {0} minutes away
constexpr std::string_view kManaAdvertConfirm = "company.advert.mana.confirm";
constexpr std::string_view kManaAdvertCancel = "company.advert.mana.cancel";
// Advert placements the advert manager knows: coins, and the fatigue recovery.
constexpr std::string_view kCoinAdvertPlacement = "coins";
constexpr std::string_view kFatigueAdvertPlacement = "fatigue";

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

// New game.
constexpr std::string_view kHomeCityName = "city.home";
constexpr std::string_view kCharacterOfferText = "company.offer.character";

}  // namespace model::companykeys
