/*
 * Runs the activity screen's sign-in, slot machine tickets and lottery: messages come in through
 * the handler table, the player record is changed here, and the view is told by name what to show.
 * An advert is used in two steps, as the request notes its purpose in pendingAdvert_ and
 * OnAdvertRewarded carries it out. A draw also has two: Draw picks the result and sets isSpinning,
 * and PayLotteryResult settles ticket, counters and prize and clears the flag. Between the two,
 * closing the frame and starting another draw are refused.
 */
#include "ui/screens/tasks/ActivityFrame.h"

#include <algorithm>
#include <climits>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/base/Random.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/records/PBViewUser.h"
#include "net/platform/AdManager.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/dialogs/CommonDialog.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/screens/tasks/FrameHandlers.h"

namespace tasks {

namespace {

using Entry = HandlerEntry<ActivityFrame>;
using services::TextUtil;

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
model::CompanyController* Company() { return ui::UiServices::Company(); }

// A counter of the player record grows without wrapping.
int32_t Add(int32_t value, int32_t delta) {
    // The sum is formed in 64 bits and then limited, so INT32_MAX + 1 stays INT32_MAX.
    const int64_t sum = int64_t{value} + delta;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Searches by slot number, not by position, and returns null for a slot the table lacks. The
// pointer leads into the given table and is valid only as long as that table lives.
const ActivityEntry* EntryOfSlot(const std::vector<ActivityEntry>& table, int32_t slot) {
    for (const ActivityEntry& entry : table)
        if (entry.slot == slot) return &entry;
    return nullptr;
}

}  // namespace

ActivityFrame::ActivityFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNeed;
    displayMode = ui::FrameDisplayMode::fullscreen;
    // The first frame built becomes the shared instance; a later one leaves it alone, and the
    // destructor clears it only for the frame that holds it.
    if (!instance_) instance_ = this;
}

ActivityFrame::~ActivityFrame() {
    if (instance_ == this) instance_ = nullptr;
}

// One list serves both registering and unregistering, so the two cannot drift apart and leave a
// handler behind. Two of the messages share the handler SignInMsg.
#define ACTIVITY_TABLE                                                   \
    const Entry table[] = {                                              \
        {kCloseMsg, &ActivityFrame::CloseActivityMsg},                   \
        {kInfoMsg, &ActivityFrame::ActivityInfoMsg},                     \
        {kSignInMsg, &ActivityFrame::SignInMsg},                         \
        {kClickRewardMsg, &ActivityFrame::SignInMsg},                    \
        {kSignInSingleMsg, &ActivityFrame::SignInSingleMsg},             \
        {kSignInDoubleMsg, &ActivityFrame::SignInDoubleMsg},             \
        {kSignInAdvCloseMsg, &ActivityFrame::OnSignInRewardAdvCloseMsg}, \
        {kBuySlotTicketMsg, &ActivityFrame::BuySlotTicketMsg},           \
        {kSlotWinMsg, &ActivityFrame::SlotWinMsg},                       \
        {kStartLotteryMsg, &ActivityFrame::StartLotteryMsg},             \
        {kChangePageMsg, &ActivityFrame::ChangePageMsg},                 \
    }

void ActivityFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    ACTIVITY_TABLE;
    RegisterTable(dispatcher, this, table);
}

void ActivityFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    ACTIVITY_TABLE;
    UnregisterTable(dispatcher, this, table);
}
#undef ACTIVITY_TABLE

// The slot is the sign-in day modulo 7, so the seventh day has slot 0 and stands last. Day 3 has
// kind 0, which means no reward.
std::vector<ActivityEntry> ActivityFrame::SignInTable() {
    namespace ids = config::ids;
    return {{1, kMana, 50}, {2, ids::kRewardItemBoxSmall, 1}, {3, 0, 0}, {4, ids::kRewardItemTicket, 1},
            {5, ids::kRewardItemBoxSmall, 1}, {6, kMana, 50}, {0, ids::kRewardItemBoxLarge, 1}};
}

// Position matters here: PayLotteryResult takes the entry by index, so slot n must stay at place n
// - 1. Slot 5 is the blank one.
std::vector<ActivityEntry> ActivityFrame::LotteryTable() {
    namespace ids = config::ids;
    return {{1, ids::kRewardItemBoxLarge, 1}, {2, kCash, 100}, {3, kMana, 50}, {4, ids::kRewardItemTicket, 1},
            {5, 0, 0}, {6, kCash, 200}, {7, kMana, 50}, {8, ids::kRewardItemTicket, 1}};
}

// Each opening starts afresh: a spin or advert left over from the last one is forgotten. The page
// is sent after the base activation, since ToView drops messages while the frame is inactive.
void ActivityFrame::Active() {
    signInTable = SignInTable();
    lotteryTable = LotteryTable();
    isSpinning = false;
    resultIndex = 1;
    pendingAdvert_ = PendingAdvert::None;
    // The remembered page comes from outside this frame, so it is forced into the valid range.
    lastPage = std::clamp(ui::ScreenLinks::activityPage, kSignInPage, kLotteryPage);
    UiFrame::Active();
    RefreshHud();
    ToView(kViewShowPage, lastPage);
}

void ActivityFrame::DeActive() {
    UiFrame::DeActive();
    RefreshHud();
}

void ActivityFrame::RefreshHud() {
    model::ICompanyUi& hud = model::CompanyServices::Ui();
    hud.RefreshHudTaskBar();
    hud.RefreshHudButtons();
}

void ActivityFrame::ToView(std::string_view method, const engine::MessageArg& arg) {
    if (isActive && Root()) SendToRoot(method, arg);
}

// ---- messages ------------------------------------------------------------------------------

void ActivityFrame::CloseActivityMsg(const ui::GuiMessage&) {
    // The prize is paid only when the spin ends, so the frame stays open until then.
    if (!isActive || isSpinning) return;
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

void ActivityFrame::ActivityInfoMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    ui::UiServices::Host().LoadAd(net::AdPlacements::kRewardOrLottery);
    // Both buttons only close the explanation.
    ui::UIUtil::ShowCommonDialog(Text(kInfoKey), {}, ui::CommonDialogTexts::StandardConfirm(),
                                 ui::CommonDialogTexts::StandardCancel(), [] {}, [] {});
}

// Pays nothing itself: an unclaimed day only brings up the choice between the single and the
// doubled reward.
void ActivityFrame::SignInMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    const model::PBViewUser* user = model::ModelServices::User();
    if (!user) return;
    // The record is keyed by the running day number; a missing entry counts as unclaimed, just
    // like one that is false.
    auto claimed = user->signinRewardGotStatus.find(user->signInDays);
    if (claimed != user->signinRewardGotStatus.end() && claimed->second) {
        ui::UIUtil::ShowToast(Text(kAlreadySignedKey));
        ToView(kViewRefreshPage1);
        return;
    }
    ToView(kViewToggleDouble);
}

void ActivityFrame::SignInSingleMsg(const ui::GuiMessage&) {
    if (isActive) SignIn(1);
}

void ActivityFrame::SignInDoubleMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // The purpose is noted before the advert is shown, because OnAdvertRewarded has nothing else
    // to tell a sign-in from a draw.
    pendingAdvert_ = PendingAdvert::SignIn;
    net::AdManager::Instance().ShowRewardedAd(net::AdPlacements::kRewardOrLottery);
}

void ActivityFrame::OnSignInRewardAdvCloseMsg(const ui::GuiMessage&) {
    if (isActive) SignIn(2);
}

void ActivityFrame::OnAdvertRewarded() {
    if (!isActive) return;
    const PendingAdvert advert = pendingAdvert_;
    // Cleared before acting, so a second report for the same advert finds None and pays nothing.
    pendingAdvert_ = PendingAdvert::None;
    if (advert == PendingAdvert::SignIn) SignIn(2);
    else if (advert == PendingAdvert::Lottery) Draw();
}

void ActivityFrame::BuySlotTicketMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    ui::UIUtil::ShowCostDialog(Text(kTicketCostKey), Text(kTicketCaptionKey), 0, kSlotTicketPrice, {}, {},
                               [this] { BuySlotTicket(); }, [] {});
}

// Runs when the dialog is confirmed, so the company and its diamonds are checked at that moment
// and not when the dialog was opened.
void ActivityFrame::BuySlotTicket() {
    model::CompanyController* company = Company();
    // The shortage offer of the company is its own prompt.
    if (!company || !company->HasDiamonds(kSlotTicketPrice)) return;
    company->SpendDiamonds(kSlotTicketPrice);
    model::PBViewUser& user = company->User();
    user.tigerMachineTickets = Add(user.tigerMachineTickets, 1);
    model::ModelServices::Saves().SaveUser();
    ToView(kViewInitPage2);
}

void ActivityFrame::SlotWinMsg(const ui::GuiMessage&) {
    if (isActive) SlotWin();
}

void ActivityFrame::SlotWin() {
    ui::UIUtil::ShowToast(TextUtil::Format(Text(kSlotWinKey), {slotWin * 2}));
    model::CompanyController* company = Company();
    if (slotWin > 0 && company) {
        company->EarnCash(slotWin, config::CoinIncomeReason::Activity);
        company->User().tigerMachineTodayRewards = Add(company->User().tigerMachineTodayRewards, slotWin);
    }
    ToView(kViewInitPage2);
}

void ActivityFrame::StartLotteryMsg(const ui::GuiMessage&) {
    if (!isActive || isSpinning) return;
    const model::PBViewUser* user = model::ModelServices::User();
    if (!user) return;
    // lotteryTimes counts the draws made without a ticket, as PayLotteryResult raises it only
    // then.
    if (user->lotteryTimes >= kAdSpinsPerDay) {
        ui::UIUtil::ShowToast(Text(kNoSpinsKey));
        return;
    }
    if (user->lotteryTickets > 0) {
        Draw();
        return;
    }
    // Without a ticket the draw waits for the advert; OnAdvertRewarded calls Draw once it is
    // rewarded.
    pendingAdvert_ = PendingAdvert::Lottery;
    net::AdManager::Instance().ShowRewardedAd(net::AdPlacements::kRewardOrLottery);
}

void ActivityFrame::ChangePageMsg(const ui::GuiMessage& message) {
    if (isActive) ShowPage(ui::NumberOf(message));
}

void ActivityFrame::ShowPage(int32_t page) {
    // Unknown page numbers are ignored, and the current page stays.
    if (page < kSignInPage || page > kLotteryPage) return;
    const model::PBViewUser* user = model::ModelServices::User();
    if (page == kLotteryPage && !(user && user->bLottery)) {
        const int32_t level = config::ConfigDatabase::Shared().GetUnlockLevel(kLotteryUnlock);
        ui::UIUtil::ShowToast(TextUtil::Format(Text(kLotteryLockedKey), {level}));
    }
    lastPage = page;
    // Kept outside the frame so that the next Active opens on the same page.
    ui::ScreenLinks::activityPage = page;
    ToView(kViewShowPage, page);
}

// ---- the sign-in ---------------------------------------------------------------------------

bool ActivityFrame::SignIn(int32_t m) {
    model::CompanyController* company = Company();
    if (!company) return false;
    model::PBViewUser& user = company->User();
    const int32_t key = user.signInDays;
    auto claimed = user.signinRewardGotStatus.find(key);
    // Checked again although SignInMsg has done so, because the single and double messages and the
    // advert come here directly. A second request for the same day ends here unpaid.
    if (claimed != user.signinRewardGotStatus.end() && claimed->second) {
        ui::UIUtil::ShowToast(Text(kAlreadySignedKey));
        return false;
    }
    multiplier = m;
    user.signInYear = company->checkTime.Year();
    user.signInMonth = company->checkTime.Month();
    user.signInDay = company->checkTime.Day();
    user.bNewSaveFirstDay = false;
    // Maps the day to 0..6: 8 gives 1 and 7 gives 0. The added 7 keeps a negative day in range, as
    // -1 % 7 is -1 in C++ and becomes 6.
    const int32_t slot = ((key % 7) + 7) % 7;
    // Marked before the reward is handed out, so anything that the payment sets off already sees
    // the day as claimed.
    user.signinRewardGotStatus[key] = true;
    // Before the first Active the member table is empty, and the standard one is used.
    const std::vector<ActivityEntry> table = signInTable.empty() ? SignInTable() : signInTable;
    const ActivityEntry* entry = EntryOfSlot(table, slot);
    const int32_t kind = entry ? entry->rewardKind : 0;
    const int32_t count = entry ? entry->count : 0;
    if (kind == kMana || kind == kCash) {
        // Registered before the payment below, so it is in place when the balance changes.
        company->AddDataChanged([this, slot] {
            ToView(kViewSignInVfx, slot);
            ToView(kViewRefreshPage1);
            ToView(kViewToggleDouble);
        });
        // The multiplier applies to the table's amount: 50 mana doubled by the advert gives 100.
        if (kind == kMana) company->AddDiamonds(count * m, config::DiamondChangeReason::ActivityReward);
        else company->EarnCash(count * m, config::CoinIncomeReason::Activity);
    } else if (kind > 0) {
        ui::UIUtil::ShowItemReward(kind, m);
        ToView(kViewRefreshPage1);
        ToView(kViewToggleDouble);
        model::ModelServices::Saves().SaveUser();
    } else {
        // A day without a reward is still marked signed in.
        model::ModelServices::Saves().SaveUser();
        ToView(kViewRefreshPage1);
    }
    return true;
}

// ---- the lottery ---------------------------------------------------------------------------

int32_t ActivityFrame::ResultForRoll(int32_t r, bool firstOfPair) {
    // Each band starts at its lower bound: 94 and up is the top prize, 86 to 93 mana, 76 to 85 the
    // blank slot, 61 to 75 a ticket, and the rest cash. firstOfPair chooses between the two slots
    // of a kind; for cash they differ, 100 on slot 2 and 200 on slot 6.
    if (r >= 94) return 1;
    if (r >= 86) return firstOfPair ? 3 : 7;
    if (r >= 76) return 5;
    if (r >= 61) return firstOfPair ? 4 : 8;
    return firstOfPair ? 2 : 6;
}

// An extra percentage for the top prize that grows with the draws made and falls with each top
// prize won. With none won it is 25 per draw, so 3 draws give 75 and 4 reach the limit of 100.
// With one won, 15 draws give 150 - 100 = 50, and 5 draws give -50, which becomes 1.
int32_t ActivityFrame::TopPrizeBoost(int32_t totalDraws, int32_t topPrizes) {
    if (totalDraws <= 0) return 0;
    // Worked out in 64 bits, since the counters may stand at the int32 limit and the products
    // would overflow.
    const int64_t d = topPrizes == 0 ? int64_t{totalDraws} * 25 : int64_t{totalDraws} * 10 - int64_t{topPrizes} * 100;
    if (d < 0) return 1;
    return static_cast<int32_t>(std::min<int64_t>(d, 100));
}

// Changes nothing in the player record: the ticket is taken on payment, together with the prize.
void ActivityFrame::Draw() {
    const model::PBViewUser* user = model::ModelServices::User();
    if (!user || isSpinning) return;
    isSpinning = true;
    const int32_t r = engine::Random::Shared().Range(0, 100);
    int32_t result = ResultForRoll(r, TextUtil::RollPercent(50));
    // The counters hold earlier draws only, as this one is added on payment; the very first draw
    // therefore has no boost. A hit replaces the rolled slot.
    if (user->lotteryTotalTimes > 0 && TextUtil::RollPercent(TopPrizeBoost(user->lotteryTotalTimes, user->lotteryTopRewardTimes)))
        result = 1;
    // Slots count from 1, table places from 0, so the top prize is index 0.
    resultIndex = result - 1;
    // With no view to play the spin, the result is paid at once; otherwise isSpinning would stay
    // set.
    if (isActive && Root()) ToView(kViewStartLottery, resultIndex);
    else PayLotteryResult();
}

void ActivityFrame::PayLotteryResult() {
    model::CompanyController* company = Company();
    const std::vector<ActivityEntry> table = lotteryTable.empty() ? LotteryTable() : lotteryTable;
    if (!company || resultIndex < 0 || resultIndex >= static_cast<int32_t>(table.size())) {
        // The flag must fall on this path too, or the frame would refuse to close or to draw
        // again.
        isSpinning = false;
        return;
    }
    model::PBViewUser& user = company->User();
    // A ticket is used up first; only a draw without one counts towards the daily limit. The blank
    // slot costs the same as a prize.
    if (user.lotteryTickets < 1) user.lotteryTimes = Add(user.lotteryTimes, 1);
    else user.lotteryTickets -= 1;
    user.lotteryTotalTimes = Add(user.lotteryTotalTimes, 1);
    // Both totals feed TopPrizeBoost, so a top prize won here lowers the chance in the following
    // draws.
    if (resultIndex == 0) user.lotteryTopRewardTimes = Add(user.lotteryTopRewardTimes, 1);
    const ActivityEntry& won = table[static_cast<size_t>(resultIndex)];
    if (won.rewardKind == kMana || won.rewardKind == kCash) {
        const int32_t effect = won.rewardKind == kMana ? ui::RewardEffects::kMana : ui::RewardEffects::kCoins;
        const int32_t count = won.count;
        // Captures copies of the effect and count, because won refers into a local table that ends
        // with this call.
        company->AddDataChanged([effect, count] { ui::UIUtil::ShowGetRewardVfx(effect, count, {0, 0, 0}, false); });
        if (won.rewardKind == kMana) company->AddDiamonds(won.count, config::DiamondChangeReason::LotteryReward);
        else company->EarnCash(won.count, config::CoinIncomeReason::Lottery);
    } else if (won.rewardKind > 0) {
        ui::UIUtil::ShowItemReward(won.rewardKind, 1);
        model::ModelServices::Saves().SaveUser();
    } else {
        model::ModelServices::Saves().SaveUser();
    }
    // Cleared before the view is told, so that it refreshes with the frame ready for another draw.
    isSpinning = false;
    ToView(kViewRefreshLottery);
}

}  // namespace tasks
