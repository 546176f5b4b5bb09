/*
 * Gives the staff screens one place for their localization keys, a lookup for them, a shortcut for
 * saving the player and access to the company controller. The constants under text are keys, with
 * the exception of the colour tag at the end; Text turns a key into the string of the current
 * localization. Controller may return null, so callers must check it before use.
 */
#pragma once
// What the staff screens' files share: the shown texts' keys, the sounds, the company
// controller they work on, and small readers.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/ModelServices.h"
#include "services/localization/Localization.h"
#include "ui/framework/frames/GuiMessage.h"

namespace model {
// The declaration is enough here because only a pointer is passed on; a file that calls the
// controller's methods must include its header itself.
class CompanyController;
}

namespace staff {

using ui::NumberOf;

// The result is an own string, so it may be kept or joined with other text; no view into the
// localization is handed out.
inline std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
// The player record to the current save slot.
inline void Save() { model::ModelServices::Saves().SaveUser(); }

// The running game's company controller, or the one a test set (null without either).
model::CompanyController* Controller();

namespace text {
// Staff list.
constexpr std::string_view kOutOfTrainChances = "staff.list.out_of_train_chances";
constexpr std::string_view kNotHired = "staff.list.not_hired";
constexpr std::string_view kDiscardCandidate = "staff.list.discard_candidate";
constexpr std::string_view kHired = "staff.list.hired";
constexpr std::string_view kChooseStaff = "staff.list.choose_staff";
constexpr std::string_view kNoCandidates = "staff.list.no_candidates";
constexpr std::string_view kRecruitAll = "staff.list.recruit_all";
constexpr std::string_view kRecruitAttendants = "staff.list.recruit_attendants";
constexpr std::string_view kRecruitPilots = "staff.list.recruit_pilots";
constexpr std::string_view kBookCount = "staff.list.book_count";
constexpr std::string_view kGamesLeft = "staff.list.games_left";
// Staff detail.
constexpr std::string_view kMaxSalary = "staff.detail.max_salary";
constexpr std::string_view kRaiseConfirm = "staff.detail.raise_confirm";
constexpr std::string_view kRaised = "staff.detail.raised";
constexpr std::string_view kBonusDrinkConfirm = "staff.detail.bonus_drink_confirm";
constexpr std::string_view kBonusDiamondConfirm = "staff.detail.bonus_diamond_confirm";
constexpr std::string_view kBonusGiven = "staff.detail.bonus_given";
constexpr std::string_view kNoDrinks = "staff.detail.no_drinks";
constexpr std::string_view kMaxLevel = "staff.detail.max_level";
// Followed by the book number (1 or 2).
constexpr std::string_view kTrainConfirmPrefix = "staff.detail.train_confirm.";
constexpr std::string_view kFireConfirm = "staff.detail.fire_confirm";
constexpr std::string_view kCancelChangeConfirm = "staff.detail.cancel_change_confirm";
constexpr std::string_view kChangeCancelled = "staff.detail.change_cancelled";
constexpr std::string_view kChatMoodUp = "staff.detail.chat_mood_up";
constexpr std::string_view kChatMoodUpLine = "staff.detail.chat_mood_up_line";
constexpr std::string_view kRoutePrefix = "staff.detail.route_prefix";
constexpr std::string_view kTeamSuffix = "staff.detail.team_suffix";
constexpr std::string_view kOnDuty = "staff.detail.on_duty";
constexpr std::string_view kResting = "staff.detail.resting";
constexpr std::string_view kLeaving = "staff.detail.leaving";
constexpr std::string_view kMovingTo = "staff.detail.moving_to";
constexpr std::string_view kSalaryUnit = "staff.detail.salary_unit";
// This key and the next lie under item.staff_card, not staff.detail, so a change made to the
// detail keys by their prefix does not reach them.
constexpr std::string_view kStrength = "item.staff_card.strength";
constexpr std::string_view kCharm = "item.staff_card.charm";
constexpr std::string_view kBondActive = "staff.detail.bond_active";
constexpr std::string_view kBondInactive = "staff.detail.bond_inactive";
constexpr std::string_view kLinkPartner = "staff.detail.link_partner";
constexpr std::string_view kLinkPilotEffect = "staff.detail.link_pilot_effect";
constexpr std::string_view kLinkAttendantEffect = "staff.detail.link_attendant_effect";
constexpr std::string_view kMoodHint = "staff.detail.mood_hint";
constexpr std::string_view kDrinkCount = "staff.detail.drink_count";
// Six hex digits in brackets (red 2b, green 2b, blue 33): a colour tag to put into a text
// directly, not a key for Text.
constexpr std::string_view kStandardTextColour = "[2b2b33]";
}  // namespace text

// A sound's name, kept outside the text namespace because it is not looked up as a key.
constexpr std::string_view kHireSound = "sfx_hire";

}  // namespace staff
