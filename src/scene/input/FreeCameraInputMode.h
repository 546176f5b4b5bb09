#pragma once
// A free camera mode without guards: drags pan the airport camera, two points pinch
// and twist it (the twist measured as the signed angle between the finger vectors). No
// game state uses it.

#include "engine/base/Math.h"
#include "services/input/InputMode.h"
#include "scene/input/InputModeGestures.h"

namespace scene {

class FreeCameraInputMode : public services::InputMode {
public:
    static constexpr float kParallelLimit = 1e-15f;

    void OnInputEvent(services::InputEvent& event) override;

    // The signed angle from `from` to `to`, in degrees (0 for a zero vector).
    static float SignedAngle(engine::Vec2 from, engine::Vec2 to);

    engine::Vec2 twistVector;
    engine::Vec2 previousTwistVector;

private:
    DragTrack drag_;
    TwistTrack unusedTwist_;  // the drag pan clears one; this mode measures vectors
};

}  // namespace scene
