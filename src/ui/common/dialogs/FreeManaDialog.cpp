/*
 * Presents one offer dialog either as the day's free claim or as an advert offer, depending on the
 * user's bTodayFreeManaGot flag. InitDialog keeps the callbacks and texts, then
 * RefreshTodyFreeMana chooses the look. Update rewrites only the count label each frame, so if the
 * flag changes while the dialog is open, RefreshTodyFreeMana must be called again to switch the
 * icon, the label's visibility and the confirm text.
 */
#include "ui/common/dialogs/FreeManaDialog.h"

#include "config/BalanceTables.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewUser.h"
#include "services/localization/Localization.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/AdvertDialogs.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

namespace {
void SetObjectActive(engine::Widget* widget, bool on) {
    if (widget) widget->gameObject().SetActive(on);
}
}  // namespace

void FreeManaDialog::ResolveFields() {
    AdvertOfferDialog::ResolveFields();
    lb_Times = binding::Find<engine::Label>(gameObject(), paths_, "lb_Times");
    sp_adv = binding::Find<engine::Sprite>(gameObject(), paths_, "sp_adv");
}

void FreeManaDialog::InitDialog(std::string_view msg, std::string_view caption, std::string_view strConfirm,
                                std::string_view stCancel, ProcessConfirm onConfirm, ProcessCancel onCancel) {
    proccessConfirm = std::move(onConfirm);
    proccessCancel = std::move(onCancel);
    SetCaption(caption);
    binding::SetText(lb_Message, msg);
    SetButtonTexts(strConfirm, stCancel);
    // Comes after SetButtonTexts because the free form replaces the caller's confirm text with its
    // own.
    RefreshTodyFreeMana();
}

void FreeManaDialog::RefreshTodyFreeMana() {
    const model::PBViewUser* player = model::ModelServices::User();
    // With no user loaded, the free form is shown.
    const bool freeTaken = player && player->bTodayFreeManaGot;
    SetObjectActive(lb_Times.Get(), freeTaken);
    SetObjectActive(sp_adv.Get(), freeTaken);
    if (!freeTaken) binding::SetText(lb_Confirm, services::Localization::Shared().GetText(kFreeKey));
}

void FreeManaDialog::Update() { RefreshTimes(); }

// The cases are tested in order: no adverts left wins over any wait, and the count appears only
// when an advert is ready. With 3 left and a daily limit of 5 the label reads "3/5". Before the
// free mana is taken the label is hidden, so it is left alone.
void FreeManaDialog::RefreshTimes() {
    const model::CompanyController* company = UiServices::Company();
    if (!company) return;
    const model::PBViewUser& player = company->User();
    if (!player.bTodayFreeManaGot) return;
    if (player.timesLeftForAdv2Mana < 1) {
        binding::SetText(lb_Times, services::Localization::Shared().GetText(kNoneLeftKey));
    } else if (company->IsAdvertReady(OfferPlacements::kMana)) {
        binding::SetText(lb_Times, std::to_string(player.timesLeftForAdv2Mana) + std::string(kSeparator) +
                                       std::to_string(config::BalanceTables::AdManaTimes()));
    } else {
        binding::SetText(lb_Times, company->AdvertCooldownText(OfferPlacements::kMana));
    }
}

void FreeManaDialog::CloseKind() { AdvertDialogs::CloseShowAdv2ManaDialog(); }

}  // namespace ui
