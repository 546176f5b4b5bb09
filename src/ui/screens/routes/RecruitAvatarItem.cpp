/*
 * Runs one hire attempt as a chain of checks that ends at the first failure: already employed, no
 * character record, too few diamonds, refused by the controller. Only past the last of these are
 * diamonds spent, a greeting shown and the user saved, and the result tells the caller which step
 * ended the attempt.
 */
#include "ui/screens/routes/RecruitAvatarItem.h"

#include <string_view>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "services/localization/Localization.h"
#include "ui/common/UIUtil.h"

namespace ui {

namespace {
constexpr std::string_view kAlreadyHiredKey = "recruit.avatar.already_hired";
}

RecruitAvatarItem::HireResult RecruitAvatarItem::Hire(model::CompanyController& controller, int32_t peopleId) {
    if (controller.IsCharacterEmployed(peopleId)) {
        UIUtil::ShowToast(services::Localization::Shared().GetText(kAlreadyHiredKey));
        return HireResult::AlreadyHired;
    }
    // A character without a record cannot be hired: checked before any diamond is taken.
    const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(peopleId);
    if (!person) return HireResult::NotHireable;
    if (!controller.HasDiamonds(kDiamondCost)) return HireResult::NoDiamonds;  // it showed its reaction
    // The hire comes before the payment, so a refusal here leaves the diamonds untouched.
    if (!controller.HireEmployee(peopleId)) return HireResult::NotHireable;
    controller.SpendDiamonds(kDiamondCost);
    if (const config::NPCDialog* line = config::ConfigDatabase::Shared().RandomNpcLine(person->type, kGreetingContext))
        model::CompanyServices::Ui().ShowNpcDialog(line->GetText(), {});
    model::ModelServices::Saves().SaveUser();
    return HireResult::Hired;
}

}  // namespace ui
