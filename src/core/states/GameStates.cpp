/*
 * Creates one object of each game state and hands it to the state machine as a unique_ptr, keeping
 * no pointer here.
 */
#include "core/states/GameStates.h"

#include "core/states/BattleState.h"
#include "core/states/BundleLoadState.h"
#include "core/states/LevelLoadState.h"
#include "core/states/LoginState.h"
#include "core/states/PrepareState.h"
#include "core/states/SceneState.h"
#include "core/states/TransitionState.h"
#include "core/states/WorldMapState.h"
#include "services/states/StateMachine.h"

namespace core {

void RegisterStates(StateMachine& machine) {
    machine.RegisterState(std::make_unique<PrepareState>());
    machine.RegisterState(std::make_unique<LevelLoadState>());
    machine.RegisterState(std::make_unique<LoginState>());
    machine.RegisterState(std::make_unique<BundleLoadState>());
    machine.RegisterState(std::make_unique<SceneState>());
    machine.RegisterState(std::make_unique<WorldMapState>());
    machine.RegisterState(std::make_unique<BattleState>());
    // BattleState looks this one up by the transition id and casts it to TransitionState to report
    // that it is ready, so that id has to lead to this type.
    machine.RegisterState(std::make_unique<TransitionState>());
}

}  // namespace core
