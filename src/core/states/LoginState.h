#pragma once
// State 3: the login. It signs the player in through the phone's account login (or a
// remembered account), has the phone check the minors' play-time limit, then loads save
// slot 0, offers the backup when the slot is damaged, or starts a new game, and hands
// over to the airport scene through the level load. The flow is a chain of callbacks,
// each waiting for the answer before it; nothing times out. A cloud save that arrives
// while this state is current is offered here as well.
//
// Before anything replaces save slot 0 (a new game, the backup, a cloud save) the slot
// is copied aside, so that no save is ever lost.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Task.h"
#include "model/company/CompanyController.h"
#include "net/platform/PlatformBridge.h"
#include "services/localization/ShownText.h"
#include "services/saves/SaveFiles.h"
#include "services/states/GameState.h"

namespace core {

class LoginState : public GameState, public services::CloudSaveReceiver, public net::BridgeLoginSide {
public:
    // Preference keys.
    static constexpr std::string_view kFirstRunKey = "login.firstRun";
    static constexpr std::string_view kLoginChannelKey = "login.channel";
    // The character id before the login gives one.
    static constexpr std::string_view kDefaultCharId = "local";
    // A remembered account id shorter than this counts as none.
    static constexpr size_t kMinRememberedIdLength = 3;
    // A new game starts with these.
    static constexpr int32_t kNewGameSlotId = 0;
    static constexpr int32_t kNewGameMana = 0;
    static constexpr int32_t kNewGameCoin = 100;

    static constexpr std::string_view kEnterLog = "Login: signing in";
    static constexpr std::string_view kLoadedLog = "Login: save slot {0} loaded";
    static constexpr std::string_view kNoSaveLog = "Login: no save, a new game starts";
    static constexpr std::string_view kDamagedLog = "Login: save slot {0} did not load (status {1}); the backup is offered";
    static constexpr std::string_view kBackupLog = "Login: the backup save loaded";
    static constexpr std::string_view kBackupFailedLog = "Login: the backup save did not load";
    static constexpr std::string_view kNewGameLog = "Login: new game";
    static constexpr std::string_view kNewGameFailedLog = "Login: the new game failed: {0}";
    static constexpr std::string_view kHandOverLog = "Login: to the airport";
    static constexpr std::string_view kNoAccountLog = "Login: no account id; the hand-over stops";
    static constexpr std::string_view kCloudOfferLog = "Login: a cloud save is offered";
    static constexpr std::string_view kNotKeptLog = "Login: save slot {0} could not be copied aside";

    static constexpr services::ShownText kStatusText{"login.status", "Signing in..."};
    static constexpr services::ShownText kBackupFailedText{"login.backupFailed",
                                                       "The backup save could not be loaded either. A new game starts."};
    static constexpr services::ShownText kCloudQuestionText{
        "login.cloudSave", "A cloud save of a level {0} airport was found. Play it in place of this game?"};
    static constexpr services::ShownText kNoAccountText{"login.noAccount", "No account is signed in."};
    static constexpr services::ShownText kNewGameFailedText{"login.newGameFailed", "A new game could not be started: "};

    LoginState();
    ~LoginState() override;

    engine::Task Enter(std::shared_ptr<StateParam> param) override;

    // ---- the login flow ----
    // The server login: reads the stored login channel, then the login request. Only
    // without local mode, which this game always has.
    void TryLogin();
    // After the phone's account login: the play-time check.
    void OnTryLoginSuccess(const std::string& accountId);
    // A remembered account, or the phone's account login.
    void DoTapLogin();
    void CheckFangChenMi(const std::string& accountId);
    // The account is signed in: the clock is set and the game is chosen.
    void AfterLoginSucess(const std::string& accountId);
    // Loads the slot, offers the backup, or starts a new game.
    void OnAllLoginProcessDoneSuccess();
    bool LoadExistGame(services::LoadSlotStatus& code);
    void TryLoadBakSave();
    void StartNewGame();
    void OnCreateCharOk(int32_t slotId, int32_t mana, int32_t coin);
    void SwitchToMainFrame();

    // ---- a cloud save (services::CloudSaveReceiver) ----
    bool DownloadCloudSaveCompleted(services::CloudSave save) override;
    void OnConfirmLoadCloudSave();
    void OnCanncelLoadCloudSave();

    // ---- the bridge's login messages (BridgeLoginSide) ----
    void OnAccountLoginDone(const std::string& accountId) override;
    bool OnLoginDone(const std::string& accountId) override;
    std::string TapAccountId() const override;

    // The kept cloud save while the player decides.
    const model::PBViewUser* CloudUser() const { return cloudVu.get(); }

    // The game world's company controller, or null.
    static model::CompanyController* Company();

private:
    // A dialog action that runs the method, or nothing once the state is gone.
    std::function<void()> Later(void (LoginState::*method)());
    int32_t CurrentSlot() const;
    // Copies the slot aside before something replaces it (logged when it fails).
    void KeepSlot() const;
    // Writes the player record, the clock and the passengers to the current slot.
    void SaveWholeGame() const;
    void StartFirstGuideInScene();

    std::unique_ptr<model::PBViewUser> cloudVu;
    std::unique_ptr<model::GameTime> cloudGt;
    std::unique_ptr<model::PBPassengers> cloudPs;
    engine::Task firstGuide_;
    std::shared_ptr<LoginState*> self_ = std::make_shared<LoginState*>(this);
};

}  // namespace core
