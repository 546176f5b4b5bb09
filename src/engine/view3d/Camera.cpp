/*
 * Keeps the list of enabled cameras and converts points between world, viewport and pixel space.
 * Each conversion on a camera takes a fresh snapshot from View(), built from the transform, the
 * fields and the shared screen size, and the snapshot does the projection maths. Going to the
 * screen, a point is measured along the camera's axes and divided by the half extents of the view
 * at its depth; the way back multiplies by them. Cameras join the list on enable and leave it on
 * disable, on destroy and in the destructor, so it holds no dead pointers.
 */
#include "engine/view3d/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/base/FieldReaders.h"

namespace engine {
namespace {

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
int gScreenWidth = 1280;
int gScreenHeight = 720;

constexpr float kMinSize = 1e-4f;

// Keeps divisions finite for a point on the camera plane.
float SafeDepth(float z) {
    if (std::fabs(z) >= 1e-6f) return z;
    // Exactly 0 counts as in front, so a point on the plane gets a very large but finite viewport
    // position.
    return z < 0 ? -1e-6f : 1e-6f;
}

}  // namespace

Vec3 CameraView::WorldToView(Vec3 world) const {
    Vec3 d = world - position;
    return {Vec3::Dot(d, right), Vec3::Dot(d, up), Vec3::Dot(d, forward)};
}

Vec3 CameraView::ViewToViewport(Vec3 view) const {
    const float x = view.x, y = view.y, z = view.z;
    // A perspective view widens with depth: at z = 10 and tanHalfFov = 0.577 the half height is
    // 5.77, so y = 5.77 maps to 1. Behind the camera both extents turn negative and mirror the
    // point, which may still land in 0..1; only the kept z tells it apart.
    float halfHeight = orthographic ? orthographicSize : SafeDepth(z) * tanHalfFov;
    float halfWidth = halfHeight * aspect;
    return {x / halfWidth * 0.5f + 0.5f, y / halfHeight * 0.5f + 0.5f, z};
}

Vec3 CameraView::ViewportToWorld(Vec3 viewport) const {
    float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    // Depth is multiplied here, not divided by, so it needs no guard; in perspective, z = 0 gives
    // the camera's position.
    float halfHeight = orthographic ? orthographicSize : viewport.z * tanHalfFov;
    float halfWidth = halfHeight * aspect;
    return position + right * (nx * halfWidth) + up * (ny * halfHeight) + forward * viewport.z;
}

Ray CameraView::ViewportRay(Vec2 viewport) const {
    Vec3 start = ViewportToWorld({viewport.x, viewport.y, nearClip});
    Vec3 direction = orthographic ? forward : (start - position).Normalized();
    // With a near distance of 0 a perspective ray starts at the camera itself, leaving no
    // direction to normalise.
    if (direction.SqrLength() == 0) direction = forward;
    return {start, direction};
}

float CameraView::PixelsPerUnit(float depth) const {
    float halfHeight = orthographic ? orthographicSize : std::fabs(SafeDepth(depth)) * tanHalfFov;
    return height / (2.0f * halfHeight);
}

Camera::~Camera() { std::erase(Registry(), this); }

void Camera::OnEnable() {
    auto& cameras = Registry();
    // A second entry would make AllCameras() list this camera twice.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(Registry(), this); }
void Camera::OnDestroy() { std::erase(Registry(), this); }

Camera* Camera::Main() {
    const auto& cameras = Registry();
    for (Camera* c : cameras)
        if (c->gameObject().CompareTag(kMainCameraTag)) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::AllCameras() { return Registry(); }

void Camera::SetScreenSize(int width, int height) {
    // At least 1 pixel each way, because Aspect() and the screen-to-viewport conversions divide by
    // these.
    gScreenWidth = std::max(1, width);
    gScreenHeight = std::max(1, height);
}
int Camera::ScreenWidth() { return gScreenWidth; }
int Camera::ScreenHeight() { return gScreenHeight; }

float Camera::Aspect() const { return static_cast<float>(gScreenWidth) / static_cast<float>(gScreenHeight); }

CameraView Camera::View() const {
    CameraView v;
    const Transform& t = transform();
    Quat rotation = t.Rotation();
    v.position = t.Position();
    v.right = rotation * Vec3::Right();
    v.up = rotation * Vec3::Up();
    v.forward = rotation * Vec3::Forward();
    v.orthographic = orthographic;
    // A size of 0 or less would make ViewToViewport and PixelsPerUnit divide by zero or flip the
    // picture.
    v.orthographicSize = std::max(kMinSize, orthographicSize);
    // The tangent is 0 at 0 degrees and grows without bound towards 180, hence the limits; 60
    // degrees gives tan(30) = 0.577.
    v.tanHalfFov = std::tan(std::clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * kDeg2Rad);
    v.aspect = Aspect();
    v.nearClip = nearClipPlane;
    v.farClip = farClipPlane;
    v.width = gScreenWidth;
    v.height = gScreenHeight;
    return v;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return View().WorldToViewport(world); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    return {v.x * gScreenWidth, v.y * gScreenHeight, v.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const { return View().ViewportToWorld(viewport); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint({screen.x / gScreenWidth, screen.y / gScreenHeight, screen.z});
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    return View().ViewportRay({screen.x / gScreenWidth, screen.y / gScreenHeight});
}

Ray Camera::ViewportPointToRay(Vec3 viewport) const { return View().ViewportRay({viewport.x, viewport.y}); }

void Camera::Configure(const Json& f) {
    orthographic = json::GetBool(f, "orthographic", orthographic);
    orthographicSize = json::GetFloat(f, "orthographicSize", orthographicSize);
    fieldOfView = json::GetFloat(f, "fieldOfView", fieldOfView);
    nearClipPlane = json::GetFloat(f, "near", nearClipPlane);
    farClipPlane = json::GetFloat(f, "far", farClipPlane);
    // The current flag serves as the default, so a missing key changes nothing; a string other
    // than "nothing" selects SolidColor.
    std::string clear = json::GetString(f, "clear", clearFlags == ClearFlags::SolidColor ? "color" : "nothing");
    clearFlags = clear == "nothing" ? ClearFlags::Nothing : ClearFlags::SolidColor;
    backgroundColor = fields::GetColor(f, "backgroundColor", backgroundColor);
    depth = json::GetFloat(f, "depth", depth);
    // Read as 64 bits because a full mask, 4294967295, does not fit a signed 32-bit integer.
    cullingMask = static_cast<uint32_t>(json::GetInt64(f, "cullingMask", cullingMask));
    drawsOverUi = json::GetBool(f, "drawsOverUi", drawsOverUi);
}

}  // namespace engine
