/*
 * Drives the service hub from the engine's callbacks. Awake starts the launch task, which creates
 * the hub if there is none, makes the start objects and may then wait for the online services; the
 * frame and late steps do nothing while no hub exists. Losing focus and pausing share one path
 * that stops the clock, saves and flushes, and their opposites share the path back. Exceptions are
 * caught here at the launch, the frame and the late step, and turned into a log line plus a dialog
 * or a quit.
 */
#include "core/GameEntry.h"

#include <algorithm>
#include <exception>

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/OnlineServices.h"
#include "core/StartNotice.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "net/WebApiRequests.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "services/localization/ShownText.h"
#include "services/saves/SaveFiles.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"

namespace core {

namespace {

// Shown texts, from the text table when it has them (a failure may come before the
// table is loaded).
constexpr services::ShownText kLaunchFailedText{"core.launch_failed", "The game could not start: "};
constexpr services::ShownText kFrameFailedText{"core.frame_failed", "The game stopped because of an error: "};

constexpr std::string_view kLaunchFailedLog = "Launch failed: ";
constexpr std::string_view kFrameFailedLog = "Frame failed: ";
constexpr std::string_view kLateFailedLog = "Late step failed, quitting: ";
constexpr std::string_view kSavedWholeGame = "Game stopped or put aside: save slot {0} written";
constexpr std::string_view kServerTimeUnavailable = "Resume: no server to ask for the time";

constexpr std::string_view kNoStartBehaviour = "Launch: behaviour {0} is not registered; its object is not made";

void QuitGame() { engine::Engine::Instance().Quit(); }

// The list is built on the first call, so names can be added before an entry object exists. It
// belongs to the process and not to one entry object.
std::vector<std::string>& StartBehaviours() {
    static std::vector<std::string> names;
    return names;
}

// Rethrows the kept exception to reach its type: a standard exception gives its own text, anything
// else a fixed one. Expects a non-null pointer, as both kinds of caller pass.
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
    // The current values are passed as the fallbacks, so the defaults stay in one place, the
    // members.
    mainFont_ = engine::json::GetString(fields, "mainFont", mainFont_);
    thaiFont_ = engine::json::GetString(fields, "thaiFont", thaiFont_);
    useOnlineServices_ = engine::json::GetBool(fields, "useOnlineServices", useOnlineServices_);
}

void GameEntry::Awake() { StartTask(Launch()); }

void GameEntry::AddStartBehaviour(std::string typeName) {
    auto& names = StartBehaviours();
    // A name added twice is kept once, at its first position; objects are made in this order.
    if (std::find(names.begin(), names.end(), typeName) == names.end()) names.push_back(std::move(typeName));
}

void GameEntry::ClearStartBehaviours() { StartBehaviours().clear(); }

void GameEntry::MakeStartObjects() {
    for (const std::string& name : StartBehaviours()) {
        if (engine::GameObject::Find(name, true)) continue;
        // Created before its object, so that an unregistered name leaves no empty object behind
        // and the remaining names are still tried.
        std::unique_ptr<engine::Behaviour> behaviour = engine::BehaviourRegistry::Create(name);
        if (!behaviour) {
            engine::Log::Warning(services::TextUtil::Format(kNoStartBehaviour, {name}));
            continue;
        }
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetSurviveLevelLoad(true);
        object->AddBehaviour(std::move(behaviour));
    }
}

// The catch block only keeps the exception; the clean-up, the log and the dialog come after it.
// The same path therefore serves a failure in the synchronous part and one thrown out of the
// awaited online start.
engine::Task GameEntry::Launch() {
    std::exception_ptr failure;
    bool createdHub = false;
    try {
        engine::Time::targetFrameRate = kTargetFrameRate;
        // Every launch starts without a server session.
        net::WebApiRequests::userId.clear();
        gameObject().SetSurviveLevelLoad(true);
        if (!GameServices::Instance()) {
            GameServices& hub = GameServices::Create();
            // Set before Initialize, so that a throw from there still leads to the shutdown of the
            // new hub. A hub that existed before this launch leaves the flag false and is not shut
            // down on failure.
            createdHub = true;
            hub.Initialize();
            // The text table's fonts are chosen by the drawing backend from these names.
            engine::Log::Info("Fonts: " + mainFont_ + ", " + thaiFont_);
        }
        MakeStartObjects();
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
        // Runs after the hub's tick and is skipped for this frame when that tick throws.
        StartNotice::Tick();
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

// Focus and pause carry opposite flags: true means back for focus, but away for pause.
void GameEntry::OnApplicationFocus(bool focused) {
    if (focused) Resume();
    else Suspend();
}

void GameEntry::OnApplicationPause(bool paused) {
    if (paused) Suspend();
    else Resume();
}

void GameEntry::OnApplicationQuit() {
    SaveWholeGame();
    // Runs even when nothing was saved just now, since earlier saves may still wait for the
    // writer.
    services::SaveFiles::Flush();
}

void GameEntry::Suspend() {
    if (!GameServices::Instance()) return;
    // Stopped before saving, so that the clock record is written with game time at rest.
    GameServices::Timer().SetPaused(true);
    SaveWholeGame();
    // The game may not come back: every save handed over is on disk before it goes on.
    services::SaveFiles::Flush();
}

// Returns without writing unless there is a world, its state is the scene, the world map or a
// battle, and a company controller exists. The records go to the world's current save slot.
void GameEntry::SaveWholeGame() {
    GameWorld* world = GameServices::World();
    if (!world) return;
    const int32_t state = world->Machine().GetCurrentStateId();
    if (state != StateIds::kScene && state != StateIds::kWorldMap && state != StateIds::kBattle) return;
    if (!services::SaveFiles::Host().HasCompanyController()) return;
    const int32_t slot = world->CurrentSaveSlot();
    // Each is tried; a failure has said so itself.
    const bool user = services::SaveFiles::SaveUser(slot);
    const bool clock = services::SaveFiles::SaveGameTime(slot);
    const bool passengers = services::SaveFiles::SavePassengers(slot);
    // Joins stored results and not the calls themselves, because a short-circuit would skip the
    // later saves. If the player record fails, the clock and the passengers are still written and
    // only this success line is left out.
    if (user && clock && passengers) engine::Log::Info(services::TextUtil::Format(kSavedWholeGame, {slot}));
}

// Accepts fewer states than the save does: coming back during a battle returns early and leaves
// the clock as Suspend set it.
void GameEntry::Resume() {
    GameWorld* world = GameServices::World();
    if (!world) return;
    const int32_t state = world->Machine().GetCurrentStateId();
    if (state != StateIds::kScene && state != StateIds::kWorldMap) return;
    if (!world->LocalMode()) {
        // The server's time reply resumes the clock; without a server client the clock
        // stays paused.
        if (serverTimeRequest) serverTimeRequest();
        else engine::Log::Warning(kServerTimeUnavailable);
        return;
    }
    services::GameClock& clock = GameServices::Timer();
    clock.SetPaused(false);
    // In local mode the device's own time is the reference. It is set as the base before the time
    // away is credited.
    clock.SetTimeBase(engine::DateTime::Now());
    clock.ApplyOfflineOnResume();
}

}  // namespace core
