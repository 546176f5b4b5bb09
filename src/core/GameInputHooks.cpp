#include "core/GameInputHooks.h"

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/StateIds.h"
#include "core/StateMachine.h"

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

services::StateView GameInputHost::ViewOf(int32_t stateId) const {
    switch (stateId) {
        case StateIds::kScene: return services::StateView::Airport;
        case StateIds::kWorldMap: return services::StateView::WorldMap;
        case StateIds::kBattle: return services::StateView::Battle;
        default: return services::StateView::None;
    }
}

ui::SceneInputContext* GameInputHost::SceneView() {
    GameWorld* world = GameServices::World();
    return world ? &world->SceneView() : nullptr;
}

void GameInputHooks::Install() { services::StateInputModes::SetHost(&InputHostInstance()); }

void GameInputHooks::Uninstall() {
    if (&services::StateInputModes::Host() == &InputHostInstance()) services::StateInputModes::SetHost(nullptr);
}

}  // namespace core
