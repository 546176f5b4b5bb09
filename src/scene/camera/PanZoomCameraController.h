#pragma once
// The scene camera's controllers. Both turn drags into a glide of the camera over the
// ground, pinches into a change of the orthographic size, keep the view centre inside a
// bounds rectangle (which widens as the camera gets lower) and the height inside a band,
// with soft springs that act once no finger is down. PanZoomCameraControllerB (id 1)
// drives the airport's orthographic camera and can also focus on, zoom to and follow
// scene objects; PanZoomCameraController (id 2) drives the world map's perspective
// camera. The input modes call Pan, Zoom, EndZoom and Rotate; the rig steps the active
// controller after every frame.

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "scene/camera/CameraSettings.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scene {

class CameraRig;

// The camera's surround modes. Nothing sets a mode other than NotSurrounding; the
// per-frame behaviour below belongs to it.
enum class CameraMode : int32_t {
    NotSurrounding = 0,
    LerpIn = 1,
    Surrounding = 2,
    LerpOut = 3,
    Pause = 4,
    CustomLerp = 5,
    CustomRotate = 6,
    CrusadeLerpIn = 7,
    CrusadeSurround = 8,
    CrusadeLerpOut = 9,
};

class CameraControllerBase {
public:
    CameraControllerBase(int32_t id, CameraRig& rig) : id_(id), rig_(rig) {}
    virtual ~CameraControllerBase() = default;
    CameraControllerBase(const CameraControllerBase&) = delete;
    CameraControllerBase& operator=(const CameraControllerBase&) = delete;

    virtual void Activate(const CameraSettings& settings) { (void)settings; }
    virtual void Deactivate() {}
    virtual void LateStep(float dt) { (void)dt; }
    virtual void Release() {}
    int32_t Id() const { return id_; }
    CameraRig& Rig() const { return rig_; }

private:
    int32_t id_;
    CameraRig& rig_;
};

// What the two pan-and-zoom controllers share; their differences are a Profile.
class PanZoomControllerCore : public CameraControllerBase {
public:
    struct Profile {
        bool orthographic = true;
        float lowHeight = 8;
        float highHeight = 30;
        float flyInSpeed = 30;  // units per second along the view; also the fly-in distance
        engine::Rect baseBounds;
        bool liveBoundsFromStart = false;  // else all zero until the first late step
    };

    // Spring and glide rates.
    static constexpr float kGlideRate = 15;
    static constexpr float kMinSpeed = 0.5f;
    static constexpr float kBoundsRate = 7;
    static constexpr float kClimbRate = 6;
    static constexpr float kDescendRate = 15;
    static constexpr float kPinchRate = 20;
    static constexpr float kPinchToSize = 0.02f;
    static constexpr float kPanDampRange = 10;
    static constexpr float kBoundsReferenceHeight = 230;
    // One wheel notch changes the orthographic size by this much.
    static constexpr float kWheelZoomStep = 1;

    void Activate(const CameraSettings& settings) override;
    void Deactivate() override { ready_ = false; }
    void Release() override { ready_ = false; }
    void LateStep(float dt) override;

    // A drag delta on the ground, previous point minus current point. Ignored while a
    // focus move holds the camera.
    void Pan(float dx, float dz);
    // The distance between the two fingers, in pixels, on every pinch event. Ignored
    // while gliding or while a focus move holds the camera.
    void Zoom(float distance);
    void EndZoom() { pinchStart_ = 0; }
    // The two-finger twist, in degrees: the view does not turn.
    void Rotate(float angle) { (void)angle; }
    // The mouse wheel: notches towards the screen make the view smaller (zoom in).
    void ZoomStep(float notches);
    // Where the view centre meets the ground.
    engine::Vec3 CentreGroundPoint() const;
    // The camera gate of the input modes: a gesture passes only while input is enabled,
    // the camera is ready and not busy, and the mode is NotSurrounding, or Pause for a
    // tap alone.
    bool AcceptsGesture(bool tap) const;
    // Busy while the camera moves by itself: the fly-in, or a focus move towards its end
    // (a follow is not one: the player's drag ends it).
    bool Busy() const { return flyIn_ || OwnMoveRunning(); }
    // Ready once activated with settings of its kind, until it is deactivated.
    bool Ready() const { return ready_; }

    // ---- tuning, from the settings ----
    float speed = 30;
    float maxSize = 0, initialSize = 0, minSize = 0;
    float unusedA = 0, unusedB = 0.04f;
    float panFactor = 0.05f;
    bool inputEnabled = true;
    engine::Vec3 glideTarget;
    CameraMode mode = CameraMode::NotSurrounding;

    // ---- state ----
    bool Gliding() const { return gliding_; }
    bool FlyingIn() const { return flyIn_; }
    float PinchStart() const { return pinchStart_; }
    float PinchSmoothed() const { return pinchSmoothed_; }
    float PinchTarget() const { return pinchTarget_; }
    float PitchFactor() const { return pitchFactor_; }
    float PitchTangent() const { return pitchTangent_; }
    engine::Vec3 HomePosition() const { return homePosition_; }
    const engine::Rect& LiveBounds() const { return liveBounds_; }
    const engine::Rect& BaseBounds() const { return baseBounds_; }
    void SetBaseBounds(const engine::Rect& bounds) { baseBounds_ = bounds; }
    const Profile& GetProfile() const { return profile_; }

protected:
    PanZoomControllerCore(int32_t id, CameraRig& rig, const Profile& profile);

    // The focus moves of the airport controller: true when one ran this frame (the glide,
    // springs and zoom then rest).
    virtual bool StepFocus() { return false; }
    // A focus move holds the camera (focusing or following).
    virtual bool FocusMoveRunning() const { return false; }
    // A focus move runs towards its end.
    virtual bool OwnMoveRunning() const { return false; }
    // The settings record is of this controller's kind.
    virtual bool AcceptsSettings(const CameraSettings& settings) const = 0;

private:
    void StepFlyIn(float dt);
    void StepGlide(float dt, int pointersDown);
    void StepBoundsSpring(float dt);
    void StepHeightSpring(float dt);
    void StepPinch(float dt);
    void UpdateLiveBounds();
    float PanFactorFor(float delta, float centre, float min, float max) const;

    Profile profile_;
    engine::Rect baseBounds_;
    engine::Rect liveBounds_;
    engine::Vec3 homePosition_;
    bool gliding_ = false;
    bool flyIn_ = false;
    bool ready_ = false;
    float pinchSmoothed_ = 0;
    float pinchTarget_ = 0;
    float pinchStart_ = 0;
    float pitchFactor_ = 1;
    float pitchTangent_ = 0;
};

// The world map's controller.
class PanZoomCameraController : public PanZoomControllerCore {
public:
    static constexpr int32_t kId = 2;
    explicit PanZoomCameraController(CameraRig& rig);

protected:
    bool AcceptsSettings(const CameraSettings& settings) const override;
};

// The airport's controller.
class PanZoomCameraControllerB : public PanZoomControllerCore {
public:
    static constexpr int32_t kId = 1;
    static constexpr int32_t kFocusLayerMask = 1 << 7;
    static constexpr float kStepFraction = 0.1f;
    static constexpr float kArriveDistance = 0.2f;

    explicit PanZoomCameraControllerB(CameraRig& rig);

    // Brings a world point under the view centre, a tenth of the way per frame.
    void FocusOn(engine::Vec3 point);
    // Keeps the object under the view centre until StopFollow.
    void Follow(engine::Transform* target);
    void StopFollow() { followTarget_.Reset(); }
    // Moves the view by a ground offset and zooms to `size`, in ten frames.
    void FocusWithZoom(float dx, float dz, float size);
    // Undoes the last FocusWithZoom; ignored when there is none to undo.
    void ReturnFromFocus();

    bool Focusing() const { return focusing_; }
    bool FocusZooming() const { return focusZooming_; }
    engine::Vec3 FocusTarget() const { return focusTarget_; }
    engine::GameObject* FollowTarget() const { return followTarget_.Get(); }

protected:
    bool StepFocus() override;
    bool FocusMoveRunning() const override { return focusing_; }
    bool OwnMoveRunning() const override { return focusing_ && !followTarget_; }
    bool AcceptsSettings(const CameraSettings& settings) const override;

private:
    // The point under the view centre on the layer the scene marks for it.
    bool ViewHit(engine::Vec3& point) const;
    void StartFocus(engine::Vec3 offset);
    void FocusStep();
    void FocusZoomStep();

    bool focusing_ = false;
    bool focusZooming_ = false;
    // A FocusWithZoom waits to be undone.
    bool zoomFocusSaved_ = false;
    engine::Vec3 focusTarget_, focusStep_, savedPosition_;
    float sizeDelta_ = 0, targetSize_ = 0, savedSize_ = 0;
    engine::Ref<engine::GameObject> followTarget_;
};

}  // namespace scene
