/*
 * Loads the two toast templates in coroutines, copies them under the UI root and lets each copy
 * time its own fade. The registry that DialogHost owns is the shared state: it holds the current
 * plain toast, the current completion toast and the queue of completion messages. A plain message
 * destroys the registered toast and starts a new task. A completion message stays at the queue's
 * front while its toast is made and shown; the end of that toast, or a failure to make it, pops
 * the front and starts the next.
 */
#include "ui/common/dialogs/Toasts.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/common/dialogs/DialogHost.h"

namespace ui {

namespace {

constexpr std::string_view kDroppedCompleteToastLog = "Completion toast could not be shown, skipped: ";

DialogRegistry& Reg() { return DialogHost::Registry(); }

// An empty path means the root itself. A missing child or component gives an empty Ref, so users
// of the result test Get() before touching it.
template <typename T>
engine::Ref<T> ComponentAt(engine::GameObject& root, const std::string& path) {
    engine::GameObject* object = path.empty() ? &root : root.FindChild(path);
    return engine::Ref<T>(object ? object->GetComponent<T>() : nullptr);
}

// The direction is set before the rewind, so the reset applies to a forward run;
// CompleteToastView::Update keeps the same order.
void RestartForward(engine::Tweener* tween) {
    if (!tween) return;
    tween->PlayForward();
    tween->ResetToBeginning();
}

// The message is taken by value because the coroutine goes on after its caller has returned, when
// a view of the caller's text could be dangling.
engine::Task ShowToastTask(std::string message) {
    const std::string name(Toasts::kToastTemplate);
    const bool loaded = co_await UiServices::Host().LoadTemplate(name);
    engine::GameObject* copy = DialogHost::CopyUnderUiRoot(name, loaded);
    if (!copy) co_return;
    ToastView* view = copy->GetComponent<ToastView>();
    if (!view) {
        DialogHost::MissingView(name, *copy);
        co_return;
    }
    Reg().toastWrapper = engine::Ref<engine::Behaviour>(view);
    view->ShowMessage(message);
}

engine::Task ShowCompleteToastTask(std::string message) {
    const std::string name(Toasts::kCompleteToastTemplate);
    const bool loaded = co_await UiServices::Host().LoadTemplate(name);
    engine::GameObject* copy = DialogHost::CopyUnderUiRoot(name, loaded);
    CompleteToastView* view = copy ? copy->GetComponent<CompleteToastView>() : nullptr;
    if (!view) {
        if (copy) DialogHost::MissingView(name, *copy);
        // Nothing will report this toast's end: drop it and go on with the next.
        engine::Log::Warning(std::string(kDroppedCompleteToastLog) + message);
        // This message is still the queue's front, so the call pops it and starts the one behind:
        // with A and B queued, a failed A leaves B, which is made next.
        Toasts::OnCompeleteToastHide();
        co_return;
    }
    // OnDestroy compares itself with this entry to tell whether the queue is waiting for it.
    Reg().completeToast = engine::Ref<engine::Behaviour>(view);
    view->SetMessage(message);
    UiServices::Host().PlaySound(Toasts::kCompleteSound);
}

}  // namespace

// ---- ToastView ----------------------------------------------------------------------

void ToastView::Configure(const engine::Json& f) {
    // The current value is passed as the fallback for each field.
    labelPath_ = engine::json::GetString(f, "MessageLabel", labelPath_);
    tpPath_ = engine::json::GetString(f, "TP", tpPath_);
    taPath_ = engine::json::GetString(f, "TA", taPath_);
    bgPath_ = engine::json::GetString(f, "bg", bgPath_);
}

// Runs once, from whichever of Awake, ShowMessage or OnEnable comes first. The minimum size has to
// be read before FitBackground resizes the sprite; read again later, a grown background would
// become the new minimum.
void ToastView::Resolve() {
    if (resolved_) return;
    resolved_ = true;
    engine::GameObject& root = gameObject();
    MessageLabel = ComponentAt<engine::Label>(root, labelPath_);
    TP = ComponentAt<engine::TweenPosition>(root, tpPath_);
    TA = ComponentAt<engine::TweenAlpha>(root, taPath_);
    bg = ComponentAt<engine::Sprite>(root, bgPath_);
    if (engine::Sprite* back = bg.Get()) {
        minWidth_ = back->Width();
        minHeight_ = back->Height();
    }
}

// Measures the text on one free line first and wraps it only when that is too wide. With a
// template width of 300, a printed width of 410.2 gives 411 + 48 = 459, while a width of 100 gives
// 148 and the background stays at 300.
void ToastView::FitBackground() {
    engine::Label* label = MessageLabel.Get();
    engine::Sprite* back = bg.Get();
    if (!label || !back) return;
    // An earlier long message may have left the label in wrapping mode, so free mode is set again
    // before measuring.
    label->SetOverflow(engine::LabelOverflow::ResizeFreely);
    label->ProcessText();
    if (label->PrintedSize().x > kMaxTextWidth) {
        label->SetOverflow(engine::LabelOverflow::ResizeHeight);
        label->SetWidth(kMaxTextWidth);
        label->ProcessText();
    }
    const engine::Vec2 printed = label->PrintedSize();
    back->SetWidth(std::max(minWidth_, static_cast<int>(std::ceil(printed.x)) + 2 * kTextMarginX));
    back->SetHeight(std::max(minHeight_, static_cast<int>(std::ceil(printed.y)) + 2 * kTextMarginY));
}

void ToastView::Awake() { Resolve(); }

// Both branches end in SetSelfActive, and the switch from inactive to active is what makes
// OnEnable restart the tweens. An active toast therefore has to be turned off first; changing its
// text alone would let the old fade run on.
void ToastView::ShowMessage(std::string_view text) {
    Resolve();
    if (engine::Label* label = MessageLabel.Get()) label->SetText(std::string(text));
    FitBackground();
    if (!gameObject().ActiveInHierarchy()) {
        SetSelfActive();
        return;
    }
    Hide();
    // The object is inactive by now, so the delayed call has to reach it in that state for the
    // toast to return.
    Invoke("SetSelfActive", kBlinkSeconds);
}

void ToastView::SetSelfActive() { gameObject().SetActive(true); }

void ToastView::Hide() { gameObject().SetActive(false); }

// Runs at each activation. It hooks Hide to the end of the fade and then replays both tweens from
// the start; OnDisable removes the hook again. A position tween on the mover child takes
// precedence over the configured one.
void ToastView::OnEnable() {
    Resolve();
    if (engine::GameObject* mover = gameObject().FindChild(kMoverChild))
        if (auto* tween = mover->GetComponent<engine::TweenPosition>()) TP = engine::Ref<engine::TweenPosition>(tween);
    if (engine::TweenAlpha* fade = TA.Get()) {
        engine::Ref<ToastView> self(this);
        fade->AddOnFinished(this, "Hide", [self] {
            if (ToastView* view = self.Get()) view->Hide();
        });
    }
    RestartForward(TP.Get());
    RestartForward(TA.Get());
}

void ToastView::OnDisable() {
    if (engine::TweenAlpha* fade = TA.Get()) fade->ClearOnFinished();
}

// SetSelfActive is also the name ShowMessage hands to Invoke, so the two strings must stay equal.
// Names not in the table go to the base class.
bool ToastView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<ToastView> table{
        {"SetSelfActive", &ToastView::SetSelfActive},
        {"Hide", &ToastView::Hide},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- CompleteToastView ----------------------------------------------------------------

void CompleteToastView::Configure(const engine::Json& f) {
    labelPath_ = engine::json::GetString(f, "MessageLabel", labelPath_);
    hidePath_ = engine::json::GetString(f, "hideTA", hidePath_);
    duration = engine::json::GetFloat(f, "duration", duration);
}

void CompleteToastView::Awake() {
    MessageLabel = ComponentAt<engine::Label>(gameObject(), labelPath_);
    hideTA = ComponentAt<engine::TweenAlpha>(gameObject(), hidePath_);
    // Without a fade tween no callback is hooked, and Update calls OnHidden directly instead.
    if (engine::TweenAlpha* fade = hideTA.Get()) {
        engine::Ref<CompleteToastView> self(this);
        fade->AddOnFinished(this, "OnHidden", [self] {
            if (CompleteToastView* view = self.Get()) view->OnHidden();
        });
    }
}

void CompleteToastView::SetMessage(std::string_view text) {
    if (engine::Label* label = MessageLabel.Get()) label->SetText(std::string(text));
}

// The comparison is strict: with a duration of 3 and frames of 0.5 s, the sixth frame reaches
// exactly 3 and waits, and the seventh starts the fade. The hiding flag keeps later frames from
// restarting it.
void CompleteToastView::Update() {
    if (hiding) return;
    elapsed += engine::Time::deltaTime;
    if (elapsed <= duration) return;
    hiding = true;
    if (engine::TweenAlpha* fade = hideTA.Get()) {
        fade->PlayForward();
        fade->ResetToBeginning();
    } else {
        OnHidden();  // nothing to fade with
    }
}

// Reporting comes before the destruction, so OnDestroy finds reported_ set and does not advance
// the queue a second time.
void CompleteToastView::OnHidden() {
    ReportHidden();
    engine::Destroy(&gameObject());
}

void CompleteToastView::OnDestroy() {
    // Taken away before it faded (with its parent, or by a reset): the queue must not
    // wait for it. The next toast is made after this destruction, not inside it.
    // (A reset takes the toast out of the registry first and empties the queue.)
    if (reported_ || Reg().completeToast.Get() != this) return;
    reported_ = true;
    Reg().completeToast.Reset();
    // The lambda captures nothing, because this view is gone by the time it runs.
    engine::Engine::Instance().RunAfter(0, [] { Toasts::OnCompeleteToastHide(); });
}

// Lets a toast advance the queue at most once. With A, B and C queued, a second report for A would
// pop B as if it had been shown.
void CompleteToastView::ReportHidden() {
    if (reported_) return;
    reported_ = true;
    Toasts::OnCompeleteToastHide();
}

bool CompleteToastView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<CompleteToastView> table{
        {"OnHidden", &CompleteToastView::OnHidden},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- Toasts -----------------------------------------------------------------------

void Toasts::ShowToast(std::string_view message) {
    // The old toast is destroyed at once, not at the end of the frame, and its entry is cleared
    // before the new task starts.
    if (engine::Behaviour* view = Reg().toastWrapper.Get()) engine::DestroyImmediate(&view->gameObject());
    Reg().toastWrapper.Reset();
    DialogHost::Track(ShowToastTask(std::string(message)));
}

void Toasts::KillToast() {
    if (engine::Behaviour* view = Reg().toastWrapper.Get()) engine::DestroyImmediate(&view->gameObject());
    Reg().toastWrapper.Reset();
}

// The registry stores the base type; an empty entry casts to null.
ToastView* Toasts::CurrentToast() { return dynamic_cast<ToastView*>(Reg().toastWrapper.Get()); }

// An empty queue means that no completion toast is being made or shown, so only then is one
// started here. Otherwise the message waits for OnCompeleteToastHide to reach it.
void Toasts::ShowCompeleteToast(std::string_view message) {
    auto& queue = Reg().completeToastMsgList;
    const bool idle = queue.empty();
    // Queued before it is made, so a toast that cannot be made is dropped from the
    // queue's front like one that has faded.
    queue.emplace_back(message);
    if (idle) DoShowCompeleteToast(std::string(message));
}

void Toasts::DoShowCompeleteToast(std::string message) { DialogHost::Track(ShowCompleteToastTask(std::move(message))); }

// The front belongs to the toast that has just ended. The next message is copied to its task and
// stays in the queue until its own end. The first check lets a late call find a queue that was
// already emptied.
void Toasts::OnCompeleteToastHide() {
    auto& queue = Reg().completeToastMsgList;
    if (!queue.empty()) queue.pop_front();
    if (!queue.empty()) DoShowCompeleteToast(queue.front());
}

}  // namespace ui
