#include "scene/camera/CameraRig.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/Physics.h"

namespace scene {
namespace {
std::unique_ptr<CameraRig>& SharedRig() {
    static std::unique_ptr<CameraRig> rig;
    return rig;
}
}  // namespace

// ---- airport controller -------------------------------------------------------------

void PanZoomCameraControllerB::Activate(const AirportCameraSettings& s) {
    engine::Camera* camera = Rig().Camera();
    if (!camera) return;
    camera->orthographic = true;
    Rig().SetOrthoSize(s.initialSize);
    homePosition_ = s.position;
    camera->transform().SetPosition(homePosition_);
    camera->transform().SetRotation(s.rotation);
    camera->nearClipPlane = s.nearClip;
    camera->farClipPlane = s.farClip;
    panFactor = s.panFactor;
    maxSize = s.maxSize;
    initialSize = s.initialSize;
    minSize = s.minSize;
    speed = s.speed;
    engine::Vec3 position = camera->transform().Position();
    engine::Vec3 ground = engine::Physics::RaycastGround({position, camera->transform().Forward()});
    float height = position.y;
    float horizontal = std::hypot(ground.x - position.x, ground.z - position.z);
    float tangent = height != 0 ? horizontal / height : 0;
    pitchFactor_ = std::sqrt(tangent * tangent + 1);
}

bool PanZoomCameraControllerB::ViewHit(engine::Vec3& point) const {
    engine::Camera* camera = Rig().Camera();
    if (!camera) return false;
    engine::RaycastHit hit;
    engine::Ray ray{camera->transform().Position(), camera->transform().Forward()};
    if (!engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity, kFocusLayerMask) || !hit.transform()) return false;
    point = hit.point;
    return true;
}

void PanZoomCameraControllerB::StartFocus(engine::Vec3 offset) {
    engine::Camera* camera = Rig().Camera();
    focusing_ = true;
    savedPosition_ = camera->transform().Position();
    focusTarget_ = savedPosition_ + offset;
    focusStep_ = offset;
}

void PanZoomCameraControllerB::FocusOn(engine::Vec3 p) {
    engine::Vec3 hit;
    if (!ViewHit(hit) || focusing_) return;
    StartFocus({p.x - hit.x, 0, p.z - hit.z});
}

void PanZoomCameraControllerB::Follow(engine::Transform* target) {
    followTarget_ = target ? &target->gameObject() : nullptr;
    if (target) FocusOn(target->Position());
}

void PanZoomCameraControllerB::FocusWithZoom(float dx, float dz, float size) {
    if (focusing_ || focusZooming_ || !Rig().Camera()) return;
    StartFocus({dx, 0, dz});
    focusZooming_ = true;
    sizeDelta_ = size - Rig().OrthoSize();
    targetSize_ = size;
    savedSize_ = Rig().OrthoSize();
}

void PanZoomCameraControllerB::ReturnFromFocus() {
    if (focusing_ || focusZooming_ || !Rig().Camera() || savedSize_ <= 0) return;
    focusing_ = true;
    focusZooming_ = true;
    focusStep_ = -focusStep_;
    sizeDelta_ = -sizeDelta_;
    targetSize_ = savedSize_;
    focusTarget_ = savedPosition_;
}

void PanZoomCameraControllerB::FocusStep() {
    engine::Transform& cam = Rig().Camera()->transform();
    engine::Vec3 hit;
    engine::GameObject* followed = followTarget_.Get();
    if (followed && ViewHit(hit)) {
        engine::Vec3 p = followed->transform().Position();
        engine::Vec3 offset{p.x - hit.x, 0, p.z - hit.z};
        savedPosition_ = cam.Position();
        focusTarget_ = savedPosition_ + offset;
        focusStep_ = offset;
    }
    cam.SetPosition(cam.Position() + (focusTarget_ - cam.Position()) * kStepFraction);
    if (!followed && engine::Vec3::Distance(cam.Position(), focusTarget_) < kArriveDistance) {
        cam.SetPosition(focusTarget_);
        focusing_ = false;
    }
}

void PanZoomCameraControllerB::FocusZoomStep() {
    engine::Transform& cam = Rig().Camera()->transform();
    cam.SetPosition(cam.Position() + focusStep_ * kStepFraction);
    if (engine::Vec3::Distance(cam.Position(), focusTarget_) < kArriveDistance) cam.SetPosition(focusTarget_);
    Rig().SetOrthoSize(Rig().OrthoSize() + sizeDelta_ * kStepFraction);
    if (std::fabs(Rig().OrthoSize() - targetSize_) < kArriveDistance) {
        Rig().SetOrthoSize(targetSize_);
        focusZooming_ = false;
        focusing_ = false;
    }
}

void PanZoomCameraControllerB::LateStep(float dt) {
    (void)dt;
    if (!focusing_) return;
    if (focusZooming_) FocusZoomStep();
    else FocusStep();
}

// ---- rig ----------------------------------------------------------------------------

CameraRig& CameraRig::Shared() {
    auto& rig = SharedRig();
    if (!rig) {
        rig = std::make_unique<CameraRig>();
        rig->RegisterController(std::make_unique<PanZoomCameraControllerB>(*rig));
    }
    return *rig;
}

void CameraRig::ResetShared() { SharedRig().reset(); }

void CameraRig::RegisterController(std::unique_ptr<CameraControllerBase> controller) {
    if (!controller) return;
    int32_t id = controller->Id();
    if (controllers_.count(id)) {
        engine::Log::Error("Camera rig: controller " + std::to_string(id) + " is registered already");
        return;
    }
    controllers_[id] = std::move(controller);
}

void CameraRig::SwitchTo(int32_t id, const AirportCameraSettings& settings) {
    auto it = controllers_.find(id);
    if (it == controllers_.end()) {
        engine::Log::Warning("Camera rig: no controller " + std::to_string(id));
        return;
    }
    if (active_) active_->Deactivate();
    active_ = it->second.get();
    active_->Activate(settings);
}

void CameraRig::Reapply(int32_t id, const AirportCameraSettings& settings) {
    auto it = controllers_.find(id);
    if (it == controllers_.end()) {
        engine::Log::Warning("Camera rig: no controller " + std::to_string(id));
        return;
    }
    if (active_ == it->second.get()) active_->Activate(settings);
}

void CameraRig::SetCamera(engine::Camera* camera) {
    if (camera_.Get() == camera) return;
    camera_ = camera;
}

void CameraRig::SetSecondCamera(engine::Camera* camera) { secondCamera_ = camera; }
engine::Camera* CameraRig::Camera() const { return camera_.Get(); }
engine::Camera* CameraRig::SecondCamera() const { return secondCamera_.Get(); }

void CameraRig::ClearRig() {
    for (auto& [id, controller] : controllers_) controller->Release();
    controllers_.clear();
    active_ = nullptr;
    camera_.Reset();
}

void CameraRig::LateStep(float dt) {
    engine::Camera* camera = camera_.Get();
    if (!camera || !camera->IsActiveAndEnabled() || !active_) return;
    active_->LateStep(dt);
}

void CameraRig::SetOrthoSize(float size) {
    if (engine::Camera* c = camera_.Get()) c->orthographicSize = size;
    if (engine::Camera* c = secondCamera_.Get()) c->orthographicSize = size;
}

float CameraRig::OrthoSize() const {
    engine::Camera* c = camera_.Get();
    return c ? c->orthographicSize : 0.0f;
}

PanZoomCameraControllerB* CameraRig::AirportController() const {
    auto it = controllers_.find(PanZoomCameraControllerB::kId);
    return it == controllers_.end() ? nullptr : dynamic_cast<PanZoomCameraControllerB*>(it->second.get());
}

void CameraRigDriver::LateUpdate() { CameraRig::Shared().LateStep(engine::Time::deltaTime); }

}  // namespace scene
