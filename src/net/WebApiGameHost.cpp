#include "net/WebApiGameHost.h"

#include <memory>
#include <utility>

#include "core/GameServices.h"
#include "core/GameState.h"
#include "core/GameWorld.h"
#include "core/StateMachine.h"
#include "core/StateParam.h"
#include "engine/platform/Platform.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "services/localization/Localization.h"
#include "services/util/StateIds.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace net {

namespace {
core::StateMachine* Machine() {
    core::GameWorld* world = core::GameServices::World();
    return world ? &world->Machine() : nullptr;
}
}  // namespace

void WebApiGameHost::ShowBusy(std::string_view textKey) { ui::UIUtil::ShowNetWorking(textKey); }

void WebApiGameHost::CloseBusy() { ui::UIUtil::CloseNetWorking(); }

void WebApiGameHost::ShowDialog(std::string_view message, Action confirm) {
    ui::UIUtil::ShowCommonDialog(message, std::move(confirm));
}

void WebApiGameHost::ShowToast(std::string_view text) { ui::UIUtil::ShowToast(text); }

std::string WebApiGameHost::Text(std::string_view key) const { return services::Localization::Shared().GetText(key); }

std::string WebApiGameHost::OutsideText(std::string_view text) const { return ui::UIUtil::EscapeMarkup(text); }

bool WebApiGameHost::LocalMode() const {
    core::GameWorld* world = core::GameServices::World();
    return world ? world->LocalMode() : true;
}

int32_t WebApiGameHost::LoginChannelId() const {
    core::GameWorld* world = core::GameServices::World();
    return world ? world->LoginChannelId() : core::GameWorld::kLoginChannelId;
}

std::string WebApiGameHost::AccountId() const {
    if (accountIdSource) return accountIdSource();
    return engine::platform::Platform::Instance().DeviceUniqueId();
}

int32_t WebApiGameHost::CurrentStateId() const {
    core::StateMachine* machine = Machine();
    return machine ? machine->GetCurrentStateId() : -1;
}

// The save sink writes the player record to the current slot (the save files register it).
void WebApiGameHost::SaveCurrentSlot() { model::ModelServices::Saves().SaveUser(); }

void WebApiGameHost::ClearCompanyDataChanged() {
    core::GameWorld* world = core::GameServices::World();
    if (!world) return;
    model::ControllerBase* controller = world->Controllers().GetController(model::ControllerRegistry::kCompanyControllerId);
    if (auto* company = dynamic_cast<model::CompanyController*>(controller)) company->ClearDataChanged();
}

void WebApiGameHost::RemoveGameControllers() {
    core::GameWorld* world = core::GameServices::World();
    if (!world) return;
    world->Controllers().RemoveController(model::ControllerRegistry::kCompanyControllerId);
    world->Controllers().RemoveController(model::ControllerRegistry::kAuxControllerId);
}

void WebApiGameHost::ResetSceneIfCurrent() {
    core::StateMachine* machine = Machine();
    if (machine && machine->GetCurrentStateId() == core::StateIds::kScene) machine->GetCurrentState()->Reset();
}

void WebApiGameHost::CloseAllFrames() {
    if (ui::GuiManager* gui = ui::GuiManager::Instance()) gui->CloseAllFrames();
}

void WebApiGameHost::SwitchToLogin() {
    core::StateMachine* machine = Machine();
    if (!machine) return;
    machine->PushNextState(core::StateIds::kLogin, std::make_shared<core::LoginParam>());
    machine->SwitchTo(core::StateIds::kLevelLoad,
                      std::make_shared<core::LevelLoadParam>(std::string(kLoginLevel), core::StateIds::kLogin, true));
}

void WebApiGameHost::NotifyLoginFrame() {
    ui::GuiManager* gui = ui::GuiManager::Instance();
    if (ui::UiFrame* frame = gui ? gui->GetFrame(ui::FrameIdTable::Login) : nullptr)
        frame->SendToRoot(kShowLoginButtonsMethod);
}

}  // namespace net
