#pragma once
// The settings screen (frame 10), a modal window: sound effects, music, high quality or
// energy saving, the flight-status side messages, the interface language, the user id,
// gift codes, cloud save and load through a login channel, binding the guest account to
// a channel, changing account, restarting from scratch, the privacy page, the player
// group and two hidden entries (a save upload for support, built only with the
// development tools, and the mailbox). The settings live in the player record and are
// saved when the screen closes. The server answers and the save files reach the frame
// through Instance().

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/replies/ReplyScreens.h"
#include "services/saves/SaveHooks.h"
#include "ui/framework/frames/UiFrame.h"

namespace audio {
class SoundManager;
}
namespace model {
class CompanyController;
class GameTime;
class PBPassengers;
class PBViewUser;
}  // namespace model

namespace settings {

class SettingFrame : public ui::UiFrame, public services::CloudSaveReceiver, public net::SettingsScreen {
public:
    // The energy mode's frame rates.
    static constexpr int kNormalFrameRate = 60;
    static constexpr int kEnergyFrameRate = 30;
    // Diamonds a redeemed gift code gives.
    static constexpr int32_t kGiftCodeDiamonds = 100;
    // The hidden support upload runs on the click after this many.
    static constexpr int32_t kDebugClicks = 5;
    // A user id this short has no server account yet.
    static constexpr size_t kMaxLocalUserIdLength = 4;
    static constexpr float kLogoutDelaySeconds = 1.0f;
    // The cloud operations and channel buttons.
    static constexpr int32_t kCloudUpload = 1;
    static constexpr int32_t kCloudDownload = 2;
    static constexpr int32_t kChannelButtonQQ = 1;
    static constexpr int32_t kChannelButtonAlt = 2;
    static constexpr int32_t kChannelButtonAccount = 3;
    // The bind list's channel before the player picks one.
    static constexpr int32_t kDefaultBindChannel = 2;
    // Preference keys of the privacy page's two addresses (settings file in the data
    // folder); the first serves market code 1.
    static constexpr std::string_view kPrivacyUrlMarketKey = "privacyUrlMarket";
    static constexpr std::string_view kPrivacyUrlKey = "privacyUrl";
    static constexpr std::string_view kSettingsFile = "settings.json";
    // The login state's first-launch preference (it sets it to 1 when it reads 0).
    static constexpr std::string_view kFirstRunKey = "login.firstRun";

    // The names of the view's operations.
    struct View {
        static constexpr std::string_view kRefreshUI = "RefreshUI";
        static constexpr std::string_view kInitLocalizationLabels = "InitLocalizationLabels";
        static constexpr std::string_view kRefreshMusicSetting = "RefreshMusicSetting";
        static constexpr std::string_view kRefreshSoundSetting = "RefreshSoundSetting";
        static constexpr std::string_view kRefreshHighQuality = "RefreshHighQuality";
        static constexpr std::string_view kRefreshFlightStatus = "RefreshFlightStatus";
        static constexpr std::string_view kRefreshLanguage = "RefreshLanguage";
        static constexpr std::string_view kShowLanguageGroup = "ShowLanguageGroup";
        static constexpr std::string_view kShowSupportedChannels = "ShowSupportedChannels";
        static constexpr std::string_view kShowChooseChannel = "ShowChooseChannel";
        static constexpr std::string_view kCloseChooseChannel = "CloseChooseChannel";
        static constexpr std::string_view kShowCloudSaveGroup = "ShowCloudSaveGroup";
        static constexpr std::string_view kHideCloudSaveGroup = "HideCloudSaveGroup";
        static constexpr std::string_view kOnGiftCodeInputComplete = "OnGiftCodeInputComplete";
        static constexpr std::string_view kOnCloudSaveLoaded = "OnCloudSaveLoaded";
    };

    // The settings frame alive now, or null.
    static SettingFrame* Instance();

    explicit SettingFrame(int32_t frameId);
    ~SettingFrame() override;

    void Active() override;
    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // ---- callbacks of the server answers and the save files ----
    void OnUseGiftCodeSuccess() override;
    void OnUseGiftCodeFailed() override;
    void OnCouldSaveDone() override;
    bool DownloadCloudSaveCompleted(services::CloudSave save) override;
    void SetBindingIdentifier(std::string_view id) override { identifierOfBindingChannel = std::string(id); }
    void OnBindChannelSuccess() override;
    // The view's delayed end of a cloud load: closes this frame, resumes the clock and
    // logs out.
    void PendingLogout();

    // ---- what the view and the account channels write ----
    int32_t channel2Bind = -1;
    std::string identifierOfBindingChannel;
    std::string giftCodeEntered;

    // ---- what tests read ----
    int32_t ClickTimes4Debug() const { return clickTimes4Debug; }
    int32_t CloudSaveChoice() const { return cloudSave; }
    bool HasPendingCloudSave() const { return cloudVu != nullptr; }
    // The privacy page address for a market code.
    static std::string PrivacyUrl(int32_t marketCode);

private:
    // Handlers, each registered under its own name.
    void HandleCloseMessage(const ui::GuiMessage& message);
    void HandleSound(const ui::GuiMessage& message);
    void HandleMusic(const ui::GuiMessage& message);
    void HighQualityMsg(const ui::GuiMessage& message);
    void HandleEnergyMode(const ui::GuiMessage& message);
    void FlightStatusMsg(const ui::GuiMessage& message);
    void RestartGameMsg(const ui::GuiMessage& message);
    void ChangeTapAccount(const ui::GuiMessage& message);
    void LanguageGroupMsg(const ui::GuiMessage& message);
    void ClickLanguageOptionMsg(const ui::GuiMessage& message);
    void HandleCopyUserIdMsg(const ui::GuiMessage& message);
    void HandleShowBindChannelMsg(const ui::GuiMessage& message);
    void HandleClickBindChannelMsg(const ui::GuiMessage& message);
    void ShowCloudSaveMenu(const ui::GuiMessage& message);
    void HideCloudSaveMenu(const ui::GuiMessage& message);
    void ShowChooseChannelMsg(const ui::GuiMessage& message);
    void CloseChooseChannelMsg(const ui::GuiMessage& message);
    void ClickCloudSaveChannelMsg(const ui::GuiMessage& message);
    void ConfirmGiftCodeMsg(const ui::GuiMessage& message);
    void PrivacyMsg(const ui::GuiMessage& message);
    void HandleTryJoinQQGroup(const ui::GuiMessage& message);
    void ClickInvisibleMsg(const ui::GuiMessage& message);
#ifdef AIRPORT_DEV_TOOLS
    void ClickDebugMsg(const ui::GuiMessage& message);
    void HandleSaveGame(const ui::GuiMessage& message);
    void HandleLoadGame(const ui::GuiMessage& message);
    void HandleAddMoney(const ui::GuiMessage& message);
    void HandleAddDiamond(const ui::GuiMessage& message);
    void HandleAddTicket(const ui::GuiMessage& message);
#else
    // The development messages of a template in a build without the tools.
    void DevToolMessageRefused(const ui::GuiMessage& message);
#endif

    void DoEnergyMode(bool forceOff);
    void SetHighQuality(bool on);
    void OnConfirmRestartGame();
    void OnConfirmBind();
    void OnConfirmLoadCloudSave();
    void TryLogout();
    void SaveUserToCurrentSlot();
    void ToView(std::string_view method, const engine::MessageArg& arg = {});

    static model::CompanyController* Controller();
    static model::PBViewUser* User();
    static audio::SoundManager* Sound();

    int32_t clickTimes4Debug = 0;
    std::unique_ptr<model::PBViewUser> cloudVu;
    std::unique_ptr<model::GameTime> cloudGt;
    std::unique_ptr<model::PBPassengers> cloudPs;
    int32_t cloudSave = 0;
};

}  // namespace settings
