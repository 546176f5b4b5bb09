/*
 * Turns screen positions into camera moves for the input modes: a drag becomes the difference of
 * two ground points, and two fingers become a distance and a folded angle. The tracks hold the
 * state between events, so a mode must reset them when its gesture ends.
 */
#include "scene/input/InputModeGestures.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/view3d/Physics.h"
#include "scene/camera/CameraRig.h"
#include "services/input/InputEvents.h"
#include "ui/common/SceneInputContext.h"

namespace scene {

engine::GameObject* TapHit(engine::Vec2 screen, int32_t layerMask) {
    CameraRig& rig = CameraRig::Shared();
    if (!rig.Camera()) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(rig.ScreenPointToRay({screen.x, screen.y, 0}), hit, engine::Physics::kInfinity, layerMask))
        return nullptr;
    return hit.gameObject();
}

namespace {
// Squared length, so a previous point within 0.00001 of the origin counts as no drag.
constexpr float kZeroSqr = 1e-10f;
}

void DragTrack::Next(engine::Vec2 position) {
    if (!Started()) {
        currentDragPosition = previousDragPosition = position;
        return;
    }
    previousDragPosition = currentDragPosition;
    currentDragPosition = position;
}

bool DragTrack::Started() const {
    return previousDragPosition.x * previousDragPosition.x + previousDragPosition.y * previousDragPosition.y >= kZeroSqr;
}

// A change from 179 to -179 degrees is -358 raw and becomes 2. A change of 170 becomes -10, and
// exactly 180 becomes 0.
float TwistTrack::Fold(float degrees) {
    if (degrees > 180) degrees -= 360;
    else if (degrees < -180) degrees += 360;
    if (degrees > 90) degrees -= 180;
    else if (degrees < -90) degrees += 180;
    return degrees;
}

std::optional<float> TwistTrack::Measure(engine::Vec2 a, engine::Vec2 b) {
    const float angle = std::atan2(b.y - a.y, b.x - a.x);
    if (twistAngle == 0 && previousTwistAngle == 0) {
        twistAngle = angle;
        return std::nullopt;
    }
    previousTwistAngle = twistAngle;
    twistAngle = angle;
    return Fold((twistAngle - previousTwistAngle) * engine::kRad2Deg);
}

std::optional<engine::Vec3> GroundPointOf(engine::Vec2 screen) {
    CameraRig& rig = CameraRig::Shared();
    if (!rig.Camera()) return std::nullopt;
    return ui::SceneInputContext::RaycastGround(rig.ScreenPointToRay({screen.x, screen.y, 0}));
}

void DragPan(DragTrack& drag, TwistTrack& twist, PanZoomControllerCore& controller, engine::Vec2 position) {
    twist.Clear();
    controller.EndZoom();
    drag.Next(position);
    // Both points are cast through the camera as it stands now, so the earlier pan is already
    // accounted for.
    const std::optional<engine::Vec3> p0 = GroundPointOf(drag.previousDragPosition);
    const std::optional<engine::Vec3> p1 = GroundPointOf(drag.currentDragPosition);
    // The track has already advanced, so a point off the ground loses this step and the next one
    // starts from the newest position.
    if (!p0 || !p1) return;
    // Previous minus current: a finger moving from ground x 5 to 7 pans by -2, opposite to the
    // finger.
    controller.Pan(p0->x - p1->x, p0->z - p1->z);
}

void PinchAndTwist(TwistTrack& twist, PanZoomControllerCore& controller, const services::TwoPointMoveEvent& event) {
    controller.Zoom(engine::Vec2::Distance(event.positionA, event.positionB));
    // The first event of a twist zooms but gives no angle, so it does not rotate.
    if (std::optional<float> turn = twist.Measure(event.positionA, event.positionB)) controller.Rotate(*turn);
}

}  // namespace scene
