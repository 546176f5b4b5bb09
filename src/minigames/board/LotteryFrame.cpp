/*
 * Draws a slot, lets the view turn the wheel to it and pays the prize only after the view reports
 * back. Draw sets spinning and slotIndex, the view calls OfferDouble once the shine ends, and
 * every path to a prize leads to GiveReward. That method clears spinning and sets finished, which
 * together keep a spin from being drawn or paid twice. Between the offer and the prize,
 * awaitingAdvert marks that the answer to an advert belongs to this wheel.
 */
#include "minigames/board/LotteryFrame.h"

#include <algorithm>
#include <climits>

#include "config/BalanceTables.h"
#include "engine/base/Random.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "net/platform/AdManager.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace board {

namespace {

using services::TextUtil;

constexpr int32_t kCoinFlipPercent = 50;

// Multiplies in 64 bits and clamps: 2 times 1,500,000,000 gives 2,147,483,647 instead of
// overflowing.
int32_t Times(int32_t m, int32_t count) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{m} * count, INT32_MIN, INT32_MAX));
}

}  // namespace

LotteryFrame::LotteryFrame(int32_t id) : BoardGameFrame(id) {
    if (!instance_) instance_ = this;
}

LotteryFrame::~LotteryFrame() {
    if (instance_ == this) instance_ = nullptr;
}

void LotteryFrame::BindOwnHandlers(ui::GuiMessageDispatcher* dispatcher, bool on) {
    BindHandlers<LotteryFrame>(dispatcher, this,
                               {{kStartLotteryMsg, &LotteryFrame::StartLotteryMsg},
                                {kCloseMsg, &LotteryFrame::CloseMsg},
                                {kCloseBackgroundMsg, &LotteryFrame::CloseMsg}},
                               on);
}

void LotteryFrame::Active() {
    UiFrame::Active();
    // The slots must be filled before Init is sent, as the view copies their counts into its
    // labels.
    BuildSlots();
    ui::UiServices::Host().LoadAd(net::AdPlacements::kRewardOrLottery);
    ToView(kViewInit);
}

void LotteryFrame::BuildSlots() {
    spinning = false;
    finished = false;
    awaitingAdvert = false;
    slotIndex = 1;
    const model::CompanyController* company = Company();
    const int32_t cash = company ? company->MiniGameMoneyReward(1) : 0;
    // Slots are numbered from 1 in the draw but from 0 in this list, so slot 1 is the kBook2
    // entry. A new order here also changes what the numbers in WeightedSlot and Draw pay.
    slots = {{kBook2, 1}, {kCash, cash}, {kMana, 10}, {kEnergy, 20},
             {kBook1, 1}, {kCash, cash}, {kMana, 10}, {kRemoteDice, 1}};
}

// Of the 100 rolls, 76 lead to slots 2 or 6 (cash), 12 to slots 3 or 7 (mana), 10 to slots 4 or 8
// (energy or dice) and 2 to slots 1 or 5 (books). The coin picks one of the pair: r = 90 with the
// coin won is slot 3.
int32_t LotteryFrame::WeightedSlot(int32_t r, bool coinWon) {
    if (r >= 98) return coinWon ? 1 : 5;
    if (r >= 86) return coinWon ? 3 : 7;
    if (r >= 76) return coinWon ? 4 : 8;
    return coinWon ? 2 : 6;
}

void LotteryFrame::StartLotteryMsg(const ui::GuiMessage&) {
    if (!isActive || spinning) return;
    if (finished) {
        CloseSelf();
        return;
    }
    Draw();
}

void LotteryFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (ui::GuiManager* gui = Manager()) {
        gui->CloseFrame(frameId);
        gui->CloseFrame(ui::FrameIdTable::PendingClose);
    }
}

void LotteryFrame::Draw() {
    model::CompanyController* company = Company();
    if (!company || spinning || finished) return;
    spinning = true;
    previousSlotIndex = slotIndex;
    const int32_t r = engine::Random::Shared().Range(0, 100);
    int32_t s = WeightedSlot(r, TextUtil::RollPercent(kCoinFlipPercent));
    model::PBViewUser& user = company->User();
    // Totals of 0, 5 and 10 all pass this test. The weighted slot is then replaced: below level 4
    // by mana (slot 3) or energy (slot 4), from level 4 on by a book (slot 1 or 5).
    if (user.lotteryTotalTimes % kGuaranteedEvery == 0) {
        TextUtil::RollPercent(kCoinFlipPercent);  // drawn and not used
        const bool won = TextUtil::RollPercent(kCoinFlipPercent);
        if (company->Company().currentLevel < kBetterSlotsLevel) s = won ? 3 : 4;
        else s = won ? 1 : 5;
        user.RestartLotteryCount();
    }
    // Stored from 0, and before the message, since the view works out the wheel's angle from it.
    slotIndex = s - 1;
    ToView(kViewStartLottery);
}

void LotteryFrame::OfferDouble() {
    if (!spinning || finished || slotIndex < 0 || slotIndex >= static_cast<int32_t>(slots.size())) return;
    const int32_t kind = slots[static_cast<size_t>(slotIndex)].kind;
    const bool doubles = kind == kMana || kind == kBook1 || kind == kBook2 || kind == kRemoteDice;
    // A dialog that cannot open now would never answer: the prize is given once instead.
    if (!doubles || !ui::UIUtil::CanShowDoubleGetDialog()) {
        GiveReward(1);
        return;
    }
    // The answer may come after the frame is gone, so both callbacks look the frame up again
    // instead of capturing this.
    ui::UIUtil::ShowDoubleGetDialog(
        Text(kDoubleCaptionKey), Text(kDoubleConfirmKey), Text(kDoubleCancelKey),
        [] {
            LotteryFrame* wheel = Instance();
            if (!wheel || !wheel->isActive || wheel->finished) return;
            // Set before the advert is asked for, so that even an immediate answer finds the wheel
            // waiting.
            wheel->awaitingAdvert = true;
            net::AdManager::Instance().ShowRewardedAd(net::AdPlacements::kRewardOrLottery);
        },
        [] {
            if (LotteryFrame* wheel = Instance(); wheel && wheel->isActive) wheel->GiveReward(1);
        });
}

// Returns true only when this wheel took the reward. While the RewardClaim frame is open it
// declines, and awaitingAdvert stays set.
bool LotteryFrame::OnAdvertRewarded() {
    if (!isActive || !awaitingAdvert) return false;
    ui::GuiManager* gui = Manager();
    if (gui && gui->IsFrameOpen(ui::FrameIdTable::RewardClaim)) return false;
    awaitingAdvert = false;
    GiveReward(2);
    return true;
}

void LotteryFrame::OnAdvertClosedEarly() {
    if (!isActive || !awaitingAdvert) return;
    awaitingAdvert = false;
    GiveReward(1);
}

void LotteryFrame::GiveReward(int32_t m) {
    model::CompanyController* company = Company();
    // Needs a spin in progress that is not yet paid, so a second call, say from a late dialog
    // answer, does nothing.
    if (!company || !spinning || finished || slotIndex < 0 || slotIndex >= static_cast<int32_t>(slots.size())) return;
    const RewardEntry prize = slots[static_cast<size_t>(slotIndex)];
    company->User().CountLotteryPrize(slotIndex == 0);
    // Two times a slot of 10 mana pays 20.
    const int32_t amount = Times(m, prize.count);
    switch (prize.kind) {
        case kCash:
            company->EarnCash(amount, config::CoinIncomeReason::Lottery);
            ui::UIUtil::ShowGetRewardVfx(ui::RewardEffects::kCoins, prize.count, {0, 0, 0}, false);
            break;
        case kMana:
            company->AddDiamonds(amount, config::DiamondChangeReason::LotteryReward);
            ui::UIUtil::ShowGetRewardVfx(ui::RewardEffects::kMana, amount, {0, 0, 0}, false);
            break;
        case kBook1:
        case kBook2:
            company->AddTrainBooks(amount, prize.kind == kBook1 ? 1 : 2);
            ui::UIUtil::ShowUnlockNotification(prize.kind, amount);
            break;
        case kEnergy:
            company->AddEnergy(amount, false);
            ui::UIUtil::ShowGetRewardVfx(ui::RewardEffects::kEnergy, amount, {0, 0, 0}, false);
            break;
        case kRemoteDice:
            company->AddRemoteDice(amount);
            ui::UIUtil::ShowUnlockNotification(prize.kind, amount);
            break;
        default:
            break;
    }
    model::ModelServices::Saves().SaveUser();
    spinning = false;
    // Must be set before the message below, because the view's RefreshLotteryStart does nothing
    // until it reads finished as true.
    finished = true;
    ToView(kViewRefreshLotteryStart);
}

}  // namespace board
