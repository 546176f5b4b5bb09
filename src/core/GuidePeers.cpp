/*
 * Carries out what the guides ask of the rest of the game, reaching the GUI and the controllers
 * through the current GameWorld on every call instead of keeping pointers. The calls that look the
 * world up tolerate its absence: the frame calls do nothing, the tab question answers kNoTab, and
 * EarnCash turns to the live company record.
 */
#include "core/GuidePeers.h"

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/GuideManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "model/records/PBViewCompany.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/dialogs/DialogueFrame.h"
#include "ui/common/widgets/GameButton.h"
#include "ui/framework/GuiManager.h"

namespace core {

namespace {
constexpr std::string_view kNoCompany = "Guides: no company to credit {0} coins to";
}

// kNoTab stands for both a missing world and a main HUD frame the GUI does not return, so callers
// cannot tell the two apart.
int32_t GuidePeers::MainHudTab() const {
    GameWorld* world = GameServices::World();
    const ui::UiFrame* hud = world ? world->Gui().GetFrame(GuideManager::kMainHudFrameId) : nullptr;
    return hud ? hud->CurrentTab() : kNoTab;
}

void GuidePeers::ShowHint(engine::Transform& target, const GuideStep& step) {
    (void)target;
    (void)step;
    if (GameWorld* world = GameServices::World()) world->Gui().OpenFrame(GuideManager::kHintFrameId);
}

void GuidePeers::HideHint() {
    if (GameWorld* world = GameServices::World()) world->Gui().CloseFrame(GuideManager::kHintFrameId);
}

void GuidePeers::RefreshResbarBuyBtn() { ui::UIUtil::RefreshResbarBuyBtn(); }

void GuidePeers::ClearDialogueConfirm() {
    GameWorld* world = GameServices::World();
    if (ui::DialogueFrame* dialogue = world ? ui::DialogueFrame::Of(&world->Gui()) : nullptr) dialogue->ClearConfirm();
}

void GuidePeers::CloseNewRouteDoneDialog() { ui::UIUtil::CloseNewRouteDoneDialog(); }

// Earlier states are not remembered: a button that was disabled for another reason comes out
// enabled too.
void GuidePeers::EnableAllButtons(engine::GameObject& uiRoot) {
    for (ui::GameButton* button : uiRoot.GetComponentsInChildren<ui::GameButton>(true)) button->SetIsEnabled(true);
}

// Prefers the company controller, which also receives the reason. Without a world or such a
// controller the amount goes straight onto the live record and the reason is dropped: cash 1000
// and amount 250 give 1250. With no record either, a warning is logged and nothing is credited.
void GuidePeers::EarnCash(int32_t amount, int32_t reason) {
    if (GameWorld* world = GameServices::World()) {
        model::ControllerBase* controller =
            world->Controllers().GetController(model::ControllerRegistry::kCompanyControllerId);
        if (auto* companyController = dynamic_cast<model::CompanyController*>(controller)) {
            companyController->EarnCash(amount, reason);
            return;
        }
    }
    model::PBViewCompany* company = model::ModelServices::LiveCompany();
    if (!company) {
        engine::Log::Warning(services::TextUtil::Format(kNoCompany, {amount}));
        return;
    }
    company->SetCash(company->cash + amount);
}

}  // namespace core
