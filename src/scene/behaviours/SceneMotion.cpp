/*
 * These behaviours animate or set up the scene objects they sit on: they spin, walk, zoom, scale
 * particles, switch weather layers or run a tween from Start. Configure stores JSON values first,
 * keeping the current value as the fallback, and Awake or Start then turns stored paths into
 * references. Delayed calls and tween callbacks come back as message names, so HandleMessage must
 * list the same strings that Invoke and onCompleteMessage use. RegisterSceneMotion enters the
 * types in the behaviour registry under their kTypeName.
 */
#include "scene/behaviours/SceneMotion.h"

#include <string>

#include "engine/base/Json.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/MeshRenderer.h"
#include "scene/behaviours/InfoGuiPanel.h"
#include "scene/passengers/CharacterParts.h"
#include "ui/common/UiHost.h"

namespace scene {

namespace {
engine::Vec3 ReadVec3(const engine::Json& f, std::string_view key, engine::Vec3 fallback) {
    return engine::ui_config::ReadVec3(engine::json::Member(f, key), fallback);
}

// An empty path, an absent child and a child without a T all end in an empty Ref, so callers test
// the Ref and need no other error path.
template <typename T>
engine::Ref<T> At(engine::GameObject& from, const std::string& path) {
    engine::GameObject* holder = path.empty() ? nullptr : from.FindChild(path);
    return engine::Ref<T>(holder ? holder->GetComponent<T>() : nullptr);
}
}  // namespace

// ---- Spinner ------------------------------------------------------------------------------

void Spinner::Configure(const engine::Json& f) {
    // The current value is the fallback for each key, so a template may list just the fields it
    // changes.
    bRigidBody = engine::json::GetBool(f, "bRigidBody", bRigidBody);
    speed = engine::json::GetFloat(f, "speed", speed);
    axis = ReadVec3(f, "axis", axis);
    bPulseRotate = engine::json::GetBool(f, "bPulseRotate", bPulseRotate);
    paused = engine::json::GetBool(f, "paused", paused);
}

// This keeps the configured speed as the one RecoverSpeed returns to; it has to run after
// Configure has set speed.
void Spinner::Start() { baseSpeed = speed; }

void Spinner::Update() {
    // The return comes before the timer, so a pause also holds the pulse countdown where it is.
    if (paused || bRigidBody) return;
    const float dt = engine::Time::deltaTime;
    if (!bPulseRotate) {
        // The speed is in degrees per second: 5 with a frame of 0.02 s turns the object by 0.1
        // degrees.
        transform().RotateAround(axis, speed * dt);
        return;
    }
    pulseTimer_ += dt;
    // The flip comes on the first frame past 3 s, not at exactly 3 s. The timer then restarts from
    // 0 and drops the overshoot, so a slow frame never causes two flips in a row.
    if (pulseTimer_ <= kPulseSeconds) return;
    transform().RotateAround(axis, kPulseDegrees);
    pulseTimer_ = 0;
}

void Spinner::Boost() {
    // It multiplies baseSpeed, not speed, so boosting twice does not compound: with a base of 5
    // the result is 25 both times.
    speed = baseSpeed * kBoostFactor;
    // The string has to match the entry in HandleMessage's table, or the speed would stay boosted.
    Invoke("RecoverSpeed", kBoostSeconds);
}

void Spinner::RecoverSpeed() { speed = baseSpeed; }

bool Spinner::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // The table is static, so it is built on the first call and shared by all spinners. Names it
    // lacks go on to the base class.
    static const engine::MessageTable<Spinner> table{
        {"Boost", &Spinner::Boost},
        {"RecoverSpeed", &Spinner::RecoverSpeed},
        {"Pause", &Spinner::Pause},
        {"Resume", &Spinner::Resume},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- WalkerAgent --------------------------------------------------------------------------

void WalkerAgent::Configure(const engine::Json& f) {
    speed = engine::json::GetFloat(f, "speed", speed);
    // The parsed ease is written straight into easeType through the second argument.
    engine::ParseEaseType(engine::json::GetString(f, "easeType"), easeType);
    const engine::Json& nodes = engine::json::Member(f, "path");
    // An array replaces the whole path, and an empty one leaves no nodes, so Walk does nothing.
    // Any other value, or a missing key, keeps the current path.
    if (nodes.is_array()) {
        path.clear();
        for (const engine::Json& node : nodes) path.push_back(engine::ui_config::ReadVec3(node, {}));
    }
}

// Starts one pass along the path and the walk animation. The repetition comes from
// OnArriveWaitPos, which the tween sends to this object when it completes.
void WalkerAgent::Walk() {
    if (path.empty()) return;
    engine::TweenParams p;
    p.speed = speed;
    p.ease = easeType;
    // The tween itself must not loop, because the completion message is what starts the next pass.
    p.loop = engine::LoopType::None;
    p.orientToPath = true;
    // This name must stay in HandleMessage's table; without it the character would stop after one
    // pass.
    p.onCompleteMessage = "OnArriveWaitPos";
    p.messageTarget = engine::Ref<engine::GameObject>(&gameObject());
    engine::Tweens::MoveAlongPath(gameObject(), path, p);
    // The look is optional: an object without a CharacterLook still moves, without the animation.
    if (auto* look = gameObject().GetComponent<CharacterLook>()) look->PlayLookAnim(AnimType::AnimType_Walk);
}

void WalkerAgent::OnArriveWaitPos() {
    if (auto* look = gameObject().GetComponent<CharacterLook>()) look->PlayLookAnim(AnimType::AnimType_Stop);
    // Walk sets the walk animation again within this same call, so the stop animation set above
    // stays only if the path has become empty.
    Walk();
}

bool WalkerAgent::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<WalkerAgent> table{
        {"Walk", &WalkerAgent::Walk},
        {"OnArriveWaitPos", &WalkerAgent::OnArriveWaitPos},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- CameraZoom ---------------------------------------------------------------------------

void CameraZoom::Start() { mainCam = engine::Ref<engine::Camera>(gameObject().GetComponent<engine::Camera>()); }

// Changes nothing when Start found no Camera on the object.
void CameraZoom::UpdateZoomingCamera(float size) {
    if (engine::Camera* camera = mainCam.Get()) camera->orthographicSize = size;
}

// The size message carries a float, so it is unpacked by hand here instead of going through a
// message table.
bool CameraZoom::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == "UpdateZoomingCamera") {
        float size = 0;
        // An argument that does not convert to a float leaves the camera as it was and reports the
        // message as not handled.
        if (!arg.As(size)) return false;
        UpdateZoomingCamera(size);
        return true;
    }
    // Reported as handled although there is nothing to do, so the name does not reach the base
    // class.
    if (name == "OnZoomInFinished") return true;
    return Behaviour::HandleMessage(name, arg);
}

// ---- ParticleUiScaler ---------------------------------------------------------------------

void ParticleUiScaler::Configure(const engine::Json& f) {
    designHeight = engine::json::GetFloat(f, "designHeight", designHeight);
    spritePath_ = engine::json::GetString(f, "UseSprite", spritePath_);
}

void ParticleUiScaler::Awake() {
    // A sprite assigned beforehand wins over the configured path.
    if (!UseSprite) UseSprite = At<engine::Sprite>(gameObject(), spritePath_);
    engine::GameObject* rootObject = ui::UiServices::FindUiRoot();
    const engine::UiRoot* root = rootObject ? rootObject->GetComponent<engine::UiRoot>() : nullptr;
    // A missing root or a height of 0 or less leaves fScale at 1, which also keeps ScaleFor from
    // dividing by zero.
    if (!root || root->Height() <= 0) return;
    // With a design height of 640, a root 1280 high gives 0.5 and one 320 high gives 2.
    fScale = ScaleFor(designHeight, root->Height());
}

void ParticleUiScaler::OnEnable() {
    const engine::Sprite* sprite = UseSprite.Get();
    if (!sprite) return;
    // A sprite 327 pixels high at y scale 1 gives (327 - 5) * 1 / 322 = 1; at y scale 2 it gives
    // 2. The value is assigned, not multiplied, so enabling again does not build up.
    const float size = StartSizeFor(static_cast<float>(sprite->Height()), sprite->transform().LocalScale().y);
    for (engine::ParticleSystem* system : gameObject().GetComponentsInChildren<engine::ParticleSystem>())
        system->startSize = size;
}

// Multiplies what the systems hold at this moment, so a second run would scale them twice. Systems
// deeper than the direct children keep their values.
void ParticleUiScaler::Start() {
    auto scale = [this](engine::GameObject& o) {
        if (auto* system = o.GetComponent<engine::ParticleSystem>()) {
            system->startSize *= fScale;
            system->startSpeed *= fScale;
        }
    };
    scale(gameObject());
    for (engine::Transform* child : transform().Children()) scale(child->gameObject());
}

// ---- WeatherLayers ------------------------------------------------------------------------

void WeatherLayers::Configure(const engine::Json& f) {
    rainPath_ = engine::json::GetString(f, "rain", rainPath_);
    snowPath_ = engine::json::GetString(f, "snow", snowPath_);
    flowerPath_ = engine::json::GetString(f, "flower", flowerPath_);
    bgPath_ = engine::json::GetString(f, "bgRender", bgPath_);
}

void WeatherLayers::Awake() {
    auto child = [&](const std::string& path) {
        return engine::Ref<engine::GameObject>(path.empty() ? nullptr : gameObject().FindChild(path));
    };
    // References that are already set are kept; the paths fill just the empty ones, and an empty
    // path leaves its layer unset.
    if (!rain) rain = child(rainPath_);
    if (!snow) snow = child(snowPath_);
    if (!flower) flower = child(flowerPath_);
    if (!bgRender) bgRender = At<engine::MeshRenderer>(gameObject(), bgPath_);
}

// Activates the layer for the kind and deactivates none. A kind other than the three constants
// activates nothing and gives the background its full tint of 1.
void WeatherLayers::SetWeather(int32_t kind) {
    float tint = 1;
    engine::GameObject* layer = nullptr;
    if (kind == kFlower) layer = flower.Get();
    else if (kind == kSnow) layer = snow.Get(), tint = kDimTint;
    else if (kind == kRain) layer = rain.Get(), tint = kDimTint;
    if (layer) layer->SetActive(true);
    // Rain and snow dim the colour to 0.7 in red, green and blue; alpha stays 1.
    if (engine::MeshRenderer* bg = bgRender.Get()) bg->color = {tint, tint, tint, 1};
}

// ---- MoveByOnStart, RotateByOnStart -------------------------------------------------------

void MoveByOnStart::Start() {
    engine::TweenParams p;
    p.time = kSeconds;
    p.delay = kDelay;
    p.ease = engine::EaseType::EaseInOutSine;
    p.loop = engine::LoopType::PingPong;
    // After the 3 s delay, each leg covers 2 units along y in 2.5 s, and PingPong reverses the
    // direction between legs.
    engine::Tweens::MoveBy(gameObject(), {0, kAmount, 0}, p);
}

void RotateByOnStart::Start() {
    engine::TweenParams p;
    p.time = kSeconds;
    p.ease = engine::EaseType::Linear;
    p.loop = engine::LoopType::Loop;
    // One pass is 0.25 * 360 = 90 degrees about y in 0.4 s; the linear ease keeps the rate even
    // throughout the pass.
    engine::Tweens::RotateBy(gameObject(), {0, kTurns * 360, 0}, p);
}

// ---- LayerSetter --------------------------------------------------------------------------

void LayerSetter::Configure(const engine::Json& f) { layerId = engine::json::GetInt(f, "layerId", layerId); }

// Repeated every frame, so children attached or activated later get the layer too.
void LayerSetter::Update() {
    // The object and its active descendants (inactive ones keep theirs).
    struct Walk {
        // The walk does not go below an inactive child, so that child's own descendants keep their
        // layers even if they are active themselves.
        static void Set(engine::GameObject& o, int layer) {
            o.SetLayer(layer);
            for (engine::Transform* child : o.transform().Children())
                if (child->gameObject().ActiveSelf()) Set(child->gameObject(), layer);
        }
    };
    Walk::Set(gameObject(), layerId);
}

// ---- KeepFirstInstance --------------------------------------------------------------------

void KeepFirstInstance::Awake() {
    // The count is shared by all instances and nothing here lowers it, so once the first object is
    // gone a later one is still numbered 2 or more and is destroyed.
    instanceNumber_ = ++instanceCount;
    if (instanceNumber_ == 1) gameObject().SetSurviveLevelLoad(true);
    else engine::Destroy(&gameObject());
}

void HideOnFirstFrame::Update() {
    // The counter goes up on each update, so the object is hidden just once; showing it again
    // later is not undone.
    if (frames++ == 0) gameObject().SetActive(false);
}

// ---- registration -------------------------------------------------------------------------

void RegisterSceneMotion() {
    using engine::BehaviourRegistry;
    // A behaviour added to this file needs its own line here to be found under its kTypeName.
    BehaviourRegistry::Register<Spinner>(std::string(Spinner::kTypeName));
    BehaviourRegistry::Register<WalkerAgent>(std::string(WalkerAgent::kTypeName));
    BehaviourRegistry::Register<CameraZoom>(std::string(CameraZoom::kTypeName));
    BehaviourRegistry::Register<ParticleUiScaler>(std::string(ParticleUiScaler::kTypeName));
    BehaviourRegistry::Register<WeatherLayers>(std::string(WeatherLayers::kTypeName));
    BehaviourRegistry::Register<MoveByOnStart>(std::string(MoveByOnStart::kTypeName));
    BehaviourRegistry::Register<RotateByOnStart>(std::string(RotateByOnStart::kTypeName));
    BehaviourRegistry::Register<LayerSetter>(std::string(LayerSetter::kTypeName));
    BehaviourRegistry::Register<KeepFirstInstance>(std::string(KeepFirstInstance::kTypeName));
    BehaviourRegistry::Register<InfoGuiPanel>(std::string(InfoGuiPanel::kTypeName));
    BehaviourRegistry::Register<MarkerBehaviour>(std::string(MarkerBehaviour::kTypeName));
    BehaviourRegistry::Register<HideOnFirstFrame>(std::string(HideOnFirstFrame::kTypeName));
}

}  // namespace scene
