#pragma once
// The part of UIUtil with one-call tweens, the screen switches (UI background, screen
// fade, resource bar) and the device checks that screen layouts use.

#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "ui/framework/widgets/TweenOps.h"

namespace engine {
class GameObject;
}

namespace ui {

class ScreenAndDevice {
public:
    // ---- tweens: start first, end second; see TweenOps ----
    static engine::TweenScale* DoTweenScale(engine::GameObject* uiGO, float start, float end, float duration, float keyTime,
                                            float keyValue, TweenFinished callBack);
    static engine::TweenScale* DoTweenScale(engine::GameObject* uiGO, float start, float end, float duration,
                                            TweenFinished callBack);
    static engine::TweenScale* DoTweenScale(engine::GameObject* uiGO, engine::Vec3 start, engine::Vec3 end, float duration,
                                            float keyTime, float keyValue, TweenFinished callBack);
    static engine::TweenPosition* DoTweenPosition(engine::GameObject* uiGO, engine::Vec3 start, engine::Vec3 end, float duration,
                                                  float keyTime, float keyValue, TweenFinished callBack);
    static engine::TweenAlpha* DoTweenAlpha(engine::GameObject* uiGO, float start, float end, float duration, float keyTime,
                                            float keyValue, TweenFinished callBack);
    static engine::TweenAlpha* DoTweenAlpha(engine::GameObject* uiGO, float start, float end, float duration,
                                            TweenFinished callBack);

    // ---- screen switches; each does nothing when its object or component is missing ----
    static constexpr std::string_view kUiBgLabelName = "UIBgLabel";
    static constexpr std::string_view kUiBgTextureName = "UIBgTexture";
    static constexpr std::string_view kResBarTag = "ResBar";
    // Shows or hides the UI background's label and texture widgets.
    static void EnableUIBg(bool bEnable);
    // Darkens or lightens the screen through the screen fade frame.
    static void DarkScreenByScreenAnim();
    static void LightenScreenByScreenAnim();
    // Refresh one part of the resource bar (found by its tag).
    static void RefreshResbarBuyBtn();
    static void RefreshResbarResource();
    static void RrefreshResbarRedDot();

    // ---- device checks ----
    // True when the screen has a top inset; SaveAreaModifier then holds its height.
    static bool IsIOSBangScreen();
    static bool IsIOSHomeBar();
    static float SaveAreaModifier();
    // The per-install identifier of this device (made once, kept in the preferences).
    static std::string DeviceId();
};

}  // namespace ui
