/*
 * Joins the phone side's bridge channel to the game: calls made through PlatformCalls leave by
 * CallPlatform, and incoming messages arrive at OnPlatformMessage. That method offers a message to
 * the advert callbacks first, then matches its function name and hands login results to the
 * registered login side. Awake connects both directions and OnDestroy disconnects them.
 */
#include "net/platform/PlatformBridge.h"

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/platform/BridgeProtocol.h"
#include "engine/scene/Templates.h"
#include "net/platform/AccountChannels.h"
#include "net/platform/AdManager.h"
#include "net/platform/PlatformCalls.h"
#include "net/platform/RewardedAdCallbacks.h"
#include "services/clock/GameClock.h"
#include "services/util/TextUtil.h"
#include "ui/common/UiHost.h"

namespace net {

namespace {

namespace bridge = engine::platform::bridge;

PlatformBridge* gInstance = nullptr;
// Borrowed: nothing here deletes it and OnDestroy leaves it set, so its owner has to pass null to
// SetLoginSide before it goes away.
BridgeLoginSide* gLoginSide = nullptr;

std::string TextField(const engine::platform::IncomingMessage& message, std::string_view key) {
    // A message without JSON gives an empty text, so the login side can be called with an empty
    // id.
    return message.json ? engine::json::GetString(*message.json, key) : std::string();
}

}  // namespace

PlatformBridge* PlatformBridge::getInstance() { return gInstance; }

void PlatformBridge::SetLoginSide(BridgeLoginSide* side) { gLoginSide = side; }
BridgeLoginSide* PlatformBridge::LoginSide() { return gLoginSide; }

void PlatformBridge::CallPlatform(std::string_view function, const engine::platform::Entries& entries) {
    engine::platform::Platform::Instance().Call(function, entries);
}

void PlatformBridge::Awake() {
    gInstance = this;
    engine::platform::Platform::Instance().SetReceiver(
        bridge::kBridgeReceiver, [](const engine::platform::IncomingMessage& message) {
            if (gInstance) gInstance->OnPlatformMessage(message);
        });
    PlatformCalls::SetSender(&PlatformBridge::CallPlatform);
    // While an advert is on screen the time away earns nothing: the clock asks the
    // advert manager.
    if (services::GameClock* clock = ui::UiServices::Host().Clock()) clock->SetAdvertFlag(&AdManager::Instance());
}

void PlatformBridge::OnDestroy() {
    // A bridge that has been replaced must leave the receiver and the sender alone, since they now
    // serve the newer one.
    if (gInstance != this) return;
    gInstance = nullptr;
    engine::platform::Platform::Instance().SetReceiver(bridge::kBridgeReceiver, nullptr);
    PlatformCalls::SetSender(nullptr);
}

void PlatformBridge::OnPlatformMessage(const engine::platform::IncomingMessage& message) {
    const std::string function(message.function);
    // The function name only: the messages carry account ids.
    engine::Log::Info(services::TextUtil::Format(kMessageLog, {function}));
    // Has to run before the name checks, or the advert messages it handles would end in the
    // unknown-function warning.
    if (RewardedAdCallbacks::HandleBridgeMessage(message)) return;

    if (function == bridge::kAccountLoginDone) {
        engine::Log::Info(kAccountLoginLog);
        if (gLoginSide) gLoginSide->OnAccountLoginDone(TextField(message, bridge::kIdKey));
        return;
    }
    if (function == bridge::kLoginDone) {
        // The login side decides whether the answer counts. Without one, or when it returns false,
        // the remembered account stays as it was.
        if (!gLoginSide || !gLoginSide->OnLoginDone(TextField(message, bridge::kIdKey))) {
            engine::Log::Info(kLoginDoneIgnoredLog);
            return;
        }
        engine::Preferences& prefs = engine::Preferences::Instance();
        prefs.SetInt(std::string(LoginPreferenceKeys::kRememberedValid), 1);
        // The stored account is the one the login side holds after accepting the answer, not the
        // id in the message, so this must follow OnLoginDone.
        prefs.SetString(std::string(LoginPreferenceKeys::kRememberedAccount), gLoginSide->TapAccountId());
        return;
    }
    if (function == bridge::kNotice) {
        (void)TextField(message, bridge::kMessageKey);  // read and dropped
        return;
    }
    // Returns early only to keep this expected message out of the warning below.
    if (function == bridge::kKeepAlive) return;
    engine::Log::Warning(services::TextUtil::Format(kUnknownLog, {function}));
}

void RegisterPlatformBehaviours() {
    engine::BehaviourRegistry::Register<PlatformBridge>(std::string(PlatformBridge::kTypeName));
    engine::BehaviourRegistry::Register<TencentAuthMgr>(std::string(TencentAuthMgr::kTypeName));
    engine::BehaviourRegistry::Register<AltAuthMgr>(std::string(AltAuthMgr::kTypeName));
    engine::BehaviourRegistry::Register<EventObjectSender>(std::string(EventObjectSender::kTypeName));
}

// Each name here needs its Register call above, made before objects are built from this list; a
// new behaviour has to be added in both places.
std::vector<std::string> PlatformStartBehaviours() {
    return {std::string(PlatformBridge::kTypeName), std::string(TencentAuthMgr::kTypeName),
            std::string(AltAuthMgr::kTypeName), std::string(EventObjectSender::kTypeName)};
}

}  // namespace net
