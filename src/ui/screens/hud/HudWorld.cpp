#include "ui/screens/hud/HudWorld.h"

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/guides/GuideManager.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "model/records/PBViewCompany.h"
#include "services/clock/GameClock.h"

namespace hud::world {

model::CompanyController* Controller() {
    core::GameWorld* w = core::GameServices::World();
    if (!w) return nullptr;
    return dynamic_cast<model::CompanyController*>(
        w->Controllers().GetController(model::ControllerRegistry::kCompanyControllerId));
}

services::GameClock* Clock() { return core::GameServices::Instance() ? &core::GameServices::Timer() : nullptr; }

core::GuideManager* Guides() {
    core::GameWorld* w = core::GameServices::World();
    return w ? &w->Guides() : nullptr;
}

bool IsGuiding() {
    const core::GuideManager* guides = Guides();
    return guides && guides->IsGuiding();
}

bool GuidesEnabled() {
    const core::GuideManager* guides = Guides();
    return guides && guides->guideEnabled;
}

bool IsGuideDone(int32_t guideId) {
    const core::GuideManager* guides = Guides();
    return !guides || guides->IsGuideDone(guideId);
}

void StartGuide(int32_t guideId) {
    if (core::GuideManager* guides = Guides()) guides->StartGuide(guideId);
}

int32_t CompanyLevel() {
    const model::PBViewCompany* company = model::ModelServices::LiveCompany();
    return company ? company->currentLevel : 0;
}

}  // namespace hud::world
