#pragma once
// Ties the 3D scene's input together: the current input mode of the game state (and,
// with the airport scene, its camera manager). The service hub's game world starts it,
// steps it every frame and runs its late step after every frame.

#include <memory>

#include "services/input/InputMode.h"

namespace ui {

class SceneInputContext {
public:
    SceneInputContext() = default;
    ~SceneInputContext();

    void Start();
    // The current mode's per-frame step.
    void Update();
    // The camera manager's late step (none yet).
    void LateUpdate();
    // Ends the current mode (its Release) and makes `mode` (or none) current.
    void SetMode(std::unique_ptr<services::InputMode> mode);
    services::InputMode* CurrentMode() const { return mode_.get(); }
    // Ends the current mode and drops it.
    void Shutdown();
    // Called after every level load; nothing to clear.
    void Clear() {}

private:
    std::unique_ptr<services::InputMode> mode_;
};

}  // namespace ui
