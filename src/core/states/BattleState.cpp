#include "core/states/BattleState.h"

#include "core/StateIds.h"

namespace core {

BattleState::BattleState() : GameState(StateIds::kBattle) {}

}  // namespace core
