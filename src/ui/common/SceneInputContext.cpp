/*
 * Holds the current input mode and the camera manager, and passes the frame steps on to them. A
 * mode is either owned here or borrowed from its caller; mode_ points at the current one in both
 * cases.
 */
#include "ui/common/SceneInputContext.h"


namespace ui {

namespace {
SceneInputContext::CameraManagerFactory& Factory() {
    static SceneInputContext::CameraManagerFactory factory;
    return factory;
}
}  // namespace

void SceneInputContext::SetCameraManagerFactory(CameraManagerFactory factory) { Factory() = std::move(factory); }

SceneInputContext::~SceneInputContext() = default;

void SceneInputContext::Start() {
    // Without a factory nothing is made, and a later Start can try again.
    if (cameraManager_ || !Factory()) return;
    cameraManager_ = Factory()();
}

void SceneInputContext::Update() {
    if (mode_) mode_->Update();
}

void SceneInputContext::LateUpdate() {
    if (cameraManager_) cameraManager_->LateStep();
}

void SceneInputContext::SetMode(std::unique_ptr<services::InputMode> mode) {
    // Release must come first: the assignment below destroys an owned old mode.
    if (mode_) mode_->Release();
    ownedMode_ = std::move(mode);
    mode_ = ownedMode_.get();
}

void SceneInputContext::SetMode(services::InputMode& mode) {
    if (mode_) mode_->Release();
    // Passing the owned mode by reference must not delete it, as mode_ is about to point at it.
    if (ownedMode_.get() != &mode) ownedMode_.reset();
    mode_ = &mode;
}

void SceneInputContext::Shutdown() {
    if (mode_) mode_->Release();
    ownedMode_.reset();
    mode_ = nullptr;
    if (cameraManager_) cameraManager_->Dispose();
    cameraManager_.reset();
}

engine::Vec3 SceneInputContext::RaycastGround(const engine::Ray& ray) {
    const engine::Plane ground{engine::Vec3::Up(), 0};
    // A ray from height 10 straight down with unit direction gets distance 10, a point at y = 0.
    float distance = 0;
    ground.Raycast(ray, distance);
    return ray.GetPoint(distance);
}

std::optional<engine::Vec3> SceneInputContext::ScreenToGround(float screenX, float screenY) const {
    if (!cameraManager_) return std::nullopt;
    std::optional<engine::Ray> ray = cameraManager_->ScreenPointToRay({screenX, screenY});
    if (!ray) return std::nullopt;
    return RaycastGround(*ray);
}

}  // namespace ui
