/*
 * Holds the rules and state of one round, which the cards and the view reach through Instance().
 * Active deals and resets, each accepted tap comes in through OnCardFlipped, and OnGameDone fixes
 * the reward. The flying cards then call StartRewardAnimation, and the cash is credited only in
 * CloseMsg.
 */
#include "minigames/board/CardGameFrame.h"

#include <string>
#include <vector>

#include "config/BalanceTables.h"
#include "minigames/board/CardGameItem.h"
#include "model/company/CompanyController.h"
#include "services/util/MathUtil.h"
#include "ui/common/UIUtil.h"

namespace board {

CardGameFrame::CardGameFrame(int32_t id) : BoardGameFrame(id) {
    // The first living frame keeps the slot, and the destructor clears it only for its owner, so
    // the end of a second frame leaves the first reachable.
    if (!instance_) instance_ = this;
}

CardGameFrame::~CardGameFrame() {
    if (instance_ == this) instance_ = nullptr;
}

void CardGameFrame::BindOwnHandlers(ui::GuiMessageDispatcher* dispatcher, bool on) {
    BindHandlers<CardGameFrame>(dispatcher, this,
                                {{kCloseMsg, &CardGameFrame::CloseMsg}, {kGiveUpMsg, &CardGameFrame::GiveUpMsg}},
                                on);
}

void CardGameFrame::Active() {
    UiFrame::Active();
    const std::vector<int32_t> order = services::MathUtil::RandomPermutation(kCardCount);
    for (size_t i = 0; i < cardOrder.size(); ++i) cardOrder[i] = i < order.size() ? order[i] : static_cast<int32_t>(i);
    firstCard = nullptr;
    secondCard = nullptr;
    ToView(kViewResetCards);
    rewardAmount = 0;
    isWaitingFlipBack = false;
    isGameDone = false;
    isRewardAnimStarted = false;
    isClosing = false;
    flipsLeft = kFlips;
    pairsFound = 0;
}

void CardGameFrame::OnCardFlipped(cardGameItem& card) {
    if (!IsPlaying()) return;
    // flipsLeft equals kFlips only before the first flip, so the give-up button goes away with
    // that flip.
    if (flipsLeft == kFlips) ToView(kViewHideGiveupBtn);
    flipsLeft -= 1;
    ToView(kViewRefreshInfo, false);
    if (!firstCard) {
        firstCard = &card;
        return;
    }
    secondCard = &card;
    if (firstCard->Data() == secondCard->Data()) {
        pairsFound += 1;
        ToView(kViewRefreshInfo, true);
        firstCard->ShowPairedVFX();
        secondCard->ShowPairedVFX();
        firstCard = nullptr;
        secondCard = nullptr;
        // Twelve flips make six turns of two, so a single mismatch caps the result at five pairs
        // and the flips run out first.
        if (pairsFound >= kPairs || flipsLeft < 1) OnGameDone(pairsFound >= kPairs);
        return;
    }
    // A mismatch on the last flip does not end the game here; the view's AfterShowDefault checks
    // flipsLeft after a delay.
    firstCard->PendingShowDefault();
    secondCard->PendingShowDefault();
    ToView(kViewAfterShowDefault);
    isWaitingFlipBack = true;
    firstCard = nullptr;
    secondCard = nullptr;
}

void CardGameFrame::OnGameDone(bool) {
    if (!isActive || isGameDone) return;
    isGameDone = true;
    ui::UIUtil::ShowToast(Text(kDoneToastKey) + std::to_string(pairsFound));
    const model::CompanyController* company = Company();
    rewardAmount = company ? company->MiniGameMoneyReward(pairsFound) : 0;
    ToView(kViewOnGameCompleted);
}

void CardGameFrame::StartRewardAnimation() {
    // Several landing cards can call this; the flag lets the first one start the count.
    if (!isActive || isRewardAnimStarted) return;
    isRewardAnimStarted = true;
    ToView(kViewStartRewardAnimation, rewardAmount);
}

void CardGameFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive || !isGameDone || isClosing) return;
    // Set before paying, so a repeated message cannot credit the reward twice.
    isClosing = true;
    if (rewardAmount > 0)
        if (model::CompanyController* company = Company())
            company->EarnCash(rewardAmount, config::CoinIncomeReason::CardGame);
    ToView(kViewOnGetReward);
}

void CardGameFrame::GiveUpMsg(const ui::GuiMessage&) {
    if (isActive && !isClosing) CloseSelf();
}

}  // namespace board
