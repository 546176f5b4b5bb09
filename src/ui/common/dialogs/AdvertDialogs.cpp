/*
 * Shows, closes and queries the offer dialogs, with one registry slot for each kind. A show tests
 * the slot, then gives DialogHost a template name and an init function that carries the texts and
 * callbacks to the view once it is built. Most closes start the view's own closing and empty the
 * slot in the same call, so the queries follow the slot and not what is still on screen. The
 * flight event differs: its choice form stops the game clock before loading, and its close starts
 * the clock again and destroys the view directly.
 */
#include "ui/common/dialogs/AdvertDialogs.h"

#include <string>

#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/records/PBFlight.h"
#include "model/records/PBViewCompany.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/AdvertOfferDialog.h"
#include "ui/common/dialogs/DialogHost.h"
#include "ui/common/dialogs/FlightEventDialog.h"
#include "ui/common/dialogs/FreeManaDialog.h"
#include "ui/common/dialogs/OfflineBenefitsDialog.h"
#include "ui/common/dialogs/SkipAdDialog.h"
#include "ui/common/dialogs/SpeedUpOfferDialog.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace ui {

namespace {

// No dialog state is kept in this code: the open views and the loading flags are in the slots of
// DialogHost's registry.
DialogRegistry& Reg() { return DialogHost::Registry(); }

// The hosting steps of a kind: refused while it is open or loading, else the template
// is loaded and copied and the view initialised.
template <typename View>
bool Show(DialogSlot& slot, std::string_view templateName, std::function<void(View&)> init) {
    // A refusal returns before init is handed on, which is why the callbacks inside it can never
    // run.
    if (DialogHost::RefuseShow(slot.Busy(), templateName)) return false;
    // The slot and its flag go in by pointer because a load may end after this call has returned,
    // so the slot must stay at its address until then.
    DialogHost::StartShow<View>(&slot, &slot.loading, std::string(templateName), std::move(init));
    // True means the show was accepted, not that a view exists: the load may still fail, or may
    // already have failed inside StartShow, without changing this answer.
    return true;
}

// The animated close of a kind's view, the slot cleared at once.
void CloseAnimated(DialogSlot& slot) {
    // On an empty slot this does nothing but reset it again. Emptying the slot without waiting for
    // the animation lets the kind be shown again while the old view is still closing. The loading
    // flag is not touched here, so a close during a load does not itself stop that load.
    if (auto* view = slot.View<DialogView>()) view->CloseDialog();
    slot.view.Reset();
}

// Passes on a plain on or off and counts nothing here, so callers must pair pause and resume
// themselves. Without a clock the call is dropped.
void SetClockPaused(bool paused) {
    if (services::GameClock* clock = UiServices::Host().Clock()) clock->SetPaused(paused);
}

}  // namespace

// ---- coins -----------------------------------------------------------------------------

void AdvertDialogs::ShowMana2CoinDialog(std::string_view caption, std::string_view msg, int32_t coin,
                                        std::string_view strConfirm, std::string_view stCancel,
                                        ProcessConfirm onConfirm, ProcessCancel onCancel) {
    // The slot's loading flag is used here too, so two shows during one load make one view.
    Show<Adv2CoinDialog>(Reg().mana2CoinWrapper, kMana2CoinTemplate,
                         [=, msg = std::string(msg), caption = std::string(caption),
                          strConfirm = std::string(strConfirm), stCancel = std::string(stCancel)](Adv2CoinDialog& v) {
                             // The view takes the message before the caption, the reverse of this
                             // function's parameters. Both are strings, so swapping them would
                             // still compile.
                             v.InitDialog(msg, caption, coin, strConfirm, stCancel, onConfirm, onCancel);
                         });
}

void AdvertDialogs::CloseShowMana2CoinDialog() { CloseAnimated(Reg().mana2CoinWrapper); }
bool AdvertDialogs::CanShowManaCoinDialog() { return !Reg().mana2CoinWrapper.IsOpen(); }
bool AdvertDialogs::IsShowMana2CoinDialogVisible() { return Reg().mana2CoinWrapper.IsOpen(); }

// Uses the same view class as the mana offer but has its own slot and template, so one of these
// being open does not refuse the other.
void AdvertDialogs::ShowAdv2CoinDialog(std::string_view caption, std::string_view msg, int32_t coin,
                                       std::string_view strConfirm, std::string_view stCancel,
                                       ProcessConfirm onConfirm, ProcessCancel onCancel) {
    // The texts are copied into strings held by the lambda, since the string views passed in may
    // point at text that is gone by the time the template has loaded.
    Show<Adv2CoinDialog>(Reg().adv2CoinWrapper, kAdv2CoinTemplate,
                         [=, msg = std::string(msg), caption = std::string(caption),
                          strConfirm = std::string(strConfirm), stCancel = std::string(stCancel)](Adv2CoinDialog& v) {
                             v.InitDialog(msg, caption, coin, strConfirm, stCancel, onConfirm, onCancel);
                         });
}

void AdvertDialogs::CloseShowAdv2CoinDialog() { CloseAnimated(Reg().adv2CoinWrapper); }
bool AdvertDialogs::CanShowAdv2CoinDialog() { return !Reg().adv2CoinWrapper.IsOpen(); }
bool AdvertDialogs::IsShowAdv2CoinDialogVisible() { return Reg().adv2CoinWrapper.IsOpen(); }

// ---- free mana -------------------------------------------------------------------------

void AdvertDialogs::ShowAdv2ManaDialog(std::string_view caption, std::string_view msg, std::string_view strConfirm,
                                       std::string_view stCancel, ProcessConfirm onConfirm, ProcessCancel onCancel) {
    // The callbacks are captured by copy. Whatever they refer to must still exist when the dialog
    // runs them, which can be long after this call returns.
    Show<FreeManaDialog>(Reg().adv2ManaWrapper, kAdv2ManaTemplate,
                         [=, msg = std::string(msg), caption = std::string(caption),
                          strConfirm = std::string(strConfirm), stCancel = std::string(stCancel)](FreeManaDialog& v) {
                             v.InitDialog(msg, caption, strConfirm, stCancel, onConfirm, onCancel);
                         });
}

void AdvertDialogs::CloseShowAdv2ManaDialog() { CloseAnimated(Reg().adv2ManaWrapper); }
bool AdvertDialogs::CanShowAdv2ManaDialog() { return !Reg().adv2ManaWrapper.IsOpen(); }
bool AdvertDialogs::IsShowAdv2ManaDialogVisible() { return Reg().adv2ManaWrapper.IsOpen(); }

// ---- doubled reward --------------------------------------------------------------------

void AdvertDialogs::ShowDoubleGetDialog(std::string_view caption, std::string_view strConfirm,
                                        std::string_view stCancel, ProcessConfirm onConfirm, ProcessCancel onCancel) {
    Show<DoubleGetDialog>(Reg().doubleDlgWrapper, kDoubleGetTemplate,
                          [=, caption = std::string(caption), strConfirm = std::string(strConfirm),
                           stCancel = std::string(stCancel)](DoubleGetDialog& v) {
                              // This kind has no message, so the caption comes first here.
                              v.InitDialog(caption, strConfirm, stCancel, onConfirm, onCancel);
                          });
}

void AdvertDialogs::CloseDoubleGetDialog() { CloseAnimated(Reg().doubleDlgWrapper); }
bool AdvertDialogs::CanShowDoubleGetDialog() { return !Reg().doubleDlgWrapper.IsOpen(); }
bool AdvertDialogs::IsShowDoubleGetDialogVisible() { return Reg().doubleDlgWrapper.IsOpen(); }

// ---- promotion, rest, save-time card ---------------------------------------------------

namespace {
// Shared by the three offers whose views take a message, two button texts and two callbacks, but
// no caption. View selects the InitDialog that is called, while the slot and template name come
// from the caller.
template <typename View>
void ShowMessageOffer(DialogSlot& slot, std::string_view templateName, std::string_view msg,
                      std::string_view strConfirm, std::string_view stCancel, ProcessConfirm onConfirm,
                      ProcessCancel onCancel) {
    Show<View>(slot, templateName,
               [=, msg = std::string(msg), strConfirm = std::string(strConfirm),
                stCancel = std::string(stCancel)](View& v) { v.InitDialog(msg, strConfirm, stCancel, onConfirm, onCancel); });
}
}  // namespace

void AdvertDialogs::ShowAdv2Promotion(std::string_view msg, std::string_view strConfirm, std::string_view stCancel,
                                      ProcessConfirm onConfirm, ProcessCancel onCancel) {
    // The callbacks are this function's own copies and are not used again, so they can be moved
    // on.
    ShowMessageOffer<Adv2PromotionDialog>(Reg().adv2PromotionWrapper, kPromotionTemplate, msg, strConfirm, stCancel,
                                          std::move(onConfirm), std::move(onCancel));
}

void AdvertDialogs::CloseAdv2Promotion() { CloseAnimated(Reg().adv2PromotionWrapper); }
bool AdvertDialogs::CanShowAdv2Promotion() { return !Reg().adv2PromotionWrapper.IsOpen(); }
bool AdvertDialogs::IsAdv2PromotionVisible() { return Reg().adv2PromotionWrapper.IsOpen(); }

void AdvertDialogs::ShowAdv2RecoverFatigue(std::string_view msg, std::string_view strConfirm,
                                           std::string_view stCancel, ProcessConfirm onConfirm,
                                           ProcessCancel onCancel) {
    // View class, slot and template must all belong to the same kind. A wrong slot would still
    // compile, but this offer would then be refused or closed along with another one.
    ShowMessageOffer<Adv2RecoverFatigueDialog>(Reg().adv2RecoverFatigueWrapper, kRecoverFatigueTemplate, msg,
                                               strConfirm, stCancel, std::move(onConfirm), std::move(onCancel));
}

void AdvertDialogs::CloseAdv2RecoverFatigue() { CloseAnimated(Reg().adv2RecoverFatigueWrapper); }
bool AdvertDialogs::CanShowAdv2RecoverFatigue() { return !Reg().adv2RecoverFatigueWrapper.IsOpen(); }
bool AdvertDialogs::IsAdv2RecoverFatigueVisible() { return Reg().adv2RecoverFatigueWrapper.IsOpen(); }

void AdvertDialogs::ShowAdv2SaveTimeCard(std::string_view msg, std::string_view strConfirm, std::string_view stCancel,
                                         ProcessConfirm onConfirm, ProcessCancel onCancel) {
    // Open, close and both queries of this kind must name the same slot, or a query would answer
    // for a different dialog.
    ShowMessageOffer<Adv2SaveTimeCardDialog>(Reg().adv2SaveTimeCardWrapper, kSaveTimeCardTemplate, msg, strConfirm,
                                             stCancel, std::move(onConfirm), std::move(onCancel));
}

void AdvertDialogs::CloseAdv2SaveTimeCard() { CloseAnimated(Reg().adv2SaveTimeCardWrapper); }
bool AdvertDialogs::CanShowAdv2SaveTimeCard() { return !Reg().adv2SaveTimeCardWrapper.IsOpen(); }
bool AdvertDialogs::IsAdv2SaveTimeCardVisible() { return Reg().adv2SaveTimeCardWrapper.IsOpen(); }

// ---- raised price ----------------------------------------------------------------------

void AdvertDialogs::ShowAdv2RaisePriceDialog(std::string_view caption, std::string_view msg,
                                             std::string_view strConfirm, std::string_view stCancel,
                                             ProcessConfirm onConfirm, ProcessCancel onCancel) {
    // The registry spells this slot adv2RaisPriceWrapper; the close and the queries below use the
    // same one.
    Show<Adv2RaisePriceDialog>(Reg().adv2RaisPriceWrapper, kRaisePriceTemplate,
                               [=, msg = std::string(msg), caption = std::string(caption),
                                strConfirm = std::string(strConfirm),
                                stCancel = std::string(stCancel)](Adv2RaisePriceDialog& v) {
                                   v.InitDialog(msg, caption, strConfirm, stCancel, onConfirm, onCancel);
                               });
}

void AdvertDialogs::CloseShowAdv2RaisePriceDialog() { CloseAnimated(Reg().adv2RaisPriceWrapper); }
bool AdvertDialogs::CanShowAdv2RaisePriceDialog() { return !Reg().adv2RaisPriceWrapper.IsOpen(); }
bool AdvertDialogs::IsShowAdv2RaisePriceDialogVisible() { return Reg().adv2RaisPriceWrapper.IsOpen(); }

// ---- offline benefits ------------------------------------------------------------------

void AdvertDialogs::ShowOfflineBenefitsDialog(std::string_view caption, std::string_view msg, int32_t coin,
                                              std::string_view strConfirm, std::string_view strDouble,
                                              ProcessConfirm onConfirm, ProcessCancel onDouble) {
    DialogSlot& slot = Reg().offlineDlgWrapper;
    // Tested here although Show tests it again, so that a busy slot is logged even during a guide
    // step and the message is not built for nothing.
    if (DialogHost::RefuseShow(slot.Busy(), kOfflineTemplate)) return;
    // The caller gets no sign of this drop and neither callback will run, so work that must happen
    // cannot rely on them alone.
    if (UiServices::Host().IsGuideActive()) return;
    const services::Localization& texts = services::Localization::Shared();
    // The message is wrapped before the load starts, so the texts are those in force at the time
    // of this call. No spaces are added: a msg of "120" becomes the prefix, 120 and the suffix
    // joined directly.
    std::string wrapped = texts.GetText(kOfflinePrefixKey) + std::string(msg) + texts.GetText(kOfflineSuffixKey);
    Show<OfflineBenefitsDialog>(slot, kOfflineTemplate,
                                [=, msg = std::move(wrapped), caption = std::string(caption),
                                 strConfirm = std::string(strConfirm),
                                 strDouble = std::string(strDouble)](OfflineBenefitsDialog& v) {
                                    // The second button is the doubling offer here: onDouble has
                                    // the cancel type and goes where other dialogs pass onCancel.
                                    v.InitDialog(msg, caption, coin, strConfirm, strDouble, onConfirm, onDouble);
                                });
}

void AdvertDialogs::CloseOfflineBenefitsDialog() {
    CloseAnimated(Reg().offlineDlgWrapper);
    // Skipped when there is no live company; the reward check below still runs.
    if (model::PBViewCompany* company = model::ModelServices::LiveCompany()) company->TryLevelUp();
    // Asked after the level check, so it sees whatever state that left. This goes through
    // UiServices and so respects a controller set by a test, unlike the company above, which comes
    // from the model. Without a controller or a frame manager no frame opens.
    const model::CompanyController* controller = UiServices::Company();
    if (controller && controller->HasSignInRewardToClaim())
        if (GuiManager* gui = UiServices::Host().Gui()) gui->OpenFrame(FrameIdTable::RewardClaim);
}

bool AdvertDialogs::CanShowOfflineBenefitsDialog() { return !Reg().offlineDlgWrapper.IsOpen(); }
bool AdvertDialogs::IsOfflineBenefitsDialogVisible() { return Reg().offlineDlgWrapper.IsOpen(); }

// ---- new-route notice ------------------------------------------------------------------

void AdvertDialogs::ShowNewRouteDoneDialog(std::string_view cityName, std::string_view content) {
    // The same steps as Show, written out. No callbacks are taken, so the caller is not told
    // through this call when the notice is dismissed.
    DialogSlot& slot = Reg().newRouteDoneWrapper;
    if (DialogHost::RefuseShow(slot.Busy(), kNewRouteDoneTemplate)) return;
    DialogHost::StartShow<NewRouteDoneDialog>(
        &slot, &slot.loading, std::string(kNewRouteDoneTemplate),
        [content = std::string(content), city = std::string(cityName)](NewRouteDoneDialog& v) {
            // The content goes first, the reverse of this function's parameters.
            v.InitDialog(content, city);
        });
}

bool AdvertDialogs::CanShowNewRouteDoneDialog() { return !Reg().newRouteDoneWrapper.IsOpen(); }
bool AdvertDialogs::IsNewRouteDoneDialogVisible() { return Reg().newRouteDoneWrapper.IsOpen(); }

// ---- speed-up --------------------------------------------------------------------------

bool AdvertDialogs::CanShowSpeedUpDialog() { return !Reg().speedUpDlgWrapper.IsOpen(); }

// No texts are passed: the view gets only the category and the two callbacks. As in the offline
// dialog, onDouble takes the cancel place.
void AdvertDialogs::ShowSpeedUpDialog(int32_t category, ProcessConfirm onConfirm, ProcessCancel onDouble) {
    Show<SpeedUpOfferDialog>(Reg().speedUpDlgWrapper, kSpeedUpTemplate, [=](SpeedUpOfferDialog& v) {
        v.InitSpeedUp(category, onConfirm, onDouble);
    });
}

void AdvertDialogs::CloseSpeedUpDialog() { CloseAnimated(Reg().speedUpDlgWrapper); }

// ---- flight event ----------------------------------------------------------------------

bool AdvertDialogs::CanShowFlightEventDialog() { return !Reg().myFlightEventWapper.IsOpen(); }

void AdvertDialogs::ShowFlightEventDialog(const model::PBFlight& flight, int32_t category, int32_t result,
                                          ProcessConfirm onConfirm, ProcessCancel onCancel) {
    DialogSlot& slot = Reg().myFlightEventWapper;
    if (DialogHost::RefuseShow(slot.Busy(), kFlightEventTemplate)) return;
    // Paused only after the refusal test, so a refused show leaves the clock alone, and before the
    // load, so game time does not run on while the template is loading.
    SetClockPaused(true);
    // Taking out the two fields lets the lambda below capture just these facts and not a copy of
    // the whole flight record.
    FlightEventDialog::FlightFacts facts{flight.routeType, flight.name};
    // If the load is still running when this returns, the slot is busy and the clock stays paused
    // until CloseFlightEventDialog. If it failed at once, the slot is free and the clock is
    // resumed below.
    DialogHost::StartShow<FlightEventDialog>(&slot, &slot.loading, std::string(kFlightEventTemplate),
                                             [=](FlightEventDialog& v) {
                                                 v.InitChoice(facts, category, result, onConfirm, onCancel);
                                             });
    // A show that failed at once (no template, no UI root) leaves no view to resume the
    // clock when it closes.
    if (!slot.Busy()) SetClockPaused(false);
}

// The single callback selects this overload. It shares its slot with the choice, so a choice that
// is still open must be closed first or this notice is refused.
void AdvertDialogs::ShowFlightEventDialog(const model::PBFlight& flight, int32_t category, int32_t result,
                                          ProcessConfirm onResult) {
    FlightEventDialog::FlightFacts facts{flight.routeType, flight.name};
    Show<FlightEventDialog>(Reg().myFlightEventWapper, kFlightEventTemplate,
                            [=](FlightEventDialog& v) { v.InitResult(facts, category, result, onResult); });
}

void AdvertDialogs::CloseFlightEventDialog() {
    DialogSlot& slot = Reg().myFlightEventWapper;
    engine::Behaviour* view = slot.view.Get();
    // Leaving here keeps a close without a view from resuming a clock that something else has
    // paused.
    if (!view) return;
    // Runs for the choice and the result notice alike, as the slot does not record which form is
    // open.
    SetClockPaused(false);
    // Emptied before the destruction, so that code running during it finds no open dialog, and a
    // nested close returns at the null test above.
    slot.view.Reset();
    // There is no closing animation here: the object is gone when this returns. A method of the
    // view that calls this close must not touch its own members afterwards.
    engine::DestroyImmediate(&view->gameObject());
}

// ---- skip advert -----------------------------------------------------------------------

bool AdvertDialogs::CanShowSkipAdDialog() { return !Reg().skipAdDlgWrapper.IsOpen(); }

// Passes on Show's answer, which the other shows here drop, so the caller can carry on by itself
// after a refusal.
bool AdvertDialogs::ShowSkipAdDialog(int32_t category, ProcessConfirm onConfirm, ProcessCancel onCancel) {
    return Show<SkipAdDialog>(Reg().skipAdDlgWrapper, kSkipAdTemplate,
                              [=](SkipAdDialog& v) { v.InitSkipAd(category, onConfirm, onCancel); });
}

// Neither callback is called from here, so a caller that closes the dialog itself must do its own
// follow-up work.
void AdvertDialogs::CloseSkipAdDialog() { CloseAnimated(Reg().skipAdDlgWrapper); }

}  // namespace ui
