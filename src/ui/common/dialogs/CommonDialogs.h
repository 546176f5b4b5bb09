#pragma once
// The show and close operations of the common dialog (with its cost and maid variants)
// and of the count-down dialog. All common variants share one view field, so at most
// one common dialog is open at a time; a show while one is open or loading is refused
// with a log line and its callbacks never run.

#include <cstdint>
#include <string_view>

#include "ui/common/dialogs/CommonDialog.h"
#include "ui/common/dialogs/DialogCallbacks.h"

namespace ui {

class CommonDialogs {
public:
    static constexpr std::string_view kCommonTemplate = "dialog_common";
    static constexpr std::string_view kCostTemplate = "dialog_cost";
    static constexpr std::string_view kMaidTemplate = "dialog_maid";
    static constexpr std::string_view kCountDownTemplate = "dialog_countdown";

    // One button, the standard caption. Checks its template and the UI root.
    static void ShowCommonDialog(std::string_view message, ProcessConfirm onConfirm = {});
    // One button with a caption of its own.
    static void ShowCommonDialogWithTitle(std::string_view message, std::string_view title, ProcessConfirm onConfirm);
    // Confirm (standard text) and cancel (empty text).
    static void ShowCommonDialog(std::string_view message, ProcessConfirm onConfirm, ProcessCancel onCancel);
    // Confirm and cancel with the given texts; `title` is not shown.
    static void ShowCommonDialog(std::string_view message, std::string_view title, std::string_view strConfirm,
                                 std::string_view strCancel, ProcessConfirm onConfirm, ProcessCancel onCancel);
    // Two buttons with a coin and a mana cost (a cost of 0 is not shown).
    static void ShowCostDialog(std::string_view message, std::string_view caption, int32_t coin, int32_t mana,
                               std::string_view strConfirm, std::string_view strCancel, ProcessConfirm onConfirm,
                               ProcessCancel onCancel);
    // The maid's two-button dialog, a common dialog from then on. Refused while a common
    // dialog is open or loading, as any common dialog is.
    static void ShowMaidDialog(std::string_view message, std::string_view title, std::string_view strConfirm,
                               std::string_view strCancel, ProcessConfirm onConfirm, ProcessCancel onCancel);
    // Both resume the gameplay state (unless it was paused before) even with no dialog.
    static void CloseCommonDialog();
    static void CloseMaidDialog();

    // Confirm and cancel under a five-second countdown; running out cancels.
    static void ShowCountDownAdvDialog(std::string_view caption, ProcessConfirm onConfirm, ProcessCancel onCancel);
    static void CloseCountDownDialog();

    // The common dialog on screen (or null), and its buttons pressed from code.
    static const CommonDialogState* OpenCommonDialog();
    static void ConfirmCommonDialog();
    static void CancelCommonDialog();

private:
    static bool CommonDialogBusy();
};

}  // namespace ui
