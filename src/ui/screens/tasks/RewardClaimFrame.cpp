/*
 * Runs the sign-in board on which the player claims the current day's reward, doubled after a
 * rewarded advert on the earlier days. ClickReward checks the day and keeps it in claimDay, then
 * either claims at once or opens a dialog whose answers lead to ClaimSignInReward, directly or by
 * way of the advert and DoubleRewardAdDone. The claim marks the day, stamps the date, grants the
 * reward and saves, in that order. The day list belongs to the CompanyController; claimDay and
 * rewardMultiplier carry the choice between the steps.
 */
#include "ui/screens/tasks/RewardClaimFrame.h"

#include <string>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "engine/base/Log.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewUser.h"
#include "net/platform/AdManager.h"
#include "services/localization/Localization.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/screens/tasks/FrameHandlers.h"

namespace tasks {

namespace {

using Entry = HandlerEntry<RewardClaimFrame>;

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
model::CompanyController* Company() { return ui::UiServices::Company(); }

// Reward kinds of the sign-in list and the notices that announce them.
constexpr int32_t kCashKind = 0;
constexpr int32_t kDiamondKind = 1;
constexpr int32_t kDiceKind = 8;
// Notice numbers differ from reward kinds: cash is kind 0 but notice 2, diamonds are kind 1 but
// notice 3.
constexpr int32_t kCashNotice = 2;
constexpr int32_t kDiamondNotice = 3;

}  // namespace

RewardClaimFrame::RewardClaimFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::window;
    // The first frame built stays the shared instance; the destructor clears the pointer only if
    // it is that one, so destroying another leaves it intact.
    if (!instance_) instance_ = this;
}

RewardClaimFrame::~RewardClaimFrame() {
    if (instance_ == this) instance_ = nullptr;
}

void RewardClaimFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    const Entry table[] = {{kCloseMsg, &RewardClaimFrame::CloseMsg}, {kClickRewardMsg, &RewardClaimFrame::ClickReward}};
    RegisterTable(dispatcher, this, table);
}

void RewardClaimFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    // Must list the same pairs as RegisterHandlers, since a handler is removed by its name's hash
    // and its bound member; an entry missing here would stay registered.
    const Entry table[] = {{kCloseMsg, &RewardClaimFrame::CloseMsg}, {kClickRewardMsg, &RewardClaimFrame::ClickReward}};
    UnregisterTable(dispatcher, this, table);
}

void RewardClaimFrame::Active() { UiFrame::Active(); }

// Starts each opening with single rewards, so a doubling from an earlier one does not carry over.
void RewardClaimFrame::OnActivated() {
    claimDay = 0;
    rewardMultiplier = 1;
    if (isActive && Root()) SendToRoot(kViewRefresh);
}

void RewardClaimFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

// The index counts from 0. Only the current, unclaimed day passes; a missing controller or an
// index outside the list gives false.
bool RewardClaimFrame::CanClaim(int32_t dayIndex) {
    const model::CompanyController* company = Company();
    if (!company || dayIndex < 0 || dayIndex >= static_cast<int32_t>(company->signInRewards.size())) return false;
    const model::CompanyController::SignInReward& day = company->signInRewards[static_cast<size_t>(dayIndex)];
    return day.isCurrent && !day.isClaimed;
}

void RewardClaimFrame::ClickReward(const ui::GuiMessage& message) {
    if (!isActive) return;
    const int32_t dayIndex = ui::NumberOf(message);
    if (!CanClaim(dayIndex)) {
        engine::Log::Warning("Sign-in board: day " + std::to_string(dayIndex) + " cannot be claimed now; refused");
        // Redraws the board, so that a tile showing an outdated state is corrected.
        if (isActive && Root()) SendToRoot(kViewRefresh);
        return;
    }
    claimDay = dayIndex;
    // Days after kLastDoubledDay skip the dialog and pay the single reward. The dialog's answers
    // take no arguments and find the day in claimDay.
    if (claimDay > kLastDoubledDay) {
        ClaimSignInReward();
        return;
    }
    ui::UIUtil::ShowDoubleGetDialog(Text(kDoubleCaptionKey), Text(kDoubleConfirmKey), Text(kDoubleCancelKey),
                                    [this] { WatchDoubleRewardAd(); }, [this] { ClaimSignInReward(); });
}

// Claims nothing itself; the doubled claim is made in DoubleRewardAdDone.
void RewardClaimFrame::WatchDoubleRewardAd() { net::AdManager::Instance().ShowRewardedAd(net::AdPlacements::kRewardOrLottery); }

void RewardClaimFrame::DoubleRewardAdDone() {
    rewardMultiplier = 2;
    ClaimSignInReward();
}

bool RewardClaimFrame::ClaimSignInReward() {
    model::CompanyController* company = Company();
    // The day is checked again: the advert or the dialog may answer after the day changed.
    if (!company || !CanClaim(claimDay)) {
        engine::Log::Warning("Sign-in board: day " + std::to_string(claimDay) + " cannot be claimed now; refused");
        return false;
    }
    model::CompanyController::SignInReward& day = company->signInRewards[static_cast<size_t>(claimDay)];
    // Marked before anything is granted, so a second answer for the same day fails CanClaim and
    // pays nothing.
    day.isClaimed = true;
    model::PBViewUser& player = company->User();
    player.signInYear = company->checkTime.Year();
    player.signInMonth = company->checkTime.Month();
    player.signInDay = company->checkTime.Day();
    // Turns the index into a count: claiming index 2 records 3 days.
    player.signInRewardGotDays = day.dayIndex + 1;
    const int32_t kind = day.reward.kind;
    // A quantity for kinds below 10, but a person's id for kStaffReward, which is why the
    // multiplier is applied only to the former.
    const int32_t amount = day.reward.amount;
    if (kind < 10) {
        const int32_t total = amount * rewardMultiplier;
        // Cash of 50 doubled gives a total of 100 and notice 2; a kind without its own notice uses
        // its number, so dice show notice 8. The grants below test the notice, so kinds 2 and 3
        // pay cash and diamonds too.
        const int32_t notice = kind == kDiamondKind ? kDiamondNotice : kind == kCashKind ? kCashNotice : kind;
        if (kind == kDiceKind) company->AddRemoteDice(total);
        if (notice == kDiamondNotice) company->GrantDiamonds(total, config::DiamondChangeReason::SignInReward);
        else if (notice == kCashNotice) company->EarnCash(total, config::CoinIncomeReason::SignIn);
        ui::UIUtil::ShowUnlockNotification(notice, total);
    } else if (kind == kStaffReward) {
        // The new employee greets the player with one of its type's hiring lines.
        if (config::ConfigDatabase::Shared().GetPerson(amount) && company->HireEmployee(amount))
            ui::UIUtil::ShowHiredLine(amount);
    }
    // Saved after the grants, so the claim mark, the date and the reward go into the same save.
    model::ModelServices::Saves().SaveUser();
    if (isActive && Root()) SendToRoot(kViewRefresh);
    return true;
}

}  // namespace tasks
