/*
 * Holds the records of a popup and closes it in one of two ways: on a tap once it has been open
 * long enough, or by itself after a wait. Both go through the manager's CloseFrame, and DeActive
 * then drops the records and informs a game or reward frame that is still open.
 */
#include "ui/screens/events/PendingCloseFrame.h"

#include <memory>

#include "engine/scene/Time.h"
#include "services/util/TextUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/events/NewRecipeView.h"

namespace events {

PendingCloseFrame::PendingCloseFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::window;
}

void PendingCloseFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (dispatcher)
        dispatcher->RegisterHandler(services::TextUtil::HashName(kTapToCloseMsg),
                                    ui::GUIMsgHandler::Bind(this, &PendingCloseFrame::TapToCloseMsg));
}

void PendingCloseFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    // Name hash and bound method repeat those of RegisterHandlers, so the two calls must change
    // together.
    if (dispatcher)
        dispatcher->UnregisterHandler(services::TextUtil::HashName(kTapToCloseMsg),
                                      ui::GUIMsgHandler::Bind(this, &PendingCloseFrame::TapToCloseMsg));
}

void PendingCloseFrame::Active() {
    openSeconds = 0;
    UiFrame::Active();
}

void PendingCloseFrame::DeActive() {
    UiFrame::DeActive();
    // Records and flag are dropped on closing so that the next opening does not inherit them.
    entries.clear();
    notifyAfterClose = false;
    ui::GuiManager* gui = Manager();
    if (!gui) return;
    // At most one message goes out: with both frames open, only the pair game's is posted.
    if (gui->IsFrameOpen(ui::FrameIdTable::PairGame))
        gui->Dispatcher().PostMessage(std::make_unique<ui::GuiMessage>(kPairGamePopupClosedMsg));
    else if (gui->IsFrameOpen(ui::FrameIdTable::RewardClaim))
        gui->Dispatcher().PostMessage(std::make_unique<ui::GuiMessage>(kRewardClaimPopupClosedMsg));
}

void PendingCloseFrame::Update() {
    // Unscaled time keeps the count running while game time is slowed or paused.
    if (isActive) openSeconds += engine::Time::unscaledDeltaTime;
}

bool PendingCloseFrame::TapToClose() {
    // A tap that comes too early is ignored and not remembered; the player has to tap again.
    if (!isActive || openSeconds < kTapAfterSeconds) return false;
    // The tiles fly off before the view goes with the frame.
    if (flyOnClose && Root()) SendToRoot(NewRecipeView::kFlyMethod);
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
    return true;
}

void PendingCloseFrame::TapToCloseMsg(const ui::GuiMessage&) { TapToClose(); }

// The task is kept in a member so that it outlives this call.
void PendingCloseFrame::PendingClose() { pendingClose_ = CloseAfterWait(); }

engine::Task PendingCloseFrame::CloseAfterWait() {
    co_await engine::WaitRealSeconds{kPendingCloseSeconds};
    // Closing clears the flag; it is read first.
    const bool notify = notifyAfterClose;
    ui::GuiManager* gui = Manager();
    if (!gui) co_return;
    gui->CloseFrame(frameId);
    // Posted after CloseFrame, so the popup has been told to close before the message goes out.
    if (notify) gui->Dispatcher().PostMessage(std::make_unique<ui::GuiMessage>(kAfterCloseMsg));
}

}  // namespace events
