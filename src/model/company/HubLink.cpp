#include "model/company/HubLink.h"

#include "core/GameServices.h"

namespace model {

services::GameClock* HubLink::Clock() {
    if (core::GameServices::Instance() == nullptr) return nullptr;
    return &core::GameServices::Timer();
}

}  // namespace model
