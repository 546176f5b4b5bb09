#pragma once
// The game core's answers to what the per-state input modes' selector asks of the
// running game: the current state, which states show which 3D view, and the world's
// scene input context. Installed by the hub at start.

#include "scene/input/StateInputModes.h"

namespace core {

class GameInputHost final : public scene::StateInputHost {
public:
    int32_t CurrentStateId() const override;
    scene::StateView ViewOf(int32_t stateId) const override;
    ui::SceneInputContext* SceneView() override;
};

class GameInputHooks {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace core
