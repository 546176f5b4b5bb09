/*
 * Moves airplanes along Bezier paths by keeping a travelled distance, growing it by speed times
 * frame time and asking the path for the point there. Configure stores object names from the
 * level; Awake or Start later turns them into references, keeping those already set. The flyby and
 * the runway airplane also subscribe to their path's pathUpdated and then take the distance
 * closest to where the airplane stands, so that it goes on from there after an edit. PathMover has
 * no such subscription.
 */
#include "scene/AirplaneMovers.h"

#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/view3d/MeshRenderer.h"

namespace scene {

namespace {
// Moves shorter than this keep the airplane's heading.
constexpr float kMinMove = 1e-6f;

engine::PathCreator* FindPath(const std::string& name) {
    if (name.empty()) return nullptr;
    engine::GameObject* object = engine::GameObject::Find(name, true);
    return object ? object->GetComponent<engine::PathCreator>() : nullptr;
}

// A missing list, or one that is not an array, gives no names; an entry without a text form is
// left out.
std::vector<std::string> ReadNames(const engine::Json& fields, std::string_view key) {
    std::vector<std::string> names;
    const engine::Json& list = engine::json::Member(fields, key);
    if (!list.is_array()) return names;
    for (const engine::Json& entry : list)
        if (auto text = engine::json::ToText(entry)) names.push_back(*text);
    return names;
}
}  // namespace

// ---- AirplaneFlyby -------------------------------------------------------------------------

void AirplaneFlyby::Configure(const engine::Json& fields) {
    // The getters take the current value as their fallback, so an absent key keeps the default;
    // the airplane names have no such fallback and are replaced.
    pathName_ = engine::json::GetString(fields, "path", pathName_);
    cameraName_ = engine::json::GetString(fields, "camera", cameraName_);
    airplaneNames_ = ReadNames(fields, "airplanes");
    moveInSpeed = engine::json::GetFloat(fields, "moveInSpeed", moveInSpeed);
    movingTime = engine::json::GetFloat(fields, "movingTime", movingTime);
    acceleration = engine::json::GetFloat(fields, "acceleration", acceleration);
}

engine::BezierPath* AirplaneFlyby::Path() const {
    engine::PathCreator* creator = pathCreatorIn.Get();
    return creator ? &creator->path : nullptr;
}

void AirplaneFlyby::Start() {
    if (!pathCreatorIn) pathCreatorIn = FindPath(pathName_);
    if (!cameraName_.empty() && !camTrans) camTrans = engine::GameObject::Find(cameraName_, true);
    // A child that is not found still takes its place as an empty reference, so the names after it
    // keep their level.
    if (airplanes.empty())
        for (const std::string& name : airplaneNames_) airplanes.emplace_back(gameObject().FindChild(name));
    // Only when neither a set reference nor the name gave a camera; the new one shares this
    // object's parent, so that the two local positions below are measured in the same space.
    if (!camTrans && engine::Templates::Exists(kCameraTemplate))
        camTrans = engine::Templates::Instantiate(kCameraTemplate, gameObject().Parent());
    if (engine::GameObject* camera = camTrans.Get()) {
        const engine::Vec3 offset = camera->transform().LocalPosition() - transform().LocalPosition();
        cameraOffsetX_ = offset.x;
        cameraOffsetY_ = offset.y;
    }
    startPosition_ = transform().Position();
}

void AirplaneFlyby::StartFlyby(int airplaneLevel) {
    running_ = true;
    phase_ = 0;
    elapsed_ = 0;
    phase_ = 1;
    distance_ = 0;
    currentSpeed_ = moveInSpeed;
    lastPosition_ = startPosition_;
    // Drops the subscription of a flyby still under way, or a restart would leave two callbacks on
    // the path.
    Unsubscribe();
    if (engine::BezierPath* path = Path()) {
        path->pathUpdated.Add(this, [this] { ResyncDistance(); });
        subscribed_ = path;
    }
    // Level 1 shows entry 0 and hides the others; a level outside 1 to the list's size hides them
    // all.
    for (size_t i = 0; i < airplanes.size(); ++i)
        if (engine::GameObject* airplane = airplanes[i].Get()) airplane->SetActive(static_cast<int>(i) + 1 == airplaneLevel);
}

void AirplaneFlyby::ResyncDistance() {
    if (engine::BezierPath* path = Path()) distance_ = path->GetClosestDistanceAlongPath(transform().Position());
}

void AirplaneFlyby::Unsubscribe() {
    // subscribed_ points into the path creator, so it is used only while that reference is still
    // alive; otherwise it is just forgotten.
    if (subscribed_ && pathCreatorIn) subscribed_->pathUpdated.RemoveAll(this);
    subscribed_ = nullptr;
}

void AirplaneFlyby::Update() {
    if (!running_ || phase_ != 1) return;
    const float dt = engine::Time::deltaTime;
    if (engine::BezierPath* path = Path()) {
        // The distance uses the speed before this frame's gain: with speed 1, acceleration 40 and
        // frames of 0.1 s the airplane moves 0.1, then 0.5, then 0.9.
        distance_ += currentSpeed_ * dt;
        currentSpeed_ += acceleration * dt;
        const engine::Vec3 point = path->GetPointAtDistance(distance_, endOfPathInstruction);
        transform().SetPosition(point);
        const engine::Vec3 move = point - lastPosition_;
        if (move.Length() > kMinMove) transform().SetRotation(engine::Quat::LookRotation(move.Normalized()));
        if (engine::GameObject* camera = camTrans.Get()) {
            lastPosition_ = point;
            const engine::Vec3 at = camera->transform().Position();
            // The camera follows on x and y only and keeps its own z.
            camera->transform().SetPosition({point.x + cameraOffsetX_, point.y + cameraOffsetY_, at.z});
        }
    }
    elapsed_ += dt;
    if (elapsed_ > movingTime) {
        phase_ = 0;
        Unsubscribe();
        distance_ = 0;
        running_ = false;
    }
}

void AirplaneFlyby::OnDestroy() { Unsubscribe(); }

// ---- RunwayAirplane ------------------------------------------------------------------------

void RunwayAirplane::Configure(const engine::Json& fields) {
    pathInName_ = engine::json::GetString(fields, "pathIn", pathInName_);
    pathOutName_ = engine::json::GetString(fields, "pathOut", pathOutName_);
    rendererName_ = engine::json::GetString(fields, "renderer", rendererName_);
    moveInSpeed = engine::json::GetFloat(fields, "moveInSpeed", moveInSpeed);
    moveOutSpeed = engine::json::GetFloat(fields, "moveOutSpeed", moveOutSpeed);
    interval = engine::json::GetFloat(fields, "interval", interval);
    const engine::Json& times = engine::json::Member(fields, "movingTimes");
    if (times.is_array() && times.size() == 2)
        for (size_t i = 0; i < 2; ++i)
            if (auto v = engine::json::ToDouble(times[i])) movingTimes[i] = static_cast<float>(*v);
}

void RunwayAirplane::Awake() {
    if (!pathCreatorIn) pathCreatorIn = FindPath(pathInName_);
    if (!pathCreatorOut) pathCreatorOut = FindPath(pathOutName_);
    if (!rnd) {
        // Without a renderer name the mesh is expected on this object itself.
        engine::GameObject* holder = rendererName_.empty() ? &gameObject() : gameObject().FindChild(rendererName_);
        if (holder) rnd = holder->GetComponent<engine::MeshRenderer>();
    }
}

void RunwayAirplane::Follow(engine::BezierPath* path) {
    // The old path is left before the new one is joined, so at most one callback exists; a null
    // path only leaves.
    if (subscribed_) subscribed_->pathUpdated.RemoveAll(this);
    subscribed_ = path;
    if (!path) return;
    path->pathUpdated.Add(this, [this, path] { distance_ = path->GetClosestDistanceAlongPath(transform().Position()); });
}

void RunwayAirplane::RestartCycle() {
    elapsed_ = 0;
    distance_ = 0;
    phase_ = kInbound;
    if (engine::MeshRenderer* r = rnd.Get()) r->SetEnabled(true);
    Follow(pathCreatorIn ? &pathCreatorIn->path : nullptr);
}

// RestartCycle goes straight to the inbound phase, so the airplane lands without waiting out the
// interval; cycling_ is set here because Update does nothing without it.
void RunwayAirplane::Enable() {
    phase_ = kPausing;
    cycling_ = true;
    paused_ = 0;
    RestartCycle();
}

void RunwayAirplane::Place(const engine::BezierPath* path) {
    if (!path) return;
    transform().SetPosition(path->GetPointAtDistance(distance_, endOfPathInstruction));
    transform().SetRotation(path->GetRotationAtDistance(distance_, endOfPathInstruction));
}

void RunwayAirplane::Update() {
    if (!cycling_) return;
    const float dt = engine::Time::deltaTime;
    if (phase_ == kPausing) {
        paused_ += dt;
        if (paused_ > interval) {
            RestartCycle();
            paused_ = 0;
        }
        return;
    }
    // elapsed_ runs through both flying phases and is not reset between them, so movingTimes[1]
    // counts from the cycle's start: with 10 and 20 the take-off lasts about 10 s, not 20.
    elapsed_ += dt;
    if (phase_ == kInbound) {
        distance_ += moveInSpeed * dt;
        Place(pathCreatorIn ? &pathCreatorIn->path : nullptr);
        if (elapsed_ > movingTimes[0]) {
            phase_ = kOutbound;
            Follow(pathCreatorOut ? &pathCreatorOut->path : nullptr);
            distance_ = 0;
        }
    }
    // Not an else: on the frame the landing ends, the airplane is already placed on the outbound
    // path.
    if (phase_ == kOutbound) {
        distance_ += moveOutSpeed * dt;
        Place(pathCreatorOut ? &pathCreatorOut->path : nullptr);
        if (elapsed_ > movingTimes[1]) {
            phase_ = kPausing;
            // Hidden for the pause; RestartCycle shows it again.
            if (engine::MeshRenderer* r = rnd.Get()) r->SetEnabled(false);
        }
    }
}

void RunwayAirplane::OnDestroy() { Follow(nullptr); }

// ---- PathMover ------------------------------------------------------------------------------

void PathMover::Configure(const engine::Json& fields) {
    pathName_ = engine::json::GetString(fields, "path", pathName_);
    speed = engine::json::GetFloat(fields, "speed", speed);
}

void PathMover::Start() {
    if (!pathCreator) pathCreator = FindPath(pathName_);
}

void PathMover::Update() {
    engine::PathCreator* creator = pathCreator.Get();
    if (!creator) return;
    // Grows without limit; endOfPathInstruction, Loop by default, tells the path what to do past
    // its end.
    distance_ += speed * engine::Time::deltaTime;
    transform().SetPosition(creator->path.GetPointAtDistance(distance_, endOfPathInstruction));
    transform().SetRotation(creator->path.GetRotationAtDistance(distance_, endOfPathInstruction));
}

void RegisterAirplaneMovers() {
    engine::BehaviourRegistry::Register<AirplaneFlyby>(std::string(AirplaneFlyby::kTypeName));
    engine::BehaviourRegistry::Register<RunwayAirplane>(std::string(RunwayAirplane::kTypeName));
    engine::BehaviourRegistry::Register<PathMover>(std::string(PathMover::kTypeName));
}

}  // namespace scene
