#pragma once
// The game core's answers to what the game states ask of the running game: the world's
// managers, the hub's texts, clock, music and level loader, and the queued common
// dialog. Installed when the hub is made, removed when it goes.

#include "core/states/StateHost.h"

namespace core {

class GameStateHost final : public StateHost {
public:
    StateMachine* WorldMachine() override;
    ui::SceneInputContext* SceneView() override;
    ui::GuiManager* Gui() override;
    config::ConfigDatabase* Config() override;
    model::ControllerRegistry* Controllers() override;
    model::CompanyController* Company() override;
    GuideManager* Guides() override;
    int32_t CurrentSaveSlot() const override;
    bool LocalMode() const override;

    services::Localization* Texts() override;
    services::GameClock* Clock() override;
    void PlayMusic(std::string_view name) override;
    void LoadLevel(const std::string& levelName, std::function<void()> loaded) override;

    void EnableUIBg(bool enable) override;
    void RequestMailList(bool force) override;
    void RequestAdSwitch() override;
    void PreloadAd(std::string_view placement) override;
    void RefreshResbarBuyBtn() override;

    void ShowMessage(std::string message, ui::ProcessConfirm confirm) override;
    void ShowQuestion(std::string message, ui::ProcessConfirm confirm, ui::ProcessCancel cancel) override;
};

class GameStateHooks {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace core
