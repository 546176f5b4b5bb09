/*
 * Takes the player from sign-in to a running game by a chain of calls that pauses wherever the
 * phone or the player has to answer. DoTapLogin either finds a remembered account or asks the
 * phone, whose replies come back through OnAccountLoginDone and OnLoginDone. Both ways meet in
 * AfterLoginSucess, which sets the account id and the clock before OnAllLoginProcessDoneSuccess
 * chooses between the saved game, the backup and a new game. SwitchToMainFrame ends each of these
 * choices, and the static SceneState::saveLoaded tells the scene which kind of game it gets.
 * Callbacks that may outlive the state reach it through a weak reference to self_.
 */
#include "core/states/LoginState.h"

#include <exception>
#include <stdexcept>

#include "config/FixedIds.h"
#include "core/guides/GuideManager.h"
#include "core/states/InfoLabels.h"
#include "core/states/SceneState.h"
#include "core/states/StateHost.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/platform/BridgeProtocol.h"
#include "model/company/ControllerRegistry.h"
#include "net/WebApiRequests.h"
#include "net/login/LoginFrame.h"
#include "services/accounts/AccountChannelManager.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "services/util/TextUtil.h"
#include "ui/common/SceneInputContext.h"

namespace core {

namespace {

namespace bridge = engine::platform::bridge;
using net::LoginFrame;
using net::PlatformBridge;
using net::WebApiRequests;
using services::SaveFiles;
using services::TextUtil;

// The host's parts are looked up at each use instead of being kept, and the pointers can be null,
// so callers test them first.
StateHost& Host() { return StateServices::Host(); }
services::GameClock* Clock() { return Host().Clock(); }
StateMachine* WorldMachine() { return Host().WorldMachine(); }

}  // namespace

// Registers this object as the receiver of cloud saves and of the bridge's login messages. Those
// two registrations are raw pointers, so the destructor has to take them back; the login frame's
// callback holds only a weak reference and can stay behind.
LoginState::LoginState() : GameState(StateIds::kLogin) {
    SaveFiles::Hooks().loginReceiver = this;
    PlatformBridge::SetLoginSide(this);
    // The login frame's step after the phone's account login: the device channel, then
    // the play-time check.
    LoginFrame::onTryLoginSuccess = [alive = std::weak_ptr<LoginState*>(self_)](const std::string& accountId) {
        // The lock fails once the destructor has reset self_, so a login that finishes late
        // changes neither the channel nor the state.
        std::shared_ptr<LoginState*> self = alive.lock();
        if (!self) return;
        services::AccountChannelManager::Instance().channel = services::LoginChannels::kDevice;
        (*self)->OnTryLoginSuccess(accountId);
    };
}

// Each registration is cleared only if it still points here. If another LoginState has registered
// since, its registration has to survive the end of this one.
LoginState::~LoginState() {
    if (SaveFiles::Hooks().loginReceiver == this) SaveFiles::Hooks().loginReceiver = nullptr;
    if (PlatformBridge::LoginSide() == this) PlatformBridge::SetLoginSide(nullptr);
    self_.reset();
}

// Wraps a method for a dialog button. The shared object holds a plain LoginState pointer, hence
// the double dereference; owning it does not keep the state alive, it only shows whether the state
// still exists.
std::function<void()> LoginState::Later(void (LoginState::*method)()) {
    return [alive = std::weak_ptr<LoginState*>(self_), method] {
        if (std::shared_ptr<LoginState*> self = alive.lock()) ((**self).*method)();
    };
}

model::CompanyController* LoginState::Company() { return Host().Company(); }

int32_t LoginState::CurrentSlot() const { return Host().CurrentSaveSlot(); }

// ---- entry ----------------------------------------------------------------------------------

engine::Task LoginState::Enter(std::shared_ptr<StateParam> param) {
    (void)param;
    engine::Log::Info(kEnterLog);
    InfoLabels::SetText(kStatusText.Get(), 1);
    StateHost& host = Host();
    if (ui::SceneInputContext* view = host.SceneView()) view->SetMode(nullptr);

    engine::Preferences& prefs = engine::Preferences::Instance();
    if (prefs.GetInt(std::string(kFirstRunKey)) == 0) prefs.SetInt(std::string(kFirstRunKey), 1);
    // Has to come before both login paths, since either can go on to read the slot or the backup.
    SaveFiles::MigrateLegacySaves();
    SaveFiles::RecordAppVersion();

    model::ControllerRegistry* controllers = host.Controllers();
    // Without the controllers or outside local mode the server login takes over, and none of the
    // local set-up below runs.
    if (!controllers || !host.LocalMode()) {
        TryLogin();
        co_return;
    }
    // Registration comes first because the next line asks the host for the company controller.
    model::ControllerSetup::RegisterGameControllers(*controllers);
    // SwitchToMainFrame refuses an empty id, so this default stands in until AfterLoginSucess
    // writes the real one.
    if (model::CompanyController* company = Company()) company->charId = std::string(kDefaultCharId);
    if (services::GameClock* clock = Clock()) clock->SetTimeBase(engine::DateTime::Now());
    // The platform stand-in plays the phone: the device path of the login.
    DoTapLogin();
    co_return;
}

// ---- signing in -----------------------------------------------------------------------------

void LoginState::TryLogin() {
    services::AccountChannelManager::Instance().channel =
        engine::Preferences::Instance().GetInt(std::string(kLoginChannelKey));
    WebApiRequests::RequestLogin();
}

void LoginState::OnTryLoginSuccess(const std::string& accountId) { CheckFangChenMi(accountId); }

// Signs in at once with a remembered account, or asks the phone and returns; in the second case
// the flow goes on in OnAccountLoginDone.
void LoginState::DoTapLogin() {
    engine::Preferences& prefs = engine::Preferences::Instance();
    const std::string remembered = prefs.GetString(std::string(net::LoginPreferenceKeys::kRememberedAccount));
    const int valid = prefs.GetInt(std::string(net::LoginPreferenceKeys::kRememberedValid));
    // Both conditions must hold. "abc" with a valid count of 1 is accepted, while "ab" (length 2,
    // below 3) or "abc" with a count of 0 goes to the phone's login.
    if (remembered.size() >= kMinRememberedIdLength && valid >= 1) {
        // A remembered account passed the play-time check before; it is not asked again.
        LoginFrame::tapAccountId = remembered;
        AfterLoginSucess(remembered);
        return;
    }
    PlatformBridge::CallPlatform(bridge::kAccountLogin,
                                 {{std::string(bridge::kIdKey), std::string(bridge::kIdPlaceholder)}});
}

void LoginState::CheckFangChenMi(const std::string& accountId) {
    // The answer is the login-done message, which comes back to OnLoginDone.
    PlatformBridge::CallPlatform(bridge::kPlayTimeCheck, {{std::string(bridge::kAccountKey), accountId}});
}

// Common end of the remembered and the checked login. The id is written first because the choice
// of game below can run straight through to SwitchToMainFrame, which tests it.
void LoginState::AfterLoginSucess(const std::string& accountId) {
    if (model::CompanyController* company = Company()) company->charId = accountId;
    services::GameClock* clock = Clock();
    if (clock) {
        // The time base is set again here, as the phone's answers may have come long after Enter
        // set it.
        clock->SetTimeBase(engine::DateTime::Now());
        clock->ApplyOfflineOnResume();
    }
    StateMachine* machine = WorldMachine();
    // With no machine the id becomes -1, which matches no branch below, so the null machine is not
    // dereferenced.
    const int32_t current = machine ? machine->GetCurrentStateId() : -1;
    if (current == StateIds::kLogin) {
        if (auto* login = dynamic_cast<LoginState*>(machine->GetState(StateIds::kLogin)))
            login->OnAllLoginProcessDoneSuccess();
        // SceneState::Enter uses this flag once, to copy the clock's time base into the
        // controller's check time, and then clears it. It waits there if the player still has a
        // question to answer.
        if (auto* scene = dynamic_cast<SceneState*>(machine->GetState(StateIds::kScene)))
            scene->applyCheckTimeOnEnter = true;
    } else if ((current == StateIds::kScene || current == StateIds::kWorldMap) && clock) {
        clock->ApplyOfflineOnResume();
    }
    if (clock) clock->SetPaused(false);
}

// ---- the bridge's login messages --------------------------------------------------------

void LoginState::OnAccountLoginDone(const std::string& accountId) {
    // Stored before the frame is told, so that TapAccountId already gives the new id while the
    // frame handles the login.
    LoginFrame::tapAccountId = accountId;
    if (LoginFrame* frame = LoginFrame::Instance()) {
        frame->OnAccountLogin();
        return;
    }
    // Without the login screen the step it would take: the device channel and its id.
    services::AccountChannelManager::Instance().channel = services::LoginChannels::kDevice;
    // The id passed on is the device's; the account id from the message stays in
    // LoginFrame::tapAccountId.
    OnTryLoginSuccess(std::to_string(LoginFrame::DeviceId()));
}

// Accepts the message only while a LoginState is the current state. False tells the caller that
// nothing was done with it; a missing current state also gives false, since the cast of null is
// null.
bool LoginState::OnLoginDone(const std::string& accountId) {
    StateMachine* machine = GameState::Machine();
    if (!machine || !dynamic_cast<LoginState*>(machine->GetCurrentState())) return false;
    AfterLoginSucess(accountId);
    return true;
}

std::string LoginState::TapAccountId() const { return LoginFrame::tapAccountId; }

// ---- choosing the game ------------------------------------------------------------------

void LoginState::OnAllLoginProcessDoneSuccess() {
    if (LoginFrame* frame = LoginFrame::Instance()) frame->OnLoginDone();
    // LoadExistGame reports the reason for a failure here, and it is read only when the load
    // returns false.
    services::LoadSlotStatus code = services::LoadSlotStatus::NoSave;
    if (LoadExistGame(code)) {
        engine::Log::Info(TextUtil::Format(kLoadedLog, {CurrentSlot()}));
        SceneState::saveLoaded = true;
        SwitchToMainFrame();
        return;
    }
    // A new game starts unasked only if there is neither a slot nor a backup. A missing slot with
    // a backup present goes on to the question, just as a damaged slot does.
    if (code == services::LoadSlotStatus::NoSave && !SaveFiles::BackupExists()) {
        engine::Log::Info(kNoSaveLog);
        StartNewGame();
        return;
    }
    engine::Log::Info(TextUtil::Format(kDamagedLog, {CurrentSlot(), static_cast<int32_t>(code)}));
    // The first action tries the backup and the second starts a new game. Both go through Later
    // because the dialog can still be open when the state is gone.
    Host().ShowQuestion(services::Localization::Shared().GetText(services::SaveTexts::kDamagedSaveKey),
                        Later(&LoginState::TryLoadBakSave), Later(&LoginState::StartNewGame));
}

bool LoginState::LoadExistGame(services::LoadSlotStatus& code) { return SaveFiles::LoadSlot(CurrentSlot(), code); }

void LoginState::TryLoadBakSave() {
    // The damaged slot is copied aside before the backup takes its place.
    KeepSlot();
    if (SaveFiles::LoadBackup()) {
        engine::Log::Info(kBackupLog);
        // The slot gets the whole backup game at once, not file by file as play goes on.
        SaveWholeGame();
        // Marks the backup as a loaded game, so SceneState::AfterLoginStart restores its
        // passengers.
        SceneState::saveLoaded = true;
        SwitchToMainFrame();
        return;
    }
    engine::Log::Info(kBackupFailedLog);
    // Both answers start a new game; the dialog only informs the player.
    Host().ShowQuestion(kBackupFailedText.Get(), Later(&LoginState::StartNewGame), Later(&LoginState::StartNewGame));
}

void LoginState::StartNewGame() {
    // The try block spans the whole set-up including the hand-over, so an exception from any step
    // is logged and shown to the player instead of leaving the callback.
    try {
        engine::Log::Info(kNewGameLog);
        if (GuideManager* guides = Host().Guides()) guides->guideEnabled = true;
        if (services::GameClock* clock = Clock()) clock->Start();
        model::CompanyController* company = Company();
        if (!company) throw std::runtime_error("no company controller");
        // The controller copies an existing slot aside before the new game writes it.
        company->StartNewGame();
        // The flag is static and may still be true from an earlier load; left so, the scene would
        // restore saved passengers into a new game.
        SceneState::saveLoaded = false;
        OnCreateCharOk(kNewGameSlotId, kNewGameMana, kNewGameCoin);
    } catch (const std::exception& e) {
        engine::Log::Error(TextUtil::Format(kNewGameFailedLog, {e.what()}));
        Host().ShowMessage(kNewGameFailedText.Get() + e.what(), {});
    }
}

void LoginState::OnCreateCharOk(int32_t slotId, int32_t mana, int32_t coin) {
    (void)slotId;
    model::CompanyController* company = Company();
    // Without a company there is nothing to save or guide, but the hand-over is still requested.
    if (company) {
        company->ApplyNewCharacter(mana, coin);
        // The starting balance and the clock reach the slot, and the backup the set-up
        // wrote, now: a game closed before its first change would otherwise reopen with
        // the set-up's balance, or without a clock.
        SaveWholeGame();
        SaveFiles::SaveBackup();
        StartFirstGuideInScene();
    }
    SwitchToMainFrame();
}

void LoginState::SwitchToMainFrame() {
    model::CompanyController* company = Company();
    // Only an existing company with an empty id stops the hand-over; a null company passes this
    // test.
    if (company && company->charId.empty()) {
        engine::Log::Warning(kNoAccountLog);
        Host().ShowMessage(kNoAccountText.Get(), {});
        return;
    }
    WebApiRequests::RequestFloatParams();
    StateMachine* machine = GameState::Machine();
    if (!machine) return;
    engine::Log::Info(kHandOverLog);
    // The scene's parameter is queued before the switch, because the level load runs first and is
    // told to go on to kScene afterwards.
    machine->PushNextState(StateIds::kScene, std::make_shared<SceneParam>());
    machine->SwitchTo(StateIds::kLevelLoad,
                      std::make_shared<LevelLoadParam>(std::string(kMainLevel), StateIds::kScene, true));
}

void LoginState::StartFirstGuideInScene() {
    // Until the main HUD asks for it, the first guide starts as soon as the airport scene
    // is the current state.
    firstGuide_ = [](int32_t guideId) -> engine::Task {
        // The lambda captures nothing and takes the guide id as a parameter. The closure is gone
        // once this statement ends, while the coroutine lives on in firstGuide_; a parameter is
        // copied into the coroutine's frame, but a capture would dangle. The wait needs the scene
        // to be current and no switch to be running, and a missing machine counts as not yet.
        co_await engine::WaitUntil{[] {
            StateMachine* machine = WorldMachine();
            return machine && !StateMachine::isSwitching && machine->GetCurrentStateId() == StateIds::kScene;
        }};
        if (GuideManager* guides = Host().Guides()) guides->StartGuide(guideId);
    }(config::ids::kFirstGuide);
}

// ---- a cloud save -----------------------------------------------------------------------

bool LoginState::DownloadCloudSaveCompleted(services::CloudSave save) {
    // The three records are taken together or not at all; an incomplete save leaves those already
    // kept untouched.
    if (!save.user || !save.gameTime || !save.passengers) return false;
    cloudVu = std::move(save.user);
    cloudGt = std::move(save.gameTime);
    cloudPs = std::move(save.passengers);
    // Read from cloudVu, as save.user is empty after the move. A user without a company is offered
    // as level 0.
    const int32_t level = cloudVu->myCompany ? cloudVu->myCompany->currentLevel : 0;
    engine::Log::Info(kCloudOfferLog);
    Host().ShowQuestion(TextUtil::Format(kCloudQuestionText.Get(), {level}), Later(&LoginState::OnConfirmLoadCloudSave),
                        Later(&LoginState::OnCanncelLoadCloudSave));
    return true;
}

void LoginState::OnConfirmLoadCloudSave() {
    model::CompanyController* company = Company();
    // If any record or the company is missing, nothing is copied aside or written.
    if (!company || !cloudVu || !cloudGt || !cloudPs) return;
    // The local game is copied aside before the cloud save takes slot 0.
    KeepSlot();
    company->SetUser(std::move(cloudVu));
    company->SetPassengers(std::move(cloudPs));
    company->SetGameTime(std::move(cloudGt));
    // The records are written out first because OnAllLoginProcessDoneSuccess loads the game from
    // the save slot again, by the same path as a local game.
    SaveFiles::SaveUser(0);
    SaveFiles::SaveGameTime(0);
    SaveFiles::SavePassengers(0);
    OnAllLoginProcessDoneSuccess();
}

void LoginState::OnCanncelLoadCloudSave() {
    cloudVu.reset();
    cloudGt.reset();
    cloudPs.reset();
    StartNewGame();
}

// ---- saves ------------------------------------------------------------------------------

void LoginState::KeepSlot() const {
    if (!SaveFiles::KeepSlotAside(CurrentSlot())) engine::Log::Error(TextUtil::Format(kNotKeptLog, {CurrentSlot()}));
}

void LoginState::SaveWholeGame() const {
    // Read once, so that the three records land in the same slot.
    const int32_t slot = CurrentSlot();
    SaveFiles::SaveUser(slot);
    SaveFiles::SaveGameTime(slot);
    SaveFiles::SavePassengers(slot);
}

}  // namespace core
