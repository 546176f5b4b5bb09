#include "services/input/InputMode.h"

#include "services/input/InputManager.h"

namespace services {

InputMode::InputMode() {
    binding_.callback = [this](InputEvent& event) { OnInputEvent(event); };
    binding_.layer = InputLayer::INPUT_OP;
    if (InputManager* manager = InputManager::Current()) {
        manager->GetDispatcher().Register(&binding_);
        bound_ = true;
    }
}

// A mode dropped without Release still leaves no binding behind.
InputMode::~InputMode() { UnregisterBinding(); }

void InputMode::UnregisterBinding() {
    if (!bound_) return;
    bound_ = false;
    // The manager may be gone already (the hub ends after the world); then so is the list.
    if (InputManager* manager = InputManager::Current()) manager->GetDispatcher().Unregister(&binding_);
}

}  // namespace services
