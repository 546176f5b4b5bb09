/*
 * Serves the guides' requests to the HUD, the hint and dialogue frames, the buttons and the
 * company's coins. The frame manager, guide manager and company controller are asked of the guide
 * host on each call and no pointer is kept, so a world that comes or goes between calls is
 * noticed. ShowHint and HideHint branch on the same test, whether the hint frame is the real
 * overlay, and otherwise fall back to opening or closing the frame by its id.
 */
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
#include "ui/common/dialogs/InfoPopupFrame.h"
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

bool GuidePeers::IsTrainingBattle() const { return GuideServices::Host().InTrainingBattle(); }

bool GuidePeers::CanPlayScenarios() const { return ui::InfoPopupFrame::Of(GuideServices::Host().WorldGui()) != nullptr; }

void GuidePeers::ShowHint(engine::Transform& target, const GuideStep& step) {
    ui::GuiManager* gui = GuideServices::Host().WorldGui();
    if (!gui) return;
    ui::InfoPopupFrame* overlay = ui::InfoPopupFrame::Of(gui);
    // This branch returns right after the open, so neither the target nor the step reaches the
    // frame. An overlay gets them only from a call made while Of already finds it.
    if (!overlay) {
        gui->OpenFrame(GuideManager::kHintFrameId);
        return;
    }
    const GuideManager* guides = GuideServices::Host().WorldGuides();
    // The kind becomes flags: 1 gives talkOnly, 10 watchOnly, 7 sceneTarget, and 4 or 8 clickHint;
    // a kind 5 step leaves all four false. findTarget captures its own copy of the step, so the
    // overlay can search again later without holding the caller's reference, but it does not see
    // later changes to that step.
    overlay->PointAt(target, ui::GuidePointing{.scenarioId = step.scenarioId,
                                               .gameStateId = step.gameStateId,
                                               .talkOnly = step.passType == GuideKinds::kFixedAnchor,
                                               .watchOnly = step.passType == GuideKinds::kWatchOnly,
                                               .bDarkScreen = step.bDarkScreen,
                                               .replayOnDemand = guides && guides->forcedGuide,
                                               .clickHint = step.passType == GuideKinds::kTwoTargets ||
                                                            step.passType == GuideKinds::kClickHintOnly,
                                               .nameTarget2 = step.nameTarget2,
                                               .sceneTarget = step.passType == GuideKinds::kSceneTarget,
                                               .findTarget = [found = step]() { return found.FindTarget(); }});
}

void GuidePeers::HideHint() {
    ui::GuiManager* gui = GuideServices::Host().WorldGui();
    if (ui::InfoPopupFrame* overlay = ui::InfoPopupFrame::Of(gui)) overlay->HideGuide();
    else if (gui) gui->CloseFrame(GuideManager::kHintFrameId);
}

void GuidePeers::RefreshResbarBuyBtn() { ui::UIUtil::RefreshResbarBuyBtn(); }

void GuidePeers::ClearDialogueConfirm() {
    ui::GuiManager* gui = GuideServices::Host().WorldGui();
    if (ui::DialogueFrame* dialogue = gui ? ui::DialogueFrame::Of(gui) : nullptr) dialogue->ClearConfirm();
}

void GuidePeers::CloseNewRouteDoneDialog() { ui::UIUtil::CloseNewRouteDoneDialog(); }

namespace {
// Walked in place (inactive objects too): this runs at the end of every guide step.
void EnableButtonsBelow(engine::GameObject& object) {
    // Depth first: an object's own button is switched on before those of its children, and objects
    // without a button are still descended through.
    if (auto* button = object.GetComponent<ui::GameButton>()) button->SetIsEnabled(true);
    for (engine::Transform* child : object.transform().Children()) EnableButtonsBelow(child->gameObject());
}
}  // namespace

void GuidePeers::EnableAllButtons(engine::GameObject& uiRoot) { EnableButtonsBelow(uiRoot); }

void GuidePeers::EarnCash(int32_t amount, int32_t reason) {
    if (model::CompanyController* companyController = GuideServices::Host().Company()) {
        companyController->EarnCash(amount, reason);
        return;
    }
    // Without a controller the coins go straight onto the record and the reason is dropped: cash
    // 500 with amount 200 becomes 700.
    model::PBViewCompany* company = model::ModelServices::LiveCompany();
    if (!company) {
        // The amount is only logged here; nothing holds it back to credit once a company exists.
        engine::Log::Warning(services::TextUtil::Format(kNoCompany, {amount}));
        return;
    }
    company->SetCash(company->cash + amount);
}

}  // namespace core
