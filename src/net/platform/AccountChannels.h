#pragma once
// The account channels of the cloud save and the analytics sender, each a behaviour on an
// object of its own for the whole run (made at launch), its instance in a static field
// from the moment it wakes:
//   TencentAuthMgr   the QQ channel: its login, the player-group join, and its answers
//                    (the login status, a failed session, a notice) from the phone side;
//   AltAuthMgr       a second channel whose login start does nothing here;
//   EventObjectSender analytics events with typed values.
// The settings screen sets `cloudSaveFunc` before a channel login; the channel's answer
// then uploads or downloads the cloud save once.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Behaviour.h"

namespace net {

// What a channel's answer does with the account id.
struct CloudSaveFunc {
    static constexpr int32_t kNone = -1;
    static constexpr int32_t kUpload = 1;
    static constexpr int32_t kDownload = 2;
};

class TencentAuthMgr : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "TencentAuthMgr";
    static constexpr std::string_view kPlayerGroupKey = "airport-players";
    // Open ids shorter than this are no answer.
    static constexpr size_t kMinOpenIdLength = 2;
    static constexpr std::string_view kNoPlatformToastKey = "account.channel.unavailable";
    static constexpr std::string_view kSessionInvalidKey = "account.channel.sessionInvalid";
    static constexpr std::string_view kFailurePrefixKey = "account.channel.failed";

    static TencentAuthMgr* instance;

    std::string qqGroupKey{kPlayerGroupKey};
    int32_t cloudSaveFunc = CloudSaveFunc::kNone;
    // The phone-side object of the channel; null when there is none.
    engine::platform::Platform* _ajc = nullptr;

    // Asks the phone side for the channel login; its answer comes to QQLoginStatus.
    void QQAuth();
    bool TryJoinGroup();
    // The phone side's answers.
    void FromAndroid(std::string_view content);
    void QQLoginStatus(std::string_view openId);
    void QQLoginFailSessionNotValid(std::string_view error);

protected:
    void Awake() override;
    void OnDestroy() override;
};

class AltAuthMgr : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "AltAuthMgr";
    static AltAuthMgr* instance;

    int32_t cloudSaveFunc = CloudSaveFunc::kNone;

    // The second channel has no login on this platform.
    void LoginStart() {}
    // Its answer: the same rule as the QQ channel's login status.
    void OnLoginResult(std::string_view accountId);

protected:
    void Awake() override;
    void OnDestroy() override;
};

class EventObjectSender : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "EventObjectSender";
    // The text of a value that has none (null).
    static constexpr std::string_view kNoValueText = "null";
    static EventObjectSender* instance;

    // Sends the event with each value as text (a text unchanged, another value by its
    // JSON form). `values` is a JSON object; anything else sends no values.
    void OnEventObj(std::string_view eventId, const engine::Json& values);

protected:
    void Start() override;
    void OnDestroy() override;
};

// The cloud-save step of a channel answer: ids shorter than two characters do nothing;
// download asks the server for the cloud save, upload sends the live game. Once it has
// acted the request is used up, so a later answer does not repeat it.
void RunCloudSaveFunc(int32_t& cloudSaveFunc, std::string_view accountId);

}  // namespace net
