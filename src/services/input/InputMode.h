#pragma once
// Base of the per-state input modes: what the player's gestures mean while one game
// state is current. The scene view keeps exactly one current mode and steps it.

namespace services {

class InputMode {
public:
    virtual ~InputMode();
    // The mode stops being current.
    virtual void Release() {}
    virtual void Update() {}
};

}  // namespace services
