/*
 * Keeps common dialogs in a first-in, first-out queue shared by the whole program. Show puts a
 * dialog up at once when nothing is open or waiting, and otherwise queues it; Tick later shows one
 * waiting dialog whenever the place is free. The unattended flag makes Tick also confirm open
 * dialogs and finish conversations.
 */
#include "core/QueuedDialogs.h"

#include <deque>

#include "engine/base/Log.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/DialogueFrame.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace core {

namespace {

constexpr std::string_view kConversationLog = "Unattended run: a conversation is read to its end";
constexpr std::string_view kAnsweredLog = "Unattended run: a dialog takes its default answer";

struct Pending {
    std::string message;
    ui::ProcessConfirm confirm;
    ui::ProcessCancel cancel;
    // Kept apart from the cancel callback, since a two-button dialog may be given an empty one and
    // must still show both buttons.
    bool twoButtons = false;
};

std::deque<Pending>& Queue() {
    static std::deque<Pending> queue;
    return queue;
}

bool gUnattended = false;

void ShowNow(Pending dialog) {
    if (dialog.twoButtons)
        ui::UIUtil::ShowCommonDialog(dialog.message, std::move(dialog.confirm), std::move(dialog.cancel));
    else
        ui::UIUtil::ShowCommonDialog(dialog.message, std::move(dialog.confirm));
}

void Enqueue(Pending dialog) {
    // The queue is tested as well as the open dialog: after one closes and before the next Tick, a
    // new dialog would otherwise overtake those already waiting.
    if (Queue().empty() && !QueuedDialogs::CommonDialogBusy()) {
        ShowNow(std::move(dialog));
        return;
    }
    Queue().push_back(std::move(dialog));
}

}  // namespace

void QueuedDialogs::Show(std::string message, ui::ProcessConfirm confirm) {
    Enqueue({std::move(message), std::move(confirm), {}, false});
}

void QueuedDialogs::Show(std::string message, ui::ProcessConfirm confirm, ui::ProcessCancel cancel) {
    Enqueue({std::move(message), std::move(confirm), std::move(cancel), true});
}

size_t QueuedDialogs::Waiting() { return Queue().size(); }

bool QueuedDialogs::CommonDialogBusy() {
    // The maid dialog shares the common dialog's place.
    const ui::DialogRegistry& registry = ui::DialogHost::Registry();
    return registry.cmnDlgWrapper.Busy() || registry.maidDlgWrapper.Busy();
}

void QueuedDialogs::SetUnattended(bool unattended) { gUnattended = unattended; }
bool QueuedDialogs::Unattended() { return gUnattended; }

void QueuedDialogs::Tick() {
    // Answering comes before showing, so a dialog put up at the end of this step is answered on
    // the next Tick at the earliest.
    if (gUnattended && ui::UIUtil::OpenCommonDialog()) {
        engine::Log::Info(kAnsweredLog);
        ui::UIUtil::ConfirmCommonDialog();
    }
    // A conversation (an NPC's lines) is read to its end at once.
    if (gUnattended) {
        ui::GuiManager* gui = ui::UiServices::Host().Gui();
        if (gui && gui->IsFrameOpen(ui::FrameIdTable::Dialogue)) {
            engine::Log::Info(kConversationLog);
            // Ended as a reader's click ends it, so that what waits for its end follows.
            if (ui::DialogueFrame* dialogue = ui::DialogueFrame::Of(gui)) dialogue->FinishDialogue();
            else gui->CloseFrame(ui::FrameIdTable::Dialogue);
        }
    }
    if (Queue().empty() || CommonDialogBusy()) return;
    // Taken off the queue before it is shown, so a Show call made meanwhile finds the queue
    // without it. With B and C waiting behind A, the first Tick after A closes shows B and leaves
    // C.
    Pending next = std::move(Queue().front());
    Queue().pop_front();
    ShowNow(std::move(next));
}

// An open dialog stays open and the unattended flag keeps its value.
void QueuedDialogs::Reset() { Queue().clear(); }

}  // namespace core
