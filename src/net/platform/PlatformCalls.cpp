/*
 * Sends outgoing calls through one replaceable function, with the platform singleton as the
 * fallback, and ties the bridge's receiver name to the advert callbacks.
 */
#include "net/platform/PlatformCalls.h"

#include <utility>

#include "engine/platform/BridgeProtocol.h"
#include "net/platform/RewardedAdCallbacks.h"

namespace net {

namespace {
PlatformCalls::Sender& TheSender() {
    // Made on first use, so that a sender can be set even while other static objects are being
    // built.
    static PlatformCalls::Sender sender;
    return sender;
}
}  // namespace

void PlatformCalls::Call(std::string_view function, const engine::platform::Entries& entries) {
    if (TheSender()) TheSender()(function, entries);
    else engine::platform::Platform::Instance().Call(function, entries);
}

void PlatformCalls::SetSender(Sender sender) { TheSender() = std::move(sender); }

void PlatformCalls::InstallAdvertReceiver(engine::platform::Platform& platform) {
    platform.SetReceiver(engine::platform::bridge::kBridgeReceiver, [](const engine::platform::IncomingMessage& message) {
        RewardedAdCallbacks::HandleBridgeMessage(message);
    });
}

}  // namespace net
