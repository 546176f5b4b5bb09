/*
 * Shows the ticket count and leads both buttons to their stored callbacks through one shared close
 * path. Configure reads the widget paths, ResolveFields turns them into references, and InitSkipAd
 * then stores the callbacks and writes the count, which stays as written until the next
 * InitSkipAd.
 */
#include "ui/common/dialogs/SkipAdDialog.h"

#include <string>

#include "engine/ui/Label.h"
#include "model/ModelServices.h"
#include "model/records/PBViewUser.h"
#include "services/localization/Localization.h"
#include "ui/common/dialogs/AdvertDialogs.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

void SkipAdDialog::Configure(const engine::Json& fields) {
    DialogView::Configure(fields);
    // ResolveFields looks the labels up through these paths, so they have to be read first.
    paths_ = binding::ReadPaths(fields);
}

void SkipAdDialog::ResolveFields() {
    lb_Caption = binding::Find<engine::Label>(gameObject(), paths_, "lb_Caption");
    lb_ticketCount = binding::Find<engine::Label>(gameObject(), paths_, "lb_ticketCount");
}

std::vector<engine::Widget*> SkipAdDialog::TweenLabels() const { return {lb_Caption.Get()}; }

void SkipAdDialog::InitSkipAd(int32_t /*category*/, ProcessConfirm onConfirm, ProcessCancel onCancel) {
    proccessConfirm = std::move(onConfirm);
    proccessCancel = std::move(onCancel);
    const model::PBViewUser* player = model::ModelServices::User();
    // The number is appended straight to the localized text, so any space between them must be
    // part of that text. Without a player the count reads 0.
    binding::SetText(lb_ticketCount, services::Localization::Shared().GetText(kTicketCountKey) +
                                         std::to_string(player ? player->skipAdTicket : 0));
}

void SkipAdDialog::CloseThenRun(const std::function<void()>& callback) {
    // Once the close has begun, a further press on either button does nothing, so the two
    // callbacks cannot both run from one showing.
    if (isClosing) return;
    // The argument refers to a member of this dialog; the copy stays usable whatever the close
    // does to the dialog.
    std::function<void()> run = callback;
    AdvertDialogs::CloseSkipAdDialog();
    RunCallback(run);
}

void SkipAdDialog::OnConfirm() { CloseThenRun(proccessConfirm); }
void SkipAdDialog::OnCancel() { CloseThenRun(proccessCancel); }

bool SkipAdDialog::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<SkipAdDialog> table{
        {"OnConfirm", &SkipAdDialog::OnConfirm},
        {"OnCancel", &SkipAdDialog::OnCancel},
    };
    return table.Dispatch(*this, name, arg) || DialogView::HandleMessage(name, arg);
}

}  // namespace ui
