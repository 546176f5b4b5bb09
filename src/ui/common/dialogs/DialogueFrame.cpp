#include "ui/common/dialogs/DialogueFrame.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "services/util/TextUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/framework/frames/PlaceholderFrame.h"
#include "ui/framework/frames/UiBuilder.h"

namespace ui {

namespace {
// The window's close button posts the stand-in frames' close message with our id.
int32_t CloseMessageId() { return services::TextUtil::HashName(PlaceholderFrame::kCloseMessage); }
}  // namespace

DialogueFrame::DialogueFrame(int32_t id) : UiFrame(id) { displayMode = FrameDisplayMode::window; }

void DialogueFrame::Register() { UiBuilder::SetFrameClass<DialogueFrame>(FrameIdTable::Dialogue); }

DialogueFrame* DialogueFrame::Of(GuiManager* gui) {
    return gui ? dynamic_cast<DialogueFrame*>(gui->GetFrame(FrameIdTable::Dialogue)) : nullptr;
}

void DialogueFrame::SetRequest(NpcDialogueRequest request) { request_ = std::move(request); }

void DialogueFrame::StartDialog() {
    restarted_ = true;
    ShowRequest();
}

void DialogueFrame::OnActivated() { ShowRequest(); }

void DialogueFrame::ShowRequest() {
    engine::GameObject* root = Root();
    engine::GameObject* message = root ? root->FindChild(kMessagePath) : nullptr;
    if (auto* label = message ? message->GetComponent<engine::Label>() : nullptr) label->SetText(request_.messageText);
}

void DialogueFrame::FinishDialogue() {
    restarted_ = false;
    // Taken out first: the action may start the next dialogue, with its own action.
    ProcessConfirm confirm = std::exchange(request_.onDialogDone, nullptr);
    if (confirm) confirm();
    if (!restarted_ && Manager()) Manager()->CloseFrame(frameId);
}

void DialogueFrame::CloseClickedMsg(const GuiMessage& message) {
    const GuiDataMessage* data = message.AsData();
    if (!isActive || !data || data->intValue != frameId) return;
    FinishDialogue();
}

void DialogueFrame::RegisterHandlers(GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (dispatcher) dispatcher->RegisterHandler(CloseMessageId(), GUIMsgHandler::Bind(this, &DialogueFrame::CloseClickedMsg));
}

void DialogueFrame::UnRegisterHandlers(GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (dispatcher) dispatcher->UnregisterHandler(CloseMessageId(), GUIMsgHandler::Bind(this, &DialogueFrame::CloseClickedMsg));
}

}  // namespace ui
