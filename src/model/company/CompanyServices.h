#pragma once
// What the company controller needs of the game around it, beyond what the records use
// (model/ModelServices.h): the screens, dialogs and effects it refreshes or opens, the
// game core and platform it asks, and the save operations besides the plain record
// writes. The screens, the game core and the save files implement these and register
// them at start; every operation has a default, so the controller runs, and is tested,
// with none of them present.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace model {

// One advert offer dialog: caption, message, the amount it shows (0: none), the two
// button labels and what each button does.
struct AdvertOffer {
    std::string caption;
    std::string message;
    int32_t amount = 0;
    std::string confirmLabel;
    std::string cancelLabel;
    std::function<void()> confirm;
    std::function<void()> cancel;
};

// Screens, dialogs and effects. A refresh of a screen that is not open does nothing.
class ICompanyUi {
public:
    virtual ~ICompanyUi() = default;

    // ---- messages and effects ----
    virtual void ShowToast(std::string_view /*text*/) {}
    virtual void ShowSideMsg(std::string_view /*text*/) {}
    // An NPC line without a speaker; `confirm` (may be empty) runs when the player
    // confirms, and the main HUD shows again afterwards.
    virtual void ShowNpcDialog(std::string_view /*text*/, std::function<void()> /*confirm*/) {}
    virtual void ShowFireworks(bool /*on*/) {}
    // The reward fly-in of the confirmed change that was waiting.
    virtual void PlayPendingRewardVfx() {}
    // An income pop on the resource bars (the first form for facility income, the second
    // for city income).
    virtual void ShowIncome(int32_t /*amount*/, int32_t /*reason*/) {}
    virtual void ShowIncome2(int32_t /*amount*/, int32_t /*reason*/) {}
    // A GUI message by name, delivered by the screens' message dispatcher.
    virtual void PostGuiMessage(std::string_view /*name*/) {}

    // ---- offers ----
    virtual void ShowAdvertForCoins(AdvertOffer /*offer*/) {}
    virtual void ShowAdvertForFatigue(AdvertOffer /*offer*/) {}
    virtual void ShowAdvertForMana(AdvertOffer /*offer*/) {}
    virtual void ShowAdvertForSaveTimeCard(AdvertOffer /*offer*/) {}
    virtual void ShowAdvertForPromotion(AdvertOffer /*offer*/) {}
    // The offline-income dialog: `cancelLabel` and `cancel` are its double button.
    virtual void ShowOfflineBenefitsDialog(AdvertOffer /*offer*/) {}
    // The offline coins wait behind the main HUD's offline button (true: the button
    // shows) or no longer do.
    virtual void SetOfflineBenefitPending(bool /*pending*/) {}
    // Whether the offline-income dialog may open now.
    virtual bool CanShowOfflineBenefitsDialog() const { return true; }
    // The speed-up dialog of a kind; `confirm` uses a time card or an advert, `diamonds`
    // pays with diamonds.
    virtual void ShowSpeedUpDialog(int32_t /*kind*/, std::function<void()> /*confirm*/,
                                   std::function<void()> /*diamonds*/) {}
    virtual void CloseSpeedUpDialog() {}
    // The new-route-done dialog with the destination city's name and a text.
    virtual void ShowNewRouteDoneDialog(std::string_view /*cityName*/, std::string_view /*text*/) {}
    virtual bool CanShowNewRouteDoneDialog() const { return true; }
    virtual void CloseNewRouteDoneDialog() {}

    // ---- rewards ----
    // The reward fly-in: kind 1 coins, 2 diamonds, 3 energy.
    virtual void ShowGetRewardVfx(int32_t /*kind*/, int32_t /*amount*/) {}
    // The item-gained notice (3 the diamond bonus, 4 and 5 the training books, 10 the
    // time card).
    virtual void ShowUnlockNotification(int32_t /*kind*/, int32_t /*count*/) {}

    // ---- questions ----
    virtual bool IsMainHudOpen() const { return false; }
    // The main HUD shows one of its advert side panels (acceleration advert, advert shop).
    virtual bool IsHudAdvertPanelShown() const { return false; }
    virtual bool IsCityBoardOpen() const { return false; }
    virtual bool IsCityMapOpen() const { return false; }
    virtual bool IsKitchenScreenOpen() const { return false; }
    // The UI takes clicks now (no transition or blocking effect runs).
    virtual bool CanRespondToClicks() const { return true; }
    // Whether the frame of the task-ticket board (event 1) or the flip board (event 2)
    // reports its timed event open.
    virtual bool IsTicketEventOpen() const { return false; }
    virtual bool IsFlipBoardEventOpen() const { return false; }
    // The training game chosen on the staff list (1 or 2).
    virtual int32_t SelectedTrainingGame() const { return 1; }

    // ---- refreshes ----
    virtual void RefreshResourceBar() {}
    virtual void RefreshRouteList() {}
    virtual void RefreshCityMapNewRoute() {}
    virtual void RefreshHudTaskBar() {}
    virtual void RefreshHudButtons() {}
    virtual void RefreshHudRaisePrice() {}
    virtual void RefreshHudAcceleration() {}
    virtual void RefreshCompanyLevel() {}
    virtual void RefreshFoodScreen() {}
    virtual void RefreshKitchenLines() {}
    virtual void RefreshStaffTraining() {}
    virtual void RefreshCityBoardEnergy() {}
    // The city board after a new route or food, and the end of its automatic move when
    // its frame is open.
    virtual void RefreshCityBoard() {}
    // Every building label of the world map.
    virtual void RefreshWorldMapLabels() {}
    // The main HUD's advert-diamond display and its promotion display, the city board's
    // promotion display, the open price-info widget, the task reward screen's
    // accumulated reward.
    virtual void RefreshHudAdvertMana() {}
    virtual void RefreshHudPromotion() {}
    virtual void RefreshCityBoardPromotion() {}
    virtual void RefreshPriceInfo() {}
    virtual void RefreshAccumulatedTaskReward() {}
    // The route list learns that the ticket-price raise has ended.
    virtual void OnRaisePriceEnded() {}

    // ---- company level screen ----
    // Marks the level screen to show the level-up when it next opens.
    virtual void MarkCompanyLevelUp() {}
    virtual bool IsCompanyLevelFrameOpen() const { return false; }
    virtual void ResetCompanyLevelPage() {}
    // Closes the detail frames that may be open and opens the level screen.
    virtual void OpenCompanyLevelFrame() {}
};

// The game core, sound and platform as far as the controller asks them.
class ICompanyGame {
public:
    virtual ~ICompanyGame() = default;

    static constexpr int32_t kUnknownState = -1;
    // The state machine's current state; kUnknownState when no game core is registered.
    virtual int32_t CurrentStateId() const;
    virtual bool WorldMapExists() const { return false; }
    // The world map marks the destination city of a route being opened.
    virtual void MarkCityUnderConstruction(int32_t /*cityId*/) {}
    virtual void RefreshCityMapMarks(int32_t /*cityId*/) {}

    // The guide manager's switch of the tutorial guides.
    virtual bool IsGuideEnabled() const { return true; }
    // The sound manager.
    virtual void TurnOnSoundAndMusic() {}
    virtual bool IsSoundOn() const { return true; }
    virtual bool IsMusicOn() const { return true; }
    // The application's version text ("1.0.28"); the default asks the platform.
    virtual std::string AppVersion() const;
    // The advert manager plays a rewarded advert of the placement; it grants the
    // placement's reward itself once the advert is watched.
    virtual void ShowRewardedAd(std::string_view /*placement*/) {}
    // The tutorial guide manager starts a guide.
    virtual void StartGuide(int32_t /*guideId*/) {}
    // The scene state keeps the offline-income offer for later (true) or shows it now.
    virtual void SetOfflineDialogDeferred(bool /*deferred*/) {}
    // The server confirms a diamond exchange; its reply applies the confirmed balance.
    virtual void RequestSpendMana(int32_t /*diamonds*/, int32_t /*debt*/) {}
};

// Save operations beyond the record writes of the model's save sink.
class ICompanySaves {
public:
    virtual ~ICompanySaves() = default;
    // The player record and the clock as the backup pair.
    virtual void SaveBackup() {}
    // Copies the slot's files aside before a new game replaces them. True when there was
    // nothing to keep or the copy is complete.
    virtual bool KeepSlotAside(int32_t /*slot*/) { return true; }
};

// The registry of those interfaces. Pointers are not owned; null restores the default.
class CompanyServices {
public:
    static ICompanyUi& Ui();
    static ICompanyGame& Game();
    static ICompanySaves& Saves();

    static void SetUi(ICompanyUi* ui);
    static void SetGame(ICompanyGame* game);
    static void SetSaves(ICompanySaves* saves);

    // Back to every default (tests).
    static void Reset();
};

}  // namespace model
