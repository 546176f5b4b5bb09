/*
 * Plays a fade in the view and closes the frame once a lightening fade reports its end. The
 * direction is kept in a static shared by all instances, so it survives until the frame is
 * activated.
 */
#include "ui/framework/frames/ScreenFadeFrame.h"

#include "services/util/TextUtil.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"

namespace ui {

namespace {
ScreenFadeFrame* gInstance = nullptr;
}  // namespace

ScreenFadeFrame::ScreenFadeFrame(int32_t id) : UiFrame(id) {
    if (!gInstance) gInstance = this;
}

ScreenFadeFrame::~ScreenFadeFrame() {
    // Only the registered instance clears the pointer; destroying a later one leaves the first in
    // place.
    if (gInstance == this) gInstance = nullptr;
}

ScreenFadeFrame* ScreenFadeFrame::Instance() { return gInstance; }

void ScreenFadeFrame::StartAnim(bool darken) {
    // Must be set before OpenFrame: OnActivated reads it to start the fade on a frame that was
    // closed.
    bDarkScreen = darken;
    GuiManager* gui = Manager();
    if (gui && gui->IsFrameOpen(frameId)) SendToRoot(kPlayMethod, darken);
    else if (gui) gui->OpenFrame(frameId);
}

void ScreenFadeFrame::OnActivated() {
    UiFrame::OnActivated();
    SendToRoot(kPlayMethod, bDarkScreen);
}

void ScreenFadeFrame::RegisterHandlers(GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (dispatcher)
        dispatcher->RegisterHandler(services::TextUtil::HashName(kDoneMessage), GUIMsgHandler::Bind(this, &ScreenFadeFrame::ScreenFadeDoneMsg));
}

void ScreenFadeFrame::UnRegisterHandlers(GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (dispatcher)
        dispatcher->UnregisterHandler(services::TextUtil::HashName(kDoneMessage), GUIMsgHandler::Bind(this, &ScreenFadeFrame::ScreenFadeDoneMsg));
}

void ScreenFadeFrame::ScreenFadeDoneMsg(const GuiMessage&) {
    // After darkening the frame stays open and keeps the screen covered; a later StartAnim(false)
    // leads to the close.
    if (isActive && !bDarkScreen && Manager()) Manager()->CloseFrame(frameId);
}

}  // namespace ui
