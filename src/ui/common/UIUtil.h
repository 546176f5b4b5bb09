#pragma once
// The shared dialogs and toasts through which the game tells the player about failures
// and asks for confirmation. At most one common dialog is open at a time.
//
// For now the dialog is its state (texts and callbacks, confirmed or cancelled through
// this class) and both go to the log; the dialog views join it with the dialog hosting.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

using ProcessConfirm = std::function<void()>;
using ProcessCancel = std::function<void()>;

// The open common dialog.
struct CommonDialogState {
    std::string message;
    ProcessConfirm confirm;
    ProcessCancel cancel;
    bool twoButtons = false;
};

class UIUtil {
public:
    // One button; the callback (if any) runs when the player confirms.
    static void ShowCommonDialog(std::string_view message, ProcessConfirm confirm = {});
    // Confirm and cancel buttons.
    static void ShowCommonDialog(std::string_view message, ProcessConfirm confirm, ProcessCancel cancel);
    // A short message that goes away by itself.
    static void ShowToast(std::string_view text);

    // The open common dialog, or null.
    static const CommonDialogState* OpenCommonDialog();
    // The player's answer: closes the dialog, then runs its callback.
    static void ConfirmCommonDialog();
    static void CancelCommonDialog();
    // Closes the dialog without an answer (a new game session, tests).
    static void CloseCommonDialog();

    // The last toast shown, for the views and tests.
    static const std::string& LastToast();
};

}  // namespace ui
