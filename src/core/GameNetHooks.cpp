/*
 * Turns the server client's questions into lookups on the running world, made afresh at each call,
 * so the one static object can be registered before the world is built and stay valid after it is
 * gone. While there is no world, the mode, channel and state queries return fixed fallbacks and
 * the actions on the world do nothing. Uninstall clears the registration only if it still points
 * at this object.
 */
#include "core/GameNetHooks.h"

#include <memory>
#include <string>

#include "core/GameHooks.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "services/clock/GameClock.h"
#include "services/states/GameState.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "services/util/StateParam.h"

namespace core {
namespace {

static_assert(net::WebApiGameHost::kDefaultLoginChannelId == GameWorld::kLoginChannelId,
              "without a world the server client uses the world's first login channel");

GameWebApiWorld& WorldInstance() {
    static GameWebApiWorld world;
    return world;
}

StateMachine* Machine() {
    GameWorld* world = GameServices::World();
    return world ? &world->Machine() : nullptr;
}

}  // namespace

bool GameWebApiWorld::LocalMode() const {
    GameWorld* world = GameServices::World();
    // No world counts as local mode, so a login continued through the account host at that time
    // sends no server request.
    return world ? world->LocalMode() : true;
}

int32_t GameWebApiWorld::LoginChannelId() const {
    GameWorld* world = GameServices::World();
    return world ? world->LoginChannelId() : GameWorld::kLoginChannelId;
}

int32_t GameWebApiWorld::CurrentStateId() const {
    StateMachine* machine = Machine();
    return machine ? machine->GetCurrentStateId() : -1;
}

int32_t GameWebApiWorld::PreviousStateId() const {
    StateMachine* machine = Machine();
    // The fallback is 0 here, while the current state falls back to -1.
    return machine ? machine->PreviousStateId() : 0;
}

model::CompanyController* GameWebApiWorld::Company() {
    return GameHooks::Company();
}

void GameWebApiWorld::RemoveGameControllers() {
    GameWorld* world = GameServices::World();
    if (!world) return;
    world->Controllers().RemoveController(model::ControllerRegistry::kCompanyControllerId);
    world->Controllers().RemoveController(model::ControllerRegistry::kAuxControllerId);
}

void GameWebApiWorld::ResetSceneIfCurrent() {
    StateMachine* machine = Machine();
    if (machine && machine->GetCurrentStateId() == StateIds::kScene) machine->GetCurrentState()->Reset();
}

// Resets the scene state even when another state is current, unlike ResetSceneIfCurrent. The hub
// is tested apart from the machine because it can exist without a world.
void GameWebApiWorld::LeaveScene() {
    if (StateMachine* machine = Machine())
        if (GameState* scene = machine->GetState(StateIds::kScene)) scene->Reset();
    if (GameServices::Instance()) GameServices::Timer().ResetCompany();
}

void GameWebApiWorld::SwitchToLogin() {
    StateMachine* machine = Machine();
    if (!machine) return;
    // The login is pushed first, with its own param, because the switch below goes to the
    // level-load state and not to the login itself.
    machine->PushNextState(StateIds::kLogin, std::make_shared<LoginParam>());
    machine->SwitchTo(StateIds::kLevelLoad,
                      std::make_shared<LevelLoadParam>(std::string(net::WebApiGameHost::kLoginLevel), StateIds::kLogin, true));
}

void GameNetHooks::Install() { net::WebApiGameHost::SetWorld(&WorldInstance()); }

void GameNetHooks::Uninstall() {
    if (net::WebApiGameHost::World() == &WorldInstance()) net::WebApiGameHost::SetWorld(nullptr);
}

}  // namespace core
