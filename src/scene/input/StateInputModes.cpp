/*
 * Gives the scene view an input mode that fits the current game state and swaps it when the state
 * changes. Install binds a callback that runs SelectForCurrentState on an event; that asks the
 * host for the scene view and the state id and lets MakeModeFor build the mode. The scene view
 * then owns the mode, while the selector keeps a raw pointer and the state id to recognise its own
 * work on the next event.
 */
#include "scene/input/StateInputModes.h"

#include "scene/input/BattleInputMode.h"
#include "scene/input/SceneInputMode.h"
#include "scene/input/WorldMapInputMode.h"
#include "services/input/InputManager.h"
#include "scene/camera/CameraRig.h"
#include "ui/common/SceneInputContext.h"

namespace scene {

namespace {
struct Selector {
    services::InputAction binding;
    // The mode this selector made current and the state it was made for.
    services::InputMode* made = nullptr;
    int32_t madeFor = -1;
    bool installed = false;
};

Selector& TheSelector() {
    static Selector selector;
    return selector;
}

StateInputHost& DefaultHost() {
    static StateInputHost host;
    return host;
}

StateInputHost* registeredHost = nullptr;
}  // namespace

void StateInputModes::Install() {
    Selector& s = TheSelector();
    if (s.installed) return;
    s.installed = true;
    RigCameraManager::Install();
    s.binding.layer = services::InputLayer::INPUT_FIRST;
    s.binding.callback = [](services::InputEvent&) { SelectForCurrentState(); };
    services::InputManager::AddStandingBinding(&s.binding);
}

void StateInputModes::Uninstall() {
    Selector& s = TheSelector();
    if (!s.installed) return;
    // The removal needs the address that Install handed over, and it comes before the reset below,
    // which blanks the binding.
    services::InputManager::RemoveStandingBinding(&s.binding);
    ui::SceneInputContext::SetCameraManagerFactory(nullptr);
    s = Selector{};
}

StateInputHost& StateInputModes::Host() { return registeredHost ? *registeredHost : DefaultHost(); }

void StateInputModes::SetHost(StateInputHost* host) { registeredHost = host; }

std::unique_ptr<services::InputMode> StateInputModes::MakeModeFor(int32_t stateId) {
    switch (Host().ViewOf(stateId)) {
        case StateView::Airport: return std::make_unique<SceneInputMode>();
        case StateView::WorldMap: return std::make_unique<WorldMapInputMode>();
        case StateView::Battle: return std::make_unique<BattleInputMode>();
        case StateView::None: break;
    }
    return nullptr;
}

services::InputMode* StateInputModes::SelectForCurrentState() {
    StateInputHost& host = Host();
    ui::SceneInputContext* sceneView = host.SceneView();
    if (!sceneView) return nullptr;
    ui::SceneInputContext& view = *sceneView;
    services::InputMode* current = view.CurrentMode();
    Selector& s = TheSelector();
    // Someone else's mode is theirs to replace.
    if (current && current != s.made) return current;
    const int32_t state = host.CurrentStateId();
    // The mode is kept per state id, not per view: one made for state 3 is replaced in state 4
    // even if both show the airport, and its gesture tracks go with it.
    if (current && s.madeFor == state) return current;
    std::unique_ptr<services::InputMode> mode = MakeModeFor(state);
    // A state without a 3D view leaves the present mode and the record untouched, so coming back
    // to the earlier state reuses that mode.
    if (!mode) return current;
    // Taken before the move below, which leaves the unique_ptr empty.
    s.made = mode.get();
    s.madeFor = state;
    view.SetMode(std::move(mode));
    return s.made;
}

}  // namespace scene
