/*
 * Listens for the close message while its handlers are registered and asks the manager to close
 * this frame when the message names it.
 */
#include "ui/framework/frames/PlaceholderFrame.h"

#include "services/util/TextUtil.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"

namespace ui {

PlaceholderFrame::PlaceholderFrame(int32_t id) : UiFrame(id) { displayMode = FrameDisplayMode::window; }

void PlaceholderFrame::RegisterHandlers(GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (dispatcher)
        dispatcher->RegisterHandler(services::TextUtil::HashName(kCloseMessage), GUIMsgHandler::Bind(this, &PlaceholderFrame::ClosePlaceholderMsg));
}

void PlaceholderFrame::UnRegisterHandlers(GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (dispatcher)
        dispatcher->UnregisterHandler(services::TextUtil::HashName(kCloseMessage), GUIMsgHandler::Bind(this, &PlaceholderFrame::ClosePlaceholderMsg));
}

void PlaceholderFrame::ClosePlaceholderMsg(const GuiMessage& message) {
    const GuiDataMessage* data = message.AsData();
    // All placeholder frames share one message id, so each registered one receives every close
    // message and the int value picks the frame: with 7 and 8 active, a value of 8 closes only 8.
    // A message without a data payload is ignored.
    if (!isActive || !data || data->intValue != frameId || !Manager()) return;
    Manager()->CloseFrame(frameId);
}

}  // namespace ui
