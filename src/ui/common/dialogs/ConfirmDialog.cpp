/*
 * Runs a dialog that cancels itself when its time is up. InitCountDown stores the callbacks and
 * starts the clock, and Update lowers it by the frame time and writes the label. A button or the
 * expired clock stops the counting, closes the dialog through CommonDialogs and then runs the
 * matching callback.
 */
#include "ui/common/dialogs/ConfirmDialog.h"

#include <cmath>

#include "engine/base/Json.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "ui/common/dialogs/CommonDialogs.h"

namespace ui {

void ConfirmDialog::Configure(const engine::Json& f) {
    DialogView::Configure(f);
    // The current path is the default, so a missing key leaves it as it was.
    countDownPath_ = engine::json::GetString(f, "lb_CountDown", countDownPath_);
    captionPath_ = engine::json::GetString(f, "lb_Caption", captionPath_);
}

void ConfirmDialog::ResolveFields() {
    lb_CountDown = FindComponent<engine::Label>(countDownPath_);
    lb_Caption = FindComponent<engine::Label>(captionPath_);
}

std::vector<engine::Widget*> ConfirmDialog::TweenLabels() const { return {lb_CountDown.Get(), lb_Caption.Get()}; }

void ConfirmDialog::InitCountDown(std::string_view caption, ProcessConfirm onConfirm, ProcessCancel onCancel) {
    if (engine::Label* label = lb_Caption.Get()) label->SetText(std::string(caption));
    proccessConfirm = std::move(onConfirm);
    proccessCancel = std::move(onCancel);
    timeLeft = kCountDownSeconds;
    counting_ = true;
}

void ConfirmDialog::Update() {
    // Until InitCountDown has run, timeLeft is 0, and without this check the first frame would
    // take it below zero and cancel.
    if (!counting_) return;
    timeLeft -= engine::Time::deltaTime;
    if (timeLeft < 0) {
        counting_ = false;
        OnCancel();
        // OnCancel has destroyed this view's object, so nothing may follow it here.
        return;
    }
    // Rounding down means 4.98 shows "4" and the last second shows "0".
    if (engine::Label* label = lb_CountDown.Get())
        label->SetText(std::to_string(static_cast<int>(std::floor(timeLeft))));
}

void ConfirmDialog::OnConfirm() {
    counting_ = false;
    // The callback is copied because closing destroys the object that holds it. Closing first also
    // frees the slot, so the callback may show a new count-down.
    ProcessConfirm callback = proccessConfirm;
    CommonDialogs::CloseCountDownDialog();
    RunCallback(callback);
}

void ConfirmDialog::OnCancel() {
    counting_ = false;
    ProcessCancel callback = proccessCancel;
    CommonDialogs::CloseCountDownDialog();
    RunCallback(callback);
}

bool ConfirmDialog::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<ConfirmDialog> table{
        {"OnConfirm", &ConfirmDialog::OnConfirm},
        {"OnCancel", &ConfirmDialog::OnCancel},
    };
    return table.Dispatch(*this, name, arg) || DialogView::HandleMessage(name, arg);
}

}  // namespace ui
