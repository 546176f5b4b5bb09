#include "model/company/ControllerRegistry.h"

namespace model {

ControllerBase::~ControllerBase() = default;

ControllerBase* ControllerRegistry::GetController(int32_t controllerId) const {
    auto it = controllers_.find(controllerId);
    return it == controllers_.end() ? nullptr : it->second.get();
}

void ControllerRegistry::AddController(std::unique_ptr<ControllerBase> controller) {
    if (!controller) return;
    const int32_t id = controller->ControllerId();
    controllers_.try_emplace(id, std::move(controller));
}

void ControllerRegistry::RemoveController(int32_t controllerId) { controllers_.erase(controllerId); }

}  // namespace model
