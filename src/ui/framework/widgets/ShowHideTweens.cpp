/*
 * Plays short scale, alpha and position tweens when a UI object is activated, started or told to
 * hide. In the two pop-in components Show only activates the object; OnEnable starts the tweens,
 * so activating it by other means animates it too. A gradual Hide leaves the object active until
 * the scale tween's finish callback deactivates it. Callbacks that act on the object hold a Ref,
 * because it may be destroyed while the tween runs.
 */
#include "ui/framework/widgets/ShowHideTweens.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneJson.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Widget.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/widgets/TweenOps.h"

namespace ui {

namespace {
// The pop-in key: the tween reaches its end value after a tenth of its length.
constexpr float kKeyTime = 0.1f;
// With tweens of 0.2 seconds the end value is reached 0.02 seconds in.
constexpr float kKeyValue = 1.0f;
constexpr float kPopupShowScale = 1.5f;
constexpr float kPopupHideFrom = 1.2f;
constexpr float kPopupHideTo = 0.5f;
constexpr float kShrunk = 0.8f;
constexpr const char* kShow = "Show";
constexpr const char* kHide = "Hide";

// Deactivates the object behind a reference, when it is still there.
TweenFinished DeactivateLater(engine::GameObject& object) {
    engine::Ref<engine::GameObject> ref(&object);
    return [ref] {
        if (engine::GameObject* o = ref.Get()) o->SetActive(false);
    };
}

// Show() and Hide(instant) by name, for views that reach these components by name.
template <typename T>
bool HandleShowHide(T& self, std::string_view name, const engine::MessageArg& arg) {
    if (name == kShow) {
        self.Show();
        return true;
    }
    if (name == kHide) {
        // False, the animated hide, is the value kept when As writes none.
        bool instant = false;
        arg.As(instant);
        self.Hide(instant);
        return true;
    }
    // An unknown name goes back to the caller, which then offers the message to Behaviour.
    return false;
}
}  // namespace

// ---- StagedShow ----------------------------------------------------------------------

void StagedShow::Configure(const engine::Json& f) {
    // Each field passes its present value as the fallback, so a template needs to name only what
    // differs from the defaults.
    ceilTweenType = ParseCellTweenType(engine::json::Member(f, "ceilTweenType"), ceilTweenType);
    bDoTweenOnce = engine::json::GetBool(f, "bDoTweenOnce", bDoTweenOnce);
    ceilTweenInfo = ParseCeilTweenInfo(engine::json::Member(f, "ceilTweenInfo"), ceilTweenInfo);
    delayToShow = engine::json::GetFloat(f, "delayToShow", delayToShow);
    bInverse = engine::json::GetBool(f, "bInverse", bInverse);
    const engine::Json& parts = engine::json::Member(f, "parts2Show");
    if (parts.is_array())
        for (const engine::Json& p : parts)
            if (p.is_string()) partPaths_.push_back(p.get<std::string>());
}

// Turns the configured paths into widget references; an object found without a Widget is left out
// too.
void StagedShow::Awake() {
    // Listed by paths below this object in templates; missing ones are left out.
    for (const std::string& path : partPaths_)
        if (engine::GameObject* o = gameObject().FindChild(path))
            if (auto* w = o->GetComponent<engine::Widget>()) parts2Show.emplace_back(w);
    partPaths_.clear();
}

void StagedShow::OnEnable() {
    if (!bExecuting) StartStagedShow();
}

void StagedShow::StartStagedShow() {
    // Returning before bExecuting is set leaves the way open for a reveal on a later enable, once
    // a type has been chosen.
    if (ceilTweenType == CellTweenType::None) return;
    bExecuting = true;
    if (CellTween* reveal = GetOrAddCellTween(gameObject(), ceilTweenType))
        reveal->Play(ceilTweenInfo.ceilTweenDuration, ceilTweenInfo.ceilTweenInterval, false);
    // With the type at None the check at the top stops further starts, even if bExecuting is
    // cleared from outside, until a type is set again.
    if (bDoTweenOnce) ceilTweenType = CellTweenType::None;
}

// ---- ShowHideTween -------------------------------------------------------------------

void ShowHideTween::Show() { gameObject().SetActive(true); }

void ShowHideTween::Hide(bool instant) {
    if (instant) {
        gameObject().SetActive(false);
        return;
    }
    // Deactivation waits for the finish callback; done here, it would take the object off the
    // screen before the shrink could be seen.
    TweenOps::DoTweenScale(&gameObject(), scaleFromWhenHide, scaleToWhenHide, kSeconds, kKeyTime, kKeyValue, DeactivateLater(gameObject()));
}

// Scale and position share one length and key, so the object reaches its size and its place
// together.
void ShowHideTween::OnEnable() {
    TweenOps::DoTweenScale(&gameObject(), scaleFromWhenShow, scaleToWhenShow, kSeconds, kKeyTime, kKeyValue, [] {});
    TweenOps::DoTweenPosition(&gameObject(), posFromWhenShow, posToWhenShow, kSeconds, kKeyTime, kKeyValue, nullptr);
}

bool ShowHideTween::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // The component's own names are tried first; Behaviour sees the message only if neither Show
    // nor Hide matched.
    return HandleShowHide(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

void ShowHideTween::Configure(const engine::Json& f) {
    scaleFromWhenShow = engine::scene_json::ReadVec3(f, "scaleFromWhenShow", scaleFromWhenShow);
    scaleToWhenShow = engine::scene_json::ReadVec3(f, "scaleToWhenShow", scaleToWhenShow);
    // The hide scales are single factors, whereas the show scales are read as vectors.
    scaleFromWhenHide = engine::json::GetFloat(f, "scaleFromWhenHide", scaleFromWhenHide);
    scaleToWhenHide = engine::json::GetFloat(f, "scaleToWhenHide", scaleToWhenHide);
    posFromWhenShow = engine::scene_json::ReadVec3(f, "posFromWhenShow", posFromWhenShow);
    posToWhenShow = engine::scene_json::ReadVec3(f, "posToWhenShow", posToWhenShow);
}

// ---- PopupShowHide -------------------------------------------------------------------

void PopupShowHide::Show() { gameObject().SetActive(true); }

void PopupShowHide::Hide(bool instant) {
    if (instant) {
        gameObject().SetActive(false);
        return;
    }
    // The hide starts at 1.2, above the resting scale of 1, and shrinks to 0.5 while alpha falls
    // to 0. Only the scale tween carries the callback, so one hide deactivates the object once.
    TweenOps::DoTweenScale(&gameObject(), kPopupHideFrom, kPopupHideTo, kSeconds, kKeyTime, kKeyValue, DeactivateLater(gameObject()));
    TweenOps::DoTweenAlpha(&gameObject(), 1, 0, kSeconds, kKeyTime, kKeyValue, nullptr);
}

void PopupShowHide::OnEnable() {
    // Both tweens start from fixed values, which overwrites the scale of 0.5 and alpha of 0 that
    // an earlier Hide left behind.
    TweenOps::DoTweenScale(&gameObject(), kPopupShowScale, 1, kSeconds, kKeyTime, kKeyValue, [] {});
    TweenOps::DoTweenAlpha(&gameObject(), 0, 1, kSeconds, kKeyTime, kKeyValue, nullptr);
}

bool PopupShowHide::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    return HandleShowHide(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- VanishOnStart, ShrinkHide, GrowOnCreate -----------------------------------------

void VanishOnStart::Start() {
    engine::Ref<engine::GameObject> ref(&gameObject());
    TweenOps::DoTweenScale(&gameObject(), 1, kShrunk, kSeconds, [ref] {
        engine::GameObject* o = ref.Get();
        if (!o) return;
        // Deactivated and detached before Destroy, so the former parent no longer counts it among
        // its children, whenever the destruction itself takes place.
        o->SetActive(false);
        o->transform().SetParent(nullptr, true);
        engine::Destroy(o);
    });
    TweenOps::DoTweenAlpha(&gameObject(), 1, 0, kSeconds, nullptr);
}

void ShrinkHide::Hide() {
    engine::Ref<engine::GameObject> ref(&gameObject());
    TweenOps::DoTweenScale(&gameObject(), 1, kShrunk, kSeconds, [ref] {
        engine::GameObject* o = ref.Get();
        if (!o) return;
        o->SetActive(false);
        // The scale goes back to 1 after the object is inactive, so the reset is not seen and the
        // next activation starts at full size.
        o->transform().SetLocalScale({1, 1, 1});
        GuiManager* gui = GuiManager::Of(*o);
        // The board goes on only after the panel is gone, and only if its frame is open and
        // implements PanelResumeHost.
        if (!gui || !gui->IsFrameOpen(FrameIdTable::CityBoard)) return;
        if (auto* board = dynamic_cast<PanelResumeHost*>(gui->GetFrame(FrameIdTable::CityBoard))) board->ResumeAfterPanel();
    });
}

bool ShrinkHide::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // This Hide is always animated, so the message's argument is not read.
    if (name == kHide) {
        Hide();
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

// Tied to Awake and not to OnEnable, so that activating the object again does not repeat the
// growth.
void GrowOnCreate::Awake() { TweenOps::DoTweenScale(&gameObject(), kShrunk, 1, kSeconds, nullptr); }

}  // namespace ui
