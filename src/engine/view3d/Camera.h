#pragma once
// A camera on a scene object, looking along its forward (+z) with its up (+y): the
// scene pass draws what it sees, and game code turns screen points into rays with it.
// Screen points are pixels with the origin at the bottom-left; viewport points are
// 0..1 across the screen; the z of both is the distance in front of the camera.

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// A camera's pose and projection frozen for one frame's drawing or one query.
struct CameraView {
    Vec3 position;
    Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the view height in world units
    float tanHalfFov = 0.577f;      // perspective: tan(vertical field of view / 2)
    float aspect = 16.0f / 9.0f;
    float nearClip = 0.3f, farClip = 1000.0f;
    int width = 1280, height = 720;  // screen pixels

    // World point to camera space: x right, y up, z = distance along forward.
    Vec3 WorldToView(Vec3 world) const;
    // Camera-space point to (x, y) in 0..1 across the screen, z kept.
    Vec3 ViewToViewport(Vec3 view) const;
    // World point to (x, y) in 0..1 and z = distance along forward.
    Vec3 WorldToViewport(Vec3 world) const { return ViewToViewport(WorldToView(world)); }
    Vec3 ViewportToWorld(Vec3 viewport) const;
    // The ray through a viewport point, starting on the near plane.
    Ray ViewportRay(Vec2 viewport) const;
    // Screen pixels per world unit for something at this distance in front.
    float PixelsPerUnit(float depth) const;
};

class Camera : public Behaviour {
public:
    enum class ClearFlags { SolidColor, Nothing };
    static constexpr const char* kMainCameraTag = "MainCamera";

    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor = Color::Rgb255(49, 77, 121);
    // Cameras draw in increasing depth; a later one draws over an earlier one.
    float depth = 0.0f;
    // Bit n set: the camera draws renderers on layer n.
    uint32_t cullingMask = 0xFFFFFFFFu;
    // Drawn after the UI (a picture in front of the screens) instead of with the scene.
    bool drawsOverUi = false;

    ~Camera() override;

    // The enabled camera tagged "MainCamera", else the first enabled camera, else null.
    static Camera* Main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();

    // The size of the screen the cameras draw on (the scene pass keeps it current).
    static void SetScreenSize(int width, int height);
    static int ScreenWidth();
    static int ScreenHeight();
    float Aspect() const;

    CameraView View() const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec3 screen) const;
    Ray ViewportPointToRay(Vec3 viewport) const;

    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }

    // Fields: "orthographic", "orthographicSize", "fieldOfView", "near", "far",
    // "clear" ("color" or "nothing"), "backgroundColor" [r,g,b(,a)], "depth", "cullingMask",
    // "drawsOverUi".
    void Configure(const Json& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
