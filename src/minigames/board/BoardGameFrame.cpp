/*
 * Each of the two registration methods runs the base's step and then BindOwnHandlers with a flag,
 * so a derived game can list its messages once for both adding and removing. Calls to the view and
 * CloseIfOpen depend on isActive, and closing goes through the manager by frame id.
 */
#include "minigames/board/BoardGameFrame.h"

#include "services/localization/Localization.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/GuiManager.h"

namespace board {

BoardGameFrame::BoardGameFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::window;
}

void BoardGameFrame::DeActive() {
    UiFrame::DeActive();
    ui::ScreenLinks::ContinueCityBoardAfterEvent();
}

void BoardGameFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    BindOwnHandlers(dispatcher, true);
}

void BoardGameFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    BindOwnHandlers(dispatcher, false);
}

// A call made while the frame is inactive or has no root is dropped, so callers need no check of
// their own.
void BoardGameFrame::ToView(std::string_view method, const engine::MessageArg& arg) {
    if (isActive && Root()) SendToRoot(method, arg);
}

void BoardGameFrame::CloseSelf() {
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

void BoardGameFrame::CloseIfOpen() {
    if (isActive) CloseSelf();
}

model::CompanyController* BoardGameFrame::Company() { return ui::UiServices::Company(); }

std::string BoardGameFrame::Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

}  // namespace board
