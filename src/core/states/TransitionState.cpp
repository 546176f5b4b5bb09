#include "core/states/TransitionState.h"

#include "core/StateIds.h"

namespace core {

TransitionState::TransitionState() : GameState(StateIds::kTransition) {}

}  // namespace core
