#pragma once
// The rewarded adverts: screens preload the advert of their placement when they open,
// ask for it from their watch button (ShowRewardedAd), and receive the placement's
// reward when the phone reports the advert closed after it ran to its end. A player
// with skip tickets is offered to spend one instead (the reward then does not count as
// an advert watched). All 16 placements show the one advert unit.
//
// A reward has up to two parts: what the company controller pays (the table in
// AdRewards.cpp: diamonds, coins, offline income, speed-ups, price raise, route hotness,
// kitchen speed-up, staff recovery, time card), then the step an open screen registered
// for the placement (its own advert step, or a refresh after the company's part).
//
//   AdManager::Instance().PreloadAd(AdPlacements::kMainHud);
//   AdManager::SetRewardStep(AdPlacements::kMainHud, [] { ... });   // by the screen
//   AdManager::Instance().ShowRewardedAd(AdPlacements::kMainHud);
//
// The advert states: not loaded -> loading -> loaded (adReady) -> shown
// (bShouldCancelReward) -> closed. Everything runs on the main thread.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "services/clock/ClockHooks.h"

namespace model {
class CompanyController;
class PBViewUser;
}

namespace net {

class AdSlot;
class AdPlayback;

// The placements (stored texts), their unit and their tags.
struct AdPlacements {
    static constexpr std::string_view kDiamonds = "adv_diamonds";
    static constexpr std::string_view kCoins = "adv_coins";
    static constexpr std::string_view kOfflineIncome = "adv_offline_income";
    static constexpr std::string_view kSpeedUp = "adv_speed_up";
    static constexpr std::string_view kRaisePrice = "adv_raise_price";
    static constexpr std::string_view kRouteHotness = "adv_route_hotness";
    static constexpr std::string_view kFoodSpeedUp = "adv_food_speed_up";
    static constexpr std::string_view kStaffRecovery = "adv_staff_recovery";
    static constexpr std::string_view kSaveTimeCard = "adv_save_time_card";
    static constexpr std::string_view kRewardOrLottery = "adv_reward_or_lottery";
    static constexpr std::string_view kKitchen = "adv_kitchen";
    static constexpr std::string_view kKitchenOrStaff = "adv_kitchen_or_staff";
    static constexpr std::string_view kCityBoard = "adv_city_board";
    static constexpr std::string_view kMainHud = "adv_main_hud";
    static constexpr std::string_view kRouteDetail = "adv_route_detail";
    static constexpr std::string_view kRecruiting = "adv_recruiting";

    static constexpr std::array<std::string_view, 16> kAll = {
        kDiamonds,       kCoins,       kOfflineIncome,  kSpeedUp,   kRaisePrice, kRouteHotness,
        kFoodSpeedUp,    kStaffRecovery, kSaveTimeCard, kRewardOrLottery, kKitchen, kKitchenOrStaff,
        kCityBoard,      kMainHud,     kRouteDetail,    kRecruiting,
    };
    // The first eight placements have a tag of their own; the others share kSharedTag.
    static constexpr size_t kOwnTagCount = 8;
    static constexpr std::string_view kSharedTag = "reward_shared";
    static constexpr std::string_view kUnit = "reward_video_main";
    // The unit and placement of "none".
    static constexpr std::string_view kNone = "none";
};

// What the advert manager needs of the game: the player record, its saving, the
// skip-ticket question, toasts and texts. The game's host uses the live player record
// and the common dialogs.
class AdHost {
public:
    using Action = std::function<void()>;
    virtual ~AdHost() = default;
    virtual model::PBViewUser* Player() = 0;
    virtual void SavePlayer() = 0;
    // Confirm spends a ticket, cancel watches the advert. False when the question cannot
    // be asked now (one is already open or loading): then neither action will run.
    virtual bool ShowSkipAdDialog(Action useTicket, Action watchAdvert) = 0;
    virtual void ShowToast(std::string_view text) = 0;
    virtual std::string Text(std::string_view key) const = 0;
    // The company controller that pays the rewards: the live one registered with the
    // model, or null outside a game.
    virtual model::CompanyController* Company();
};

class AdManager : public services::ClockAdvertFlag {
public:
    // Text keys.
    static constexpr std::string_view kNotReadyText = "ad.notReady";
    static constexpr std::string_view kLoadingText = "loading";

    // The process-wide manager, made on first use (its tables filled at once).
    static AdManager& Instance();
    // The manager made last and still alive, or null.
    static AdManager* instance;

    AdManager();
    ~AdManager() override;
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // Another host (tests); null restores the game's.
    void SetHost(AdHost* host);

    // Fills the placement tables.
    void InitRewardAD();
    // The player asks for the placement's reward.
    void ShowRewardedAd(std::string_view placement);
    // Starts loading the placement's advert unless it is loaded or loading.
    void PreloadAd(std::string_view placement);
    // Whether the placement's advert is loaded. An unknown placement answers false (logged).
    bool IsAdReady(std::string_view placement) const;
    // Before the additional advert: a desktop build has none, so nothing happens.
    void ShowAdditionalAd();

    // The skip-ticket dialog's answers.
    void UseSkipTicket();
    void WatchAdInstead();

    // The screen's part of a placement's reward, run after the company's part when the
    // reward is granted. Empty removes it.
    static void SetRewardStep(std::string_view placement, std::function<void()> step);
    // The step registered for the placement, or an empty one (a screen that shares a
    // placement runs the step it replaces when the reward is not its own).
    static std::function<void()> RewardStep(std::string_view placement);
    // The screen's step when the placement's advert was closed before its end (no reward
    // is due). Empty removes it. ClearRewardSteps clears these too.
    static void SetClosedEarlyStep(std::string_view placement, std::function<void()> step);
    static void ClearRewardSteps();

    // The game clock skips the offline credit while an advert is on screen.
    bool ShouldCancelReward() const override { return bShouldCancelReward; }

    // ---- from the slots ----
    void OnSlotLoaded(AdSlot& slot);
    void OnSlotLoadFailed(AdSlot& slot, std::string_view errorCode);
    void OnPlaybackClosed(AdPlayback& playback);

    // ---- state ----
    std::map<std::string, AdSlot*, std::less<>> loadedAds;  // unit -> loaded advert, or null
    std::map<std::string, std::string, std::less<>> placementUnits;
    std::map<std::string, std::string, std::less<>> placementTags;
    std::string requestedUnit{AdPlacements::kNone};
    bool adReady = false;
    bool adLoading = false;
    std::string pendingSkipPlacement{AdPlacements::kNone};
    std::string rewardPlacement;
    bool bShouldCancelReward = false;
    int32_t errorCode = 0;
    std::string errMsg;
    bool soundWasOn = false;
    // Set by the server's advert-switch reply.
    bool bShowAdditionalAd = false;

    // Pays the company controller's part of the placement's reward (AdRewards.cpp).
    // False when the placement's reward is a screen's alone; without a controller the
    // part is logged and not paid.
    static bool GrantCompanyReward(std::string_view placement, model::CompanyController* company);
    // Once the advert coins are booked: the coin advert's one-minute pause starts and the
    // coins fly in.
    static void OnCoinRewardSaved(model::CompanyController& company);

private:
    void PlayAd(std::string_view placement);
    void GrantReward(bool counted);
    // The unit of a placement, or null when the placement is unknown.
    const std::string* UnitOf(std::string_view placement) const;
    std::string TagOf(std::string_view placement) const;
    AdHost& Host() const;

    AdHost* host_ = nullptr;
};

}  // namespace net
