#include "services/input/StateInputModes.h"

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/StateMachine.h"
#include "services/input/BattleInputMode.h"
#include "services/input/InputManager.h"
#include "services/input/SceneInputMode.h"
#include "services/input/WorldMapInputMode.h"
#include "services/util/StateIds.h"
#include "ui/common/SceneInputContext.h"

namespace services {

namespace {
struct Selector {
    InputAction binding;
    // The mode this selector made current and the state it was made for.
    InputMode* made = nullptr;
    int32_t madeFor = -1;
    bool installed = false;
};

Selector& TheSelector() {
    static Selector selector;
    return selector;
}
}  // namespace

void StateInputModes::Install() {
    Selector& s = TheSelector();
    if (s.installed) return;
    s.installed = true;
    s.binding.layer = InputLayer::INPUT_FIRST;
    s.binding.callback = [](InputEvent&) { SelectForCurrentState(); };
    InputManager::AddStandingBinding(&s.binding);
}

void StateInputModes::Uninstall() {
    Selector& s = TheSelector();
    if (!s.installed) return;
    InputManager::RemoveStandingBinding(&s.binding);
    s = Selector{};
}

std::unique_ptr<InputMode> StateInputModes::MakeModeFor(int32_t stateId) {
    switch (stateId) {
        case core::StateIds::kScene: return std::make_unique<SceneInputMode>();
        case core::StateIds::kWorldMap: return std::make_unique<WorldMapInputMode>();
        case core::StateIds::kBattle: return std::make_unique<BattleInputMode>();
        default: return nullptr;
    }
}

InputMode* StateInputModes::SelectForCurrentState() {
    core::GameWorld* world = core::GameServices::World();
    if (!world) return nullptr;
    ui::SceneInputContext& view = world->SceneView();
    InputMode* current = view.CurrentMode();
    Selector& s = TheSelector();
    // Someone else's mode is theirs to replace.
    if (current && current != s.made) return current;
    const int32_t state = world->Machine().GetCurrentStateId();
    if (current && s.madeFor == state) return current;
    std::unique_ptr<InputMode> mode = MakeModeFor(state);
    if (!mode) return current;
    s.made = mode.get();
    s.madeFor = state;
    view.SetMode(std::move(mode));
    return s.made;
}

}  // namespace services
