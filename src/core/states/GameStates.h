#pragma once
// The game's states (their ids and the two levels they move between are in
// services/util/StateIds.h).

#include "services/util/StateIds.h"

namespace core {

class StateMachine;

// Creates and registers the eight game states, in their fixed order.
void RegisterStates(StateMachine& machine);

}  // namespace core
