#pragma once
// What the airport scene needs of the game that sits above it: the hub's game clock, its
// sound, the world's guide manager and company controller, and (for the development
// start only) the state machine. The game core implements SceneHost and registers it
// when the hub is made (SceneServices::SetHost); the defaults answer as if no game were
// running, so the scene builds, and is tested, below the hub.

#include <string_view>

namespace core {
class GuideManager;
}
namespace model {
class CompanyController;
}
namespace services {
class GameClock;
}

namespace scene {

class SceneHost {
public:
    virtual ~SceneHost() = default;

    // The hub's game clock, which the scene manager registers with; null without the hub.
    virtual services::GameClock* Clock() { return nullptr; }
    // Plays a sound through the hub's sound manager (nothing without the hub).
    virtual void PlaySound(std::string_view /*name*/) {}
    // The world's guide manager; null without a world.
    virtual core::GuideManager* Guides() { return nullptr; }
    // The world's company controller (controller 10); null without a world or before a
    // session registers it.
    virtual model::CompanyController* Company() { return nullptr; }
    // A world exists, no state switch is under way and the current state is the world map.
    virtual bool OnWorldMap() const { return false; }

    // ---- the development start ----
    // A world exists, no state switch is under way and the current state is the login.
    virtual bool WaitsAtLogin() const { return false; }
    // Registers a session's game controllers in the world, as the login does.
    virtual void RegisterGameControllers() {}
    // Loads the main level and enters the scene state after it.
    virtual void LoadAirportScene() {}
};

class SceneServices {
public:
    // The registered host, or the default one. Not owned; null restores the default.
    static SceneHost& Host();
    static void SetHost(SceneHost* host);
};

}  // namespace scene
