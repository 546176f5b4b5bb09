#pragma once
// Gives each 3D game state its input mode: the airport scene the scene mode, the world
// map the world map mode, the battle the battle mode. It listens ahead of the game's own
// bindings (layer INPUT_FIRST) and, when an event arrives while a state of these has no
// mode of its kind with the scene view, makes one current there, so the new mode takes
// the same event. A mode that someone else made current is left alone. It reads the
// running game through a StateInputHost, which the game core registers at start.

#include <cstdint>
#include <memory>

#include "services/input/InputEvents.h"

namespace services {
class InputMode;
}
namespace ui {
class SceneInputContext;
}

namespace scene {

// The 3D view a game state shows, which decides its input mode.
enum class StateView { None, Airport, WorldMap, Battle };

// What the selector needs of the running game: the current state, the view each state
// shows and the scene view whose mode it sets. The defaults answer as if no game ran.
class StateInputHost {
public:
    virtual ~StateInputHost() = default;
    // The id of the current game state; -1 without a world.
    virtual int32_t CurrentStateId() const { return -1; }
    virtual StateView ViewOf(int32_t /*stateId*/) const { return StateView::None; }
    // The world's scene input context; null without a world.
    virtual ui::SceneInputContext* SceneView() { return nullptr; }
};

class StateInputModes {
public:
    // Binds the selector to every input manager from now on (once).
    static void Install();
    static void Uninstall();

    // The registered host, or the default one. Not owned; null restores the default.
    static StateInputHost& Host();
    static void SetHost(StateInputHost* host);

    // A new mode for a state id; none for states without a 3D view.
    static std::unique_ptr<services::InputMode> MakeModeFor(int32_t stateId);
    // Makes the current state's mode current when it is not; returns the current mode.
    static services::InputMode* SelectForCurrentState();
};

}  // namespace scene
