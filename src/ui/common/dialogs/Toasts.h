#pragma once
// Toasts: a short message that moves and fades by itself (a new one replaces the old at
// once), and completion toasts, queued announcements of reached achievements shown one
// after another, each with a sound.

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
class Sprite;
class TweenAlpha;
class TweenPosition;
}  // namespace engine

namespace ui {

class ToastView : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ToastView";
    // The child whose position tween, when present, moves the toast.
    static constexpr std::string_view kMoverChild = "Mover";
    static constexpr float kBlinkSeconds = 0.1f;
    // The background is at least its template's size and grows around the text by these
    // margins; a line longer than kMaxTextWidth wraps.
    static constexpr int kTextMarginX = 24;
    static constexpr int kTextMarginY = 12;
    static constexpr int kMaxTextWidth = 1000;

    engine::Ref<engine::Label> MessageLabel;
    engine::Ref<engine::TweenPosition> TP;
    engine::Ref<engine::TweenAlpha> TA;
    engine::Ref<engine::Sprite> bg;

    // Shows the text; a toast already on screen blinks off for 0.1 s and starts again.
    void ShowMessage(std::string_view text);
    void SetSelfActive();
    void Hide();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Resolve();
    void FitBackground();
    bool resolved_ = false;
    int minWidth_ = 0, minHeight_ = 0;
    std::string labelPath_, tpPath_, taPath_, bgPath_;
};

class CompleteToastView : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "CompleteToastView";

    engine::Ref<engine::Label> MessageLabel;
    engine::Ref<engine::TweenAlpha> hideTA;
    float duration = 3;
    float elapsed = 0;
    bool hiding = false;

    void SetMessage(std::string_view text);
    // The fade has ended: the queue moves on and the toast goes.
    void OnHidden();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReportHidden();
    bool reported_ = false;
    std::string labelPath_, hidePath_;
};

class Toasts {
public:
    static constexpr std::string_view kToastTemplate = "toast_message";
    static constexpr std::string_view kCompleteToastTemplate = "toast_complete";
    static constexpr std::string_view kCompleteSound = "toast_complete";

    static void ShowToast(std::string_view message);
    static void KillToast();
    static void HideToast() { KillToast(); }
    // The toast on screen (or hidden, not yet replaced), or null.
    static ToastView* CurrentToast();

    static void ShowCompeleteToast(std::string_view message);
    static void DoShowCompeleteToast(std::string message);
    static void OnCompeleteToastHide();
};

}  // namespace ui
