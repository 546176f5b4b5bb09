/*
 * Turns what the phone side reports about an account into a toast, a dialog or one cloud-save
 * transfer, and sends analytics events out. The receiver set in Awake picks a handler by the
 * message's method name; a login status goes on to RunCloudSaveFunc, the step the second channel's
 * login result uses too. Each channel keeps its own pending request, so an answer on one leaves
 * the other's untouched.
 */
#include "net/platform/AccountChannels.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/platform/BridgeProtocol.h"
#include "net/WebApiRequests.h"
#include "services/localization/ShownText.h"
#include "services/saves/SaveFiles.h"
#include "ui/common/UIUtil.h"

namespace net {

namespace {

namespace bridge = engine::platform::bridge;

constexpr std::string_view kStatusLog = "QQ channel: login status answered";
constexpr std::string_view kAnalyticsFailedLog = "Analytics event not sent: ";
constexpr services::ShownText kNoPlatformToast{TencentAuthMgr::kNoPlatformToastKey,
                                           "This account service is not available on this device."};
constexpr services::ShownText kSessionInvalid{TencentAuthMgr::kSessionInvalidKey,
                                          "The account session has expired. Please log in again."};
constexpr services::ShownText kFailurePrefix{TencentAuthMgr::kFailurePrefixKey, "The account service failed: "};

}  // namespace

TencentAuthMgr* TencentAuthMgr::instance = nullptr;
AltAuthMgr* AltAuthMgr::instance = nullptr;
EventObjectSender* EventObjectSender::instance = nullptr;

// The request comes by reference so that the caller's own field is cleared. An id that is too
// short returns before that, and the request stays pending: with kDownload (2) set, the id "7"
// leaves 2 in place, and a later "42" sets it to -1 and starts the query.
void RunCloudSaveFunc(int32_t& cloudSaveFunc, std::string_view accountId) {
    if (accountId.size() < TencentAuthMgr::kMinOpenIdLength) return;
    const int32_t func = cloudSaveFunc;
    // kNone and unknown values end here, so a login without a pending request transfers nothing
    // and the else branch below can only mean an upload.
    if (func != CloudSaveFunc::kDownload && func != CloudSaveFunc::kUpload) return;
    // Used up before it acts: an answer that arrives while it runs does not repeat it.
    cloudSaveFunc = CloudSaveFunc::kNone;
    if (func == CloudSaveFunc::kDownload) WebApiRequests::RequestCloudSaveQuery(accountId);
    else services::SaveFiles::UploadCloudSave(std::string(accountId));
}

// ---- TencentAuthMgr -----------------------------------------------------------------------

void TencentAuthMgr::Awake() {
    instance = this;
    cloudSaveFunc = CloudSaveFunc::kNone;
    _ajc = &engine::platform::Platform::Instance();
    // The callback captures no object and goes through the static pointer, so messages reach the
    // object that woke last. A method other than these three is dropped without a log line.
    _ajc->SetReceiver(bridge::kChannelReceiver, [](const engine::platform::IncomingMessage& message) {
        if (!instance) return;
        if (message.method == bridge::kChannelStatusMethod) instance->QQLoginStatus(message.text);
        else if (message.method == bridge::kChannelSessionFailMethod) instance->QQLoginFailSessionNotValid(message.text);
        else if (message.method == bridge::kChannelNoticeMethod) instance->FromAndroid(message.text);
    });
}

void TencentAuthMgr::OnDestroy() {
    // An older object destroyed after a newer one has woken must not take away the receiver the
    // newer one has just set.
    if (instance != this) return;
    instance = nullptr;
    if (_ajc) _ajc->SetReceiver(bridge::kChannelReceiver, nullptr);
}

void TencentAuthMgr::QQAuth() {
    if (!_ajc) {
        ui::UIUtil::ShowToast(kNoPlatformToast.Get());
        return;
    }
    _ajc->Call(bridge::kChannelLogin);
}

bool TencentAuthMgr::TryJoinGroup() {
    if (!_ajc) {
        ui::UIUtil::ShowToast(kNoPlatformToast.Get());
        return false;
    }
    // The return value alone does not tell a refused join from a missing platform; only the latter
    // shows the toast.
    return _ajc->CallForResult(bridge::kChannelJoinGroup, {{std::string(bridge::kGroupKey), qqGroupKey}});
}

void TencentAuthMgr::FromAndroid(std::string_view content) {
    // Text from outside the game: shown as it is, never read as label markup.
    ui::UIUtil::ShowToast(ui::UIUtil::EscapeMarkup(content));
}

void TencentAuthMgr::QQLoginStatus(std::string_view openId) {
    // The open id identifies the player: it is not logged.
    engine::Log::Info(kStatusLog);
    // This runs inside the platform's message callback, so a standard exception from the transfer
    // becomes a dialog here and does not travel back into the message delivery.
    try {
        RunCloudSaveFunc(cloudSaveFunc, openId);
    } catch (const std::exception& e) {
        ui::UIUtil::ShowCommonDialog(kFailurePrefix.Get() + e.what());
    }
}

void TencentAuthMgr::QQLoginFailSessionNotValid(std::string_view error) {
    (void)error;
    ui::UIUtil::ShowCommonDialog(kSessionInvalid.Get());
}

// ---- AltAuthMgr ---------------------------------------------------------------------------

void AltAuthMgr::Awake() {
    instance = this;
    cloudSaveFunc = CloudSaveFunc::kNone;
}

void AltAuthMgr::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AltAuthMgr::OnLoginResult(std::string_view accountId) { RunCloudSaveFunc(cloudSaveFunc, accountId); }

// ---- EventObjectSender --------------------------------------------------------------------

void EventObjectSender::Start() { instance = this; }

void EventObjectSender::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void EventObjectSender::OnEventObj(std::string_view eventId, const engine::Json& values) {
    try {
        engine::platform::Entries entries;
        if (values.is_object()) {
            for (auto it = values.begin(); it != values.end(); ++it) {
                const engine::Json& value = it.value();
                // Text is copied without the quotes that dump() would add. For
                // {"a":"x","b":3,"c":null} the entries are x, 3 and null, so a null value and the
                // text "null" look the same to the receiver.
                if (value.is_string()) entries[it.key()] = value.get<std::string>();
                else if (value.is_null()) entries[it.key()] = std::string(kNoValueText);
                else entries[it.key()] = value.dump();
            }
        }
        engine::platform::Platform::Instance().SendAnalyticsEvent(eventId, entries);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string(kAnalyticsFailedLog) + e.what());
    }
}

}  // namespace net
