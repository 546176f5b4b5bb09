#pragma once
// The scene camera's rig: it holds the scene camera (and an optional second camera that
// follows its orthographic size) and a registry of camera controllers by id, one of
// them active, which it steps after every frame. The game's rig carries the airport
// controller (id 1) and the world map controller (id 2); a scene state sets the camera
// and activates its controller with its settings (SwitchTo, then Reapply).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "scene/camera/CameraSettings.h"
#include "scene/camera/PanZoomCameraController.h"
#include "ui/common/SceneInputContext.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace scene {

class CameraRig {
public:
    // The game's rig, created with its two controllers on first use.
    static CameraRig& Shared();
    // Drops the shared rig (tests, a scene reset); the next use makes a new one.
    static void ResetShared();

    // Adds a controller under its id; none is ignored and a taken id is logged.
    void RegisterController(std::unique_ptr<CameraControllerBase> controller);
    // Deactivates the active controller and activates the registered one; an unknown id
    // is logged and changes nothing.
    void SwitchTo(int32_t id, const CameraSettings& settings);
    // Activates the registered controller again when it is the active one.
    void Reapply(int32_t id, const CameraSettings& settings);
    // A state's camera set-up: the settings take the camera's clip planes (none: they
    // keep theirs) and its object's local placement, the controller is switched to and
    // applied again with them, and the controller flag is switched on.
    void StartController(int32_t id, PanZoomCameraSettings& settings, const engine::Camera* camera,
                         const engine::GameObject& object);
    void SetCamera(engine::Camera* camera);
    void SetSecondCamera(engine::Camera* camera);
    engine::Camera* Camera() const;
    engine::Camera* SecondCamera() const;
    // Releases every controller, empties the registry and forgets the camera.
    void ClearRig();
    // The active controller's late step, when there is one and the camera is on.
    void LateStep(float dt);

    // ---- camera pass-throughs (no camera: reads give zero, writes do nothing) ----
    engine::Vec3 Position() const;
    void SetPosition(engine::Vec3 position);
    engine::Vec3 Forward() const;
    engine::Quat Rotation() const;
    void SetRotation(engine::Quat rotation);
    void SetClipPlanes(float nearClip, float farClip);
    void SetOrthographic(bool orthographic);
    // Sets the camera's size and the second camera's.
    void SetOrthoSize(float size);
    float OrthoSize() const;
    // The ray through a screen point (pixels, z the distance in front).
    engine::Ray ScreenPointToRay(engine::Vec3 screen) const;

    CameraControllerBase* Active() const { return active_; }
    CameraControllerBase* Controller(int32_t id) const;
    PanZoomCameraControllerB* AirportController() const;
    PanZoomCameraController* WorldMapController() const;
    // The scene states switch it on once their camera is set up.
    bool controllerEnabled = false;
    // The look-at point and up vector of the rig.
    engine::Vec3 lookAt;
    engine::Vec3 up = engine::Vec3::Up();

private:
    std::map<int32_t, std::unique_ptr<CameraControllerBase>> controllers_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::Camera> secondCamera_;
    CameraControllerBase* active_ = nullptr;
};

// The scene input context's camera manager: the shared rig (its controllers under ids 1
// and 2), which the context steps after every frame and through whose camera it turns
// screen points into ground points. Disposing drops the shared rig.
class RigCameraManager final : public ui::SceneCameraManager {
public:
    RigCameraManager();
    ~RigCameraManager() override;
    RigCameraManager(const RigCameraManager&) = delete;
    RigCameraManager& operator=(const RigCameraManager&) = delete;

    void LateStep() override;
    void Dispose() override;
    std::optional<engine::Ray> ScreenPointToRay(engine::Vec2 screenPixels) const override;

    // A context's manager exists and steps the rig.
    static bool SteppingTheRig();
    // Makes the input context create this manager.
    static void Install();
};

// Runs the rig's late step once per frame from the scene camera's object, where no input
// context steps it (a scene run without the game).
class CameraRigDriver : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "CameraRigDriver";

protected:
    void LateUpdate() override;
};

// Copies one camera's orthographic size to another every frame.
class KeepCamOSize : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "KeepCamOSize";

    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Camera> myCam;

    // Fields: "mainCam" (object name; default the main camera), "myCam" (child path;
    // default this object).
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    std::string mainCamName_, myCamPath_;
};

}  // namespace scene
