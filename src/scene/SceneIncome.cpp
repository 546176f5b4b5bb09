/*
 * Books income by exactly one path: the direct fallback drops the reason, and with neither
 * controller nor company the amount is not booked.
 */
#include "scene/SceneIncome.h"

#include "model/company/CompanyController.h"
#include "model/records/PBViewCompany.h"
#include "scene/SceneContext.h"
#include "scene/SceneHost.h"

namespace scene {

void SceneIncome::Add(int32_t amount, int32_t reason) {
    if (model::CompanyController* controller = SceneServices::Host().Company()) {
        controller->EarnCash(amount, reason);
        return;
    }
    if (model::PBViewCompany* company = SceneContext::Company()) company->SetCash(company->cash + amount);
}

}  // namespace scene
