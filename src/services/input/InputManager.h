#pragma once
// Turns the player's raw pointer input into gesture events for the current input mode.
// Owned by the service hub and stepped each frame while no state switch is under way.
// For now it keeps its enable switch; the gestures join it with the input modes.

namespace services {

class InputManager {
public:
    // Sets the enable switch.
    void Start();
    // The per-frame step; skipped while disabled.
    void Update();

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }

private:
    bool enabled_ = false;
};

}  // namespace services
