/*
 * Connects the server requests to the running game by forwarding each call to the UI helpers, the
 * model's save sink, the platform or the registered world. The world and the GUI manager may both
 * be absent: queries then return fixed defaults and actions do nothing. State lives in statics, so
 * every instance of the host sees the same world and account source.
 */
#include "net/WebApiGameHost.h"

#include <utility>

#include "engine/platform/Platform.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "services/localization/Localization.h"
#include "services/util/StateIds.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace net {

namespace {
// Not owned and not cleared automatically: whoever registers a world must call SetWorld(nullptr)
// before destroying it.
WebApiWorld* gWorld = nullptr;
}  // namespace

void WebApiGameHost::SetWorld(WebApiWorld* world) { gWorld = world; }
WebApiWorld* WebApiGameHost::World() { return gWorld; }

void WebApiGameHost::ShowBusy(std::string_view textKey) { ui::UIUtil::ShowNetWorking(textKey); }

void WebApiGameHost::CloseBusy() { ui::UIUtil::CloseNetWorking(); }

void WebApiGameHost::ShowDialog(std::string_view message, Action confirm) {
    ui::UIUtil::ShowCommonDialog(message, std::move(confirm));
}

void WebApiGameHost::ShowToast(std::string_view text) { ui::UIUtil::ShowToast(text); }

std::string WebApiGameHost::Text(std::string_view key) const { return services::Localization::Shared().GetText(key); }

// The base class returns the text unchanged; here markup is escaped so that server text cannot
// style a label.
std::string WebApiGameHost::OutsideText(std::string_view text) const { return ui::UIUtil::EscapeMarkup(text); }

// True without a world, so that requests needing a server session are held back.
bool WebApiGameHost::LocalMode() const { return gWorld ? gWorld->LocalMode() : true; }

int32_t WebApiGameHost::LoginChannelId() const { return gWorld ? gWorld->LoginChannelId() : kDefaultLoginChannelId; }

std::string WebApiGameHost::AccountId() const {
    // Tested first because calling an empty std::function throws. The source is asked on every
    // call, and an empty string from it is returned as it is, without falling back to the device
    // id.
    if (accountIdSource) return accountIdSource();
    return engine::platform::Platform::Instance().DeviceUniqueId();
}

// The same -1 a world gives while no state is entered, so callers cannot tell the two cases apart.
int32_t WebApiGameHost::CurrentStateId() const { return gWorld ? gWorld->CurrentStateId() : -1; }

// The save sink writes the player record to the current slot (the save files register it).
void WebApiGameHost::SaveCurrentSlot() { model::ModelServices::Saves().SaveUser(); }

void WebApiGameHost::ClearCompanyDataChanged() {
    // Either the world or its company controller can be null; in both cases there is nothing to
    // clear.
    if (model::CompanyController* company = gWorld ? gWorld->Company() : nullptr) company->ClearDataChanged();
}

void WebApiGameHost::RemoveGameControllers() {
    if (gWorld) gWorld->RemoveGameControllers();
}

void WebApiGameHost::ResetSceneIfCurrent() {
    if (gWorld) gWorld->ResetSceneIfCurrent();
}

void WebApiGameHost::CloseAllFrames() {
    if (ui::GuiManager* gui = ui::UiServices::Host().Gui()) gui->CloseAllFrames();
}

void WebApiGameHost::SwitchToLogin() {
    if (gWorld) gWorld->SwitchToLogin();
}

void WebApiGameHost::NotifyLoginFrame() {
    ui::GuiManager* gui = ui::UiServices::Host().Gui();
    // Does nothing when there is no GUI manager or GetFrame gives no login frame. The view is
    // reached by method name, so renaming the method there means changing kShowLoginButtonsMethod
    // too.
    if (ui::UiFrame* frame = gui ? gui->GetFrame(ui::FrameIdTable::Login) : nullptr)
        frame->SendToRoot(kShowLoginButtonsMethod);
}

}  // namespace net
