/*
 * Connects the staff screens to the running game's company and tutorial guides. The guide manager
 * is fetched anew on each call, so without one a guide counts as done and starting does nothing.
 */
#include "ui/screens/staff/StaffWorld.h"

#include "core/guides/GuideHost.h"
#include "core/guides/GuideManager.h"
#include "ui/common/UiHost.h"
#include "ui/screens/staff/StaffText.h"

namespace staff {

model::CompanyController* Controller() { return ui::UiServices::Company(); }

namespace world {

bool IsGuideDone(int32_t guideId) {
    const core::GuideManager* guides = core::GuideServices::Host().WorldGuides();
    return !guides || guides->IsGuideDone(guideId);
}

void StartGuide(int32_t guideId) {
    if (core::GuideManager* guides = core::GuideServices::Host().WorldGuides()) guides->StartGuide(guideId);
}

}  // namespace world
}  // namespace staff
