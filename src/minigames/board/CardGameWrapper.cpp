/*
 * Shows the state of CardGameFrame and plays the round's ending; the view keeps no score itself
 * and reads the frame through Instance() each time. Calls from the frame arrive by name in
 * HandleMessage. A won round runs from OnGameCompleted through the cards' flight to
 * StartRewardAnimation, the rolling number and the collect button, then from OnGetReward to the
 * delayed close. A round without a reward goes straight to the button.
 */
#include "minigames/board/CardGameWrapper.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweener.h"
#include "minigames/board/CardGameFrame.h"
#include "minigames/board/CardGameItem.h"
#include "services/localization/Localization.h"
#include "ui/common/UIUtil.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/common/widgets/CountingLabels.h"

namespace board {

namespace {

using ui::binding::SetText;
using ui::binding::Show;
using Member = CardGameWrapper::Widget CardGameWrapper::*;

const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = CardGameWrapper;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"lb_clickTimesLeft", &V::lb_clickTimesLeft}, {"lb_paired", &V::lb_paired},
        {"movingDest", &V::movingDest},               {"movingGroup", &V::movingGroup},
        {"getBtnGo", &V::getBtnGo},                   {"lb_getBtn", &V::lb_getBtn},
        {"resultGroup", &V::resultGroup},             {"sp_reward", &V::sp_reward},
        {"lb_rewardCount", &V::lb_rewardCount},       {"ts_reward", &V::ts_reward},
        {"ts_pair", &V::ts_pair},                     {"rewardVfx", &V::rewardVfx},
        {"giveupBtn", &V::giveupBtn},
    };
    return fields;
}

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

}  // namespace

// Only stores the paths; Awake resolves them to objects, so the fields must have been read by
// then.
void CardGameWrapper::ConfigureFields(const engine::Json& fields) {
    cardPaths_ = ui::ObjectPath::ReadList(fields, "cardList");
    localizedPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void CardGameWrapper::Awake() {
    BindAll(*this, WidgetFields());
    cardList.clear();
    // An object that is null or has no cardGameItem still adds an empty entry, so later cards keep
    // their index into cardOrder.
    for (const Widget& object : ui::ObjectPath::ResolveAll(gameObject(), cardPaths_))
        cardList.emplace_back(object ? object->GetComponent<cardGameItem>() : nullptr);
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), localizedPaths_);
}

void CardGameWrapper::Start() { ui::binding::LocalizeLabels(lb_localizations); }

bool CardGameWrapper::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // The keys are the frame's own constants, so a renamed call stays matched on both sides.
    static const engine::MessageTable<CardGameWrapper> table{
        {std::string(CardGameFrame::kViewResetCards), &CardGameWrapper::ResetCards},
        {std::string(CardGameFrame::kViewRefreshInfo), &CardGameWrapper::RefreshInfo},
        {std::string(CardGameFrame::kViewHideGiveupBtn), &CardGameWrapper::HideGiveupBtn},
        {std::string(CardGameFrame::kViewAfterShowDefault), &CardGameWrapper::AfterShowDefault},
        {std::string(CardGameFrame::kViewOnGameCompleted), &CardGameWrapper::OnGameCompleted},
        {std::string(CardGameFrame::kViewStartRewardAnimation), &CardGameWrapper::StartRewardAnimation},
        {std::string(CardGameFrame::kViewOnGetReward), &CardGameWrapper::OnGetReward},
        {"PendingClose", &CardGameWrapper::PendingClose},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// Deals the frame's current cardOrder onto the cards, so Active must fill that array before it
// makes this call.
void CardGameWrapper::ResetCards() {
    const CardGameFrame* frame = CardGameFrame::Instance();
    engine::GameObject* flying = movingGroup.Get();
    engine::Vec3 destination{};
    // The flight's target relative to the flying group: a target at (300, 400) with the group at
    // (100, 50) gives (200, 350). Without either widget it stays at the group's origin.
    if (movingDest.Get() && flying)
        destination = ui::UIUtil::GetWidgetUIPosition(*movingDest.Get()) - ui::UIUtil::GetWidgetUIPosition(*flying);
    for (size_t i = 0; i < cardList.size(); ++i) {
        cardGameItem* card = cardList[i].Get();
        if (!card) continue;
        const int32_t order = frame && i < frame->cardOrder.size() ? frame->cardOrder[i] : static_cast<int32_t>(i);
        // An order outside the picture table falls back to entry 0; a negative one becomes a huge
        // size_t and is caught by the same test.
        const size_t picture = static_cast<size_t>(order) < cardSpriteSurfixes.size() ? static_cast<size_t>(order) : 0;
        card->Initialize(cardSpriteSurfixes[picture], destination, flying);
    }
    Show(resultGroup, false);
    Show(getBtnGo, false);
    Show(rewardVfx, false);
    Show(giveupBtn, true);
    RefreshInfo(false);
}

void CardGameWrapper::RefreshInfo(bool pair) {
    const CardGameFrame* frame = CardGameFrame::Instance();
    if (!frame) return;
    SetText(lb_clickTimesLeft, std::to_string(frame->flipsLeft));
    SetText(lb_paired, std::to_string(frame->pairsFound));
    // The pair counter's tween replays only for a newly found pair; a plain refresh changes just
    // the numbers.
    if (pair) ui::binding::Replay(ts_pair);
}

void CardGameWrapper::HideGiveupBtn() { Show(giveupBtn, false); }

void CardGameWrapper::AfterShowDefault() {
    // Runs after each mismatch but ends the game only when the flips are used up: a mismatch on
    // flips 1 and 2 leaves 10 and does nothing, one on flips 11 and 12 leaves 0. The frame is
    // looked up again after the wait, since it may be gone by then.
    RunAfter(kMismatchEndSeconds, [] {
        CardGameFrame* frame = CardGameFrame::Instance();
        if (frame && frame->flipsLeft < 1) frame->OnGameDone(false);
    });
}

void CardGameWrapper::OnGameCompleted() {
    const CardGameFrame* frame = CardGameFrame::Instance();
    // With nothing to pay, no picture flies and no number rolls, so the button has to be shown
    // from here.
    if (!frame || frame->rewardAmount < 1) {
        OnRewardNumberAnimDone();
        return;
    }
    // Every card is told, and each decides by its own face-up state whether it flies.
    for (const engine::Ref<cardGameItem>& card : cardList)
        if (cardGameItem* item = card.Get()) item->OnGameCompleted();
}

void CardGameWrapper::StartRewardAnimation(int32_t amount) {
    Show(resultGroup, true);
    ui::binding::Replay(ts_reward);
    auto* roll = ui::binding::Part<ui::NumberRollLabel>(lb_rewardCount);
    // Without a rolling label the final amount is written at once and the ending goes on, since no
    // completion call would come to show the button.
    if (!roll) {
        SetText(lb_rewardCount, std::to_string(amount));
        OnRewardNumberAnimDone();
        return;
    }
    // Set before Roll, so the callback is in place however soon the roll ends.
    roll->onAnimComplete = [this] { OnRewardNumberAnimDone(); };
    roll->Roll(amount);
}

void CardGameWrapper::OnRewardNumberAnimDone() {
    // The reward's tween, replayed when the count began, stops once the number has settled.
    if (auto* pulse = ui::binding::Part<engine::Tweener>(ts_reward)) pulse->SetEnabled(false);
    const CardGameFrame* frame = CardGameFrame::Instance();
    // The same button serves both endings, and only its label tells collecting from closing.
    const bool won = frame && frame->rewardAmount >= 1;
    Show(getBtnGo, true);
    SetText(lb_getBtn, Text(won ? kCollectKey : kCloseKey));
}

void CardGameWrapper::OnGetReward() {
    const CardGameFrame* frame = CardGameFrame::Instance();
    // The frame credits the cash before this call, so the effects here only show the amount and do
    // not pay it.
    if (frame && frame->rewardAmount > 0) {
        // The coins start from the reward icon, or from the origin when that widget is missing.
        const engine::Vec3 from = sp_reward.Get() ? ui::UIUtil::GetWidgetUIPosition(*sp_reward.Get()) : engine::Vec3{};
        ui::UIUtil::ShowGetRewardVfx(ui::RewardEffects::kCoins, frame->rewardAmount, from, false);
        Show(rewardVfx, true);
    }
    // The wait leaves time for the effects before the frame goes away.
    RunAfter(kCloseAfterSeconds, [this] { PendingClose(); });
}

void CardGameWrapper::PendingClose() {
    // CloseIfOpen checks isActive, so a timer that fires after the frame has closed does nothing.
    if (CardGameFrame* frame = CardGameFrame::Instance()) frame->CloseIfOpen();
}

}  // namespace board
