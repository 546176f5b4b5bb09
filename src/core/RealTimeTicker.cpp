/*
 * Turns the engine's running time into whole seconds and hands them to the company controller
 * through its ClockCompany interface.
 */
#include "core/RealTimeTicker.h"

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "engine/scene/Time.h"
#include "model/company/ControllerRegistry.h"
#include "services/clock/ClockHooks.h"

namespace core {

void RealTimeTicker::Update() { Advance(static_cast<float>(engine::Time::realtimeSinceStartup)); }

int32_t RealTimeTicker::Advance(float realTime) {
    // Zero means no reading yet: the first one only sets the starting point.
    if (mark_ == 0) {
        mark_ = realTime;
        return 0;
    }
    const auto seconds = static_cast<int32_t>(realTime - mark_);
    if (seconds < 1) return 0;
    // Only whole seconds are added, so the fraction carries over: mark 10.0 and reading 12.7 pass
    // on 2 and leave the mark at 12.0. The mark moves before the lookups below, so seconds that
    // find no company are dropped, not saved up.
    mark_ += static_cast<float>(seconds);

    GameWorld* world = GameServices::World();
    if (!world) return 0;
    auto* company = dynamic_cast<services::ClockCompany*>(
        world->Controllers().GetController(model::ControllerRegistry::kCompanyControllerId));
    if (!company) return 0;
    company->OnSecondTick(seconds);
    return seconds;
}

}  // namespace core
