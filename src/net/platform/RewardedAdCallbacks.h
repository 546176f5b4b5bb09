#pragma once
// The rewarded adverts on the phone side, by advert unit: an AdSlot is one advert being
// loaded or loaded, its AdPlayback the showing of it. RewardedAdCallbacks keeps the
// slots by unit id, sends the load and show calls, and routes the phone's answers
// (loaded, load failed, reward granted, closed) to them.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Platform.h"

namespace net {

class AdManager;

// One showing of an advert. The reward is earned only when the phone reports that the
// advert ran to its end ("granted"); "closed" then hands it over.
class AdPlayback {
public:
    AdPlayback(AdManager& owner, std::string unitId) : owner_(owner), unitId_(std::move(unitId)) {}

    void OnRewardGranted();
    void OnClosed();
    bool RewardEarned() const { return rewardEarned_; }
    const std::string& UnitId() const { return unitId_; }

private:
    AdManager& owner_;
    std::string unitId_;
    bool rewardEarned_ = false;
};

// One advert of a unit, from its load request until it is shown.
class AdSlot {
public:
    AdSlot(AdManager& owner, std::string unitId, std::string tag)
        : owner_(owner), unitId_(std::move(unitId)), tag_(std::move(tag)) {}

    void OnLoaded();
    void OnLoadFailed(std::string_view errorCode);

    const std::string& UnitId() const { return unitId_; }
    const std::string& Tag() const { return tag_; }
    // The showing made when the advert loaded, taken when it is shown.
    std::unique_ptr<AdPlayback> TakePlayback() { return std::move(playback_); }

private:
    AdManager& owner_;
    std::string unitId_;
    std::string tag_;
    std::unique_ptr<AdPlayback> playback_;
};

class RewardedAdCallbacks {
public:
    // Sends the load call for the slot's unit and keeps the slot (replacing one of the
    // same unit).
    static void Register(std::unique_ptr<AdSlot> slot);
    // Sends the show call; the slot's showing then receives the answers of the unit.
    static void Show(std::string_view unitId, std::string_view tag);

    static void OnAdLoaded(std::string_view unitId);
    static void OnAdLoadFailed(std::string_view unitId, std::string_view errorCode);
    static void onRewardedVideoAdClosed(std::string_view unitId);
    static void onRewardedVideoDidRewardSucess(std::string_view unitId);

    // An incoming bridge message: true when it was one of the four advert answers.
    static bool HandleBridgeMessage(const engine::platform::IncomingMessage& message);

    static AdSlot* SlotOf(std::string_view unitId);
    // Forgets every slot and showing (a new advert manager, tests).
    static void Clear();

private:
    static std::map<std::string, std::unique_ptr<AdSlot>, std::less<>>& Slots();
    static std::map<std::string, std::unique_ptr<AdPlayback>, std::less<>>& OnScreen();
};

}  // namespace net
