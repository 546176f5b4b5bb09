/*
 * Gives the HUD null-tolerant access to the controller, clock, guides and company level. The hosts
 * are asked on each call and nothing is cached, so a replaced object is picked up at once.
 */
#include "ui/screens/hud/HudWorld.h"

#include "core/guides/GuideHost.h"
#include "core/guides/GuideManager.h"
#include "model/ModelServices.h"
#include "model/records/PBViewCompany.h"
#include "ui/common/UiHost.h"

namespace hud::world {

model::CompanyController* Controller() { return ui::UiServices::Host().Company(); }

services::GameClock* Clock() { return ui::UiServices::Host().Clock(); }

core::GuideManager* Guides() { return core::GuideServices::Host().WorldGuides(); }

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
    // The null test comes first, so without guides the answer is true and code waiting for a guide
    // is not held up.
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
