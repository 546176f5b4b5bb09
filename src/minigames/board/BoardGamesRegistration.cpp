/*
 * Binds each view behaviour to its type name and each frame class to its frame id, then wraps the
 * reward step of one shared advert placement. On a reward the wheel is asked first, and the step
 * found at registration runs when the wheel does not take it. Order matters here: a reward step
 * that is set before this call is kept inside the new one.
 */
#include "minigames/board/BoardGamesRegistration.h"

#include <functional>

#include "engine/scene/Templates.h"
#include "minigames/board/CardGameFrame.h"
#include "minigames/board/CardGameItem.h"
#include "minigames/board/CardGameWrapper.h"
#include "minigames/board/EscapeGameFrame.h"
#include "minigames/board/EscapeGameWrapper.h"
#include "minigames/board/LotteryFrame.h"
#include "minigames/board/LotteryWrapper.h"
#include "minigames/board/PromotionFrame.h"
#include "minigames/board/PromotionView.h"
#include "net/platform/AdManager.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"

namespace board {

void RegisterBoardGames() {
    engine::BehaviourRegistry::Register<LotteryWrapper>(LotteryWrapper::kTypeName);
    engine::BehaviourRegistry::Register<PromotionView>(PromotionView::kTypeName);
    engine::BehaviourRegistry::Register<EscapeGameWrapper>(EscapeGameWrapper::kTypeName);
    engine::BehaviourRegistry::Register<CardGameWrapper>(CardGameWrapper::kTypeName);
    engine::BehaviourRegistry::Register<cardGameItem>(cardGameItem::kTypeName);
    ui::UiBuilder::SetFrameClass<LotteryFrame>(ui::FrameIdTable::Lottery);
    ui::UiBuilder::SetFrameClass<PromotionFrame>(ui::FrameIdTable::Promotion);
    ui::UiBuilder::SetFrameClass<EscapeGameFrame>(ui::FrameIdTable::EscapeGame);
    ui::UiBuilder::SetFrameClass<CardGameFrame>(ui::FrameIdTable::CardGame);

    // The shared placement pays the wheel while the wheel waits for it; any other reward
    // goes to the step that was there before.
    constexpr std::string_view placement = net::AdPlacements::kRewardOrLottery;
    // Read before SetRewardStep puts the new step in; the lambda keeps its own copy, since this
    // local ends with the function.
    std::function<void()> shared = net::AdManager::RewardStep(placement);
    net::AdManager::SetRewardStep(placement, [shared] {
        LotteryFrame* wheel = LotteryFrame::Instance();
        // True means the wheel took the reward, so one advert does not run both steps.
        if (wheel && wheel->OnAdvertRewarded()) return;
        if (shared) shared();
    });
    net::AdManager::SetClosedEarlyStep(placement, [] {
        if (LotteryFrame* wheel = LotteryFrame::Instance()) wheel->OnAdvertClosedEarly();
    });
}

}  // namespace board
