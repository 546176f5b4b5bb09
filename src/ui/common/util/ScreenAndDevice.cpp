/*
 * Gives screens one class to call for tweens, background and fade switches, resource bar refreshes
 * and device checks. The tween and device calls pass straight on to TweenOps, DeviceChecks and
 * Platform and hold no state here. The switches look their target up on each call, by object name,
 * tag or frame instance, so they keep no pointer that could go stale when a scene changes.
 */
#include "ui/common/util/ScreenAndDevice.h"

#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureWidget.h"
#include "ui/framework/frames/ScreenFadeFrame.h"
#include "ui/framework/widgets/DeviceChecks.h"

namespace ui {

// ---- tweens ----------------------------------------------------------------------------

engine::TweenScale* ScreenAndDevice::DoTweenScale(engine::GameObject* uiGO, float start, float end, float duration, float keyTime,
                                                  float keyValue, TweenFinished callBack) {
    // The callback is a by-value parameter, so it is moved on rather than copied; the other tween
    // calls do the same.
    return TweenOps::DoTweenScale(uiGO, start, end, duration, keyTime, keyValue, std::move(callBack));
}

engine::TweenScale* ScreenAndDevice::DoTweenScale(engine::GameObject* uiGO, float start, float end, float duration,
                                                  TweenFinished callBack) {
    return TweenOps::DoTweenScale(uiGO, start, end, duration, std::move(callBack));
}

// Takes start and end as vectors, so the axes can scale differently, while keyValue stays a single
// number.
engine::TweenScale* ScreenAndDevice::DoTweenScale(engine::GameObject* uiGO, engine::Vec3 start, engine::Vec3 end, float duration,
                                                  float keyTime, float keyValue, TweenFinished callBack) {
    return TweenOps::DoTweenScale(uiGO, start, end, duration, keyTime, keyValue, std::move(callBack));
}

engine::TweenPosition* ScreenAndDevice::DoTweenPosition(engine::GameObject* uiGO, engine::Vec3 start, engine::Vec3 end,
                                                        float duration, float keyTime, float keyValue, TweenFinished callBack) {
    return TweenOps::DoTweenPosition(uiGO, start, end, duration, keyTime, keyValue, std::move(callBack));
}

engine::TweenAlpha* ScreenAndDevice::DoTweenAlpha(engine::GameObject* uiGO, float start, float end, float duration, float keyTime,
                                                  float keyValue, TweenFinished callBack) {
    return TweenOps::DoTweenAlpha(uiGO, start, end, duration, keyTime, keyValue, std::move(callBack));
}

engine::TweenAlpha* ScreenAndDevice::DoTweenAlpha(engine::GameObject* uiGO, float start, float end, float duration,
                                                  TweenFinished callBack) {
    return TweenOps::DoTweenAlpha(uiGO, start, end, duration, std::move(callBack));
}

// ---- screen switches -------------------------------------------------------------------

namespace {
// W selects which component on the named object is switched; an object without a W is left
// unchanged.
template <typename W>
void EnableWidgetOf(std::string_view objectName, bool enable) {
    // Only an active background object counts: a hidden one stays as it is.
    engine::GameObject* object = engine::GameObject::Find(objectName);
    if (!object) return;
    // Switches the component and not the object. The object stays active, so a later call can
    // still find it by name and turn the widget on again.
    if (auto* widget = object->GetComponent<W>()) widget->SetEnabled(enable);
}

// Without a fade frame instance the call does nothing, so callers need not check for one.
void StartScreenFade(bool darken) {
    if (ScreenFadeFrame* fade = ScreenFadeFrame::Instance()) fade->StartAnim(darken);
}

// Calls a method on the bar by its name. DontRequireReceiver lets the message pass quietly when no
// component on the bar handles it.
void SendToResBar(std::string_view method) {
    if (engine::GameObject* bar = engine::GameObject::FindWithTag(ScreenAndDevice::kResBarTag))
        bar->SendMessage(method, {}, engine::SendOptions::DontRequireReceiver);
}
}  // namespace

void ScreenAndDevice::EnableUIBg(bool bEnable) {
    // The two lookups are independent: a scene with only the texture object still gets that one
    // switched.
    EnableWidgetOf<engine::Label>(kUiBgLabelName, bEnable);
    EnableWidgetOf<engine::TextureWidget>(kUiBgTextureName, bEnable);
}

void ScreenAndDevice::DarkScreenByScreenAnim() { StartScreenFade(true); }
void ScreenAndDevice::LightenScreenByScreenAnim() { StartScreenFade(false); }

// These strings must match the receiving methods letter for letter. The compiler cannot check
// them, and a mismatch shows no error because no receiver is required, so rename both sides
// together.
void ScreenAndDevice::RefreshResbarBuyBtn() { SendToResBar("RefreshBuyBtn"); }
void ScreenAndDevice::RefreshResbarResource() { SendToResBar("Refresh"); }
void ScreenAndDevice::RrefreshResbarRedDot() { SendToResBar("RrefreshRedDot"); }

// ---- device checks ---------------------------------------------------------------------

bool ScreenAndDevice::IsIOSBangScreen() { return DeviceChecks::IsIOSBangScreen(); }
bool ScreenAndDevice::IsIOSHomeBar() { return DeviceChecks::IsIOSHomeBar(); }
float ScreenAndDevice::SaveAreaModifier() { return DeviceChecks::SaveAreaModifier(); }

std::string ScreenAndDevice::DeviceId() { return engine::platform::Platform::Instance().DeviceUniqueId(); }

}  // namespace ui
