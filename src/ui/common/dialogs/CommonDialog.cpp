/*
 * Fills one dialog template in four ways: one button, two standard buttons, two buttons with given
 * texts, or those with a coin and mana cost. Configure and ResolveFields bind the widgets, then an
 * Init method sizes the background, picks the button group, stores the callbacks and writes the
 * texts. What is shown is also recorded in state_, so widgets and record have to change together.
 * A click closes the dialog through CommonDialogs and then runs a copy of the stored callback.
 */
#include "ui/common/dialogs/CommonDialog.h"

#include "engine/base/Json.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "services/localization/Localization.h"
#include "ui/common/dialogs/CommonDialogs.h"
#include "ui/common/util/TextSafety.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

namespace {

using binding::SetText;
using binding::Show;
constexpr std::string_view kStandardCaptionKey = "ui.dialog.caption";
constexpr std::string_view kStandardConfirmKey = "ui.dialog.confirm";
constexpr std::string_view kStandardCancelKey = "ui.dialog.cancel";

// Both limits are exclusive upper bounds: 99 characters still get the short background, 100 to 299
// the medium one, and 300 or more the long one.
constexpr size_t kMediumMessageLength = 100;
constexpr size_t kLongMessageLength = 300;

}  // namespace

std::string CommonDialogTexts::StandardCaption() {
    return services::Localization::Shared().GetText(kStandardCaptionKey);
}

std::string CommonDialogTexts::StandardConfirm() {
    return services::Localization::Shared().GetText(kStandardConfirmKey);
}

std::string CommonDialogTexts::StandardCancel() {
    return services::Localization::Shared().GetText(kStandardCancelKey);
}

void CommonDialog::Configure(const engine::Json& f) {
    DialogView::Configure(f);
    using engine::json::GetString;
    // Each path passes its current value as the fallback, so a template that leaves a field out
    // keeps the member's default path.
    oneBtnGrpPath_ = GetString(f, "oneBtnGrp", oneBtnGrpPath_);
    twoBtnGrpPath_ = GetString(f, "twoBtnGrp", twoBtnGrpPath_);
    captionPath_ = GetString(f, "lb_Caption", captionPath_);
    messagePath_ = GetString(f, "lb_Message", messagePath_);
    confirmPath_ = GetString(f, "lb_Confirm", confirmPath_);
    confirmOnePath_ = GetString(f, "lb_Confirm4OneBtn", confirmOnePath_);
    cancelPath_ = GetString(f, "lb_Cancel", cancelPath_);
    backgroundPath_ = GetString(f, "dialogBg", backgroundPath_);
    costGroupPath_ = GetString(f, "costGroup", costGroupPath_);
    coinPath_ = GetString(f, "lb_coin", coinPath_);
    manaPath_ = GetString(f, "lb_mana", manaPath_);
}

// Uses the paths as Configure left them, so it must run after it. The later code tests the sprite
// and label references it uses directly, as a template need not have each widget.
void CommonDialog::ResolveFields() {
    oneBtnGrp = engine::Ref<engine::GameObject>(FindPath(oneBtnGrpPath_));
    twoBtnGrp = engine::Ref<engine::GameObject>(FindPath(twoBtnGrpPath_));
    lb_Caption = FindComponent<engine::Label>(captionPath_);
    lb_Message = FindComponent<engine::Label>(messagePath_);
    lb_Confirm = FindComponent<engine::Label>(confirmPath_);
    lb_Confirm4OneBtn = FindComponent<engine::Label>(confirmOnePath_);
    lb_Cancel = FindComponent<engine::Label>(cancelPath_);
    dialogBg = FindComponent<engine::Sprite>(backgroundPath_);
    costGroup = engine::Ref<engine::GameObject>(FindPath(costGroupPath_));
    lb_coin = FindComponent<engine::Label>(coinPath_);
    lb_mana = FindComponent<engine::Label>(manaPath_);
}

std::vector<engine::Widget*> CommonDialog::TweenLabels() const { return {lb_Message.Get(), lb_Caption.Get()}; }

void CommonDialog::OnShowFinished() {
    DialogView::OnShowFinished();
    // Both button handlers return early while isClosing is set; clearing it here makes the buttons
    // respond once the show has finished.
    isClosing = false;
}

// Picks one of three fixed heights from the message length; a message of 150 characters gets
// kMediumBackground. Without a background sprite it returns early and leaves the font size alone
// too.
void CommonDialog::FitBackground(std::string_view message) {
    engine::Sprite* background = dialogBg.Get();
    if (!background) return;
    const size_t length = TextSafety::CharacterCount(message);
    background->SetHeight(length < kMediumMessageLength  ? kShortBackground
                          : length < kLongMessageLength ? kMediumBackground
                                                        : kLongBackground);
    if (engine::Label* label = lb_Message.Get()) label->SetFontSize(kFittedFontSize);
}

// Exactly one of the two groups is meant to be visible, so both are set on each call and nothing
// depends on the template's initial state.
void CommonDialog::ShowButtonGroup(bool twoButtons) {
    Show(oneBtnGrp, !twoButtons);
    Show(twoBtnGrp, twoButtons);
    state_.twoButtons = twoButtons;
}

void CommonDialog::SetCaptionAndMessage(std::string_view caption, std::string_view message) {
    SetText(lb_Caption, caption);
    SetText(lb_Message, message);
    // The record owns its strings, because the views passed in may point to text that ends with
    // the caller.
    state_.caption = std::string(caption);
    state_.message = std::string(message);
}

void CommonDialog::StoreButtons(std::string_view strConfirm, std::string_view strCancel, ProcessConfirm onConfirm,
                                ProcessCancel onCancel) {
    proccessConfirm = std::move(onConfirm);
    proccessCancel = std::move(onCancel);
    // Copied from the members and not from the parameters, which were emptied by the moves just
    // above.
    state_.confirm = proccessConfirm;
    state_.cancel = proccessCancel;
    state_.confirmText = std::string(strConfirm);
    state_.cancelText = std::string(strCancel);
}

void CommonDialog::InitOneButton(std::string_view message, std::string_view caption, ProcessConfirm onConfirm) {
    FitBackground(message);
    ShowButtonGroup(false);
    // Kept in a local because it is used twice, for the record and for the label, and both calls
    // take only a view of it.
    const std::string confirmText = CommonDialogTexts::StandardConfirm();
    // The cancel text and callback are passed empty, which also replaces any left from an earlier
    // two-button use.
    StoreButtons(confirmText, {}, std::move(onConfirm), {});
    SetCaptionAndMessage(caption, message);
    // The one-button group has its own confirm label; lb_Confirm is the label the two-button form
    // writes.
    SetText(lb_Confirm4OneBtn, confirmText);
}

void CommonDialog::InitTwoButtons(std::string_view message, std::string_view caption, ProcessConfirm onConfirm,
                                  ProcessCancel onCancel) {
    // The temporary confirm string lives until this whole call ends, so the view made from it
    // stays valid inside.
    InitWithButtonTexts(message, caption, CommonDialogTexts::StandardConfirm(), {}, std::move(onConfirm),
                        std::move(onCancel));
}

void CommonDialog::InitWithButtonTexts(std::string_view message, std::string_view caption, std::string_view strConfirm,
                                       std::string_view strCancel, ProcessConfirm onConfirm, ProcessCancel onCancel) {
    FitBackground(message);
    ShowButtonGroup(true);
    StoreButtons(strConfirm, strCancel, std::move(onConfirm), std::move(onCancel));
    SetCaptionAndMessage(caption, message);
    SetText(lb_Confirm, strConfirm);
    SetText(lb_Cancel, strCancel);
}

// Builds on the two-button form and adds the cost group, which the other Init methods do not
// touch.
void CommonDialog::InitCost(std::string_view message, std::string_view caption, int32_t coin, int32_t mana,
                            std::string_view strConfirm, std::string_view strCancel, ProcessConfirm onConfirm,
                            ProcessCancel onCancel) {
    InitWithButtonTexts(message, caption, strConfirm, strCancel, std::move(onConfirm), std::move(onCancel));
    Show(costGroup, true);
    SetText(lb_coin, std::to_string(coin));
    SetText(lb_mana, std::to_string(mana));
    // A zero cost hides its label so that no "0" is shown: coin 500 with mana 0 leaves only the
    // coin label visible.
    if (coin == 0)
        if (engine::Label* l = lb_coin.Get()) l->gameObject().SetActive(false);
    if (mana == 0)
        if (engine::Label* l = lb_mana.Get()) l->gameObject().SetActive(false);
}

void CommonDialog::OnConfirm() {
    if (isClosing) return;
    // The callback is copied first: the close takes the dialog out of the registry and
    // the callback may show the next dialog.
    ProcessConfirm callback = proccessConfirm;
    CommonDialogs::CloseCommonDialog();
    RunCallback(callback);
}

void CommonDialog::OnCancel() {
    if (isClosing) return;
    // Set before the close so that a second cancel or a confirm arriving while the dialog goes
    // away is ignored.
    isClosing = true;
    // Copied before the close for the same reason as in OnConfirm.
    ProcessCancel callback = proccessCancel;
    CommonDialogs::CloseCommonDialog();
    RunCallback(callback);
}

bool CommonDialog::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // OnShowFinished is listed here so that the message reaches this class's version, which then
    // calls the base one itself.
    static const engine::MessageTable<CommonDialog> table{
        {"OnConfirm", &CommonDialog::OnConfirm},
        {"OnCancel", &CommonDialog::OnCancel},
        {"OnShowFinished", &CommonDialog::OnShowFinished},
    };
    return table.Dispatch(*this, name, arg) || DialogView::HandleMessage(name, arg);
}

}  // namespace ui
