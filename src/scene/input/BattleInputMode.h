#pragma once
// The battle state's input mode: while the tutorial waits for a tap on the scene, a tap
// tells the guide; otherwise a press or the start of a drag picks the object under the
// pointer on the battle layer. It rests while the battle locks its input, over a UI
// widget, or while the camera does not take input.

#include <cstdint>
#include <string_view>

#include "engine/base/Math.h"
#include "services/input/InputMode.h"

namespace scene {

class BattleInputMode : public services::InputMode {
public:
    static constexpr int32_t kPickLayerMask = 512;  // layer 9
    // The GUI message a tap posts while the guide waits for the scene.
    static constexpr std::string_view kGuideTapMessage = "BattleSceneTapMsg";
    static constexpr std::string_view kPickLogPrefix = "Battle input: picked ";

    // Set by the battle state while its input is locked.
    static inline bool inputLocked = false;

    void OnInputEvent(services::InputEvent& event) override;

    engine::Vec2 dragPosition;
    engine::Vec2 previousDragPosition;
    engine::Vec3 pickedPoint;
    int32_t lastKind = services::InputEventKind::None;

private:
    // Handles the event; false when it stops before the kind is recorded.
    bool Handle(const services::InputEvent& event);
    void Pick(engine::Vec2 screen);
};

}  // namespace scene
