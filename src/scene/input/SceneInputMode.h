#pragma once
// The airport scene's input mode: drags pan the airport camera over the ground, two
// fingers (or a secondary-button drag) pinch and twist, the wheel zooms, and a tap on a
// facility, a money pickup or a clickable scene object clicks it. Nothing passes while a
// dialog or a detail screen is in the way, over a UI widget, or while the camera does not
// take input.

#include <functional>
#include <string_view>

#include "engine/base/Math.h"
#include "services/input/InputMode.h"
#include "scene/input/InputModeGestures.h"

namespace engine {
class GameObject;
}
namespace scene {

class PanZoomCameraControllerB;

class SceneInputMode : public services::InputMode {
public:
    // UI widgets with this tag let drags and pinches through to the scene (not taps).
    static constexpr std::string_view kPassThroughTag = "ScenePassThrough";
    // Layers 0 and 4: the colliders of facilities and tappable scene objects.
    static constexpr int32_t kTapLayerMask = 17;
    static constexpr int32_t kMainHudFrameId = 5;

    // Run at the end of a drag while the main HUD is open: it stops following the
    // passenger whose ticket it showed. The HUD installs it.
    static inline std::function<void()> stopFollowingTicketPassenger;

    void OnInputEvent(services::InputEvent& event) override;

    const DragTrack& Drag() const { return drag_; }
    const TwistTrack& Twist() const { return twist_; }

    // What a tap ray hits, clicked: a facility, a money pickup or a message clickable.
    // False when the ray hits nothing that takes a tap.
    static bool ClickAt(engine::Vec2 screen);

private:
    void OnTap(const services::InputEvent& event, PanZoomCameraControllerB& camera);
    void OnDragEnd(PanZoomCameraControllerB& camera);

    DragTrack drag_;
    TwistTrack twist_;
};

}  // namespace scene
