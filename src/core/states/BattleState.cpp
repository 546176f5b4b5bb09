#include "core/states/BattleState.h"

#include "services/util/StateIds.h"

namespace core {

BattleState::BattleState() : GameState(StateIds::kBattle) {}

}  // namespace core
