#include "ui/screens/routes/RoutesWorld.h"

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"

namespace routes::world {

namespace {
model::CompanyController* gOverride = nullptr;
}

model::CompanyController* Controller() {
    if (gOverride) return gOverride;
    core::GameWorld* w = core::GameServices::World();
    if (!w) return nullptr;
    return dynamic_cast<model::CompanyController*>(
        w->Controllers().GetController(model::ControllerRegistry::kCompanyControllerId));
}

void SetController(model::CompanyController* controller) { gOverride = controller; }

}  // namespace routes::world
