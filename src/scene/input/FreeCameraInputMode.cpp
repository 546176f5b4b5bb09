/*
 * Turns gestures straight into pans, zooms and rotations of the airport camera, keeping the last
 * finger vector between two-point events so that each turn is measured from the one before.
 */
#include "scene/input/FreeCameraInputMode.h"

#include <algorithm>
#include <cmath>

#include "scene/camera/CameraRig.h"

namespace scene {

float FreeCameraInputMode::SignedAngle(engine::Vec2 from, engine::Vec2 to) {
    const float lengths = from.Length() * to.Length();
    if (lengths < kParallelLimit) return 0;
    // Rounding can push the quotient slightly past 1, where acos gives NaN; the clamp prevents
    // that.
    const float cosine = std::clamp((from.x * to.x + from.y * to.y) / lengths, -1.0f, 1.0f);
    const float degrees = std::acos(cosine) * engine::kRad2Deg;
    // The sign of the cross product gives the direction: from (1, 0) to (0, 1) it is 1, so the
    // angle is +90; the reverse gives -90.
    return from.x * to.y - from.y * to.x > 0 ? degrees : -degrees;
}

void FreeCameraInputMode::OnInputEvent(services::InputEvent& event) {
    PanZoomCameraControllerB* camera = CameraRig::Shared().AirportController();
    if (!camera) return;
    switch (event.kind) {
        case services::InputEventKind::Tap:
            camera->EndZoom();
            twistVector = {};
            break;
        case services::InputEventKind::Drag:
            DragPan(drag_, unusedTwist_, *camera, static_cast<const services::DragEvent&>(event).position);
            break;
        case services::InputEventKind::DragEnd:
        case services::InputEventKind::TwoPointEnd:
            drag_.Reset();
            camera->EndZoom();
            // Cleared so that the next two-point gesture is not measured against this one's last
            // vector.
            twistVector = previousTwistVector = {};
            break;
        case services::InputEventKind::TwoPointMove: {
            const auto& move = static_cast<const services::TwoPointMoveEvent&>(event);
            camera->Zoom(engine::Vec2::Distance(move.positionA, move.positionB));
            const engine::Vec2 vector = move.positionB - move.positionA;
            // The first move has nothing to compare with: it zooms and stores its vector, and
            // turning starts with the second.
            if (twistVector == engine::Vec2{}) {
                twistVector = vector;
                break;
            }
            previousTwistVector = twistVector;
            twistVector = vector;
            camera->Rotate(SignedAngle(previousTwistVector, twistVector));
            break;
        }
        default:
            break;
    }
}

}  // namespace scene
