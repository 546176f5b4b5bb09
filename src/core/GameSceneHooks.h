#pragma once
// The game core's answers to what the airport scene asks of the running game: the hub's
// clock and sound, the world's guides and company controller, and the state switch of
// the development start. Installed when the hub is made, removed when it goes.

#include "scene/SceneHost.h"

namespace core {

class GameSceneHost final : public scene::SceneHost {
public:
    services::GameClock* Clock() override;
    void PlaySound(std::string_view name) override;
    GuideManager* Guides() override;
    model::CompanyController* Company() override;
    bool OnWorldMap() const override;
    bool WaitsAtLogin() const override;
    void RegisterGameControllers() override;
    void LoadAirportScene() override;
};

class GameSceneHooks {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace core
