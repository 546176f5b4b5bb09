/*
 * Implements small timing, camera, font, hierarchy and random helpers that mostly stand alone. The
 * components count frame time, run a callback or copy a camera size in Update, while the hierarchy
 * helpers accept a null object and then return null, false or an empty list, or do nothing.
 * FontPrewarm alone keeps process-wide state: one instance that survives level loads and a flag
 * that lets its work run once.
 */
#include "scene/util/SceneUtilities.h"


#include "engine/base/Log.h"
#include "engine/render/FontWarmup.h"
#include "engine/scene/Time.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/view3d/Camera.h"
#include "services/localization/Localization.h"

namespace scene {

// ---- AutoHide and AutoDestroy ---------------------------------------------------------

void AutoHide::Configure(const engine::Json& f) { delay = engine::json::GetFloat(f, "delay", delay); }

void AutoHide::Show() {
    // Only Show restarts the time: an object activated directly after it was hidden still has its
    // old elapsed time and hides again at its first Update.
    elapsed_ = 0;
    gameObject().SetActive(true);
}

void AutoHide::Update() {
    // Runs only while the object is active: a hidden object counts no time.
    elapsed_ += engine::Time::deltaTime;
    if (delay <= elapsed_) gameObject().SetActive(false);
}

void AutoDestroy::Configure(const engine::Json& f) { duration = engine::json::GetFloat(f, "duration", duration); }

void AutoDestroy::OnEnable() {
    // Switching the object off and on again does not restart its life: with a duration of 2, one
    // hidden after 1.5 seconds has 0.5 left when shown.
    if (begun_) return;
    begun_ = true;
    elapsed_ = 0;
}

void AutoDestroy::Update() {
    elapsed_ += engine::Time::deltaTime;
    if (duration <= elapsed_ && !gameObject().IsDestroyed()) engine::Destroy(&gameObject());
}

// ---- UpdateProcRunner and CameraSizeFollower ------------------------------------------

void UpdateProcRunner::Update() {
    if (UpdateProc) UpdateProc(gameObject());
}

void CameraSizeFollower::Configure(const engine::Json& f) {
    parentName_ = engine::json::GetString(f, "parentCam", parentName_);
}

void CameraSizeFollower::Awake() {
    // Cameras assigned beforehand win over the lookup, which happens only here; if either stays
    // empty, Update copies nothing.
    if (!myCam) myCam = gameObject().GetComponent<engine::Camera>();
    if (!parentCam && !parentName_.empty())
        if (engine::GameObject* parent = engine::GameObject::Find(parentName_, true))
            parentCam = parent->GetComponent<engine::Camera>();
}

void CameraSizeFollower::Update() {
    engine::Camera* parent = parentCam.Get();
    engine::Camera* mine = myCam.Get();
    if (parent && mine) mine->orthographicSize = parent->orthographicSize;
}

// ---- FontPrewarm ----------------------------------------------------------------------

FontPrewarm* FontPrewarm::GetInstance() {
    if (FontPrewarm* existing = instance_.Get()) return existing;
    engine::GameObject* holder = engine::GameObject::Create(std::string(kTypeName));
    holder->SetSurviveLevelLoad(true);
    FontPrewarm* warm = holder->AddComponent<FontPrewarm>();
    // OnEnable may have stored the same object already; this assignment then changes nothing.
    instance_ = warm;
    return warm;
}

void FontPrewarm::OnEnable() {
    if (!instance_) {
        instance_ = this;
    } else if (instance_.Get() != this) {
        // A duplicate removes its whole object, not just this component, and the first instance
        // stays.
        engine::Destroy(&gameObject());
    }
}

void FontPrewarm::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

bool FontPrewarm::Prewarm() {
    if (prewarmed_) return false;
    // Stays set after the work, so a later change of language does not load glyphs again.
    prewarmed_ = true;
    FontPrewarm* warm = GetInstance();
    warm->text = services::Localization::Shared().GetAllTexts();
    const engine::Vec2 size = engine::FontWarmup::Warm(warm->text, kPixelSize);
    engine::Log::Info("Font prewarm: " + warm->font + " texture " + std::to_string(static_cast<int>(size.x)) + " x " +
                      std::to_string(static_cast<int>(size.y)));
    return true;
}

void FontPrewarm::ResetForTests() {
    prewarmed_ = false;
    if (FontPrewarm* warm = instance_.Get()) engine::DestroyImmediate(&warm->gameObject());
    instance_.Reset();
}

// ---- CameraShake ----------------------------------------------------------------------

bool CameraShake::Shake(float time, float amount) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    engine::TweenParams p;
    p.time = time;
    engine::Tweens::ShakePosition(camera->gameObject(), {amount, amount, amount}, p);
    return true;
}

// ---- SceneObjectUtil and ChildObjectUtil ----------------------------------------------

namespace {
template <typename Fn>
void VisitHierarchy(engine::GameObject& object, Fn&& fn) {
    fn(object);
    // Parents come before their children, depth first. The callable is passed on as an lvalue, so
    // the same one sees the whole tree; it should not change the hierarchy while the loop runs.
    for (engine::Transform* child : object.transform().Children()) VisitHierarchy(child->gameObject(), fn);
}
}  // namespace

engine::GameObject* SceneObjectUtil::FindChildByName(engine::GameObject* object, std::string_view name) {
    return object ? object->FindInHierarchy(name, true) : nullptr;
}

std::vector<engine::GameObject*> SceneObjectUtil::FindChildrenNameContains(engine::GameObject* object,
                                                                           std::string_view part) {
    std::vector<engine::GameObject*> out;
    if (!object) return out;
    VisitHierarchy(*object, [&](engine::GameObject& o) {
        if (o.Name().find(part) != std::string::npos) out.push_back(&o);
    });
    return out;
}

bool SceneObjectUtil::SetButtonClick(engine::GameObject* object, std::function<void(engine::GameObject&)> action) {
    if (!object) return false;
    auto* button = object->GetComponent<engine::ButtonEvents>();
    if (!button) return false;
    button->onClick.Clear();
    // Held through a Ref, so a click after the object is gone does nothing.
    engine::Ref<engine::GameObject> target(object);
    button->onClick.Add(button, [target, action = std::move(action)] {
        if (engine::GameObject* o = target.Get(); o && action) action(*o);
    });
    return true;
}

std::vector<engine::GameObject*> ChildObjectUtil::GetChildren(engine::GameObject* object) {
    std::vector<engine::GameObject*> out;
    if (!object) return out;
    for (engine::Transform* child : object->transform().Children()) out.push_back(&child->gameObject());
    return out;
}

void ChildObjectUtil::DestroyChildren(engine::GameObject* object) {
    // GetChildren returns a separate list of the direct children, so destroying them cannot
    // disturb the loop.
    for (engine::GameObject* child : GetChildren(object)) engine::Destroy(child);
}

// ---- SeededRandom ---------------------------------------------------------------------

void SeededRandom::SetSeed(int32_t seed) {
    state = seed;
    // A negative seed wraps to unsigned, -1 to 4294967295, while GetSeed still returns the signed
    // value.
    random_.Seed(static_cast<uint32_t>(seed));
}

// RangeInt and ScaleInt rely on this staying below 1: RangeInt(1, 4) with 0.99 gives 1 + 2 = 3, so
// the maximum is left out.
float SeededRandom::Next() {
    // 24 random bits: every value is a float below 1.
    return static_cast<float>(random_.Range(0, 1 << 24)) / static_cast<float>(1 << 24);
}

}  // namespace scene
