#include "scene/SceneIncome.h"

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewCompany.h"
#include "scene/SceneContext.h"

namespace scene {

void SceneIncome::Add(int32_t amount, int32_t reason) {
    if (core::GameWorld* world = core::GameServices::World()) {
        auto* controller = dynamic_cast<model::CompanyController*>(
            world->Controllers().GetController(model::ControllerRegistry::kCompanyControllerId));
        if (controller) {
            controller->EarnCash(amount, reason);
            return;
        }
    }
    if (model::PBViewCompany* company = SceneContext::Company()) company->SetCash(company->cash + amount);
}

}  // namespace scene
