/*
 * Draws one character offered for hire and carries out the hire when it is tapped. Init fills the
 * widgets from the configured peopleId and the company's staff, showing either the price or the
 * hired mark. A click message reaches OnClick, which passes the current company to the static
 * Hire; that changes the company, saves and asks the shop to refresh.
 */
#include "ui/common/items/RecruitAvatarItem.h"

#include <string>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "services/localization/Localization.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/items/EmployeeListItem.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

namespace {
constexpr std::string_view kAlreadyHiredKey = "item.recruit_avatar.already_hired";
}

void RecruitAvatarItem::ConfigureFields(const engine::Json& fields) {
    peopleId = engine::json::GetInt(fields, "peopleId", peopleId);
}

void RecruitAvatarItem::Awake() {
    Bind(sp_bg, "sp_bg");
    Bind(sp_avatar, "sp_avatar");
    Bind(lb_already, "lb_already");
    Bind(lb_cost, "lb_cost");
    Bind(clickAvatarMsgItem, "clickAvatarMsgItem");
}

// Needs Awake to have bound the widgets and peopleId to be set. The shop is kept as a plain
// pointer for later taps, so it must outlive its use here.
void RecruitAvatarItem::Init(RecruitShop* owner) {
    shop = owner;
    if (engine::Sprite* avatar = sp_avatar.Get()) {
        avatar->SetEnabled(true);
        if (const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(peopleId)) {
            avatar->SetSpriteName(person->GetAvatarName());
            EmployeeListItem::KeepAvatarDrawable(*avatar, *person);
            binding::SetColor(sp_bg, person->GetQualityColor());
        }
        const model::CompanyController* company = UiServices::Company();
        const bool employed = company && company->IsCharacterEmployed(peopleId);
        // The hired mark and the price exclude each other. Without a company nobody counts as
        // employed, so the price is shown.
        if (lb_already && employed) {
            binding::Show(lb_already, true);
            if (engine::Label* cost = lb_cost.Get()) cost->gameObject().SetActive(false);
        } else {
            binding::Show(lb_already, false);
            if (engine::Label* cost = lb_cost.Get()) {
                cost->gameObject().SetActive(true);
                cost->SetText(std::to_string(kDiamondCost));
            }
        }
    }
    if (MessageButton* button = clickAvatarMsgItem.Get()) button->msgData = peopleId;
}

void RecruitAvatarItem::OnClick() {
    if (model::CompanyController* company = UiServices::Company()) Hire(*company, peopleId, shop);
}

RecruitAvatarItem::HireResult RecruitAvatarItem::Hire(model::CompanyController& controller, int32_t peopleId,
                                                      RecruitShop* shop) {
    // Tested before the selection below, so tapping an employed character leaves the shop's
    // selection alone. The later failures return with the new selection already made.
    if (controller.IsCharacterEmployed(peopleId)) {
        UIUtil::ShowToast(services::Localization::Shared().GetText(kAlreadyHiredKey));
        return HireResult::AlreadyHired;
    }
    if (shop) shop->SetSelectedCharacter(peopleId);
    // A character without a record cannot be hired: checked before any diamond is taken.
    const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(peopleId);
    if (!person) return HireResult::NotHireable;
    if (!controller.HasDiamonds(kDiamondCost)) return HireResult::NoDiamonds;  // it showed its reaction
    // The hire can still be refused here, so the payment follows it: a refusal costs nothing.
    if (!controller.HireEmployee(peopleId)) return HireResult::NotHireable;
    controller.SpendDiamonds(kDiamondCost);
    UIUtil::ShowHiredLine(peopleId);
    // Saving after both the hire and the payment puts the two changes into the same save. The shop
    // refreshes last, when the character already counts as employed.
    model::ModelServices::Saves().SaveUser();
    if (shop) shop->Refresh();
    return HireResult::Hired;
}

bool RecruitAvatarItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == engine::ui_events::kOnClick) {
        OnClick();
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
