/*
 * Carries a dialogue request from the caller to the view, and the end of the dialogue back to the
 * caller. The stored request is sent to the frame's root on activation or by StartDialog; the view
 * reports the end through a message with a hashed id, which leads to FinishDialogue. The
 * restarted_ flag links the two: StartDialog sets it, and FinishDialogue reads it to decide
 * whether the frame closes.
 */
#include "ui/common/dialogs/DialogueFrame.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "services/util/TextUtil.h"
#include "ui/common/dialogs/BusyOverlay.h"
#include "ui/common/dialogs/SimpleDialogueView.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/framework/frames/UiBuilder.h"

namespace ui {

namespace {
int32_t FinishedMessageId() { return services::TextUtil::HashName(SimpleDialogueView::kFinishedMessage); }
}  // namespace

DialogueFrame::DialogueFrame(int32_t id) : UiFrame(id) {
    displayMode = FrameDisplayMode::window;
    resBarMode = ResBarMode::eNotNeed;
}

void DialogueFrame::Register() { UiBuilder::SetFrameClass<DialogueFrame>(FrameIdTable::Dialogue); }

DialogueFrame* DialogueFrame::Of(GuiManager* gui) {
    return gui ? dynamic_cast<DialogueFrame*>(gui->GetFrame(FrameIdTable::Dialogue)) : nullptr;
}

void DialogueFrame::SetRequest(NpcDialogueRequest request) { request_ = std::move(request); }

void DialogueFrame::StartDialog() {
    // Raised on each call, but FinishDialogue lowers it before the end action, so only a
    // StartDialog made during that action keeps the frame open.
    restarted_ = true;
    ShowRequest();
}

void DialogueFrame::OnActivated() { ShowRequest(); }

void DialogueFrame::ShowRequest() {
    SendToRoot(SimpleDialogueView::kStartDialog,
               DialogueLines{.scenarioId = request_.scenarioId, .message = request_.messageText, .npcRoleId = request_.npcRoleId});
}

void DialogueFrame::FinishDialogue() {
    restarted_ = false;
    // Taken out first: the action may start the next dialogue, with its own action.
    ProcessConfirm confirm = std::exchange(request_.onDialogDone, nullptr);
    // The action has to call StartDialog to go on: SetRequest alone does not raise restarted_, and
    // the frame would close.
    if (confirm) confirm();
    if (!restarted_ && Manager()) Manager()->CloseFrame(frameId);
}

void DialogueFrame::DialogueFinishedMsg(const GuiMessage& message) {
    (void)message;
    // A finish message that arrives while the frame is inactive is dropped, and the end action
    // stays stored.
    if (isActive) FinishDialogue();
}

void DialogueFrame::RegisterHandlers(GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (dispatcher) dispatcher->RegisterHandler(FinishedMessageId(), GUIMsgHandler::Bind(this, &DialogueFrame::DialogueFinishedMsg));
    // A help entry that shows a dialogue plays it here.
    if (Manager())
        Manager()->Hooks().showNpcDialog = [](int32_t scenarioId) { BusyOverlay::ShowNPCDialog(scenarioId, 0, nullptr, 0, false); };
}

void DialogueFrame::UnRegisterHandlers(GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    // Uses the same id and bound method as RegisterHandlers, so the two calls name the same entry.
    if (dispatcher) dispatcher->UnregisterHandler(FinishedMessageId(), GUIMsgHandler::Bind(this, &DialogueFrame::DialogueFinishedMsg));
    if (Manager()) Manager()->Hooks().showNpcDialog = nullptr;
}

}  // namespace ui
