/*
 * Serves the game states from three sources: the world for its managers, the hub for texts, clock,
 * music and levels, and the UI and network classes for the rest. The world and the hub are tested
 * at each call, because the hub registers this host in its constructor, well before it builds the
 * world. The pointers handed out are not owned by the caller and last no longer than the world or
 * the hub behind them.
 */
#include "core/GameStateHooks.h"

#include <memory>

#include "audio/SoundManager.h"
#include "core/GameHooks.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/QueuedDialogs.h"
#include "core/ResourceLoader.h"
#include "model/company/ControllerRegistry.h"
#include "net/WebApiRequests.h"
#include "net/platform/AdManager.h"
#include "services/clock/GameClock.h"
#include "ui/common/UIUtil.h"

namespace core {
namespace {

GameStateHost& StateHostInstance() {
    static GameStateHost host;
    return host;
}

}  // namespace

StateMachine* GameStateHost::WorldMachine() {
    GameWorld* world = GameServices::World();
    return world ? &world->Machine() : nullptr;
}

ui::SceneInputContext* GameStateHost::SceneView() {
    GameWorld* world = GameServices::World();
    return world ? &world->SceneView() : nullptr;
}

ui::GuiManager* GameStateHost::Gui() {
    GameWorld* world = GameServices::World();
    return world ? &world->Gui() : nullptr;
}

config::ConfigDatabase* GameStateHost::Config() {
    GameWorld* world = GameServices::World();
    return world ? &world->Config() : nullptr;
}

model::ControllerRegistry* GameStateHost::Controllers() {
    GameWorld* world = GameServices::World();
    return world ? &world->Controllers() : nullptr;
}

model::CompanyController* GameStateHost::Company() { return GameHooks::Company(); }

GuideManager* GameStateHost::Guides() {
    GameWorld* world = GameServices::World();
    return world ? &world->Guides() : nullptr;
}

int32_t GameStateHost::CurrentSaveSlot() const {
    GameWorld* world = GameServices::World();
    // Slot 0 is also the answer without a world, so a caller cannot tell the two cases apart from
    // this value.
    return world ? world->CurrentSaveSlot() : 0;
}

bool GameStateHost::LocalMode() const {
    GameWorld* world = GameServices::World();
    // No world means not local here, the opposite of GameWebApiWorld::LocalMode, which answers
    // true in that case.
    return world && world->LocalMode();
}

services::Localization* GameStateHost::Texts() {
    return GameServices::Instance() ? &GameServices::Texts() : nullptr;
}

services::GameClock* GameStateHost::Clock() {
    return GameServices::Instance() ? &GameServices::Timer() : nullptr;
}

void GameStateHost::PlayMusic(std::string_view name) {
    if (GameServices::Instance()) GameServices::Sound().PlayMusic(name);
}

void GameStateHost::LoadLevel(const std::string& levelName, std::function<void()> loaded) {
    // Without a hub the request is dropped and the callback is never run, so a caller must not
    // count on it to go on.
    if (!GameServices::Instance()) return;
    auto listener = std::make_shared<LevelLoadListener>();
    // The listener owns the callback, moved into the lambda, so it does not depend on the caller's
    // copy. The loader's level name is ignored, and an empty callback is allowed.
    listener->OnLevelLoaded = [loaded = std::move(loaded)](const std::string&) {
        if (loaded) loaded();
    };
    GameServices::LevelLoader().LoadLevel(levelName, std::move(listener));
}

// These calls go straight to the UI, request and advert classes, with no test for a hub or a
// world.
void GameStateHost::EnableUIBg(bool enable) { ui::UIUtil::EnableUIBg(enable); }
void GameStateHost::RequestMailList(bool force) { net::WebApiRequests::RequestMailList(force); }
void GameStateHost::RequestAdSwitch() { net::WebApiRequests::RequestAdSwitch(); }
void GameStateHost::PreloadAd(std::string_view placement) { net::AdManager::Instance().PreloadAd(placement); }
void GameStateHost::RefreshResbarBuyBtn() { ui::UIUtil::RefreshResbarBuyBtn(); }

void GameStateHost::ShowMessage(std::string message, ui::ProcessConfirm confirm) {
    QueuedDialogs::Show(std::move(message), std::move(confirm));
}

void GameStateHost::ShowQuestion(std::string message, ui::ProcessConfirm confirm, ui::ProcessCancel cancel) {
    QueuedDialogs::Show(std::move(message), std::move(confirm), std::move(cancel));
}

void GameStateHooks::Install() { StateServices::SetHost(&StateHostInstance()); }

void GameStateHooks::Uninstall() {
    if (&StateServices::Host() == &StateHostInstance()) StateServices::SetHost(nullptr);
}

}  // namespace core
