/*
 * Keeps the game-logic controllers in a map by id and ties them to the game clock. Adding stores a
 * controller, hands it to the clock if the clock can drive it, then tells it so; removing runs
 * these steps backwards and destroys it last, and the destructor empties the map through the same
 * removal. ControllerSetup adds and removes a session's two controllers.
 */
#include "model/company/ControllerRegistry.h"

#include "model/company/CompanyController.h"
#include "model/company/HubLink.h"
#include "services/clock/GameClock.h"

namespace model {

ControllerBase::~ControllerBase() = default;

ControllerRegistry::~ControllerRegistry() {
    // Taken off the clock one by one, so that no clock keeps a controller that is gone.
    while (!controllers_.empty()) RemoveController(controllers_.begin()->first);
}

ControllerBase* ControllerRegistry::GetController(int32_t controllerId) const {
    auto it = controllers_.find(controllerId);
    return it == controllers_.end() ? nullptr : it->second.get();
}

services::GameClock* ControllerRegistry::Clock() const { return clock_ ? clock_ : HubLink::Clock(); }

void ControllerRegistry::AddController(std::unique_ptr<ControllerBase> controller) {
    if (!controller) return;
    const int32_t id = controller->ControllerId();
    // When the id is taken, try_emplace leaves the argument unmoved, so the newcomer dies with the
    // parameter and never meets the clock or OnRegistered.
    auto [it, added] = controllers_.try_emplace(id, std::move(controller));
    if (!added) return;
    ControllerBase* registered = it->second.get();
    services::GameClock* clock = Clock();
    if (auto* driven = dynamic_cast<services::ClockCompany*>(registered); driven && clock) clock->SetCompany(driven);
    registered->OnRegistered(clock);
}

void ControllerRegistry::RemoveController(int32_t controllerId) {
    auto it = controllers_.find(controllerId);
    if (it == controllers_.end()) return;
    ControllerBase* leaving = it->second.get();
    leaving->OnUnregistered();
    services::GameClock* clock = Clock();
    auto* driven = dynamic_cast<services::ClockCompany*>(leaving);
    // The clock is cleared only while it still holds this very controller, so a company set on it
    // since then stays.
    if (clock && driven && clock->Company() == driven) clock->SetCompany(nullptr);
    // Erasing destroys the controller, so it must follow every use of the raw pointers above.
    controllers_.erase(it);
}

void ControllerSetup::RegisterGameControllers(ControllerRegistry& registry) {
    // The first registration wins: on a second call the new controllers are dropped
    // (they touch nothing shared before they are registered).
    registry.AddController(std::make_unique<CompanyController>(ControllerRegistry::kCompanyControllerId));
    registry.AddController(std::make_unique<AuxController>());
}

void ControllerSetup::RemoveGameControllers(ControllerRegistry& registry) {
    registry.RemoveController(ControllerRegistry::kCompanyControllerId);
    registry.RemoveController(ControllerRegistry::kAuxControllerId);
}

}  // namespace model
