#pragma once
// The common dialog, one after another: the game shows one common dialog at a time and
// refuses a second while the first is open, so a flow that must be answered (the login's
// save choice after the save layer's own message) waits its turn here instead of being
// dropped. In an unattended run (headless, no player to press a button) every common
// dialog takes its default answer, the confirm button, on the frame after it shows, and
// a conversation (the dialogue frame) closes at once.

#include <string>

#include "ui/common/dialogs/DialogCallbacks.h"

namespace core {

class QueuedDialogs {
public:
    // One button.
    static void Show(std::string message, ui::ProcessConfirm confirm = {});
    // Confirm and cancel.
    static void Show(std::string message, ui::ProcessConfirm confirm, ui::ProcessCancel cancel);

    // Dialogs waiting for the open one to close.
    static size_t Waiting();
    // A common dialog is open or being made.
    static bool CommonDialogBusy();

    static void SetUnattended(bool unattended);
    static bool Unattended();

    // Per-frame step (the game world's): shows the next waiting dialog once the common
    // dialog is free, and answers an open one in an unattended run.
    static void Tick();
    // Forgets the waiting dialogs (tests, a new session).
    static void Reset();
};

}  // namespace core
