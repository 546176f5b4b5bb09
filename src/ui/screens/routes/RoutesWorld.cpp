/*
 * Reads and sets the shared company controller in UiServices; no copy is kept here.
 */
#include "ui/screens/routes/RoutesWorld.h"

#include "ui/common/UiHost.h"

namespace routes::world {

model::CompanyController* Controller() { return ui::UiServices::Company(); }

void SetController(model::CompanyController* controller) { ui::UiServices::SetCompany(controller); }

}  // namespace routes::world
