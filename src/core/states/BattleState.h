#pragma once
// State 6: a battle. Nothing in the game switches to it yet.

#include "services/states/GameState.h"

namespace core {

class BattleState : public GameState {
public:
    BattleState();
};

}  // namespace core
