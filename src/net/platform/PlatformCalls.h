#pragma once
// The game's way to the phone side until the platform bridge takes it over: outgoing
// calls (a function name and texts) go to the platform stand-in, and the bridge's
// incoming messages reach a receiver installed here. The bridge replaces both ends
// (SetSender, and its own receiver for the bridge's name) and forwards the advert
// messages to RewardedAdCallbacks::HandleBridgeMessage.

#include <functional>
#include <string_view>

#include "engine/platform/Platform.h"

namespace net {

class PlatformCalls {
public:
    using Sender = std::function<void(std::string_view function, const engine::platform::Entries& entries)>;

    // Sends the call (default: engine::platform::Platform::Instance().Call).
    static void Call(std::string_view function, const engine::platform::Entries& entries = {});
    // Another way out (the platform bridge, a test); empty restores the default.
    static void SetSender(Sender sender);

    // Receives the bridge's messages and hands the advert answers to the advert
    // callbacks; other functions are left to the platform bridge (ignored here).
    static void InstallAdvertReceiver(engine::platform::Platform& platform = engine::platform::Platform::Instance());
};

}  // namespace net
