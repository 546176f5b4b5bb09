#include "core/GameUiHooks.h"

#include <memory>
#include <string>

#include "audio/SoundManager.h"
#include "core/GameHooks.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/guides/GuideManager.h"
#include "core/states/WorldMapState.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/screens/city/CityMapFrame.h"

namespace core {
namespace {

// The NPC who speaks the company's one-line notices in the dialogue frame.
constexpr int32_t kNoticeSpeaker = 0;

GameUiHost& UiHostInstance() {
    static GameUiHost host;
    return host;
}

GameCompanyUi& CompanyUiInstance() {
    static GameCompanyUi ui;
    return ui;
}

}  // namespace

ui::GuiManager* GameUiHost::Gui() {
    GameWorld* world = GameServices::World();
    return world ? &world->Gui() : nullptr;
}

bool GameUiHost::IsGuideActive() const {
    GameWorld* world = GameServices::World();
    return world && world->Guides().IsGuiding();
}

void GameUiHost::ReportGuideClick(std::string_view objectName) {
    if (GameWorld* world = GameServices::World()) world->Guides().ReportGuideClick(objectName);
}

void GameUiHost::PlaySound(std::string_view name) {
    if (GameServices::Instance()) GameServices::Sound().PlaySound(name, false, 1.0f, false);
}

void GameUiHost::PlayMusic(std::string_view name) {
    if (GameServices::Instance()) GameServices::Sound().PlayMusic(name);
}

model::CompanyController* GameUiHost::Company() {
    GameWorld* world = GameServices::World();
    if (!world) return nullptr;
    return dynamic_cast<model::CompanyController*>(
        world->Controllers().GetController(model::ControllerRegistry::kCompanyControllerId));
}

services::GameClock* GameUiHost::Clock() { return GameServices::Instance() ? &GameServices::Timer() : nullptr; }

void GameUiHost::SwitchToWorldMap() {
    if (GameWorld* world = GameServices::World()) world->Machine().SwitchTo(StateIds::kWorldMap);
}

void GameUiHost::SwitchToAirport() {
    if (GameWorld* world = GameServices::World()) world->Machine().SwitchTo(StateIds::kScene);
}

void GameUiHost::SelectOnWorldMap(int32_t cityId) {
    GameWorld* world = GameServices::World();
    if (!world || world->Machine().GetCurrentStateId() != StateIds::kWorldMap) return;
    if (auto* map = dynamic_cast<WorldMapState*>(world->Machine().GetCurrentState())) map->OnSelect(cityId);
}

bool GameUiHost::TakeDeferredOfflineDialog() { return GameHooks::TakeDeferredOfflineDialog(); }

void GameCompanyUi::ShowToast(std::string_view text) { ui::UIUtil::ShowToast(text); }

void GameCompanyUi::ShowSideMsg(std::string_view text) { ui::UIUtil::ShowToast(text); }

void GameCompanyUi::ShowNpcDialog(std::string_view text, std::function<void()> confirm) {
    ui::UIUtil::ShowNPCDialog(text, kNoticeSpeaker, std::move(confirm), 0, true);
}

void GameCompanyUi::PostGuiMessage(std::string_view name) {
    ui::GuiManager::Post(std::make_unique<ui::GuiDataMessage>(std::string(name)));
}

void GameCompanyUi::ShowAdvertForCoins(model::AdvertOffer offer) {
    ui::UIUtil::ShowCostDialog(offer.message, offer.caption, offer.amount, 0, offer.confirmLabel, offer.cancelLabel,
                               std::move(offer.confirm), std::move(offer.cancel));
}

bool GameCompanyUi::IsMainHudOpen() const {
    GameWorld* world = GameServices::World();
    return world && world->Gui().IsFrameOpen(ui::FrameIdTable::MainHud);
}

bool GameCompanyUi::CanRespondToClicks() const { return ui::UIUtil::CanResponseClick(); }

bool GameCompanyUi::IsCityMapOpen() const {
    GameWorld* world = GameServices::World();
    return world && world->Gui().IsFrameOpen(ui::FrameIdTable::CityMap);
}

void GameCompanyUi::RefreshCityMapNewRoute() {
    GameWorld* world = GameServices::World();
    if (!world || !IsCityMapOpen()) return;
    if (auto* frame = dynamic_cast<city::CityMapFrame*>(world->Gui().GetFrame(ui::FrameIdTable::CityMap))) frame->RefreshNewRoute();
}

void GameCompanyUi::RefreshWorldMapLabels() {
    GameWorld* world = GameServices::World();
    if (!world) return;
    if (auto* map = dynamic_cast<WorldMapState*>(world->Machine().GetState(StateIds::kWorldMap))) map->RefreshMarks();
}

void GameUiHooks::Install() {
    ui::UiServices::SetHost(&UiHostInstance());
    model::CompanyServices::SetUi(&CompanyUiInstance());
}

void GameUiHooks::Uninstall() {
    if (&ui::UiServices::Host() == &UiHostInstance()) ui::UiServices::SetHost(nullptr);
    if (&model::CompanyServices::Ui() == &CompanyUiInstance()) model::CompanyServices::SetUi(nullptr);
}

}  // namespace core
