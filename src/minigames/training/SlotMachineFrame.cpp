/*
 * Passes messages between the slot machine's widgets, its panel and the staff list. Each opening
 * clears the last result and sends the panel its goal item; button presses then arrive as messages
 * and go on to the panel, which writes its count into matchCount before asking for the close.
 * DeActive reads that count, so it must stay untouched until the next Active.
 */
#include "minigames/training/SlotMachineFrame.h"

#include "minigames/training/SlotMachinePanel.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/dialogs/CommonDialog.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/staff/StaffListFrame.h"

namespace training {

namespace {

using services::TextUtil;

}  // namespace

SlotMachineFrame::SlotMachineFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::window;
    if (!instance_) instance_ = this;
}

SlotMachineFrame::~SlotMachineFrame() {
    // Only the frame that holds the pointer clears it, so destroying a second frame leaves the
    // first reachable.
    if (instance_ == this) instance_ = nullptr;
}

void SlotMachineFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    dispatcher->RegisterHandler(TextUtil::HashName(kSpinStartedMsg), ui::GUIMsgHandler::Bind(this, &SlotMachineFrame::SpinStartedMsg));
    dispatcher->RegisterHandler(TextUtil::HashName(kCloseRequestMsg), ui::GUIMsgHandler::Bind(this, &SlotMachineFrame::CloseRequestMsg));
}

void SlotMachineFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    // Must mirror RegisterHandlers name for name.
    dispatcher->UnregisterHandler(TextUtil::HashName(kSpinStartedMsg), ui::GUIMsgHandler::Bind(this, &SlotMachineFrame::SpinStartedMsg));
    dispatcher->UnregisterHandler(TextUtil::HashName(kCloseRequestMsg), ui::GUIMsgHandler::Bind(this, &SlotMachineFrame::CloseRequestMsg));
}

void SlotMachineFrame::Active() {
    UiFrame::Active();
    matchCount = 0;
    spinStarted = false;
}

void SlotMachineFrame::OnActivated() {
    if (isActive) SendToRoot(SlotMachinePanel::kInitCall, gameKind);
}

void SlotMachineFrame::SpinStartedMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // Arrives for stop presses too; setting the flag again changes nothing.
    spinStarted = true;
    SendToRoot(SlotMachinePanel::kButtonCall);
}

void SlotMachineFrame::CloseRequestMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    // The panel posts 1 when the result is in, which closes without the warning. Zero asks first,
    // but only once a spin was started.
    if (!spinStarted || ui::NumberOf(message) != 0) {
        ConfirmClose();
        return;
    }
    ui::UIUtil::ShowCommonDialog(services::Localization::Shared().GetText(kQuitWarningKey), {},
                                 ui::CommonDialogTexts::StandardConfirm(), ui::CommonDialogTexts::StandardCancel(),
                                 [this] { ConfirmClose(); }, [] {});
}

void SlotMachineFrame::ConfirmClose() {
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

void SlotMachineFrame::DeActive() {
    UiFrame::DeActive();
    // Without a spin there is nothing to pay. Leaving in mid-spin hands over the 0 set by Active.
    if (!spinStarted) return;
    ui::GuiManager* gui = Manager();
    staff::StaffListFrame* list = staff::StaffListFrame::Instance();
    if (!gui || !list || !gui->IsFrameOpen(ui::FrameIdTable::StaffList)) return;
    if (list->trainRewardPending) list->GrantTrainGameReward(matchCount);
    else list->RefreshTrain();
}

}  // namespace training
