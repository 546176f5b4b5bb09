#pragma once
// The scene camera's rig: it holds the scene camera (and an optional second camera that
// follows its orthographic size) and a registry of camera controllers by id, one of
// them active. The airport controller (id 1) sets up the orthographic view from the
// scene state's settings and moves the view centre onto a point (focus, follow, focus
// with zoom) by a tenth of the way per frame. Drag and pinch gestures join it with the
// camera control.

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace scene {

class CameraRig;

// The settings a game state hands to its controller, in their declared order.
struct AirportCameraSettings {
    float speed = 30;
    float farClip = 100;
    float maxSize = 0;
    float initialSize = 0;
    float minSize = 0;
    float unusedA = -0.01f;
    float panFactor = 1.5f;
    bool flyIn = true;
    float nearClip = 0.3f;
    engine::Vec3 position;
    engine::Quat rotation;
    float unusedB = 0.04f;
};

class CameraControllerBase {
public:
    CameraControllerBase(int32_t id, CameraRig& rig) : id_(id), rig_(rig) {}
    virtual ~CameraControllerBase() = default;
    virtual void Activate(const AirportCameraSettings& settings) { (void)settings; }
    virtual void Deactivate() {}
    virtual void LateStep(float dt) { (void)dt; }
    virtual void Release() {}
    int32_t Id() const { return id_; }
    CameraRig& Rig() const { return rig_; }

private:
    int32_t id_;
    CameraRig& rig_;
};

// The airport's controller.
class PanZoomCameraControllerB : public CameraControllerBase {
public:
    static constexpr int32_t kId = 1;
    static constexpr int32_t kFocusLayerMask = 1 << 7;
    static constexpr float kStepFraction = 0.1f;
    static constexpr float kArriveDistance = 0.2f;

    explicit PanZoomCameraControllerB(CameraRig& rig) : CameraControllerBase(kId, rig) {}

    void Activate(const AirportCameraSettings& settings) override;
    void LateStep(float dt) override;

    void FocusOn(engine::Vec3 point);
    void Follow(engine::Transform* target);
    void StopFollow() { followTarget_.Reset(); }
    void FocusWithZoom(float dx, float dz, float size);
    void ReturnFromFocus();

    bool Focusing() const { return focusing_; }
    engine::Vec3 FocusTarget() const { return focusTarget_; }
    float maxSize = 0, initialSize = 0, minSize = 0, panFactor = 0.05f, speed = 30;
    bool inputEnabled = true;

private:
    // The ground point under the view centre along the layer the scene marks for it.
    bool ViewHit(engine::Vec3& point) const;
    void StartFocus(engine::Vec3 offset);
    void FocusStep();
    void FocusZoomStep();

    bool focusing_ = false;
    bool focusZooming_ = false;
    engine::Vec3 focusTarget_, focusStep_, savedPosition_, homePosition_;
    float sizeDelta_ = 0, targetSize_ = 0, savedSize_ = 0, pitchFactor_ = 1;
    engine::Ref<engine::GameObject> followTarget_;
};

class CameraRig {
public:
    // The game's rig, created with the airport controller on first use.
    static CameraRig& Shared();
    // Drops the shared rig (tests, a scene reset); the next use makes a new one.
    static void ResetShared();

    void RegisterController(std::unique_ptr<CameraControllerBase> controller);
    // Deactivates the active controller and activates the registered one; an unknown id
    // is logged and changes nothing.
    void SwitchTo(int32_t id, const AirportCameraSettings& settings);
    // Activates the registered controller again when it is the active one.
    void Reapply(int32_t id, const AirportCameraSettings& settings);
    void SetCamera(engine::Camera* camera);
    void SetSecondCamera(engine::Camera* camera);
    engine::Camera* Camera() const;
    engine::Camera* SecondCamera() const;
    // Releases every controller and forgets the camera.
    void ClearRig();
    void LateStep(float dt);
    void SetOrthoSize(float size);
    float OrthoSize() const;

    CameraControllerBase* Active() const { return active_; }
    PanZoomCameraControllerB* AirportController() const;
    // The scene states switch it on once their camera is set up.
    bool controllerEnabled = false;

private:
    std::map<int32_t, std::unique_ptr<CameraControllerBase>> controllers_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::Camera> secondCamera_;
    CameraControllerBase* active_ = nullptr;
};

// Runs the rig's late step once per frame from the scene camera's object.
class CameraRigDriver : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "CameraRigDriver";

protected:
    void LateUpdate() override;
};

}  // namespace scene
