#include "ui/common/UIUtil.h"

#include "engine/base/Log.h"

namespace ui {

namespace {
std::optional<CommonDialogState> gDialog;
std::string gLastToast;
}  // namespace

void UIUtil::ShowCommonDialog(std::string_view message, ProcessConfirm confirm) {
    gDialog = CommonDialogState{std::string(message), std::move(confirm), {}, false};
    engine::Log::Info(std::string("Dialog: ") + std::string(message));
}

void UIUtil::ShowCommonDialog(std::string_view message, ProcessConfirm confirm, ProcessCancel cancel) {
    gDialog = CommonDialogState{std::string(message), std::move(confirm), std::move(cancel), true};
    engine::Log::Info(std::string("Dialog: ") + std::string(message));
}

void UIUtil::ShowToast(std::string_view text) {
    gLastToast = std::string(text);
    engine::Log::Info(std::string("Toast: ") + gLastToast);
}

const CommonDialogState* UIUtil::OpenCommonDialog() { return gDialog ? &*gDialog : nullptr; }

void UIUtil::ConfirmCommonDialog() {
    if (!gDialog) return;
    ProcessConfirm confirm = std::move(gDialog->confirm);
    gDialog.reset();
    if (confirm) confirm();
}

void UIUtil::CancelCommonDialog() {
    if (!gDialog) return;
    ProcessCancel cancel = std::move(gDialog->cancel);
    gDialog.reset();
    if (cancel) cancel();
}

void UIUtil::CloseCommonDialog() { gDialog.reset(); }

const std::string& UIUtil::LastToast() { return gLastToast; }

}  // namespace ui
