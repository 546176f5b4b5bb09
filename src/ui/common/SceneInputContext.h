#pragma once
// Ties the 3D scene's input together: the ground plane of the world (y = 0), the camera
// manager with its pan-and-zoom controllers, and the current input mode of the game
// state. The service hub's game world starts it, steps it every frame and runs its late
// step after every frame. The camera manager comes from the airport scene, which
// installs a factory for it; without one there is none.

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "services/input/InputMode.h"

namespace ui {

// The scene's camera manager as the input context uses it.
class SceneCameraManager {
public:
    virtual ~SceneCameraManager() = default;
    // Drives the active camera controller after every frame.
    virtual void LateStep() = 0;
    // Disposes every controller and drops the camera.
    virtual void Dispose() = 0;
    // The ray from the scene camera through a screen point (pixels, z 0); none without
    // a camera.
    virtual std::optional<engine::Ray> ScreenPointToRay(engine::Vec2 screenPixels) const = 0;
};

class SceneInputContext {
public:
    // Makes the camera manager together with its two controllers (ids 1 and 2).
    using CameraManagerFactory = std::function<std::unique_ptr<SceneCameraManager>()>;
    static void SetCameraManagerFactory(CameraManagerFactory factory);

    SceneInputContext() = default;
    ~SceneInputContext();

    // Makes the camera manager, once.
    void Start();
    // The current mode's per-frame step.
    void Update();
    // The camera manager's late step.
    void LateUpdate();
    // Ends the current mode (its Release) and makes `mode` (or none) current.
    void SetMode(std::unique_ptr<services::InputMode> mode);
    // The same for a mode the calling state keeps (it must outlive its time as current):
    // passing the current mode again ends it and keeps it current.
    void SetMode(services::InputMode& mode);
    services::InputMode* CurrentMode() const { return mode_; }
    SceneCameraManager* GetCameraManager() const { return cameraManager_.get(); }
    // Ends the current mode and drops it; disposes of the camera manager.
    void Shutdown();
    // Called after every level load; nothing to clear.
    void Clear() {}

    // Where the ray's line meets the ground: at the plane distance, which is 0 for a ray
    // parallel to the ground (the origin) and negative for one pointing away from it.
    static engine::Vec3 RaycastGround(const engine::Ray& ray);
    // The ground point under a screen point, through the camera manager's camera; none
    // without one.
    std::optional<engine::Vec3> ScreenToGround(float screenX, float screenY) const;

private:
    std::unique_ptr<services::InputMode> ownedMode_;
    services::InputMode* mode_ = nullptr;
    std::unique_ptr<SceneCameraManager> cameraManager_;
};

// A behaviour with nothing to do (input modes keep one as an anchor).
class EmptyComponent : public engine::Behaviour {};

// Two integers.
struct IntPair {
    int32_t first = 0;
    int32_t second = 0;
};

}  // namespace ui
