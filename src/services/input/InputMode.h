#pragma once
// Base of the per-state input modes: what the player's gestures mean while one game
// state is current. A mode binds itself to the input manager's dispatcher when it is
// made (layer INPUT_OP) and unbinds when it is released; the scene view keeps exactly
// one current mode, releases the one it replaces and steps the current one each frame.

#include "services/input/InputEvents.h"

namespace services {

class InputMode {
public:
    // Binds OnInputEvent to the current input manager (none: the mode gets no events).
    InputMode();
    virtual ~InputMode();
    InputMode(const InputMode&) = delete;
    InputMode& operator=(const InputMode&) = delete;

    virtual void OnInputEvent(InputEvent& event) { (void)event; }
    // The mode stops being current: it takes no more events.
    virtual void Release() { UnregisterBinding(); }
    virtual void Update() {}

    InputAction& GetBinding() { return binding_; }
    bool IsBound() const { return bound_; }

protected:
    void UnregisterBinding();

private:
    InputAction binding_;
    bool bound_ = false;
};

}  // namespace services
