#include "scene/input/WorldMapInputMode.h"

#include "engine/input/UiEventSystem.h"
#include "scene/camera/CameraRig.h"
#include "ui/framework/frames/GuiManager.h"

namespace services {

void WorldMapInputMode::OnInputEvent(InputEvent& event) {
    ui::GuiManager* gui = ui::GuiManager::Instance();
    if (gui) {
        for (int32_t frame : kCoveringFrames)
            if (gui->IsFrameOpen(frame)) return;
        if (gui->IsFrameOpen(kCityBoardFrameId) && engine::UiEventSystem::HoveredObject()) {
            if (foldRemoteDice) foldRemoteDice();
            return;
        }
    }
    auto* camera = dynamic_cast<scene::PanZoomCameraController*>(scene::CameraRig::Shared().Active());
    if (!camera) return;
    if (!camera->AcceptsGesture(event.kind == InputEventKind::Tap)) return;

    switch (event.kind) {
        case InputEventKind::Tap:
        case InputEventKind::Press:
            twist_.Clear();
            drag_.Reset();
            camera->EndZoom();
            break;
        case InputEventKind::Drag: DragPan(drag_, twist_, *camera, static_cast<const DragEvent&>(event).position); break;
        case InputEventKind::DragEnd:
            twist_.Clear();
            camera->EndZoom();
            drag_.Reset();
            break;
        case InputEventKind::SecondaryClick: drag_.Reset(); break;
        case InputEventKind::TwoPointMove:
            drag_.Reset();
            PinchAndTwist(twist_, *camera, static_cast<const TwoPointMoveEvent&>(event));
            break;
        case InputEventKind::TwoPointEnd:
            camera->EndZoom();
            twist_.Clear();
            drag_.Reset();
            break;
        case InputEventKind::Scroll: camera->ZoomStep(static_cast<const ScrollEvent&>(event).delta); break;
        default:
            break;
    }
}

}  // namespace services
