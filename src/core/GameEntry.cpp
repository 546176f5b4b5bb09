#include "core/GameEntry.h"

#include <exception>

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/OnlineServices.h"
#include "core/StateIds.h"
#include "core/StateMachine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "ui/common/UIUtil.h"

namespace core {

namespace {

// Shown texts, from the text table when it has them (a failure may come before the
// table is loaded).
struct ShownText {
    std::string_view key;
    std::string_view fallback;
    std::string Get() const {
        const auto& texts = services::Localization::Shared();
        return texts.HasKey(key) ? texts.GetText(key) : std::string(fallback);
    }
};
constexpr ShownText kLaunchFailedText{"core.launch_failed", "The game could not start: "};
constexpr ShownText kFrameFailedText{"core.frame_failed", "The game stopped because of an error: "};

constexpr std::string_view kLaunchFailedLog = "Launch failed: ";
constexpr std::string_view kFrameFailedLog = "Frame failed: ";
constexpr std::string_view kLateFailedLog = "Late step failed, quitting: ";
constexpr std::string_view kServerTimeUnavailable = "Resume: no server to ask for the time";

void QuitGame() { engine::Engine::Instance().Quit(); }

std::string FailureText(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace

void GameEntry::Configure(const engine::Json& fields) {
    mainFont_ = engine::json::GetString(fields, "mainFont", mainFont_);
    thaiFont_ = engine::json::GetString(fields, "thaiFont", thaiFont_);
    useOnlineServices_ = engine::json::GetBool(fields, "useOnlineServices", useOnlineServices_);
}

void GameEntry::Awake() { StartTask(Launch()); }

engine::Task GameEntry::Launch() {
    std::exception_ptr failure;
    bool createdHub = false;
    try {
        engine::Time::targetFrameRate = kTargetFrameRate;
        gameObject().SetSurviveLevelLoad(true);
        if (!GameServices::Instance()) {
            GameServices& hub = GameServices::Create();
            createdHub = true;
            hub.Initialize();
            // The text table's fonts are chosen by the drawing backend from these names.
            engine::Log::Info("Fonts: " + mainFont_ + ", " + thaiFont_);
        }
        if (useOnlineServices_) co_await StartOnlineServices(std::string(kOnlineEnvironment));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    // A half-built hub must not be ticked: the frames until the player confirms run
    // without one.
    if (createdHub) GameServices::Shutdown();
    const std::string message = FailureText(failure);
    engine::Log::Error(std::string(kLaunchFailedLog) + message);
    ui::UIUtil::ShowCommonDialog(kLaunchFailedText.Get() + message, QuitGame);
}

void GameEntry::Update() {
    GameServices* hub = GameServices::Instance();
    if (!hub) return;
    try {
        hub->Tick();
    } catch (...) {
        const std::string message = FailureText(std::current_exception());
        engine::Log::Error(std::string(kFrameFailedLog) + message);
        ui::UIUtil::ShowCommonDialog(kFrameFailedText.Get() + message, QuitGame);
    }
}

void GameEntry::LateUpdate() {
    GameServices* hub = GameServices::Instance();
    if (!hub) return;
    try {
        hub->LateTick();
    } catch (...) {
        engine::Log::Error(std::string(kLateFailedLog) + FailureText(std::current_exception()));
        QuitGame();
    }
}

void GameEntry::OnApplicationFocus(bool focused) {
    if (focused) Resume();
    else Suspend();
}

void GameEntry::OnApplicationPause(bool paused) {
    if (paused) Suspend();
    else Resume();
}

void GameEntry::Suspend() {
    if (GameServices::Instance()) GameServices::Timer().SetPaused(true);
}

void GameEntry::Resume() {
    GameWorld* world = GameServices::World();
    if (!world) return;
    const int32_t state = world->Machine().GetCurrentStateId();
    if (state != StateIds::kScene && state != StateIds::kWorldMap) return;
    if (!world->LocalMode()) {
        // Without a server client the request has nowhere to go; the clock stays paused.
        engine::Log::Warning(kServerTimeUnavailable);
        return;
    }
    services::GameClock& clock = GameServices::Timer();
    clock.SetPaused(false);
    clock.SetTimeBase(engine::DateTime::Now());
    clock.ApplyOfflineOnResume();
}

}  // namespace core
