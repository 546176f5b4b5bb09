#include "services/input/InputManager.h"

namespace services {

void InputManager::Start() { enabled_ = true; }

void InputManager::Update() {
    if (!enabled_) return;
}

}  // namespace services
