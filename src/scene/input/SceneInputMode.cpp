/*
 * Routes gestures on the scene to the active camera and taps to the object they hit. Events first
 * pass the click check, the widget check and the camera's own check. The drag and twist tracks are
 * shared by the handlers, and each gesture clears the track it does not use, so that no old
 * position or angle carries over into the next one.
 */
#include "scene/input/SceneInputMode.h"

#include "engine/input/UiEventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "engine/view3d/Physics.h"
#include "scene/ScenePickups.h"
#include "scene/camera/CameraRig.h"
#include "scene/facilities/Facility.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/GuiManager.h"

namespace scene {

namespace {
bool IsUiRoot(const engine::GameObject* object) { return object && object->GetComponent<engine::UiRoot>(); }
}  // namespace

// One tap serves one component, tried in this order: facility, money, message. An object with both
// a Facility and a MoneyPickup gets the facility click alone. False means that nothing took the
// tap.
bool SceneInputMode::ClickAt(engine::Vec2 screen) {
    engine::GameObject* object = TapHit(screen, kTapLayerMask);
    if (!object) return false;
    if (auto* facility = object->GetComponent<Facility>()) {
        facility->RequestClick();
        return true;
    }
    if (auto* money = object->GetComponent<MoneyPickup>()) {
        money->OnTap();
        return true;
    }
    if (auto* clickable = object->GetComponent<MessageClickable>()) {
        clickable->OnTap();
        return true;
    }
    return false;
}

void SceneInputMode::OnInputEvent(services::InputEvent& event) {
    if (!ui::UIUtil::CanResponseClick()) return;
    // Over a UI widget (the UI root itself, or nothing, is the scene): only widgets that
    // let gestures through do.
    engine::GameObject* hovered = engine::UiEventSystem::HoveredObject();
    const bool overWidget = hovered && !IsUiRoot(hovered);
    if (overWidget && !hovered->CompareTag(kPassThroughTag)) return;
    auto* camera = dynamic_cast<PanZoomCameraControllerB*>(CameraRig::Shared().Active());
    if (!camera) return;
    if (!camera->AcceptsGesture(event.kind == services::InputEventKind::Tap)) return;

    switch (event.kind) {
        case services::InputEventKind::Tap:
            // A widget with the pass-through tag lets drags, pinches and scrolls reach the camera,
            // but a tap on it does not also click the scene behind.
            if (!overWidget) OnTap(event, *camera);
            break;
        case services::InputEventKind::Drag:
            DragPan(drag_, twist_, *camera, static_cast<const services::DragEvent&>(event).position);
            break;
        case services::InputEventKind::DragEnd: OnDragEnd(*camera); break;
        case services::InputEventKind::SecondaryClick: drag_.Reset(); break;
        case services::InputEventKind::TwoPointMove:
            // A drag that follows the pinch then starts afresh and pans by zero, instead of
            // jumping from a point recorded before the second finger came down.
            drag_.Reset();
            PinchAndTwist(twist_, *camera, static_cast<const services::TwoPointMoveEvent&>(event));
            break;
        case services::InputEventKind::TwoPointEnd:
            camera->EndZoom();
            twist_.Clear();
            drag_.Reset();
            break;
        case services::InputEventKind::Scroll:
            camera->ZoomStep(static_cast<const services::ScrollEvent&>(event).delta);
            break;
        default:  // DoubleTap, Press, SecondaryDoubleClick, ThreeTouch
            break;
    }
}

// A tap ends any gesture in progress before the click is handled, so the click's effects start
// with clear tracks and no open zoom.
void SceneInputMode::OnTap(const services::InputEvent& event, PanZoomCameraControllerB& camera) {
    twist_.Clear();
    drag_.Reset();
    camera.EndZoom();
    ClickAt(static_cast<const services::TapEvent&>(event).position);
}

void SceneInputMode::OnDragEnd(PanZoomCameraControllerB& camera) {
    twist_.Clear();
    camera.EndZoom();
    drag_.Reset();
    ui::GuiManager* gui = ui::UiServices::Host().Gui();
    // The callback may be unset, so it is tested before the call; it runs at the end of a drag
    // while the main HUD frame is open.
    if (gui && gui->IsFrameOpen(kMainHudFrameId) && stopFollowingTicketPassenger) stopFollowingTicketPassenger();
}

}  // namespace scene
