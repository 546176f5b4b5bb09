/*
 * Gives the airport scene access to the hub's clock and sound, the world's guides and controllers,
 * and the state machine. Clock and sound need only the hub, while the guides, the state checks and
 * the controller setup need a world, so the methods test for different things. A missing part
 * gives null, false or no action.
 */
#include "core/GameSceneHooks.h"

#include <memory>
#include <string>

#include "audio/SoundManager.h"
#include "core/GameHooks.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/guides/GuideManager.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "services/clock/GameClock.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "services/util/StateParam.h"

namespace core {
namespace {

GameSceneHost& SceneHostInstance() {
    static GameSceneHost host;
    return host;
}

}  // namespace

services::GameClock* GameSceneHost::Clock() {
    return GameServices::Instance() ? &GameServices::Timer() : nullptr;
}

void GameSceneHost::PlaySound(std::string_view name) {
    if (GameServices::Instance()) GameServices::Sound().PlaySound(name);
}

GuideManager* GameSceneHost::Guides() {
    GameWorld* world = GameServices::World();
    return world ? &world->Guides() : nullptr;
}

model::CompanyController* GameSceneHost::Company() { return GameHooks::Company(); }

bool GameSceneHost::OnWorldMap() const {
    GameWorld* world = GameServices::World();
    // During a switch the answer is false even if the current id is the world map's; WaitsAtLogin
    // keeps the same rule for the login.
    return world && !StateMachine::isSwitching && world->Machine().GetCurrentStateId() == StateIds::kWorldMap;
}

bool GameSceneHost::WaitsAtLogin() const {
    GameWorld* world = GameServices::World();
    return world && !StateMachine::isSwitching && world->Machine().GetCurrentStateId() == StateIds::kLogin;
}

void GameSceneHost::RegisterGameControllers() {
    if (GameWorld* world = GameServices::World()) model::ControllerSetup::RegisterGameControllers(world->Controllers());
}

void GameSceneHost::LoadAirportScene() {
    GameWorld* world = GameServices::World();
    if (!world) return;
    StateMachine& machine = world->Machine();
    // The airport is pushed as the next state before the machine is sent to the level-load state,
    // whose param carries the same state id.
    machine.PushNextState(StateIds::kScene);
    machine.SwitchTo(StateIds::kLevelLoad, std::make_shared<LevelLoadParam>(std::string(kMainLevel), StateIds::kScene));
}

void GameSceneHooks::Install() { scene::SceneServices::SetHost(&SceneHostInstance()); }

void GameSceneHooks::Uninstall() {
    // A host registered by other code since Install stays in place.
    if (&scene::SceneServices::Host() == &SceneHostInstance()) scene::SceneServices::SetHost(nullptr);
}

}  // namespace core
