#pragma once
// Hands this frame's pointer to the immediate-mode GUI, which knows no input of its own:
// the raw input's position (bottom-left origin) turned into canvas pixels (top-left).
// Each developer tool calls it in its Update; calling it twice in a frame is harmless.

#include "engine/input/RawInput.h"
#include "engine/ui/ImmediateGui.h"

namespace devtools {

inline void FeedImmediatePointer() {
    const engine::RawInput& input = engine::RawInput::Instance();
    const engine::Vec2 position = input.MousePosition();
    engine::ImmediateGui::SetPointer({position.x, float(input.ScreenHeight()) - position.y},
                                     input.MouseHeld(0) || input.MouseDown(0));
}

}  // namespace devtools
