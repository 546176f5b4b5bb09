/*
 * Gives the tutorial guides access to the running game through one host object. Its answers are
 * looked up anew on each call, so the host keeps no pointers and can be asked before a world
 * exists or after it has gone.
 */
#include "core/GameGuideHooks.h"
#include "core/GameHooks.h"

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/QueuedDialogs.h"
#include "core/guides/GuideManager.h"
#include "core/states/BattleState.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "services/clock/GameClock.h"
#include "services/input/InputManager.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"

namespace core {
namespace {

// A single instance for the process; Uninstall recognises it by its address.
GameGuideHost& GuideHostInstance() {
    static GameGuideHost host;
    return host;
}

}  // namespace

GuideManager* GameGuideHost::WorldGuides() {
    GameWorld* world = GameServices::World();
    return world ? &world->Guides() : nullptr;
}

config::ConfigDatabase* GameGuideHost::WorldConfig() {
    GameWorld* world = GameServices::World();
    return world ? &world->Config() : nullptr;
}

ui::GuiManager* GameGuideHost::WorldGui() {
    GameWorld* world = GameServices::World();
    return world ? &world->Gui() : nullptr;
}

int32_t GameGuideHost::CurrentStateId() const {
    GameWorld* world = GameServices::World();
    // Without a world the state is -1, so callers need no check of their own.
    return world ? world->Machine().GetCurrentStateId() : -1;
}

bool GameGuideHost::InTrainingBattle() const {
    // The battle kind is static and not tied to a running battle, so the current state is tested
    // as well.
    return CurrentStateId() == StateIds::kBattle && BattleState::battleKind == BattleKind::BattleType_Train;
}

void GameGuideHost::SetSceneInput(bool enabled) {
    if (GameServices::World()) GameServices::SceneInput().SetEnabled(enabled);
}

void GameGuideHost::SetClockPaused(bool paused) {
    // Needs just the hub, whereas the scene input above is switched only when a world exists.
    if (GameServices::Instance()) GameServices::Timer().SetPaused(paused);
}

model::CompanyController* GameGuideHost::Company() {
    return GameHooks::Company();
}

bool GameGuideHost::Unattended() const { return QueuedDialogs::Unattended(); }

void GameGuideHooks::Install() { GuideServices::SetHost(&GuideHostInstance()); }

void GameGuideHooks::Uninstall() {
    // A host that someone else has set since is left in place.
    if (&GuideServices::Host() == &GuideHostInstance()) GuideServices::SetHost(nullptr);
}

}  // namespace core
