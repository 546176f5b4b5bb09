#include "ui/screens/hud/HudCompanyUi.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/screens/hud/MainHudFrame.h"
#include "ui/screens/hud/ResBar.h"

namespace hud {

namespace {
bool HudOpen() {
    ui::GuiManager* gui = ui::GuiManager::Instance();
    return gui && gui->IsFrameOpen(ui::FrameIdTable::MainHud);
}

template <typename Show>
void OnEveryResBar(Show show) {
    for (engine::GameObject* object : engine::GameObject::FindAllWithTag(ui::UIUtil::kResBarTag))
        if (auto* bar = object->GetComponent<ResBar>()) show(*bar);
}
}  // namespace

void HudCompanyUi::ShowToast(std::string_view text) { ui::UIUtil::ShowToast(text); }

void HudCompanyUi::PostGuiMessage(std::string_view name) { ui::GuiManager::Post(std::make_unique<ui::GuiMessage>(name)); }

void HudCompanyUi::ShowIncome(int32_t amount, int32_t reason) {
    OnEveryResBar([&](ResBar& bar) { bar.ShowIncome(amount, reason); });
}

void HudCompanyUi::ShowIncome2(int32_t amount, int32_t reason) {
    OnEveryResBar([&](ResBar& bar) { bar.ShowIncome2(amount, reason); });
}

bool HudCompanyUi::IsMainHudOpen() const { return HudOpen(); }

bool HudCompanyUi::IsHudAdvertPanelShown() const {
    const MainHudFrame* hud = MainHudFrame::Instance();
    return hud && hud->adOfferPanelOpen;
}

void HudCompanyUi::RefreshResourceBar() { ui::UIUtil::RefreshResbarResource(); }

void HudCompanyUi::RefreshHudTaskBar() {
    if (MainHudFrame* hud = MainHudFrame::Instance(); hud && HudOpen()) hud->UpdateTaskBar();
}

void HudCompanyUi::RefreshHudButtons() {
    if (MainHudFrame* hud = MainHudFrame::Instance(); hud && HudOpen()) hud->RefreshButtons();
}

void HudCompanyUi::RefreshHudAcceleration() {
    if (MainHudFrame* hud = MainHudFrame::Instance(); hud && HudOpen()) hud->RefreshAccleration();
}

}  // namespace hud
