#pragma once
// The game's one way to the phone side. Calls go out as a function name with a map of
// texts; the phone answers with one JSON object per message, which the bridge hands to
// the rewarded adverts, the login frame and the login state. Without a phone (every
// build here) the platform stand-in answers the calls locally, through the same
// messages. The bridge lives on an object of its own for the whole run, made at launch;
// its instance is kept in a static field from the moment it wakes.
//
// Incoming messages carry account ids: the log names the function only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/scene/Behaviour.h"

namespace net {

// The remembered account: the bridge stores it when the play-time check passed, the
// login state takes it on the next start.
struct LoginPreferenceKeys {
    static constexpr std::string_view kRememberedAccount = "login.rememberedAccount";
    static constexpr std::string_view kRememberedValid = "login.rememberedValid";
};

// What the login side does with the bridge's two login messages.
class BridgeLoginSide {
public:
    virtual ~BridgeLoginSide() = default;
    // The phone's account login answered with an account id.
    virtual void OnAccountLoginDone(const std::string& accountId) = 0;
    // The play-time check passed for the account. False when no login is waiting for it
    // (the login state is not current); the message is then ignored.
    virtual bool OnLoginDone(const std::string& accountId) = 0;
    // The account id to remember once the check passed.
    virtual std::string TapAccountId() const = 0;
};

class PlatformBridge : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "PlatformBridge";
    static constexpr std::string_view kMessageLog = "Platform bridge: message {0}";
    static constexpr std::string_view kUnknownLog = "Platform bridge: unknown function {0}";
    static constexpr std::string_view kAccountLoginLog = "Platform bridge: the account login answered";
    static constexpr std::string_view kLoginDoneIgnoredLog = "Platform bridge: login done outside the login; ignored";

    // The bridge that woke last and still exists, or null.
    static PlatformBridge* getInstance();

    // Sends a call to the phone side (here: its local stand-in).
    static void CallPlatform(std::string_view function, const engine::platform::Entries& entries = {});

    // One message from the phone side, already parsed as a JSON object with a function.
    void OnPlatformMessage(const engine::platform::IncomingMessage& message);

    // The login state registers here (null removes it). Not owned.
    static void SetLoginSide(BridgeLoginSide* side);
    static BridgeLoginSide* LoginSide();

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Registers the bridge and the account-channel behaviours with the behaviour registry.
// Called once before the first level loads.
void RegisterPlatformBehaviours();
// The type names of those behaviours, in the order the launch makes them (the game's
// start-up adds them to the objects the launch makes).
std::vector<std::string> PlatformStartBehaviours();

}  // namespace net
