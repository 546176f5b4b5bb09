/*
 * Shows a frame-rate readout, two shared debug strings and a clock caption through a drawer that
 * stays registered with the immediate-mode GUI while the behaviour is enabled. Each Update feeds
 * the pointer, counts the frame and turns a release of button 0 into a tap. The toast steps form a
 * chain of named, delayed calls: a step schedules the next by name, and HandleMessage turns that
 * name back into the method. The pending call and step_ together decide what a tap does.
 */
#include "ui/screens/devtools/DebugOverlay.h"

#include <cstdio>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/input/RawInput.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Time.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/view3d/Camera.h"
#include "services/clock/GameClock.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/screens/devtools/ImmediatePointer.h"

namespace devtools {
namespace {

// Each name is used to schedule a step, to ask whether it is pending and to dispatch it in
// HandleMessage, so all three uses must share the same constant.
constexpr std::string_view kStep2 = "Step2";
constexpr std::string_view kStep3 = "Step3";
const engine::Color kRed{1, 0, 0, 1};

}  // namespace

void DebugOverlay::Configure(const engine::Json& fields) {
    updateInterval = engine::json::GetFloat(fields, "updateInterval", updateInterval);
}

void DebugOverlay::Awake() {
    lastUpdate_ = engine::Time::realtimeSinceStartup;
    frames_ = 0;
}

void DebugOverlay::CountFrame(double now) {
    ++frames_;
    // With an interval of 0.5 and a last update at 10.0, a frame at 10.5 is still only counted;
    // one at 10.52 that is the 31st gives 31 / 0.52, about 59.6. The count and start time then
    // begin afresh, so each rate is an average over its own window.
    if (lastUpdate_ + updateInterval < now) {
        frameRate_ = frames_ / (now - lastUpdate_);
        frames_ = 0;
        lastUpdate_ = now;
    }
}

void DebugOverlay::Update() {
    FeedImmediatePointer();
    CountFrame(engine::Time::realtimeSinceStartup);
    if (engine::RawInput::Instance().MouseUp(0)) OnTap();
}

void DebugOverlay::OnTap() {
    // Without a pending step a tap has no effect, so tapping neither starts the sequence nor
    // repeats it after Step3.
    if (!IsInvoking(kStep2) && !IsInvoking(kStep3)) return;
    // Cancelling comes first: the scheduled call would otherwise run the same step again, and
    // cancelling afterwards would drop the call that Step2 has just scheduled.
    CancelInvoke();
    // step_ holds the last step that ran, so 1 means that Step2 is due.
    if (step_ == 0) Step1();
    else if (step_ == 1) Step2();
    else if (step_ == 2) Step3();
}

void DebugOverlay::Step1() {
    step_ = 1;
    ui::UIUtil::ShowToast(kStep1Toast);
    Invoke(std::string(kStep2), 1.0f);
}

void DebugOverlay::Step2() {
    step_ = 2;
    ui::UIUtil::ShowToast(kStep2Toast);
    Invoke(std::string(kStep3), 1.0f);
}

void DebugOverlay::Step3() {
    step_ = 3;
    ui::UIUtil::ShowToast(kStep3Toast);
}

// The returned true says nothing about the outcome, which reaches only the callback.
bool DebugOverlay::StartTestUpload() {
    engine::net::HttpForm form;
    form.AddField(std::string(kTestUploadField), std::string(kTestUploadValue));
    engine::net::HttpClient::Shared().PostForm(
        testUploadUrl, form,
        [](const engine::net::HttpResult& result) {
            engine::Log::Debug(result.Ok() ? std::string(kTestUploadDone) : "test upload failed: " + result.error);
        },
        AliveTokenOf());
    return true;
}

void DebugOverlay::LogReply(const engine::net::HttpResult& result) {
    // A developer tool's own test address: its reply is shown as it came.
    engine::Log::Info("test upload reply: " + result.body);
}

bool DebugOverlay::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == kStep2) Step2();
    else if (name == kStep3) Step3();
    else return Behaviour::HandleMessage(name, arg);
    return true;
}

void DebugOverlay::OnEnable() {
    // The drawer captures this and reads the members on every pass, so it must not outlive the
    // object; OnDisable removes it by the id kept here.
    drawer_ = engine::ImmediateGui::Add([this](engine::ImmediateGui& gui) {
        const float width = float(engine::Camera::ScreenWidth());
        char rate[32];
        std::snprintf(rate, sizeof rate, "%.1f", frameRate_);
        gui.LabelAt({width - 150, 0, 150, 40}, rate, kFontSize, kRed);
        if (!debugString.empty()) gui.LabelAt({width - 600, 0, 100, 60}, debugString, kFontSize, kRed);
        if (!debugString2.empty()) gui.LabelAt({width - 600, 70, 100, 60}, debugString2, kFontSize, kRed);
        // With no clock the caption is the running one.
        const services::GameClock* clock = ui::UiServices::Host().Clock();
        // Pressing it does nothing: it only shows the clock's state.
        (void)gui.ButtonAt({50, 50, 150, 150}, clock && clock->IsPaused() ? kPausedCaption : kRunningCaption);
    });
}

void DebugOverlay::OnDisable() {
    engine::ImmediateGui::Remove(drawer_);
    drawer_ = 0;
}

}  // namespace devtools
