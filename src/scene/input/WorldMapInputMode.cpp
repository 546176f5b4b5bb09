/*
 * Turns input events on the world map into taps, pans, pinches and zoom steps. An event first
 * passes the open frames, then the active camera, and either can drop it before the switch sees
 * it. ClickAt resolves a tap by asking the board's own camera first and the map second. The drag
 * and twist tracks carry a gesture from one event to the next, so the cases that start or end a
 * gesture clear them and end the camera's zoom.
 */
#include "scene/input/WorldMapInputMode.h"

#include "engine/input/UiEventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/view3d/Physics.h"
#include "engine/view3d/Camera.h"
#include "scene/AirportSceneManager.h"
#include "scene/BoardTappables.h"
#include "scene/CityMapLabel.h"
#include "scene/camera/CameraRig.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/GuiManager.h"

namespace scene {

bool WorldMapInputMode::ClickAt(engine::Vec2 screen) {
    engine::GameObject* object = BoardHit(screen);
    // The map is probed when the board is hidden or its ray hits nothing.
    if (!object) object = TapHit(screen, kTapLayerMask);
    if (!object) return false;
    // The first component found takes the tap and the later ones are not asked, so the order of
    // these checks decides what an object carrying two of them does.
    if (auto* spot = object->GetComponent<BoardSpot>()) {
        spot->OnTap();
        return true;
    }
    if (auto* billboard = object->GetComponent<TextureBillboard>()) {
        billboard->OnTap();
        return true;
    }
    if (auto* bounce = object->GetComponent<BounceOnTap>()) {
        bounce->OnTap();
        return true;
    }
    CityMapLabel* label = object->GetComponent<CityMapLabel>();
    // The collider may sit on a child of the label's object; the search goes up one level and no
    // further.
    if (!label && object->Parent()) label = object->Parent()->GetComponent<CityMapLabel>();
    if (!label) return false;
    label->OnClick();
    return true;
}

engine::GameObject* WorldMapInputMode::BoardHit(engine::Vec2 screen) {
    // While the board world shows, a tap goes through the board's own camera.
    AirportSceneManager* manager = AirportSceneManager::Instance();
    engine::GameObject* root = manager ? manager->cityBoardRoot.Get() : nullptr;
    // An inactive ancestor also hides the board, hence the hierarchy test and not the object's own
    // flag.
    if (!root || !root->ActiveInHierarchy()) return nullptr;
    engine::GameObject* holder = root->FindChild(kBoardCameraName);
    const engine::Camera* camera = holder ? holder->GetComponent<engine::Camera>() : nullptr;
    engine::RaycastHit hit;
    if (!camera || !engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0}), hit, engine::Physics::kInfinity, kTapLayerMask))
        return nullptr;
    return hit.gameObject();
}

void WorldMapInputMode::OnInputEvent(services::InputEvent& event) {
    ui::GuiManager* gui = ui::UiServices::Host().Gui();
    if (gui) {
        // A covering frame drops the event whole: the tracks and the zoom stay as the last handled
        // event left them.
        for (int32_t frame : kCoveringFrames)
            if (gui->IsFrameOpen(frame)) return;
        // Hovered UI swallows the event here even when no fold callback is installed.
        if (gui->IsFrameOpen(kCityBoardFrameId) && engine::UiEventSystem::HoveredObject()) {
            if (foldRemoteDice) foldRemoteDice();
            return;
        }
    }
    // The cast gives null both without an active camera and with a controller of another type; the
    // event is then ignored.
    auto* camera = dynamic_cast<PanZoomCameraController*>(CameraRig::Shared().Active());
    if (!camera) return;
    // The camera is told whether the event is a tap, so it can judge taps and movements
    // differently.
    if (!camera->AcceptsGesture(event.kind == services::InputEventKind::Tap)) return;

    switch (event.kind) {
        case services::InputEventKind::Tap:
            // The result is not needed: a tap ends the gesture whether or not it hit something.
            ClickAt(static_cast<const services::TapEvent&>(event).position);
            twist_.Clear();
            drag_.Reset();
            camera->EndZoom();
            break;
        case services::InputEventKind::Press:
            twist_.Clear();
            drag_.Reset();
            camera->EndZoom();
            break;
        case services::InputEventKind::Drag:
            DragPan(drag_, twist_, *camera, static_cast<const services::DragEvent&>(event).position);
            break;
        case services::InputEventKind::DragEnd:
            twist_.Clear();
            camera->EndZoom();
            drag_.Reset();
            break;
        case services::InputEventKind::SecondaryClick: drag_.Reset(); break;
        case services::InputEventKind::TwoPointMove:
            // Two fingers end the one-finger track, so a pan resumed after the pinch begins from a
            // reset track.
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
        default:
            break;
    }
}

}  // namespace scene
