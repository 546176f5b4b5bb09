/*
 * Holds one clock pointer for the whole process, without owning it; null at first.
 */
#include "model/company/HubLink.h"

namespace model {

namespace {
services::GameClock* hubClock = nullptr;
}

services::GameClock* HubLink::Clock() { return hubClock; }

void HubLink::SetClock(services::GameClock* clock) { hubClock = clock; }

}  // namespace model
