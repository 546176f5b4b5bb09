/*
 * Names the localization keys of the kitchen screen in one place and turns a key into its text
 * through Get.
 */
#pragma once
// The kitchen screen's text keys.

#include <string>
#include <string_view>

#include "services/localization/Localization.h"

namespace kitchen::text {

// Asks the shared localization on each call and keeps nothing, so the result is whatever the
// service returns at that moment. The caller gets a string of its own.
inline std::string Get(std::string_view key) { return services::Localization::Shared().GetText(key); }

// These constants are keys, not text to show: a label needs Get(kSeparator), not kSeparator
// itself. Each one views a string literal, which lives as long as the program, so it can be stored
// or passed on without a copy. The compiler does not check a key against the localization data, so
// a key renamed here has to be renamed there as well.
constexpr std::string_view kSeparator = "kitchen.separator";
constexpr std::string_view kLowStorage = "kitchen.low_storage";
constexpr std::string_view kSlotAddedToast = "kitchen.toast.slot_added";
constexpr std::string_view kDiscardedToast = "kitchen.toast.discarded";
constexpr std::string_view kUpgradeDoneToast = "kitchen.toast.upgrade_done";
constexpr std::string_view kNoRecipeChosenToast = "kitchen.toast.no_recipe_chosen";
constexpr std::string_view kMaxLinesToast = "kitchen.toast.max_lines";
constexpr std::string_view kLineBoughtToast = "kitchen.toast.line_bought";
constexpr std::string_view kAssignedToast = "kitchen.toast.assigned";
constexpr std::string_view kHarvestDoneToast = "kitchen.toast.harvest_done";
constexpr std::string_view kCompanyLevelFormat = "kitchen.company_level";
constexpr std::string_view kDiscardFormat = "kitchen.discard";
constexpr std::string_view kHelp = "kitchen.help";
constexpr std::string_view kLineFormat = "kitchen.line.title";
constexpr std::string_view kLevelSuffix = "kitchen.line.level";
constexpr std::string_view kRecipePrefix = "kitchen.line.recipe";
constexpr std::string_view kNoRecipe = "kitchen.line.no_recipe";
constexpr std::string_view kSecondsSuffix = "kitchen.line.seconds";
constexpr std::string_view kLineFull = "kitchen.line.full";
constexpr std::string_view kHarvestCaption = "kitchen.harvest.caption";
constexpr std::string_view kHarvestMessage = "kitchen.harvest.message";
constexpr std::string_view kHarvestConfirm = "kitchen.harvest.confirm";
constexpr std::string_view kHarvestDouble = "kitchen.harvest.double";
constexpr std::string_view kAlreadyResearched = "kitchen.detail.researched";
constexpr std::string_view kNotYetAvailable = "kitchen.detail.not_available";
constexpr std::string_view kCapacityPrefix = "kitchen.storage.capacity";
constexpr std::string_view kNotInUse = "kitchen.storage.not_in_use";
constexpr std::string_view kSpeedUpCaption = "kitchen.speed_up";
constexpr std::string_view kNothingToProduce = "kitchen.chooser.nothing";

}  // namespace kitchen::text
