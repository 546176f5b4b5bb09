#pragma once
// The gesture bookkeeping the per-state input modes share: where a drag was in the last
// two events (a zero previous point marks the start of a drag), the angle between the
// two fingers of a twist, and the ground point under a screen point.

#include <cstdint>
#include <optional>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
}
namespace services {
struct TwoPointMoveEvent;
}

namespace scene {

class PanZoomControllerCore;

// The last two positions of a drag.
struct DragTrack {
    engine::Vec2 currentDragPosition;
    engine::Vec2 previousDragPosition;

    // Takes the next position: the first one of a drag stands for both.
    void Next(engine::Vec2 position);
    void Reset() { currentDragPosition = previousDragPosition = {}; }
    bool Started() const;
};

// The finger angle of a twist, in radians; both zero before the first measurement.
struct TwistTrack {
    float twistAngle = 0;
    float previousTwistAngle = 0;

    // The turn since the last measurement, in degrees folded into [-90, 90]; none for the
    // first measurement of a twist.
    std::optional<float> Measure(engine::Vec2 a, engine::Vec2 b);
    void Clear() { twistAngle = previousTwistAngle = 0; }

    // Wraps a raw angle change into (-180, 180], then folds a half turn (the two fingers
    // swapping places) into no turn.
    static float Fold(float degrees);
};

// Where the scene camera's ray through a screen point meets the ground; none without a
// camera.
std::optional<engine::Vec3> GroundPointOf(engine::Vec2 screen);

// The drag pan of the scene and world map modes: the ground under the finger follows the
// finger (the first event of a drag pans by zero).
// The object a tap at a screen point hits on the layers of the mask, through the rig's
// camera; null without a camera or a hit.
engine::GameObject* TapHit(engine::Vec2 screen, int32_t layerMask);

void DragPan(DragTrack& drag, TwistTrack& twist, PanZoomControllerCore& controller, engine::Vec2 position);
// A two-point move: the pinch distance, then the twist of the two points.
void PinchAndTwist(TwistTrack& twist, PanZoomControllerCore& controller, const services::TwoPointMoveEvent& event);

}  // namespace scene
