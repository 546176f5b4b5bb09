#pragma once
// A developer overlay placed on a scene object: the frame rate at the top right, two
// debug texts, and a pause-state button, drawn with the immediate-mode GUI. A tap
// sequence of three toasts, one second apart, can be started by calling Step1; a tap
// while a step is pending runs the next one at once.

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine::net {
struct HttpResult;
}

namespace devtools {

class DebugOverlay : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "DebugOverlay";
    static constexpr int kFontSize = 35;
    static constexpr std::string_view kStep1Toast = "Debug step 1";
    static constexpr std::string_view kStep2Toast = "Debug step 2";
    static constexpr std::string_view kStep3Toast = "Debug step 3";
    static constexpr std::string_view kPausedCaption = "Clock paused";
    static constexpr std::string_view kRunningCaption = "Clock running";
    static constexpr std::string_view kTestUploadField = "test";
    static constexpr std::string_view kTestUploadValue = "overlay";
    static constexpr std::string_view kDefaultTestUploadUrl = "https://dev.airport-game.invalid/upload";
    static constexpr std::string_view kTestUploadDone = "test upload done";

    // A hook for a later uploader; nothing uses it.
    using uploader = std::function<void()>;

    // Seconds between two frame-rate updates; "updateInterval" in the scene.
    float updateInterval = 0.5f;
    static inline std::string debugString;
    static inline std::string debugString2;
    // Where the test upload goes; a developer setting.
    std::string testUploadUrl{kDefaultTestUploadUrl};

    void Configure(const engine::Json& fields) override;

    // One frame at `now` (real seconds since start-up): counts it and, strictly after
    // the interval, measures the rate.
    void CountFrame(double now);
    double FrameRate() const { return frameRate_; }
    int Step() const { return step_; }

    void Step1();
    void Step2();
    void Step3();
    // A tap: with a step pending, cancels the schedule and runs the next step now.
    void OnTap();

    // Posts one fixed form field to the test address; the outcome goes to the debug log.
    bool StartTestUpload();
    // Writes a finished request's reply text to the log.
    static void LogReply(const engine::net::HttpResult& result);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    double lastUpdate_ = 0;
    int frames_ = 0;
    double frameRate_ = 0;
    int step_ = 0;
    int drawer_ = 0;
};

}  // namespace devtools
