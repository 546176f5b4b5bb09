/*
 * Offers the offline coins with three outcomes: take runs one callback, double runs the other once
 * the advert gate passes, and minimise runs neither. InitDialog stores the callbacks, fills the
 * widgets and asks the host to load the advert ahead of a press on double. The pending flag in the
 * company's UI services outlives the dialog: it is cleared when the opening finishes and set by a
 * minimise. Button presses and the end of the opening arrive as messages by name.
 */
#include "ui/common/dialogs/OfflineBenefitsDialog.h"

#include "engine/ui/Label.h"
#include "model/company/CompanyServices.h"
#include "services/localization/Localization.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/AdvertDialogs.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

void OfflineBenefitsDialog::ResolveFields() {
    AdvertOfferDialog::ResolveFields();
    lb_Double = binding::Find<engine::Label>(gameObject(), paths_, "lb_Double");
    lb_directGet = binding::Find<engine::Label>(gameObject(), paths_, "lb_directGet");
    price_coin = binding::Find<PriceInfo>(gameObject(), paths_, "price_coin");
}

void OfflineBenefitsDialog::Awake() {
    // The direct-get text is set before the opening tween starts.
    ResolveFields();
    binding::SetText(lb_directGet, services::Localization::Shared().GetText(kDirectGetKey));
    AdvertOfferDialog::Awake();
}

void OfflineBenefitsDialog::InitDialog(std::string_view msg, std::string_view caption, int32_t coin,
                                       std::string_view /*strConfirm*/, std::string_view strDouble,
                                       ProcessConfirm onConfirm, ProcessCancel onDouble) {
    proccessConfirm = std::move(onConfirm);
    // The inherited cancel slot carries the double action here, which is why OnDouble runs
    // proccessCancel.
    proccessCancel = std::move(onDouble);
    SetCaption(caption);
    if (PriceInfo* price = price_coin.Get()) price->SetPrice(coin, PriceInfo::kCoins, false);
    binding::SetText(lb_Message, msg);
    binding::SetText(lb_Double, strDouble);
    UiServices::Host().LoadAd(Placement());
}

void OfflineBenefitsDialog::OnShowFinished() {
    AdvertOfferDialog::OnShowFinished();
    // Cleared only once the dialog is fully shown; a minimise after that sets it again.
    model::CompanyServices::Ui().SetOfflineBenefitPending(false);
}

void OfflineBenefitsDialog::CloseKind() { AdvertDialogs::CloseOfflineBenefitsDialog(); }

// Take never asks the advert service.
void OfflineBenefitsDialog::OnConfirm() { CloseThenRun(proccessConfirm); }

void OfflineBenefitsDialog::OnDouble() {
    // The closing test comes first, so a late press does not reach the advert gate. When the gate
    // refuses, the dialog stays open and the player can still take the coins or minimise.
    if (isClosing || !AdvertGatePasses()) return;
    CloseThenRun(proccessCancel);
}

void OfflineBenefitsDialog::OnMininmal() {
    // Ignoring a press during the close keeps the save and the flag from being written again.
    // After the close call below, the method reads no field of the dialog.
    if (isClosing) return;
    AdvertDialogs::CloseOfflineBenefitsDialog();
    // The coins stay with the company until the HUD's button brings the dialog back.
    UiServices::Host().SavePlayerToSlot(kMinimiseSaveSlot);
    model::CompanyServices::Ui().SetOfflineBenefitPending(true);
}

bool OfflineBenefitsDialog::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<OfflineBenefitsDialog> table{
        {"OnConfirm", &OfflineBenefitsDialog::OnConfirm},
        {"OnDouble", &OfflineBenefitsDialog::OnDouble},
        {"OnMininmal", &OfflineBenefitsDialog::OnMininmal},
        {"OnShowFinished", &OfflineBenefitsDialog::OnShowFinished},
    };
    return table.Dispatch(*this, name, arg) || AdvertOfferDialog::HandleMessage(name, arg);
}

}  // namespace ui
