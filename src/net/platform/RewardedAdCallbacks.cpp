/*
 * Takes an advert from its load request to its reward through two maps keyed by unit id. Register
 * stores a slot in the first map, and the loaded answer gives that slot a playback. Show moves the
 * playback to the second map, where the granted and closed answers look for it. Granted only sets
 * a flag on the playback; closed removes the playback and passes it to the AdManager. The flag is
 * therefore complete at the close only if granted came first.
 */
#include "net/platform/RewardedAdCallbacks.h"

#include "engine/base/Log.h"
#include "engine/platform/BridgeProtocol.h"
#include "net/platform/AdManager.h"
#include "net/platform/PlatformCalls.h"
#include "services/util/TextUtil.h"

namespace net {

namespace {
namespace bridge = engine::platform::bridge;
using services::TextUtil;

constexpr std::string_view kShowLog = "Adverts: showing unit {0} ({1})";
constexpr std::string_view kUnknownUnitLog = "Adverts: {0} for unit {1}, which has no advert; ignored";
constexpr std::string_view kClosedLog = "Adverts: unit {0} closed";
constexpr std::string_view kGrantedLog = "Adverts: unit {0} ran to its end";

// A message without JSON gives an empty id, which goes through the same lookup as any other.
std::string IdOf(const engine::platform::IncomingMessage& message) {
    return message.json ? engine::json::GetString(*message.json, bridge::kIdKey) : std::string();
}
}  // namespace

std::map<std::string, std::unique_ptr<AdSlot>, std::less<>>& RewardedAdCallbacks::Slots() {
    static std::map<std::string, std::unique_ptr<AdSlot>, std::less<>> slots;
    return slots;
}

std::map<std::string, std::unique_ptr<AdPlayback>, std::less<>>& RewardedAdCallbacks::OnScreen() {
    static std::map<std::string, std::unique_ptr<AdPlayback>, std::less<>> showing;
    return showing;
}

void RewardedAdCallbacks::Register(std::unique_ptr<AdSlot> slot) {
    if (!slot) return;
    std::string unit = slot->UnitId();
    PlatformCalls::Call(bridge::kLoadRewardedAd, {{std::string(bridge::kIdKey), unit}});
    // Assigning over an earlier slot of the unit destroys it, along with a playback it still
    // holds. A playback already on screen sits in the other map and is not touched.
    Slots()[unit] = std::move(slot);
}

void RewardedAdCallbacks::Show(std::string_view unitId, std::string_view tag) {
    engine::Log::Info(TextUtil::Format(kShowLog, {unitId, tag}));
    if (AdSlot* slot = SlotOf(unitId)) {
        // The playback is on screen before the show call goes out, so an answer that comes from
        // within the call finds it. A slot without a playback leaves the map as it was.
        if (std::unique_ptr<AdPlayback> playback = slot->TakePlayback()) OnScreen()[std::string(unitId)] = std::move(playback);
    }
    PlatformCalls::Call(bridge::kShowRewardedAd,
                        {{std::string(bridge::kIdKey), std::string(unitId)}, {std::string(bridge::kTagKey), std::string(tag)}});
}

AdSlot* RewardedAdCallbacks::SlotOf(std::string_view unitId) {
    auto it = Slots().find(unitId);
    return it == Slots().end() ? nullptr : it->second.get();
}

void RewardedAdCallbacks::OnAdLoaded(std::string_view unitId) {
    if (AdSlot* slot = SlotOf(unitId)) slot->OnLoaded();
    else engine::Log::Warning(TextUtil::Format(kUnknownUnitLog, {"loaded", unitId}));
}

void RewardedAdCallbacks::OnAdLoadFailed(std::string_view unitId, std::string_view errorCode) {
    if (AdSlot* slot = SlotOf(unitId)) slot->OnLoadFailed(errorCode);
    else engine::Log::Warning(TextUtil::Format(kUnknownUnitLog, {"load failed", unitId}));
}

void RewardedAdCallbacks::onRewardedVideoAdClosed(std::string_view unitId) {
    engine::Log::Info(TextUtil::Format(kClosedLog, {unitId}));
    auto it = OnScreen().find(unitId);
    if (it == OnScreen().end()) {
        engine::Log::Warning(TextUtil::Format(kUnknownUnitLog, {"closed", unitId}));
        return;
    }
    // The playback leaves the map before OnClosed runs: the owner may then show or clear adverts
    // from within that call without destroying the object in use.
    std::unique_ptr<AdPlayback> playback = std::move(it->second);
    OnScreen().erase(it);
    playback->OnClosed();
}

void RewardedAdCallbacks::onRewardedVideoDidRewardSucess(std::string_view unitId) {
    engine::Log::Info(TextUtil::Format(kGrantedLog, {unitId}));
    auto it = OnScreen().find(unitId);
    if (it == OnScreen().end()) {
        engine::Log::Warning(TextUtil::Format(kUnknownUnitLog, {"granted", unitId}));
        return;
    }
    // The entry stays in the map, since the closed answer still has to find it.
    it->second->OnRewardGranted();
}

bool RewardedAdCallbacks::HandleBridgeMessage(const engine::platform::IncomingMessage& message) {
    const std::string_view function = message.function;
    if (function == bridge::kAdLoaded) OnAdLoaded(IdOf(message));
    else if (function == bridge::kAdLoadFailed)
        OnAdLoadFailed(IdOf(message), message.json ? engine::json::GetString(*message.json, bridge::kErrorCodeKey) : "");
    else if (function == bridge::kAdRewardGranted) onRewardedVideoDidRewardSucess(IdOf(message));
    else if (function == bridge::kAdClosed) onRewardedVideoAdClosed(IdOf(message));
    else return false;
    return true;
}

void RewardedAdCallbacks::Clear() {
    Slots().clear();
    OnScreen().clear();
}

// ---- slots and showings ----

void AdSlot::OnLoaded() {
    // Made before the owner is told, so that the owner can show the advert at once. Each loaded
    // answer starts a new playback with no reward earned.
    playback_ = std::make_unique<AdPlayback>(owner_, unitId_);
    owner_.OnSlotLoaded(*this);
}

void AdSlot::OnLoadFailed(std::string_view errorCode) { owner_.OnSlotLoadFailed(*this, errorCode); }

void AdPlayback::OnRewardGranted() { rewardEarned_ = true; }

void AdPlayback::OnClosed() { owner_.OnPlaybackClosed(*this); }

}  // namespace net
