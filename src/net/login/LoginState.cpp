#include "net/login/LoginState.h"

#include <exception>
#include <stdexcept>

#include "config/FixedIds.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/InfoLabels.h"
#include "core/QueuedDialogs.h"
#include "core/guides/GuideManager.h"
#include "core/states/SceneState.h"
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

namespace net {

namespace {

namespace bridge = engine::platform::bridge;
using core::StateIds;
using services::SaveFiles;
using services::TextUtil;

services::GameClock* Clock() { return core::GameServices::Instance() ? &core::GameServices::Timer() : nullptr; }

core::StateMachine* WorldMachine() {
    core::GameWorld* world = core::GameServices::World();
    return world ? &world->Machine() : nullptr;
}

}  // namespace

LoginState::LoginState() : GameState(StateIds::kLogin) {
    SaveFiles::Hooks().loginReceiver = this;
    PlatformBridge::SetLoginSide(this);
    // The login frame's step after the phone's account login: the device channel, then
    // the play-time check.
    LoginFrame::onTryLoginSuccess = [alive = std::weak_ptr<LoginState*>(self_)](const std::string& accountId) {
        std::shared_ptr<LoginState*> self = alive.lock();
        if (!self) return;
        services::AccountChannelManager::Instance().channel = services::LoginChannels::kDevice;
        (*self)->OnTryLoginSuccess(accountId);
    };
}

LoginState::~LoginState() {
    if (SaveFiles::Hooks().loginReceiver == this) SaveFiles::Hooks().loginReceiver = nullptr;
    if (PlatformBridge::LoginSide() == this) PlatformBridge::SetLoginSide(nullptr);
    self_.reset();
}

std::function<void()> LoginState::Later(void (LoginState::*method)()) {
    return [alive = std::weak_ptr<LoginState*>(self_), method] {
        if (std::shared_ptr<LoginState*> self = alive.lock()) ((**self).*method)();
    };
}

model::CompanyController* LoginState::Company() {
    core::GameWorld* world = core::GameServices::World();
    if (!world) return nullptr;
    return dynamic_cast<model::CompanyController*>(
        world->Controllers().GetController(model::ControllerRegistry::kCompanyControllerId));
}

int32_t LoginState::CurrentSlot() const {
    core::GameWorld* world = core::GameServices::World();
    return world ? world->CurrentSaveSlot() : 0;
}

// ---- entry ----------------------------------------------------------------------------------

engine::Task LoginState::Enter(std::shared_ptr<core::StateParam> param) {
    (void)param;
    engine::Log::Info(kEnterLog);
    core::InfoLabels::SetText(kStatusText.Get(), 1);
    core::GameWorld* world = core::GameServices::World();
    if (world) world->SceneView().SetMode(nullptr);

    engine::Preferences& prefs = engine::Preferences::Instance();
    if (prefs.GetInt(std::string(kFirstRunKey)) == 0) prefs.SetInt(std::string(kFirstRunKey), 1);
    SaveFiles::MigrateLegacySaves();
    SaveFiles::RecordAppVersion();

    if (!world || !world->LocalMode()) {
        TryLogin();
        co_return;
    }
    model::ControllerSetup::RegisterGameControllers(world->Controllers());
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

void LoginState::DoTapLogin() {
    engine::Preferences& prefs = engine::Preferences::Instance();
    const std::string remembered = prefs.GetString(std::string(LoginPreferenceKeys::kRememberedAccount));
    const int valid = prefs.GetInt(std::string(LoginPreferenceKeys::kRememberedValid));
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

void LoginState::AfterLoginSucess(const std::string& accountId) {
    if (model::CompanyController* company = Company()) company->charId = accountId;
    services::GameClock* clock = Clock();
    if (clock) {
        clock->SetTimeBase(engine::DateTime::Now());
        clock->ApplyOfflineOnResume();
    }
    core::StateMachine* machine = WorldMachine();
    const int32_t current = machine ? machine->GetCurrentStateId() : -1;
    if (current == StateIds::kLogin) {
        if (auto* login = dynamic_cast<LoginState*>(machine->GetState(StateIds::kLogin)))
            login->OnAllLoginProcessDoneSuccess();
        if (auto* scene = dynamic_cast<core::SceneState*>(machine->GetState(StateIds::kScene)))
            scene->applyCheckTimeOnEnter = true;
    } else if ((current == StateIds::kScene || current == StateIds::kWorldMap) && clock) {
        clock->ApplyOfflineOnResume();
    }
    if (clock) clock->SetPaused(false);
}

// ---- the bridge's login messages --------------------------------------------------------

void LoginState::OnAccountLoginDone(const std::string& accountId) {
    LoginFrame::tapAccountId = accountId;
    if (LoginFrame* frame = LoginFrame::Instance()) {
        frame->OnAccountLogin();
        return;
    }
    // Without the login screen the step it would take: the device channel and its id.
    services::AccountChannelManager::Instance().channel = services::LoginChannels::kDevice;
    OnTryLoginSuccess(std::to_string(LoginFrame::DeviceId()));
}

bool LoginState::OnLoginDone(const std::string& accountId) {
    core::StateMachine* machine = GameState::Machine();
    if (!machine || !dynamic_cast<LoginState*>(machine->GetCurrentState())) return false;
    AfterLoginSucess(accountId);
    return true;
}

std::string LoginState::TapAccountId() const { return LoginFrame::tapAccountId; }

// ---- choosing the game ------------------------------------------------------------------

void LoginState::OnAllLoginProcessDoneSuccess() {
    if (LoginFrame* frame = LoginFrame::Instance()) frame->OnLoginDone();
    services::LoadSlotStatus code = services::LoadSlotStatus::NoSave;
    if (LoadExistGame(code)) {
        engine::Log::Info(TextUtil::Format(kLoadedLog, {CurrentSlot()}));
        core::SceneState::saveLoaded = true;
        SwitchToMainFrame();
        return;
    }
    if (code == services::LoadSlotStatus::NoSave && !SaveFiles::BackupExists()) {
        engine::Log::Info(kNoSaveLog);
        StartNewGame();
        return;
    }
    engine::Log::Info(TextUtil::Format(kDamagedLog, {CurrentSlot(), static_cast<int32_t>(code)}));
    core::QueuedDialogs::Show(services::Localization::Shared().GetText(services::SaveTexts::kDamagedSaveKey),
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
        core::SceneState::saveLoaded = true;
        SwitchToMainFrame();
        return;
    }
    engine::Log::Info(kBackupFailedLog);
    core::QueuedDialogs::Show(kBackupFailedText.Get(), Later(&LoginState::StartNewGame),
                              Later(&LoginState::StartNewGame));
}

void LoginState::StartNewGame() {
    try {
        engine::Log::Info(kNewGameLog);
        core::GameWorld* world = core::GameServices::World();
        if (world) world->Guides().guideEnabled = true;
        if (services::GameClock* clock = Clock()) clock->Start();
        model::CompanyController* company = Company();
        if (!company) throw std::runtime_error("no company controller");
        // The controller copies an existing slot aside before the new game writes it.
        company->StartNewGame();
        core::SceneState::saveLoaded = false;
        OnCreateCharOk(kNewGameSlotId, kNewGameMana, kNewGameCoin);
    } catch (const std::exception& e) {
        engine::Log::Error(TextUtil::Format(kNewGameFailedLog, {e.what()}));
        core::QueuedDialogs::Show(kNewGameFailedText.Get() + e.what());
    }
}

void LoginState::OnCreateCharOk(int32_t slotId, int32_t mana, int32_t coin) {
    (void)slotId;
    model::CompanyController* company = Company();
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
    if (company && company->charId.empty()) {
        engine::Log::Warning(kNoAccountLog);
        core::QueuedDialogs::Show(kNoAccountText.Get());
        return;
    }
    WebApiRequests::RequestFloatParams();
    core::StateMachine* machine = GameState::Machine();
    if (!machine) return;
    engine::Log::Info(kHandOverLog);
    machine->PushNextState(StateIds::kScene, std::make_shared<core::SceneParam>());
    machine->SwitchTo(StateIds::kLevelLoad,
                      std::make_shared<core::LevelLoadParam>(std::string(core::kMainLevel), StateIds::kScene, true));
}

void LoginState::StartFirstGuideInScene() {
    // Until the main HUD asks for it, the first guide starts as soon as the airport scene
    // is the current state.
    firstGuide_ = [](int32_t guideId) -> engine::Task {
        co_await engine::WaitUntil{[] {
            core::StateMachine* machine = WorldMachine();
            return machine && !core::StateMachine::isSwitching && machine->GetCurrentStateId() == StateIds::kScene;
        }};
        if (core::GameWorld* world = core::GameServices::World()) world->Guides().StartGuide(guideId);
    }(config::ids::kFirstGuide);
}

// ---- a cloud save -----------------------------------------------------------------------

bool LoginState::DownloadCloudSaveCompleted(services::CloudSave save) {
    if (!save.user || !save.gameTime || !save.passengers) return false;
    cloudVu = std::move(save.user);
    cloudGt = std::move(save.gameTime);
    cloudPs = std::move(save.passengers);
    const int32_t level = cloudVu->myCompany ? cloudVu->myCompany->currentLevel : 0;
    engine::Log::Info(kCloudOfferLog);
    core::QueuedDialogs::Show(TextUtil::Format(kCloudQuestionText.Get(), {level}),
                              Later(&LoginState::OnConfirmLoadCloudSave), Later(&LoginState::OnCanncelLoadCloudSave));
    return true;
}

void LoginState::OnConfirmLoadCloudSave() {
    model::CompanyController* company = Company();
    if (!company || !cloudVu || !cloudGt || !cloudPs) return;
    // The local game is copied aside before the cloud save takes slot 0.
    KeepSlot();
    company->SetUser(std::move(cloudVu));
    company->SetPassengers(std::move(cloudPs));
    company->SetGameTime(std::move(cloudGt));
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
    const int32_t slot = CurrentSlot();
    SaveFiles::SaveUser(slot);
    SaveFiles::SaveGameTime(slot);
    SaveFiles::SavePassengers(slot);
}

}  // namespace net
