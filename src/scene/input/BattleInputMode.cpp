/*
 * Filters battle input through the lock, the widget under the pointer and the camera, then lets
 * Handle act on what remains. Handle's result decides whether lastKind is updated, and lastKind in
 * turn tells a drag's start from its continuation. Picking stores the hit point and logs the
 * object's name.
 */
#include "scene/input/BattleInputMode.h"

#include <memory>
#include <string>

#include "core/guides/GuideManager.h"
#include "engine/base/Log.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/Physics.h"
#include "scene/SceneContext.h"
#include "scene/camera/CameraRig.h"
#include "ui/framework/frames/GuiManager.h"

namespace scene {

namespace {
// Without a guide manager nothing waits, and input is handled normally.
bool GuideWaitsForScene() {
    const core::GuideManager* guides = SceneContext::Guides();
    return guides && guides->IsGuiding() && guides->IsSceneInputStep();
}
}  // namespace

void BattleInputMode::OnInputEvent(services::InputEvent& event) {
    if (inputLocked) return;
    engine::GameObject* hovered = engine::UiEventSystem::HoveredObject();
    // The UI root itself, or no object at all, counts as the open scene; anything else under the
    // pointer stops the event.
    if (hovered && !hovered->GetComponent<engine::UiRoot>()) return;
    auto* camera = dynamic_cast<PanZoomCameraControllerB*>(CameraRig::Shared().Active());
    // The cast also turns away events while the active camera is missing or of another type.
    if (!camera || !camera->AcceptsGesture(event.kind == services::InputEventKind::Tap)) return;
    if (Handle(event)) lastKind = event.kind;
}

bool BattleInputMode::Handle(const services::InputEvent& event) {
    switch (event.kind) {
        case services::InputEventKind::Tap:
            if (GuideWaitsForScene()) {
                // The false result keeps this tap out of lastKind.
                if (ui::GuiManager* gui = SceneContext::Gui()) gui->Post(std::make_unique<ui::GuiMessage>(kGuideTapMessage));
                return false;
            }
            return true;
        case services::InputEventKind::Drag: {
            if (GuideWaitsForScene()) return false;
            const engine::Vec2 position = static_cast<const services::DragEvent&>(event).position;
            if (previousDragPosition == engine::Vec2{}) {
                dragPosition = previousDragPosition = position;
                return true;
            }
            // The previous event was not a drag, so this one begins a new drag and picks once; the
            // drag events that follow do not pick again.
            if (lastKind != services::InputEventKind::Drag) Pick(position);
            dragPosition = position;
            previousDragPosition = dragPosition;
            return true;
        }
        case services::InputEventKind::Press:
            if (GuideWaitsForScene()) return false;
            if (lastKind != services::InputEventKind::Drag)
                Pick(static_cast<const services::PressEvent&>(event).position);
            return true;
        // Other kinds do nothing themselves but are recorded, so a drag after them counts as new.
        default:
            return true;
    }
}

// Without a main camera or a hit on the layer, pickedPoint keeps its earlier value.
void BattleInputMode::Pick(engine::Vec2 screen) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0}), hit, engine::Physics::kInfinity,
                                  kPickLayerMask))
        return;
    if (engine::GameObject* object = hit.gameObject()) engine::Log::Debug(std::string(kPickLogPrefix) + object->Name());
    pickedPoint = hit.point;
}

}  // namespace scene
