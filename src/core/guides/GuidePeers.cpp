#include "core/guides/GuidePeers.h"

#include "core/guides/GuideHost.h"
#include "core/guides/GuideManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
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

int32_t GuidePeers::MainHudTab() const {
    ui::GuiManager* gui = GuideServices::Host().WorldGui();
    const ui::UiFrame* hud = gui ? gui->GetFrame(GuideManager::kMainHudFrameId) : nullptr;
    return hud ? hud->CurrentTab() : kNoTab;
}

void GuidePeers::ShowHint(engine::Transform& target, const GuideStep& step) {
    (void)target;
    (void)step;
    if (ui::GuiManager* gui = GuideServices::Host().WorldGui()) gui->OpenFrame(GuideManager::kHintFrameId);
}

void GuidePeers::HideHint() {
    if (ui::GuiManager* gui = GuideServices::Host().WorldGui()) gui->CloseFrame(GuideManager::kHintFrameId);
}

void GuidePeers::RefreshResbarBuyBtn() { ui::UIUtil::RefreshResbarBuyBtn(); }

void GuidePeers::ClearDialogueConfirm() {
    ui::GuiManager* gui = GuideServices::Host().WorldGui();
    if (ui::DialogueFrame* dialogue = gui ? ui::DialogueFrame::Of(gui) : nullptr) dialogue->ClearConfirm();
}

void GuidePeers::CloseNewRouteDoneDialog() { ui::UIUtil::CloseNewRouteDoneDialog(); }

void GuidePeers::EnableAllButtons(engine::GameObject& uiRoot) {
    for (ui::GameButton* button : uiRoot.GetComponentsInChildren<ui::GameButton>(true)) button->SetIsEnabled(true);
}

void GuidePeers::EarnCash(int32_t amount, int32_t reason) {
    if (model::CompanyController* companyController = GuideServices::Host().Company()) {
        companyController->EarnCash(amount, reason);
        return;
    }
    model::PBViewCompany* company = model::ModelServices::LiveCompany();
    if (!company) {
        engine::Log::Warning(services::TextUtil::Format(kNoCompany, {amount}));
        return;
    }
    company->SetCash(company->cash + amount);
}

}  // namespace core
