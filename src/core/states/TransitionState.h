#pragma once
// State 10: an animated transition between two states. Nothing in the game switches to
// it yet.

#include "services/states/GameState.h"

namespace core {

class TransitionState : public GameState {
public:
    TransitionState();
};

}  // namespace core
