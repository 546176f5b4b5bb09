#pragma once
// The game's states and the two levels they move between.

#include <string_view>

namespace core {

class StateMachine;

// The level of the login flow and the level of the airport.
inline constexpr std::string_view kLoginLevel = "login";
inline constexpr std::string_view kMainLevel = "airport";

// Creates and registers the eight game states, in their fixed order.
void RegisterStates(StateMachine& machine);

}  // namespace core
