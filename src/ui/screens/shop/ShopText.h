#pragma once
// What the shop's files share: the shown texts' keys, the sounds, the company controller
// they work on, and small readers.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/ModelServices.h"
#include "services/localization/Localization.h"
#include "ui/framework/frames/GuiMessage.h"

namespace model {
class CompanyController;
}

namespace shop {

using ui::NumberOf;

inline std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
// The player record to the current save slot.
inline void Save() { model::ModelServices::Saves().SaveUser(); }

// The running game's company controller, or the one a test set (null without either).
model::CompanyController* Controller();

namespace text {
constexpr std::string_view kFreeDiamonds = "shop.free_diamonds";
constexpr std::string_view kOutOfChances = "shop.out_of_chances";
constexpr std::string_view kAdvertCooling = "shop.advert_cooling";
// {0}: adverts still to watch today.
constexpr std::string_view kEliteNeedsAdverts = "shop.elite_needs_adverts";
constexpr std::string_view kNoCandidates = "staff.list.no_candidates";
constexpr std::string_view kDiscardCandidate = "staff.list.discard_candidate";
constexpr std::string_view kHired = "staff.list.hired";
// Followed by the item id.
constexpr std::string_view kHintPrefix = "shop.hint.";
constexpr std::string_view kAmountPrefix = "shop.amount_prefix";
constexpr std::string_view kOwnedPrefix = "shop.owned_prefix";
constexpr std::string_view kTimesSeparator = "/";
// Followed by the option (0 to 2).
constexpr std::string_view kRecruitsLeftPrefix = "shop.recruits_left.";
// Recruiting offer.
constexpr std::string_view kOfferName = "recruit.offer.name";
constexpr std::string_view kOfferText = "recruit.offer.text";
constexpr std::string_view kGiveUp = "recruit.offer.give_up";
constexpr std::string_view kMinutesSuffix = "recruit.offer.minutes";
constexpr std::string_view kSecondsSuffix = "recruit.offer.seconds";
}  // namespace text

constexpr std::string_view kHireSound = "sfx_hire";

}  // namespace shop
