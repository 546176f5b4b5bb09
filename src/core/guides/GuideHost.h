#pragma once
// What the guides need of the running game around them: the world's guide manager, its
// configuration and frame manager, the current game state, the scene input, the clock's
// pause, the company controller and whether the run is unattended. The game core
// implements GuideHost and registers it at start (GuideServices::SetHost); the defaults
// answer as if no game were running, so the guides build, and are tested, below the hub.

#include <cstdint>

namespace config {
class ConfigDatabase;
}
namespace model {
class CompanyController;
}
namespace ui {
class GuiManager;
}

namespace core {

class GuideManager;

class GuideHost {
public:
    virtual ~GuideHost() = default;

    // The game world's guide manager, its configuration and its frame manager; null
    // without a world.
    virtual GuideManager* WorldGuides() { return nullptr; }
    virtual config::ConfigDatabase* WorldConfig() { return nullptr; }
    virtual ui::GuiManager* WorldGui() { return nullptr; }
    // The id of the current game state; -1 without a world.
    virtual int32_t CurrentStateId() const { return -1; }
    // The current state is a battle of the training kind (false without a world).
    virtual bool InTrainingBattle() const { return false; }
    // Switches the scene input on or off (nothing without a world).
    virtual void SetSceneInput(bool /*enabled*/) {}
    // Pauses or resumes the game clock (nothing without the hub).
    virtual void SetClockPaused(bool /*paused*/) {}
    // The running company controller, or null.
    virtual model::CompanyController* Company() { return nullptr; }
    // No player is there to tap (a headless run): the guides do each step themselves.
    virtual bool Unattended() const { return false; }
};

class GuideServices {
public:
    // The registered host, or the default one. Not owned; null restores the default.
    static GuideHost& Host();
    static void SetHost(GuideHost* host);
};

}  // namespace core
