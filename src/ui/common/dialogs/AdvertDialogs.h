#pragma once
// The show and close operations of the advert-offer dialogs (coins for an advert or for
// mana, free mana, doubled reward, promotion, rest for the staff, save-time card, raised
// price, offline benefits, the new-route notice), of the speed-up, flight-event and
// skip-advert dialogs. One view per kind; a show while the kind is open or loading is
// refused with a log line and its callbacks never run. The can-show queries are true
// when no view of the kind exists (a load under way is not looked at), the visible
// queries when one does.

#include <cstdint>
#include <string_view>

#include "ui/common/dialogs/DialogCallbacks.h"

namespace model {
class PBFlight;
}

namespace ui {

class AdvertDialogs {
public:
    static constexpr std::string_view kMana2CoinTemplate = "dialog_mana2coin";
    static constexpr std::string_view kAdv2CoinTemplate = "dialog_adv2coin";
    static constexpr std::string_view kAdv2ManaTemplate = "dialog_free_mana";
    static constexpr std::string_view kDoubleGetTemplate = "dialog_double_get";
    static constexpr std::string_view kPromotionTemplate = "dialog_adv2promotion";
    static constexpr std::string_view kRecoverFatigueTemplate = "dialog_adv2fatigue";
    static constexpr std::string_view kSaveTimeCardTemplate = "dialog_adv2savetimecard";
    static constexpr std::string_view kRaisePriceTemplate = "dialog_adv2raiseprice";
    static constexpr std::string_view kOfflineTemplate = "dialog_offline_benefits";
    static constexpr std::string_view kNewRouteDoneTemplate = "dialog_new_route_done";
    static constexpr std::string_view kSpeedUpTemplate = "dialog_speed_up";
    static constexpr std::string_view kFlightEventTemplate = "dialog_flight_event";
    static constexpr std::string_view kSkipAdTemplate = "dialog_skip_ad";
    // The fixed texts around the offline message.
    static constexpr std::string_view kOfflinePrefixKey = "ui.offer.offline.prefix";
    static constexpr std::string_view kOfflineSuffixKey = "ui.offer.offline.suffix";

    // ---- coins ----
    static void ShowMana2CoinDialog(std::string_view caption, std::string_view msg, int32_t coin,
                                    std::string_view strConfirm, std::string_view stCancel, ProcessConfirm onConfirm,
                                    ProcessCancel onCancel);
    static void CloseShowMana2CoinDialog();
    static bool CanShowManaCoinDialog();
    static bool IsShowMana2CoinDialogVisible();
    static void ShowAdv2CoinDialog(std::string_view caption, std::string_view msg, int32_t coin,
                                   std::string_view strConfirm, std::string_view stCancel, ProcessConfirm onConfirm,
                                   ProcessCancel onCancel);
    static void CloseShowAdv2CoinDialog();
    static bool CanShowAdv2CoinDialog();
    static bool IsShowAdv2CoinDialogVisible();

    // ---- free mana ----
    static void ShowAdv2ManaDialog(std::string_view caption, std::string_view msg, std::string_view strConfirm,
                                   std::string_view stCancel, ProcessConfirm onConfirm, ProcessCancel onCancel);
    static void CloseShowAdv2ManaDialog();
    static bool CanShowAdv2ManaDialog();
    static bool IsShowAdv2ManaDialogVisible();

    // ---- doubled reward ----
    static void ShowDoubleGetDialog(std::string_view caption, std::string_view strConfirm, std::string_view stCancel,
                                    ProcessConfirm onConfirm, ProcessCancel onCancel);
    static void CloseDoubleGetDialog();
    static bool CanShowDoubleGetDialog();
    static bool IsShowDoubleGetDialogVisible();

    // ---- promotion, rest, save-time card ----
    static void ShowAdv2Promotion(std::string_view msg, std::string_view strConfirm, std::string_view stCancel,
                                  ProcessConfirm onConfirm, ProcessCancel onCancel);
    static void CloseAdv2Promotion();
    static bool CanShowAdv2Promotion();
    static bool IsAdv2PromotionVisible();
    static void ShowAdv2RecoverFatigue(std::string_view msg, std::string_view strConfirm, std::string_view stCancel,
                                       ProcessConfirm onConfirm, ProcessCancel onCancel);
    static void CloseAdv2RecoverFatigue();
    static bool CanShowAdv2RecoverFatigue();
    static bool IsAdv2RecoverFatigueVisible();
    static void ShowAdv2SaveTimeCard(std::string_view msg, std::string_view strConfirm, std::string_view stCancel,
                                     ProcessConfirm onConfirm, ProcessCancel onCancel);
    static void CloseAdv2SaveTimeCard();
    static bool CanShowAdv2SaveTimeCard();
    static bool IsAdv2SaveTimeCardVisible();

    // ---- raised price ----
    static void ShowAdv2RaisePriceDialog(std::string_view caption, std::string_view msg, std::string_view strConfirm,
                                         std::string_view stCancel, ProcessConfirm onConfirm, ProcessCancel onCancel);
    static void CloseShowAdv2RaisePriceDialog();
    static bool CanShowAdv2RaisePriceDialog();
    static bool IsShowAdv2RaisePriceDialogVisible();

    // ---- offline benefits ----
    // Dropped without a log line while a tutorial guide step runs.
    static void ShowOfflineBenefitsDialog(std::string_view caption, std::string_view msg, int32_t coin,
                                          std::string_view strConfirm, std::string_view strDouble,
                                          ProcessConfirm onConfirm, ProcessCancel onDouble);
    // Closes the view if there is one; in every case then checks the company's level and
    // opens the sign-in reward frame when a reward is due.
    static void CloseOfflineBenefitsDialog();
    static bool CanShowOfflineBenefitsDialog();
    static bool IsOfflineBenefitsDialogVisible();

    // ---- new-route notice (its close is DialogHost::CloseNewRouteDoneDialog) ----
    static void ShowNewRouteDoneDialog(std::string_view cityName, std::string_view content);
    static bool CanShowNewRouteDoneDialog();
    static bool IsNewRouteDoneDialogVisible();

    // ---- speed-up ----
    static bool CanShowSpeedUpDialog();
    static void ShowSpeedUpDialog(int32_t category, ProcessConfirm onConfirm, ProcessCancel onDouble);
    static void CloseSpeedUpDialog();

    // ---- flight event ----
    static bool CanShowFlightEventDialog();
    // The choice: pauses the game clock until it closes.
    static void ShowFlightEventDialog(const model::PBFlight& flight, int32_t category, int32_t result,
                                      ProcessConfirm onConfirm, ProcessCancel onCancel);
    // The result notice: pauses nothing.
    static void ShowFlightEventDialog(const model::PBFlight& flight, int32_t category, int32_t result,
                                      ProcessConfirm onResult);
    // Resumes the game clock and destroys the view at once; nothing when none is open.
    static void CloseFlightEventDialog();

    // ---- skip advert ----
    static bool CanShowSkipAdDialog();
    // False when the show is refused (a skip dialog is open or loading): then neither
    // callback will ever run.
    static bool ShowSkipAdDialog(int32_t category, ProcessConfirm onConfirm, ProcessCancel onCancel);
    static void CloseSkipAdDialog();
};

}  // namespace ui
