#pragma once
// Gives each 3D game state its input mode: the airport scene the scene mode, the world
// map the world map mode, the battle the battle mode. It listens ahead of the game's own
// bindings (layer INPUT_FIRST) and, when an event arrives while a state of these has no
// mode of its kind with the scene view, makes one current there, so the new mode takes
// the same event. A mode that someone else made current is left alone.

#include <cstdint>
#include <memory>

#include "services/input/InputEvents.h"

namespace services {

class InputMode;

class StateInputModes {
public:
    // Binds the selector to every input manager from now on (once).
    static void Install();
    static void Uninstall();

    // A new mode for a state id; none for states without a 3D view.
    static std::unique_ptr<InputMode> MakeModeFor(int32_t stateId);
    // Makes the current state's mode current when it is not; returns the current mode.
    static InputMode* SelectForCurrentState();
};

}  // namespace services
