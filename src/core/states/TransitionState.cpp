#include "core/states/TransitionState.h"

#include "services/util/StateIds.h"

namespace core {

TransitionState::TransitionState() : GameState(StateIds::kTransition) {}

}  // namespace core
