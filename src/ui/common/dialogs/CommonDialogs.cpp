/*
 * Opens, closes and operates the common and count-down dialogs through DialogHost. A show first
 * refuses if its kind is busy, then pauses gameplay and hands DialogHost a function that fills in
 * the view once its template has loaded. The common, cost and maid variants end up as a
 * CommonDialog in cmnDlgWrapper, while the count-down dialog has a slot of its own and can be open
 * beside them. The close operations resume gameplay and empty the slot, which makes room for the
 * next show.
 */
#include "ui/common/dialogs/CommonDialogs.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "services/localization/Localization.h"
#include "ui/common/dialogs/ConfirmDialog.h"
#include "ui/common/dialogs/DialogHost.h"

namespace ui {

namespace {
constexpr std::string_view kMaidOpeningKey = "ui.dialog.maid.opening";
constexpr std::string_view kMaidClosingKey = "ui.dialog.maid.closing";

DialogRegistry& Reg() { return DialogHost::Registry(); }

// Shows a common dialog in cmnDlgWrapper while `loading` is set.
void ShowCommon(std::string_view templateName, bool* loading, std::function<void(CommonDialog&)> init) {
    // The slot is fixed but the flag is the caller's, so a maid dialog can mark its own kind as
    // loading and still store its view in cmnDlgWrapper. `init` runs after that view is stored, so
    // it may use the view's fields but must not rely on anything local to the show call.
    DialogHost::StartShow<CommonDialog>(&Reg().cmnDlgWrapper, loading, std::string(templateName), std::move(init));
}
}  // namespace

bool CommonDialogs::CommonDialogBusy() {
    // The maid dialog lands in the common dialog's field, so a load of either kind keeps
    // the other out as well.
    return Reg().cmnDlgWrapper.Busy() || Reg().maidDlgWrapper.Busy();
}

void CommonDialogs::ShowCommonDialog(std::string_view message, ProcessConfirm onConfirm) {
    // Refusal has to come before the pause: a refused show returns with gameplay untouched,
    // because no new dialog will appear whose closing would resume it.
    if (DialogHost::RefuseShow(CommonDialogBusy(), kCommonTemplate)) return;
    DialogHost::PauseGameplay(DialogPause::SetPaused);
    // The message is copied into a std::string because the template load may finish after this
    // call has returned, when the caller's string_view could point at freed text. The callback is
    // moved into the closure for the same reason.
    ShowCommon(kCommonTemplate, &Reg().cmnDlgWrapper.loading,
               [text = std::string(message), onConfirm = std::move(onConfirm)](CommonDialog& view) {
                   view.InitOneButton(text, CommonDialogTexts::StandardCaption(), onConfirm);
               });
}

void CommonDialogs::ShowCommonDialogWithTitle(std::string_view message, std::string_view title,
                                              ProcessConfirm onConfirm) {
    if (DialogHost::RefuseShow(CommonDialogBusy(), kCommonTemplate)) return;
    DialogHost::PauseGameplay(DialogPause::SetPaused);
    // Text and caption are both owned by the closure, as in the show without a title, since both
    // arrive as views.
    ShowCommon(kCommonTemplate, &Reg().cmnDlgWrapper.loading,
               [text = std::string(message), caption = std::string(title),
                onConfirm = std::move(onConfirm)](CommonDialog& view) { view.InitOneButton(text, caption, onConfirm); });
}

void CommonDialogs::ShowCommonDialog(std::string_view message, ProcessConfirm onConfirm, ProcessCancel onCancel) {
    if (DialogHost::RefuseShow(CommonDialogBusy(), kCommonTemplate)) return;
    // The two-button shows pause with PauseForDialog, whereas the one-button shows call
    // SetPaused(true). Both kinds are closed through the same ResumeGameplayAfterDialog.
    DialogHost::PauseGameplay(DialogPause::PauseForDialog);
    ShowCommon(kCommonTemplate, &Reg().cmnDlgWrapper.loading,
               [text = std::string(message), onConfirm = std::move(onConfirm),
                onCancel = std::move(onCancel)](CommonDialog& view) {
                   view.InitTwoButtons(text, CommonDialogTexts::StandardCaption(), onConfirm, onCancel);
               });
}

void CommonDialogs::ShowCommonDialog(std::string_view message, std::string_view /*title*/, std::string_view strConfirm,
                                     std::string_view strCancel, ProcessConfirm onConfirm, ProcessCancel onCancel) {
    if (DialogHost::RefuseShow(CommonDialogBusy(), kCommonTemplate)) return;
    DialogHost::PauseGameplay(DialogPause::PauseForDialog);
    ShowCommon(kCommonTemplate, &Reg().cmnDlgWrapper.loading,
               [text = std::string(message), confirmText = std::string(strConfirm),
                cancelText = std::string(strCancel), onConfirm = std::move(onConfirm),
                onCancel = std::move(onCancel)](CommonDialog& view) {
                   // The standard caption is looked up when the view is ready, not when the show
                   // is requested, and it takes the place of the ignored title.
                   view.InitWithButtonTexts(text, CommonDialogTexts::StandardCaption(), confirmText, cancelText,
                                            onConfirm, onCancel);
               });
}

void CommonDialogs::ShowCostDialog(std::string_view message, std::string_view caption, int32_t coin, int32_t mana,
                                   std::string_view strConfirm, std::string_view strCancel, ProcessConfirm onConfirm,
                                   ProcessCancel onCancel) {
    if (DialogHost::RefuseShow(CommonDialogBusy(), kCostTemplate)) return;
    DialogHost::PauseGameplay(DialogPause::PauseForDialog);
    // The cost variant differs in template and initializer only. It uses the common slot and flag,
    // so OpenCommonDialog, ConfirmCommonDialog and CloseCommonDialog work on it unchanged.
    ShowCommon(kCostTemplate, &Reg().cmnDlgWrapper.loading,
               [text = std::string(message), captionText = std::string(caption), coin, mana,
                confirmText = std::string(strConfirm), cancelText = std::string(strCancel),
                onConfirm = std::move(onConfirm), onCancel = std::move(onCancel)](CommonDialog& view) {
                   view.InitCost(text, captionText, coin, mana, confirmText, cancelText, onConfirm, onCancel);
               });
}

void CommonDialogs::ShowMaidDialog(std::string_view message, std::string_view /*title*/, std::string_view strConfirm,
                                   std::string_view strCancel, ProcessConfirm onConfirm, ProcessCancel onCancel) {
    if (DialogHost::RefuseShow(CommonDialogBusy(), kMaidTemplate)) return;
    DialogHost::PauseGameplay(DialogPause::PauseForDialog);
    const services::Localization& texts = services::Localization::Shared();
    // The message is framed by two localized texts: with an opening "A", a message "B" and a
    // closing "C" the dialog shows "ABC". No separator is added, so any space or line break must
    // be part of those texts. The result is built before the load starts and then moved into the
    // closure.
    std::string wrapped = texts.GetText(kMaidOpeningKey) + std::string(message) + texts.GetText(kMaidClosingKey);
    ShowCommon(kMaidTemplate, &Reg().maidDlgWrapper.loading,
               [text = std::move(wrapped), confirmText = std::string(strConfirm), cancelText = std::string(strCancel),
                onConfirm = std::move(onConfirm), onCancel = std::move(onCancel)](CommonDialog& view) {
                   view.InitWithButtonTexts(text, CommonDialogTexts::StandardCaption(), confirmText, cancelText,
                                            onConfirm, onCancel);
               });
}

void CommonDialogs::CloseCommonDialog() {
    DialogHost::ResumeGameplayAfterDialog();
    DialogSlot& slot = Reg().cmnDlgWrapper;
    if (CommonDialog* view = slot.View<CommonDialog>()) view->CloseDialog();
    // Emptying the slot here ends the busy state at once, whatever CloseDialog does with the
    // object, so a callback that runs after the close can open another common dialog.
    slot.view.Reset();
}

void CommonDialogs::CloseMaidDialog() {
    DialogHost::ResumeGameplayAfterDialog();
    DialogSlot& slot = Reg().maidDlgWrapper;
    if (engine::Behaviour* view = slot.view.Get()) engine::DestroyImmediate(&view->gameObject());
    slot.view.Reset();
}

void CommonDialogs::ShowCountDownAdvDialog(std::string_view caption, ProcessConfirm onConfirm, ProcessCancel onCancel) {
    DialogSlot& slot = Reg().cdDlgWrapper;
    if (DialogHost::RefuseShow(slot.Busy(), kCountDownTemplate)) return;
    DialogHost::PauseGameplay(DialogPause::PauseForDialog);
    // InitCountDown runs only after the template is loaded and the view stored, so loading time is
    // not taken from the five seconds.
    DialogHost::StartShow<ConfirmDialog>(
        &slot, &slot.loading, std::string(kCountDownTemplate),
        [captionText = std::string(caption), onConfirm = std::move(onConfirm),
         onCancel = std::move(onCancel)](ConfirmDialog& view) { view.InitCountDown(captionText, onConfirm, onCancel); });
}

void CommonDialogs::CloseCountDownDialog() {
    DialogHost::ResumeGameplayAfterDialog();
    DialogSlot& slot = Reg().cdDlgWrapper;
    // The object goes immediately, and ConfirmDialog calls this from its own button handlers. Code
    // there must not touch the view's members once this returns.
    if (engine::Behaviour* view = slot.view.Get()) engine::DestroyImmediate(&view->gameObject());
    slot.view.Reset();
}

const CommonDialogState* CommonDialogs::OpenCommonDialog() {
    // The returned state lives inside the view, so the pointer is valid only while that dialog
    // exists; callers should read it at once and not keep it. During loading the slot holds no
    // view yet and the result is null.
    const CommonDialog* view = Reg().cmnDlgWrapper.View<CommonDialog>();
    return view ? &view->State() : nullptr;
}

void CommonDialogs::ConfirmCommonDialog() {
    // This takes the same path as a click on the button, and does nothing when no common dialog is
    // open or one is still loading.
    if (CommonDialog* view = Reg().cmnDlgWrapper.View<CommonDialog>()) view->OnConfirm();
}

void CommonDialogs::CancelCommonDialog() {
    if (CommonDialog* view = Reg().cmnDlgWrapper.View<CommonDialog>()) view->OnCancel();
}

}  // namespace ui
