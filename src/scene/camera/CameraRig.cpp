/*
 * Moves the scene camera for the world map and the airport. CameraRig holds the camera and a map
 * of controllers by id; SwitchTo activates one, and LateStep passes it the frame time. Gestures
 * such as Pan and Zoom mostly record targets, and the controller's LateStep moves the camera
 * towards them through the rig's setters. Focus moves come before the fly-in, and the fly-in
 * before gliding, springs and pinching. The shared rig is stepped by a RigCameraManager when one
 * exists, otherwise by CameraRigDriver.
 */
#include "scene/camera/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/input/RawInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/Physics.h"
#include "services/util/TextUtil.h"

namespace scene {
namespace {

constexpr std::string_view kNoController = "Camera rig: no controller {0}";
constexpr std::string_view kTakenId = "Camera rig: controller {0} is registered already";
constexpr std::string_view kWrongSettings = "Camera rig: controller {0} was given settings of another kind";
constexpr std::string_view kFlyInLog = "Camera: flying in, largest size {0}";

// The holder starts empty: Shared fills it on first use and ResetShared empties it, after which
// the next Shared builds a new rig.
std::unique_ptr<CameraRig>& SharedRig() {
    static std::unique_ptr<CameraRig> rig;
    return rig;
}

// Fingers on the screen, or the mouse counting as one while a button that drags is held.
int PointersDown() {
    const engine::RawInput& input = engine::RawInput::Instance();
    if (input.TouchCount() > 0) return input.TouchCount();
    return input.MouseHeld(0) || input.MouseHeld(1) ? 1 : 0;
}

// Distance in the ground plane, ignoring height.
float Horizontal(engine::Vec3 from, engine::Vec3 to) { return std::hypot(to.x - from.x, to.z - from.z); }

// KeepCamOSize is a scene component levels may name.
const bool kKeepCamOSizeRegistered = [] {
    // Initialising the constant runs the registration along with this file's other statics, so no
    // function has to be called for it.
    engine::BehaviourRegistry::Register<KeepCamOSize>(std::string(KeepCamOSize::kTypeName));
    return true;
}();

}  // namespace

// ---- shared pan-and-zoom behaviour --------------------------------------------------

PanZoomControllerCore::PanZoomControllerCore(int32_t id, CameraRig& rig, const Profile& profile)
    : CameraControllerBase(id, rig), profile_(profile), baseBounds_(profile.baseBounds) {
    // Without this flag the live bounds are first computed at the end of the first LateStep that
    // has a camera.
    if (profile.liveBoundsFromStart) liveBounds_ = baseBounds_;
}

// Loads the settings into the controller and the camera. The order matters: position and rotation
// have to be set before Forward is read for the fly-in offset and the pitch.
void PanZoomControllerCore::Activate(const CameraSettings& settings) {
    if (!AcceptsSettings(settings)) {
        engine::Log::Error(services::TextUtil::Format(kWrongSettings, {Id()}));
        // While this is false AcceptsGesture turns gestures down, until a later Activate gets
        // settings of the right kind.
        ready_ = false;
        return;
    }
    // The static_cast relies on the AcceptsSettings check above, which confirmed the dynamic type.
    const auto& s = static_cast<const PanZoomCameraSettings&>(settings);
    CameraRig& rig = Rig();
    rig.SetOrthographic(profile_.orthographic);
    rig.SetOrthoSize(s.initialSize);
    homePosition_ = s.position;
    rig.SetPosition(homePosition_);
    rig.SetRotation(s.rotation);
    rig.SetClipPlanes(s.nearClip, s.farClip);
    panFactor = s.panFactor;
    unusedB = s.unusedB;
    maxSize = s.maxSize;
    initialSize = s.initialSize;
    minSize = s.minSize;
    unusedA = s.unusedA;
    speed = s.speed;
    flyIn_ = s.flyIn;
    if (flyIn_) {
        engine::Log::Info(services::TextUtil::Format(kFlyInLog, {maxSize}));
        // Starts flyInSpeed units behind the home position along the view. StepFlyIn covers the
        // same number of units per second, so the flight takes about one second whatever the
        // profile.
        rig.SetPosition(homePosition_ - rig.Forward() * profile_.flyInSpeed);
    }
    const engine::Vec3 position = rig.Position();
    const engine::Vec3 ground = engine::Physics::RaycastGround({position, rig.Forward()});
    // Tangent of the angle between the view and the vertical, taking the ground as y = 0. A camera
    // 10 high that looks at a point 10 away horizontally gives 1. A height of 0 would divide by
    // zero, so it gives 0.
    pitchTangent_ = position.y != 0 ? Horizontal(position, ground) / position.y : 0;
    // Distance along the view for one unit of height: a tangent of 1 gives about 1.41.
    // StepHeightSpring uses it to turn a height error into a step.
    pitchFactor_ = std::sqrt(pitchTangent_ * pitchTangent_ + 1);
    ready_ = true;
}

// In Pause mode taps still pass while other gestures are refused; in NotSurrounding both pass.
// Disabled input, settings not yet accepted or a busy controller refuse everything.
bool PanZoomControllerCore::AcceptsGesture(bool tap) const {
    if (!inputEnabled || !ready_ || Busy()) return false;
    return mode == CameraMode::NotSurrounding || (tap && mode == CameraMode::Pause);
}

// The bounds are checked against this point in the middle of the view, not against the camera's
// own position, which lies off to one side when the view is tilted.
engine::Vec3 PanZoomControllerCore::CentreGroundPoint() const {
    const CameraRig& rig = Rig();
    return engine::Physics::RaycastGround({rig.Position(), rig.Forward()});
}

void PanZoomControllerCore::LateStep(float dt) {
    if (!Rig().Camera()) return;
    if (StepFocus()) {
        // Focus moves own the camera this frame.
    } else if (flyIn_) {
        StepFlyIn(dt);
    } else if (mode == CameraMode::NotSurrounding) {
        const int pointers = PointersDown();
        StepGlide(dt, pointers);
        // The springs wait until all pointers are up, so they do not pull against a finger that is
        // still dragging.
        if (pointers == 0) {
            StepBoundsSpring(dt);
            if (inputEnabled) StepHeightSpring(dt);
            // Zero means that no pinch is running; clearing it here lets the next Zoom begin a
            // fresh one.
            pinchStart_ = 0;
        }
        if (pinchStart_ != 0) StepPinch(dt);
    }
    // Recomputed after all movement, so the next pan and spring use bounds that fit the height the
    // camera has now.
    UpdateLiveBounds();
}

void PanZoomControllerCore::StepFlyIn(float dt) {
    CameraRig& rig = Rig();
    rig.SetPosition(rig.Position() + rig.Forward() * (profile_.flyInSpeed * dt));
    // The flight is over once the camera is down to the home height; setting the position below
    // then removes any overshoot from the last step.
    if (rig.Position().y > homePosition_.y) return;
    flyIn_ = false;
    rig.SetPosition(homePosition_);
}

void PanZoomControllerCore::StepGlide(float dt, int pointersDown) {
    CameraRig& rig = Rig();
    if (pointersDown > 1) {
        // A second finger stops the glide where the camera stands (a pinch may begin).
        if (gliding_) {
            gliding_ = false;
            glideTarget = rig.Position();
        }
        return;
    }
    if (!gliding_) return;
    const engine::Vec3 position = rig.Position();
    const float distance = engine::Vec3::Distance(position, glideTarget);
    // The speed falls with the remaining distance, so the glide eases out; the floor of kMinSpeed
    // lets it arrive instead of creeping closer without end.
    speed = std::max(kGlideRate * distance, kMinSpeed);
    const float step = std::min(speed * dt, distance);
    // An exact float comparison works here because std::min returns one of its two arguments
    // unchanged. Equality means that this frame reaches the target, and a distance of 0 lands
    // there too, before Normalized could see a zero vector.
    if (step != distance) {
        rig.SetPosition(position + (glideTarget - position).Normalized() * step);
        return;
    }
    rig.SetPosition(glideTarget);
    gliding_ = false;
}

// Draws the view centre back inside the live bounds. The Rect lies on the ground, so its y stands
// for world z. The velocity grows with the distance outside and is at least kMinSpeed towards the
// inside.
void PanZoomControllerCore::StepBoundsSpring(float dt) {
    const engine::Vec3 c = CentreGroundPoint();
    const engine::Rect& b = liveBounds_;
    float vx = 0, vz = 0;
    if (c.x < b.x) vx = std::max((b.x - c.x) * kBoundsRate, kMinSpeed);
    else if (c.x > b.XMax()) vx = std::min((b.XMax() - c.x) * kBoundsRate, -kMinSpeed);
    if (c.z < b.y) vz = std::max((b.y - c.z) * kBoundsRate, kMinSpeed);
    else if (c.z > b.YMax()) vz = std::min((b.YMax() - c.z) * kBoundsRate, -kMinSpeed);
    if (vx == 0 && vz == 0) return;
    CameraRig& rig = Rig();
    rig.SetPosition(rig.Position() + engine::Vec3{vx * dt, 0, vz * dt});
    // The target moves along with the camera; otherwise an unfinished glide would pull it back out
    // on the next frame.
    glideTarget = rig.Position();
}

// Brings the height back between lowHeight and highHeight by moving along the view direction:
// backwards to climb, forwards to descend.
void PanZoomControllerCore::StepHeightSpring(float dt) {
    CameraRig& rig = Rig();
    const float y = rig.Position().y;
    if (y < profile_.lowHeight) {
        const float excess = profile_.lowHeight - y;
        // The second limit is the distance along the view that closes the gap exactly, so the
        // spring cannot overshoot. With lowHeight 8, a height of 6 and a pitch factor of 1.41, the
        // step is at most about 2.83.
        const float step = std::min(dt * std::max(kClimbRate * excess, kMinSpeed), pitchFactor_ * excess);
        rig.SetPosition(rig.Position() - rig.Forward() * step);
        glideTarget = rig.Position();
    } else if (y > profile_.highHeight) {
        const float excess = y - profile_.highHeight;
        const float step = std::min(dt * std::max(kDescendRate * excess, kMinSpeed), pitchFactor_ * excess);
        rig.SetPosition(rig.Position() + rig.Forward() * step);
        glideTarget = rig.Position();
    }
}

// Moves the smoothed finger distance towards the latest one and turns each step into a change of
// size, so uneven touch input does not make the zoom jump.
void PanZoomControllerCore::StepPinch(float dt) {
    const float diff = pinchTarget_ - pinchSmoothed_;
    float step = diff * kPinchRate * dt;
    // On a long frame kPinchRate * dt can exceed 1; the step is then cut to the remaining
    // difference so it does not swing past the target.
    if (std::fabs(step) > std::fabs(diff)) step = diff;
    pinchSmoothed_ += step;
    // Spreading the fingers makes the size smaller: the view zooms in.
    const float size = std::clamp(Rig().OrthoSize() - kPinchToSize * step, minSize, std::max(minSize, maxSize));
    Rig().SetOrthoSize(size);
}

// Shrinks the allowed area as the camera rises and widens it as it sinks. At the reference height
// the scale is 1; at 1.25 times that height it is 1 - sqrt(0.25) = 0.5, and at 0.75 times it is
// 1.5.
void PanZoomControllerCore::UpdateLiveBounds() {
    const float a = (Rig().Position().y - kBoundsReferenceHeight) / kBoundsReferenceHeight;
    const float s = 1 - engine::Sign(a) * std::sqrt(std::fabs(a));
    liveBounds_ = baseBounds_.ScaledAboutCenter(s);
}

// Damps one axis when the pan leads further out of the bounds; a pan back inside keeps the full
// factor of 1. With a range of 10, a centre 4 units outside gives 0.6, and from 10 units on the
// factor is 0.
float PanZoomControllerCore::PanFactorFor(float delta, float centre, float min, float max) const {
    if (delta < 0 && centre < min) return std::max(1 - (min - centre) / kPanDampRange, 0.0f);
    if (delta > 0 && centre > max) return std::max(1 - (centre - max) / kPanDampRange, 0.0f);
    return 1;
}

void PanZoomControllerCore::Pan(float dx, float dz) {
    // A glide set now would run once the focus move ends, away from where it left the view.
    if (FocusMoveRunning()) return;
    const engine::Vec3 c = CentreGroundPoint();
    const engine::Rect& b = liveBounds_;
    // A pan further out of the bounds is damped and stops 10 units beyond the edge.
    const float fx = PanFactorFor(dx, c.x, b.x, b.XMax());
    const float fz = PanFactorFor(dz, c.z, b.y, b.YMax());
    const engine::Vec3 position = Rig().Position();
    // The target starts from the current position, so a new pan replaces a running glide instead
    // of adding to it. Squaring the factor makes the damping steeper: 0.6 leaves 0.36 of the
    // movement.
    glideTarget = position + engine::Vec3{dx * fx * fx * panFactor, 0, dz * fz * fz * panFactor};
    speed = std::max(kGlideRate * engine::Vec3::Distance(position, glideTarget), kMinSpeed);
    gliding_ = true;
}

// Takes the current distance between the fingers. Calls during a glide or a focus move are
// dropped; otherwise they update the target that StepPinch follows.
void PanZoomControllerCore::Zoom(float distance) {
    if (gliding_ || FocusMoveRunning()) return;
    pinchTarget_ = distance;
    if (pinchStart_ != 0) return;
    pinchStart_ = distance;
    // Starting the smoothed value at the first distance makes the first difference 0, so the view
    // does not jump when a pinch begins.
    pinchSmoothed_ = distance;
}

void PanZoomControllerCore::ZoomStep(float notches) {
    if (notches == 0 || !Rig().Camera()) return;
    const float size = Rig().OrthoSize() - notches * kWheelZoomStep;
    // Positive notches reduce the size and so zoom in. std::clamp requires the upper limit not to
    // be below the lower one, hence the std::max for settings where maxSize is less than minSize.
    Rig().SetOrthoSize(std::clamp(size, minSize, std::max(minSize, maxSize)));
}

// ---- world map controller -----------------------------------------------------------

namespace {
// The world map uses a perspective camera, with its height springs acting below 3 and above 10.
PanZoomControllerCore::Profile WorldMapProfile() {
    PanZoomControllerCore::Profile p;
    p.orthographic = false;
    p.lowHeight = 3;
    p.highHeight = 10;
    p.flyInSpeed = 10;
    p.baseBounds = {-500, -5, 10, 10};
    p.liveBoundsFromStart = true;
    return p;
}

// The airport uses an orthographic camera, with its height springs acting below 8 and above 30.
PanZoomControllerCore::Profile AirportProfile() {
    PanZoomControllerCore::Profile p;
    p.orthographic = true;
    p.lowHeight = 8;
    p.highHeight = 30;
    p.flyInSpeed = 30;
    p.baseBounds = {-30, -30, 30, 50};
    p.liveBoundsFromStart = false;
    return p;
}
}  // namespace

PanZoomCameraController::PanZoomCameraController(CameraRig& rig) : PanZoomControllerCore(kId, rig, WorldMapProfile()) {}

// The pointer form of dynamic_cast gives null for another kind of settings instead of throwing, so
// Activate can log the mismatch and return.
bool PanZoomCameraController::AcceptsSettings(const CameraSettings& settings) const {
    return dynamic_cast<const WorldMapCameraSettings*>(&settings) != nullptr;
}

// ---- airport controller -------------------------------------------------------------

PanZoomCameraControllerB::PanZoomCameraControllerB(CameraRig& rig) : PanZoomControllerCore(kId, rig, AirportProfile()) {}

bool PanZoomCameraControllerB::AcceptsSettings(const CameraSettings& settings) const {
    return dynamic_cast<const AirportCameraSettings*>(&settings) != nullptr;
}

// Finds where the middle of the view meets something on the focus layers. On failure it returns
// false and leaves point as it was.
bool PanZoomCameraControllerB::ViewHit(engine::Vec3& point) const {
    if (!Rig().Camera()) return false;
    engine::RaycastHit hit;
    engine::Ray ray{Rig().Position(), Rig().Forward()};
    if (!engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity, kFocusLayerMask) || !hit.transform()) return false;
    point = hit.point;
    return true;
}

// Keeps the start position so that ReturnFromFocus can go back to it, and the whole offset, of
// which FocusZoomStep applies a fixed fraction per frame.
void PanZoomCameraControllerB::StartFocus(engine::Vec3 offset) {
    focusing_ = true;
    savedPosition_ = Rig().Position();
    focusTarget_ = savedPosition_ + offset;
    focusStep_ = offset;
}

void PanZoomCameraControllerB::FocusOn(engine::Vec3 p) {
    engine::Vec3 hit;
    if (!ViewHit(hit) || focusing_) return;
    // Shifting the camera by the horizontal gap between p and the view hit puts p in the middle at
    // an unchanged height. A hit at (2, 0, 3) and p at (5, 1, 7) give the offset (3, 0, 4).
    StartFocus({p.x - hit.x, 0, p.z - hit.z});
}

// A null target ends the following. A target passed while a focus move runs is still stored,
// although FocusOn itself then returns early.
void PanZoomCameraControllerB::Follow(engine::Transform* target) {
    followTarget_ = target ? &target->gameObject() : nullptr;
    if (target) FocusOn(target->Position());
}

void PanZoomCameraControllerB::FocusWithZoom(float dx, float dz, float size) {
    if (focusing_ || focusZooming_ || !Rig().Camera()) return;
    const float current = Rig().OrthoSize();
    StartFocus({dx, 0, dz});
    focusZooming_ = true;
    // The signed change for the whole move: going from size 12 to 8 stores -4, and ReturnFromFocus
    // negates it to +4.
    sizeDelta_ = size - current;
    targetSize_ = size;
    savedSize_ = current;
    zoomFocusSaved_ = true;
}

void PanZoomCameraControllerB::ReturnFromFocus() {
    // Without a focus with zoom to undo, the saved size and position mean nothing: the
    // return would never reach its end and would keep the camera locked.
    if (focusing_ || focusZooming_ || !zoomFocusSaved_ || !Rig().Camera()) return;
    // Cleared at once, so each focus with zoom can be undone a single time.
    zoomFocusSaved_ = false;
    focusing_ = true;
    // The way back reuses the stored step and size change with their signs reversed, and aims at
    // the position and size saved when the focus began.
    focusStep_ = -focusStep_;
    sizeDelta_ = -sizeDelta_;
    focusZooming_ = true;
    targetSize_ = savedSize_;
    focusTarget_ = savedPosition_;
}

// Returning true tells LateStep that a focus move had the camera this frame, so the fly-in, glide,
// springs and pinch are skipped.
bool PanZoomCameraControllerB::StepFocus() {
    if (!focusing_) return false;
    if (focusZooming_) FocusZoomStep();
    else FocusStep();
    return true;
}

void PanZoomCameraControllerB::FocusStep() {
    CameraRig& rig = Rig();
    engine::Vec3 hit;
    engine::GameObject* followed = followTarget_.Get();
    // A followed object may move, so the offset is worked out again from its present position each
    // frame. If the view ray hits nothing, the last target stays in use.
    if (followed && ViewHit(hit)) {
        const engine::Vec3 p = followed->transform().Position();
        const engine::Vec3 offset{p.x - hit.x, 0, p.z - hit.z};
        savedPosition_ = rig.Position();
        focusTarget_ = savedPosition_ + offset;
        focusStep_ = offset;
    }
    // Covers a fraction of what is left, so the move slows as it nears the target and needs the
    // arrival check below to finish.
    rig.SetPosition(rig.Position() + (focusTarget_ - rig.Position()) * kStepFraction);
    // While following, the move never ends by itself; StopFollow lets it finish.
    if (!followed && engine::Vec3::Distance(rig.Position(), focusTarget_) < kArriveDistance) {
        rig.SetPosition(focusTarget_);
        focusing_ = false;
    }
}

// Unlike FocusStep, this adds a fixed fraction of the full change each frame, so position and size
// progress in step. The pace depends on the number of frames, not on elapsed time.
void PanZoomCameraControllerB::FocusZoomStep() {
    CameraRig& rig = Rig();
    rig.SetPosition(rig.Position() + focusStep_ * kStepFraction);
    if (engine::Vec3::Distance(rig.Position(), focusTarget_) < kArriveDistance) rig.SetPosition(focusTarget_);
    rig.SetOrthoSize(rig.OrthoSize() + sizeDelta_ * kStepFraction);
    // Reaching the target size is what ends the move and releases the camera.
    if (std::fabs(rig.OrthoSize() - targetSize_) >= kArriveDistance) return;
    rig.SetOrthoSize(targetSize_);
    focusZooming_ = false;
    focusing_ = false;
}

// ---- rig ----------------------------------------------------------------------------

CameraRig& CameraRig::Shared() {
    auto& rig = SharedRig();
    if (!rig) {
        rig = std::make_unique<CameraRig>();
        // The controllers keep a reference to the rig, and the rig owns them, so they are
        // destroyed along with it.
        rig->RegisterController(std::make_unique<PanZoomCameraControllerB>(*rig));
        rig->RegisterController(std::make_unique<PanZoomCameraController>(*rig));
    }
    return *rig;
}

void CameraRig::ResetShared() { SharedRig().reset(); }

void CameraRig::RegisterController(std::unique_ptr<CameraControllerBase> controller) {
    if (!controller) return;
    const int32_t id = controller->Id();
    // The first controller with an id stays; a later one is logged and destroyed when this call
    // returns.
    if (controllers_.contains(id)) {
        engine::Log::Error(services::TextUtil::Format(kTakenId, {id}));
        return;
    }
    controllers_[id] = std::move(controller);
}

// An unknown id is logged and leaves the active controller running. Choosing the id that is
// already active deactivates it and activates it again with the new settings.
void CameraRig::SwitchTo(int32_t id, const CameraSettings& settings) {
    auto it = controllers_.find(id);
    if (it == controllers_.end()) {
        engine::Log::Warning(services::TextUtil::Format(kNoController, {id}));
        return;
    }
    if (active_) active_->Deactivate();
    active_ = it->second.get();
    active_->Activate(settings);
}

void CameraRig::Reapply(int32_t id, const CameraSettings& settings) {
    auto it = controllers_.find(id);
    if (it == controllers_.end()) {
        engine::Log::Warning(services::TextUtil::Format(kNoController, {id}));
        return;
    }
    // New settings for a controller that is registered but not active are ignored without a log
    // entry.
    if (active_ == it->second.get()) active_->Activate(settings);
}

void CameraRig::StartController(int32_t id, PanZoomCameraSettings& settings, const engine::Camera* camera,
                                const engine::GameObject& object) {
    if (camera) {
        // The clip planes are written into the caller's settings; without a camera the values
        // already there remain.
        settings.farClip = camera->farClipPlane;
        settings.nearClip = camera->nearClipPlane;
    }
    settings.position = object.transform().LocalPosition();
    settings.rotation = object.transform().LocalRotation();
    SwitchTo(id, settings);
    // Activates the controller a second time. The result is the same because Activate returns to
    // the home position before it applies the fly-in offset, so the offset does not add up.
    Reapply(id, settings);
    controllerEnabled = true;
}

void CameraRig::SetCamera(engine::Camera* camera) {
    if (camera_.Get() == camera) return;
    camera_ = camera;
}

void CameraRig::SetSecondCamera(engine::Camera* camera) { secondCamera_ = camera; }
engine::Camera* CameraRig::Camera() const { return camera_.Get(); }
engine::Camera* CameraRig::SecondCamera() const { return secondCamera_.Get(); }

// Controllers are released before the map destroys them, and active_ must be nulled because it
// points into that map. Shared registers controllers only when it builds a rig, so a cleared rig
// stays without any until they are registered again or the rig is reset.
void CameraRig::ClearRig() {
    for (auto& [id, controller] : controllers_) controller->Release();
    controllers_.clear();
    active_ = nullptr;
    camera_.Reset();
}

void CameraRig::LateStep(float dt) {
    engine::Camera* camera = camera_.Get();
    // A disabled or inactive camera freezes glides, springs and focus moves where they are; they
    // go on once it is active again.
    if (!camera || !camera->IsActiveAndEnabled() || !active_) return;
    active_->LateStep(dt);
}

// The getters return neutral values without a camera, and the setters do nothing, so controllers
// need no check around each call.
engine::Vec3 CameraRig::Position() const {
    engine::Camera* c = camera_.Get();
    return c ? c->transform().Position() : engine::Vec3{};
}

void CameraRig::SetPosition(engine::Vec3 position) {
    if (engine::Camera* c = camera_.Get()) c->transform().SetPosition(position);
}

engine::Vec3 CameraRig::Forward() const {
    engine::Camera* c = camera_.Get();
    return c ? c->transform().Forward() : engine::Vec3::Forward();
}

engine::Quat CameraRig::Rotation() const {
    engine::Camera* c = camera_.Get();
    return c ? c->transform().Rotation() : engine::Quat{};
}

void CameraRig::SetRotation(engine::Quat rotation) {
    if (engine::Camera* c = camera_.Get()) c->transform().SetRotation(rotation);
}

void CameraRig::SetClipPlanes(float nearClip, float farClip) {
    if (engine::Camera* c = camera_.Get()) {
        c->nearClipPlane = nearClip;
        c->farClipPlane = farClip;
    }
}

void CameraRig::SetOrthographic(bool orthographic) {
    if (engine::Camera* c = camera_.Get()) c->orthographic = orthographic;
}

// Both cameras get the same size so that their views stay matched; OrthoSize reads it back from
// the first one.
void CameraRig::SetOrthoSize(float size) {
    if (engine::Camera* c = camera_.Get()) c->orthographicSize = size;
    if (engine::Camera* c = secondCamera_.Get()) c->orthographicSize = size;
}

float CameraRig::OrthoSize() const {
    engine::Camera* c = camera_.Get();
    return c ? c->orthographicSize : 0.0f;
}

engine::Ray CameraRig::ScreenPointToRay(engine::Vec3 screen) const {
    engine::Camera* c = camera_.Get();
    return c ? c->ScreenPointToRay(screen) : engine::Ray{screen, engine::Vec3::Forward()};
}

CameraControllerBase* CameraRig::Controller(int32_t id) const {
    auto it = controllers_.find(id);
    return it == controllers_.end() ? nullptr : it->second.get();
}

PanZoomCameraControllerB* CameraRig::AirportController() const {
    // A missing controller gives a null pointer, and dynamic_cast passes null through, so callers
    // get null for an absent id as well as for another type.
    return dynamic_cast<PanZoomCameraControllerB*>(Controller(PanZoomCameraControllerB::kId));
}

PanZoomCameraController* CameraRig::WorldMapController() const {
    return dynamic_cast<PanZoomCameraController*>(Controller(PanZoomCameraController::kId));
}

namespace {
int gRigManagers = 0;
}

RigCameraManager::RigCameraManager() {
    // Counts the managers alive, which is how CameraRigDriver knows whether to step the rig
    // itself.
    ++gRigManagers;
    CameraRig::Shared();
}

RigCameraManager::~RigCameraManager() { --gRigManagers; }

void RigCameraManager::LateStep() { CameraRig::Shared().LateStep(engine::Time::deltaTime); }

// Destroys the shared rig but not the count, which drops in the destructor; any later use of
// Shared builds a new rig.
void RigCameraManager::Dispose() { CameraRig::ResetShared(); }

std::optional<engine::Ray> RigCameraManager::ScreenPointToRay(engine::Vec2 screenPixels) const {
    const engine::Camera* camera = CameraRig::Shared().Camera();
    // Returns nullopt without a camera, where the rig's own ScreenPointToRay would give a
    // substitute ray.
    if (!camera) return std::nullopt;
    return camera->ScreenPointToRay({screenPixels.x, screenPixels.y, 0});
}

bool RigCameraManager::SteppingTheRig() { return gRigManagers > 0; }

void RigCameraManager::Install() {
    ui::SceneInputContext::SetCameraManagerFactory([] { return std::make_unique<RigCameraManager>(); });
}

void CameraRigDriver::LateUpdate() {
    // Stepping from both places would move the camera twice in one frame, so the driver steps only
    // while no manager exists.
    if (!RigCameraManager::SteppingTheRig()) CameraRig::Shared().LateStep(engine::Time::deltaTime);
}

// ---- KeepCamOSize -------------------------------------------------------------------

void KeepCamOSize::Configure(const engine::Json& fields) {
    mainCamName_ = engine::json::GetString(fields, "mainCam", mainCamName_);
    myCamPath_ = engine::json::GetString(fields, "myCam", myCamPath_);
}

void KeepCamOSize::Start() {
    if (!mainCam) {
        engine::GameObject* main = mainCamName_.empty() ? nullptr : engine::GameObject::Find(mainCamName_);
        // A name that is empty or not found falls back to the main camera. An object that is found
        // but has no Camera leaves mainCam empty, and Update then copies nothing.
        mainCam = main ? main->GetComponent<engine::Camera>() : engine::Camera::Main();
    }
    if (!myCam) {
        // An empty path means the camera on this object itself.
        engine::GameObject* mine = myCamPath_.empty() ? &gameObject() : gameObject().FindChild(myCamPath_);
        if (mine) myCam = mine->GetComponent<engine::Camera>();
    }
}

// Copies the size every frame, from mainCam to myCam, so zooming by any controller carries over.
void KeepCamOSize::Update() {
    engine::Camera* from = mainCam.Get();
    engine::Camera* to = myCam.Get();
    if (from && to) to->orthographicSize = from->orthographicSize;
}

}  // namespace scene
