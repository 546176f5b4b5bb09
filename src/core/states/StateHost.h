#pragma once
// What the game states need of the running game around them: the world's state machine,
// scene view, frame manager, configuration, controllers and guides, its save slot and
// local mode; the hub's text table, clock, music and level loader; the UI backdrop, the
// scene's server requests and advert preload; and the common dialog one after another. The game core implements StateHost and registers it when the hub is
// made (StateServices::SetHost); the defaults answer as if no game were running, so a
// state entered without one does nothing it cannot do.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/common/dialogs/DialogCallbacks.h"

namespace config {
class ConfigDatabase;
}
namespace model {
class CompanyController;
class ControllerRegistry;
}  // namespace model
namespace services {
class GameClock;
class Localization;
}  // namespace services
namespace ui {
class GuiManager;
class SceneInputContext;
}  // namespace ui

namespace core {

class GuideManager;
class StateMachine;

class StateHost {
public:
    virtual ~StateHost() = default;

    // ---- the game world (each null without one) ----
    virtual StateMachine* WorldMachine() { return nullptr; }
    virtual ui::SceneInputContext* SceneView() { return nullptr; }
    virtual ui::GuiManager* Gui() { return nullptr; }
    virtual config::ConfigDatabase* Config() { return nullptr; }
    virtual model::ControllerRegistry* Controllers() { return nullptr; }
    // The company controller (controller 10); also null before a session registers it.
    virtual model::CompanyController* Company() { return nullptr; }
    virtual GuideManager* Guides() { return nullptr; }
    // The world's save slot; 0 without a world.
    virtual int32_t CurrentSaveSlot() const { return 0; }
    // A world exists and has no server: the login stays on this machine.
    virtual bool LocalMode() const { return false; }

    // ---- the hub (each null or nothing without it) ----
    virtual services::Localization* Texts() { return nullptr; }
    virtual services::GameClock* Clock() { return nullptr; }
    virtual void PlayMusic(std::string_view /*name*/) {}
    // Replaces the current level by the named one and calls `loaded` once it is in place.
    virtual void LoadLevel(const std::string& /*levelName*/, std::function<void()> /*loaded*/) {}

    // ---- the scene's entry: the UI backdrop, its server requests and its advert ----
    virtual void EnableUIBg(bool /*enable*/) {}
    virtual void RequestMailList(bool /*force*/) {}
    virtual void RequestAdSwitch() {}
    virtual void PreloadAd(std::string_view /*placement*/) {}
    // The resource bar's buy button shows the current prices and counts again.
    virtual void RefreshResbarBuyBtn() {}

    // ---- the common dialog, queued while another one is open ----
    // One button.
    virtual void ShowMessage(std::string /*message*/, ui::ProcessConfirm /*confirm*/) {}
    // Confirm and cancel.
    virtual void ShowQuestion(std::string /*message*/, ui::ProcessConfirm /*confirm*/, ui::ProcessCancel /*cancel*/) {}
};

class StateServices {
public:
    // The registered host, or the default one. Not owned; null restores the default.
    static StateHost& Host();
    static void SetHost(StateHost* host);
};

}  // namespace core
