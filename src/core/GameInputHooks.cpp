/*
 * Looks up the world afresh at each call and keeps no pointer to it, so the static host can be
 * registered before the world is built and outlast it; with no world the state id is -1 and the
 * scene view is null.
 */
#include "core/GameInputHooks.h"

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"

namespace core {
namespace {

GameInputHost& InputHostInstance() {
    static GameInputHost host;
    return host;
}

}  // namespace

int32_t GameInputHost::CurrentStateId() const {
    GameWorld* world = GameServices::World();
    return world ? world->Machine().GetCurrentStateId() : -1;
}

scene::StateView GameInputHost::ViewOf(int32_t stateId) const {
    switch (stateId) {
        case StateIds::kScene: return scene::StateView::Airport;
        case StateIds::kWorldMap: return scene::StateView::WorldMap;
        case StateIds::kBattle: return scene::StateView::Battle;
        default: return scene::StateView::None;
    }
}

ui::SceneInputContext* GameInputHost::SceneView() {
    GameWorld* world = GameServices::World();
    return world ? &world->SceneView() : nullptr;
}

void GameInputHooks::Install() { scene::StateInputModes::SetHost(&InputHostInstance()); }

void GameInputHooks::Uninstall() {
    // The address check leaves in place a host that other code has registered since Install.
    if (&scene::StateInputModes::Host() == &InputHostInstance()) scene::StateInputModes::SetHost(nullptr);
}

}  // namespace core
