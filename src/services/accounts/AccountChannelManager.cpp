/*
 * Runs login, account binding and logout for a chosen channel, leaving screens and requests to a
 * host object. LoginWithChannel takes the id stored for the channel or turns to the host; a
 * channel's answer comes back through ChannelLoginResult, which also serves BeginBind and tells
 * the two apart by bindMode. Ids are kept in the preferences under one key per channel, and Logout
 * empties the current one unless the device channel is in use.
 */
#include "services/accounts/AccountChannelManager.h"

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "services/localization/Localization.h"

namespace services {
namespace {

// Used whenever no host is set, so host_ is never null and its calls need no check.
AccountChannelHost gNoHost;

}  // namespace

AccountChannelManager& AccountChannelManager::Instance() {
    static AccountChannelManager instance;
    return instance;
}

AccountChannelManager::AccountChannelManager() : platformCode(PlatformOfThisBuild()), host_(&gNoHost) {}

int32_t AccountChannelManager::PlatformOfThisBuild() {
#if defined(__ANDROID__)
    return PlatformCodes::kAndroid;
#else
    return PlatformCodes::kOther;
#endif
}

// The pointer is not owned: the host must outlive its use here, or be replaced with
// SetHost(nullptr) before it goes.
void AccountChannelManager::SetHost(AccountChannelHost* host) { host_ = host ? host : &gNoHost; }

std::string AccountChannelManager::ChannelIdKey(int32_t channelId) {
    std::string key(kChannelIdKeyPrefix);
    key += std::to_string(channelId);
    return key;
}

std::string AccountChannelManager::StoredId(int32_t channelId) {
    return engine::Preferences::Instance().GetString(ChannelIdKey(channelId));
}

void AccountChannelManager::StoreId(int32_t channelId, std::string_view id) {
    engine::Preferences::Instance().SetString(ChannelIdKey(channelId), std::string(id));
}

std::string AccountChannelManager::Text(std::string_view key) const { return Localization::Shared().GetText(key); }

std::string AccountChannelManager::AccountIdentifier() const {
    if (channel == LoginChannels::kDevice) return host_->DeviceUniqueId();
    return StoredId(channel);
}

void AccountChannelManager::LoginWithChannel(int32_t channelId) {
    channel = channelId;
    // An earlier bind would otherwise send this login's result down the bind path.
    bindMode = false;
    std::string stored = StoredId(channelId);
    if (stored.size() >= kMinStoredIdLength) {
        accountId = std::move(stored);
        storedIdUsed = true;
        ContinueWithStoredId();
        return;
    }
    host_->ShowBusy(Text(kNetworkingTextKey));
    if (channelId == LoginChannels::kQQ) host_->RequestAuthorization(channelId);
}

void AccountChannelManager::ContinueWithStoredId() {
    if (channel == LoginChannels::kChannel5 || channel == LoginChannels::kQQ) host_->ContinueLogin();
}

void AccountChannelManager::ChannelLoginResult(int32_t resultCode, std::string_view id) {
    switch (resultCode) {
        case kResultSuccess:
            accountId = std::string(id);
            if (bindMode) {
                // The id is not stored here: channel still names the login channel, so StoreId
                // would overwrite that channel's id with the bound one's.
                host_->RequestBind(kBindRequestChannel, id);
                return;
            }
            StoreId(channel, id);
            // The busy overlay stays for the request that follows.
            host_->ContinueLogin();
            return;
        case kResultCancelled:
            host_->ShowToast(Text(kCancelledToastKey));
            break;
        case kResultDenied:
            host_->ShowToast(Text(kDeniedToastKey));
            break;
        default:
            host_->ShowToast(Text(kFailedToastKey));
            break;
    }
    engine::Log::Info("AccountChannelManager: channel " + std::to_string(channel) + " login refused with code " +
                      std::to_string(resultCode));
    // Only refusals get here; they close the overlay that LoginWithChannel or BeginBind opened.
    host_->CloseBusy();
}

void AccountChannelManager::BeginBind(int32_t channelId) {
    // The login channel stays as it was; the flag holds until the next LoginWithChannel.
    bindMode = true;
    bindChannel = channelId;
    host_->ShowBusy(Text(kNetworkingTextKey));
    if (channelId == LoginChannels::kQQ) host_->RequestAuthorization(channelId);
}

// A logout ends in the login state whatever state it starts from: leaving the game in
// its state without a company controller would let it run on with no company.
void AccountChannelManager::Logout() {
    host_->RemoveControllers();
    if (host_->IsSceneStateCurrent()) host_->LeaveScene();
    // The next login through this channel asks again.
    if (channel != LoginChannels::kDevice) StoreId(channel, "");
    // accountId and channel keep their values through a logout; only the stored id is emptied.
    host_->SwitchToLogin();
}

}  // namespace services
