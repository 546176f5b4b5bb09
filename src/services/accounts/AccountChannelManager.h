#pragma once
// Which login channel the player came through (the device itself or an outside account
// service), the account id that channel gave and the kind of device the game runs on.
// It starts channel logins and binds, takes the channel's answer and performs the logout
// back to the login state. One instance, created on first use; the save files build
// their folder names from its channel and account id.

#include <cstdint>
#include <string>
#include <string_view>

namespace services {

// The login channel ids.
struct LoginChannels {
    static constexpr int32_t kDevice = 0;  // a guest on this device
    static constexpr int32_t kChannel1 = 1;
    static constexpr int32_t kQQ = 2;
    static constexpr int32_t kChannel3 = 3;
    static constexpr int32_t kChannel4 = 4;
    static constexpr int32_t kChannel5 = 5;
    static constexpr int32_t kChannel6 = 6;
};

struct PlatformCodes {
    static constexpr int32_t kAndroid = 1;
    static constexpr int32_t kIphone = 2;
    static constexpr int32_t kOther = 3;
};

// The distribution channel numbers of the game.
struct StoreChannels {
    static constexpr int32_t kAndroidMarket = 0;  // the market jump opens the market application
    static constexpr int32_t kStoreAddress1 = 1;  // the market jump opens the first store address
    static constexpr int32_t kStoreAddress2 = 2;  // the market jump opens the second store address
    static constexpr int32_t kUnused4 = 4;
    static constexpr int32_t kConfigured = 6;  // this build's channel, sent with the login request
    static constexpr int32_t kUnusedConstant = 99;
};

// What the manager asks of the rest of the game: the phone side, the login and settings
// screens, the server requests and the state machine. Every operation has a no-op
// default, so the manager runs (and is tested) without any of them.
class AccountChannelHost {
public:
    virtual ~AccountChannelHost() = default;

    // The device's unique identifier (the guest channel's account identifier).
    virtual std::string DeviceUniqueId() { return {}; }
    // The busy overlay with a text, and closing it.
    virtual void ShowBusy(std::string_view /*text*/) {}
    virtual void CloseBusy() {}
    virtual void ShowToast(std::string_view /*text*/) {}
    // Asks the phone side for the channel's authorisation; its answer comes back through
    // ChannelLoginResult. Only the QQ channel has one.
    virtual void RequestAuthorization(int32_t /*channel*/) {}
    // The login frame's continue step: the login request goes out unless the game plays
    // locally.
    virtual void ContinueLogin() {}
    // The settings frame keeps the id of the channel being bound and the bind request
    // goes to the server with this channel number and the id.
    virtual void RequestBind(int32_t /*channelNumber*/, std::string_view /*id*/) {}

    // Logout steps. Removes the company controller and controller 11; the game clock
    // then forgets the company it drives.
    virtual void RemoveControllers() {}
    virtual bool IsSceneStateCurrent() const { return false; }
    // The scene state's leave step resets its flags and the airport scene is cleared.
    virtual void LeaveScene() {}
    // Queues the login state and switches at once to the loading state, which goes on to
    // the login state.
    virtual void SwitchToLogin() {}
};

class AccountChannelManager {
public:
    // The account id before any channel gave one.
    static constexpr std::string_view kNoAccount = "-";
    // Stored ids shorter than this count as none.
    static constexpr size_t kMinStoredIdLength = 6;
    // The channel number every bind request sends.
    static constexpr int32_t kBindRequestChannel = LoginChannels::kQQ;
    // Answer codes of a channel login.
    static constexpr int32_t kResultSuccess = 1;
    static constexpr int32_t kResultCancelled = 2;
    static constexpr int32_t kResultDenied = 3;
    // Preference key of a channel's stored id: this prefix and the channel number.
    static constexpr std::string_view kChannelIdKeyPrefix = "account.channelId.";
    // Text keys of the busy overlay and the failure toasts.
    static constexpr std::string_view kNetworkingTextKey = "account.networking";
    static constexpr std::string_view kCancelledToastKey = "account.login.cancelled";
    static constexpr std::string_view kDeniedToastKey = "account.login.denied";
    static constexpr std::string_view kFailedToastKey = "account.login.failed";

    // The process-wide manager.
    static AccountChannelManager& Instance();

    AccountChannelManager();
    AccountChannelManager(const AccountChannelManager&) = delete;
    AccountChannelManager& operator=(const AccountChannelManager&) = delete;

    // Null restores the no-op host. Not owned.
    void SetHost(AccountChannelHost* host);
    AccountChannelHost& Host() const { return *host_; }

    // For the device channel the device's identifier, otherwise the stored id of the
    // current channel (empty when none).
    std::string AccountIdentifier() const;
    // Starts a login through the channel: a stored id longer than five characters is
    // taken at once, otherwise the busy overlay waits for the channel's answer.
    void LoginWithChannel(int32_t channelId);
    // The login goes on with the stored id (channels 5 and 2 only).
    void ContinueWithStoredId();
    // The channel's answer to a login or a bind.
    void ChannelLoginResult(int32_t resultCode, std::string_view id);
    // Starts binding the game to a channel; the next successful answer binds.
    void BeginBind(int32_t channelId);
    // Back to the login state, from whatever state the game is in.
    void Logout();

    // The stored id of a channel ("" when none) and its preference key.
    static std::string StoredId(int32_t channelId);
    static void StoreId(int32_t channelId, std::string_view id);
    static std::string ChannelIdKey(int32_t channelId);

    // Fields, read and set by the login state, the login frame, the settings frame and
    // the save files.
    int32_t platformCode = PlatformCodes::kOther;
    int32_t channel = LoginChannels::kDevice;
    bool storedIdUsed = false;
    bool bindMode = false;
    int32_t bindChannel = -1;
    std::string accountId{kNoAccount};

private:
    static int32_t PlatformOfThisBuild();
    std::string Text(std::string_view key) const;

    AccountChannelHost* host_;
};

}  // namespace services
