/*
 * Takes a rewarded advert from preload to reward. PreloadAd registers a slot, the slot reports
 * back through OnSlotLoaded or OnSlotLoadFailed, PlayAd shows it, and OnPlaybackClosed ends in
 * GrantReward or in the closed-early step. Spending a skip ticket joins the same path at
 * GrantReward without an advert. The placement travels in pendingSkipPlacement while the ticket
 * question is open and in rewardPlacement until the reward is settled.
 */
#include "net/platform/AdManager.h"

#include <utility>

#include "engine/base/Log.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewUser.h"
#include "net/platform/RewardedAdCallbacks.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"

namespace net {

namespace {

using services::TextUtil;

constexpr std::string_view kUnknownPlacementLog = "Adverts: placement {0} has no advert unit; refused";
constexpr std::string_view kLoadingLog = "Adverts: an advert is still loading; {0} waits";
constexpr std::string_view kLoadedLog = "Adverts: unit {0} loaded";
constexpr std::string_view kLoadFailedLog = "Adverts: unit {0} failed to load (code {1})";
constexpr std::string_view kClosedEarlyLog = "Adverts: {0} closed before its end; no reward";
constexpr std::string_view kDroppedLog = "Adverts: reward of {0} dropped while an advert is on screen";
constexpr std::string_view kNoRewardLog = "Adverts: placement {0} has no reward step";
constexpr std::string_view kNoPlayerLog = "Adverts: no player record; the advert is not counted";

// The skip-advert dialog's kind of request (the only one there is).
constexpr int32_t kSkipAdCategory = 1;

// The live player record and the game's dialogs.
class GameAdHost : public AdHost {
public:
    model::PBViewUser* Player() override { return model::ModelServices::User(); }
    void SavePlayer() override { model::ModelServices::Saves().SaveUser(); }
    bool ShowSkipAdDialog(Action useTicket, Action watchAdvert) override {
        return ui::UIUtil::ShowSkipAdDialog(kSkipAdCategory, std::move(useTicket), std::move(watchAdvert));
    }
    void ShowToast(std::string_view text) override { ui::UIUtil::ShowToast(text); }
    std::string Text(std::string_view key) const override { return services::Localization::Shared().GetText(key); }
};

// As a function-local static the map exists from its first use, whatever the order of static
// initialisation, and it belongs to no manager: registered steps survive when one is destroyed or
// replaced.
std::map<std::string, std::function<void()>, std::less<>>& RewardSteps() {
    static std::map<std::string, std::function<void()>, std::less<>> steps;
    return steps;
}

std::map<std::string, std::function<void()>, std::less<>>& ClosedEarlySteps() {
    static std::map<std::string, std::function<void()>, std::less<>> steps;
    return steps;
}

}  // namespace

// If the registered hooks are of another type the cast gives null, which GrantCompanyReward treats
// as no controller: it logs the reward and does not pay it.
model::CompanyController* AdHost::Company() {
    // The live controller registers itself as the model's company hooks.
    return dynamic_cast<model::CompanyController*>(&model::ModelServices::Company());
}

AdManager* AdManager::instance = nullptr;

// This returns the same static object on each call, while the field `instance` follows the manager
// constructed last, so the two differ once another manager is made.
AdManager& AdManager::Instance() {
    static AdManager manager;
    return manager;
}

AdManager::AdManager() {
    // One manager drives the advert slots at a time.
    RewardedAdCallbacks::Clear();
    instance = this;
    InitRewardAD();
}

AdManager::~AdManager() {
    // If a later manager has taken over, the registered slots are its own and must stay.
    if (instance == this) {
        instance = nullptr;
        RewardedAdCallbacks::Clear();
    }
}

void AdManager::SetHost(AdHost* host) { host_ = host; }

AdHost& AdManager::Host() const {
    if (host_) return *host_;
    static GameAdHost gameHost;
    return gameHost;
}

void AdManager::InitRewardAD() {
    placementUnits.clear();
    for (std::string_view placement : AdPlacements::kAll) placementUnits.emplace(placement, AdPlacements::kUnit);
    // A repeated call rebuilds the unit and slot tables but keeps tags that are already filled in.
    if (placementTags.empty()) {
        for (size_t i = 0; i < AdPlacements::kAll.size(); ++i) {
            std::string_view placement = AdPlacements::kAll[i];
            // substr(4) cuts off "adv_": "adv_coins" at index 1 gets "reward_coins", while
            // "adv_save_time_card" at index 8 is past the own tags and gets "reward_shared".
            std::string tag = i < AdPlacements::kOwnTagCount ? "reward_" + std::string(placement.substr(4))
                                                             : std::string(AdPlacements::kSharedTag);
            placementTags.emplace(placement, std::move(tag));
        }
    }
    loadedAds.clear();
    // All placements name the same unit and emplace skips a key that is present, so one null entry
    // remains. An advert loaded for one placement therefore makes the others ready too.
    for (const auto& [placement, unit] : placementUnits) loadedAds.emplace(unit, nullptr);
    rewardPlacement.clear();
}

void AdManager::SetRewardStep(std::string_view placement, std::function<void()> step) {
    if (step) RewardSteps()[std::string(placement)] = std::move(step);
    else RewardSteps().erase(std::string(placement));
}

std::function<void()> AdManager::RewardStep(std::string_view placement) {
    auto step = RewardSteps().find(placement);
    return step == RewardSteps().end() ? std::function<void()>{} : step->second;
}

void AdManager::SetClosedEarlyStep(std::string_view placement, std::function<void()> step) {
    if (step) ClosedEarlySteps()[std::string(placement)] = std::move(step);
    else ClosedEarlySteps().erase(std::string(placement));
}

void AdManager::ClearRewardSteps() {
    RewardSteps().clear();
    ClosedEarlySteps().clear();
}

// A unit without an entry in loadedAds also gives null, so the at() calls in IsAdReady and PlayAd
// cannot throw. The pointer leads into placementUnits and is valid until InitRewardAD clears that
// table.
const std::string* AdManager::UnitOf(std::string_view placement) const {
    auto it = placementUnits.find(placement);
    if (it == placementUnits.end() || !loadedAds.contains(it->second)) return nullptr;
    return &it->second;
}

std::string AdManager::TagOf(std::string_view placement) const {
    auto it = placementTags.find(placement);
    return it == placementTags.end() ? std::string(AdPlacements::kSharedTag) : it->second;
}

bool AdManager::IsAdReady(std::string_view placement) const {
    const std::string* unit = UnitOf(placement);
    if (!unit) {
        engine::Log::Warning(TextUtil::Format(kUnknownPlacementLog, {placement}));
        return false;
    }
    return loadedAds.at(*unit) != nullptr;
}

void AdManager::PreloadAd(std::string_view placement) {
    if (adLoading || IsAdReady(placement)) return;
    const std::string* unit = UnitOf(placement);
    // requestedUnit keeps the unit's name after a successful load; only showing the advert or a
    // failed load sets it back to "none" and lets the unit be requested again.
    if (!unit || *unit == requestedUnit) return;
    requestedUnit = *unit;
    errMsg = std::string(kLoadingText);
    // Set before Register, so that a result reported while Register is still running can clear the
    // flag without it being raised again afterwards.
    adLoading = true;
    errorCode = 0;
    RewardedAdCallbacks::Register(std::make_unique<AdSlot>(*this, *unit, TagOf(placement)));
}

void AdManager::ShowRewardedAd(std::string_view placement) {
    if (!UnitOf(placement)) {
        engine::Log::Warning(TextUtil::Format(kUnknownPlacementLog, {placement}));
        return;
    }
    model::PBViewUser* player = Host().Player();
    if (player && player->skipAdTicket > 0) {
        // A request while the question is already asked is dropped: the question keeps
        // the placement it was asked for.
        std::string asked = std::exchange(pendingSkipPlacement, std::string(placement));
        // Both answers read pendingSkipPlacement, so it must be set before the dialog opens. If
        // "adv_kitchen" is refused while the question for "adv_coins" is open, "adv_coins" is put
        // back.
        if (!Host().ShowSkipAdDialog([this] { UseSkipTicket(); }, [this] { WatchAdInstead(); }))
            pendingSkipPlacement = std::move(asked);
        return;
    }
    PlayAd(placement);
}

void AdManager::PlayAd(std::string_view placement) {
    if (adLoading) {
        engine::Log::Info(TextUtil::Format(kLoadingLog, {placement}));
        return;
    }
    const std::string* unit = UnitOf(placement);
    if (!unit) {
        engine::Log::Warning(TextUtil::Format(kUnknownPlacementLog, {placement}));
        return;
    }
    AdSlot* slot = loadedAds.at(*unit);
    // The request is not queued: the player sees the toast, loading starts, and the advert has to
    // be asked for again once it is ready.
    if (!slot) {
        Host().ShowToast(Host().Text(kNotReadyText));
        PreloadAd(placement);
        return;
    }
    const std::string unitId = *unit;
    RewardedAdCallbacks::Show(unitId, TagOf(placement));
    // A shown advert is used up. Without this reset and that of requestedUnit, PreloadAd would
    // return early and no further advert would load.
    loadedAds[unitId] = nullptr;
    rewardPlacement = std::string(placement);
    adReady = false;
    requestedUnit = std::string(AdPlacements::kNone);
    bShouldCancelReward = true;
}

void AdManager::OnSlotLoaded(AdSlot& slot) {
    engine::Log::Info(TextUtil::Format(kLoadedLog, {std::string_view(slot.UnitId())}));
    // The table only borrows the slot; the owning pointer went to RewardedAdCallbacks in
    // PreloadAd.
    loadedAds[slot.UnitId()] = &slot;
    adReady = true;
    adLoading = false;
}

void AdManager::OnSlotLoadFailed(AdSlot& slot, std::string_view code) {
    engine::Log::Error(TextUtil::Format(kLoadFailedLog, {std::string_view(slot.UnitId()), code}));
    adReady = false;
    adLoading = false;
    // Frees the unit for another attempt. Nothing retries here; the next PreloadAd does.
    requestedUnit = std::string(AdPlacements::kNone);
}

void AdManager::OnPlaybackClosed(AdPlayback& playback) {
    // Must come before GrantReward, which would otherwise drop the reward of the advert that has
    // just closed.
    bShouldCancelReward = false;
    if (!playback.RewardEarned()) {
        // Closed before its end: the phone never said "granted", so nothing is due.
        engine::Log::Info(TextUtil::Format(kClosedEarlyLog, {std::string_view(rewardPlacement)}));
        // Emptied before the step runs, so that a step which shows another advert does not have
        // its new placement wiped afterwards.
        const std::string placement = std::exchange(rewardPlacement, std::string());
        auto step = ClosedEarlySteps().find(placement);
        if (step != ClosedEarlySteps().end()) {
            std::function<void()> closed = step->second;  // a copy: the step may replace itself
            closed();
        }
        return;
    }
    GrantReward(true);
}

void AdManager::UseSkipTicket() {
    if (model::PBViewUser* player = Host().Player()) player->UseSkipAdTicket();
    // GrantReward reads only rewardPlacement, so the placement the question was asked for moves
    // there first.
    rewardPlacement = pendingSkipPlacement;
    pendingSkipPlacement = std::string(AdPlacements::kNone);
    GrantReward(false);
}

// Goes to PlayAd directly, because ShowRewardedAd would see the unspent ticket and ask the same
// question again.
void AdManager::WatchAdInstead() { PlayAd(pendingSkipPlacement); }

void AdManager::GrantReward(bool counted) {
    if (bShouldCancelReward) {
        bShouldCancelReward = false;
        engine::Log::Info(TextUtil::Format(kDroppedLog, {std::string_view(rewardPlacement)}));
        return;
    }
    model::PBViewUser* player = Host().Player();
    // A missing player record costs only the count and the save; the reward below is still given.
    if (counted) {
        if (player) {
            player->CountAdvertWatched();
        } else {
            engine::Log::Warning(kNoPlayerLog);
        }
    }
    // True means the placement has a row in the company table, even if no controller was there to
    // pay it. So "adv_main_hud" without a step logs the missing reward, while "adv_coins" without
    // one does not.
    const bool companyPart = GrantCompanyReward(rewardPlacement, Host().Company());
    auto step = RewardSteps().find(rewardPlacement);
    if (step != RewardSteps().end()) {
        std::function<void()> reward = step->second;  // a copy: the step may replace itself
        reward();
    } else if (!companyPart) {
        engine::Log::Warning(TextUtil::Format(kNoRewardLog, {std::string_view(rewardPlacement)}));
    }
    rewardPlacement.clear();
    // Saving comes last so that the advert count or the spent ticket is stored together with what
    // the reward changed in the record.
    if (player) Host().SavePlayer();
}

void AdManager::ShowAdditionalAd() {}

}  // namespace net
