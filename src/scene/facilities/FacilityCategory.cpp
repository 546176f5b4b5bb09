/*
 * Turns facility categories into names for log lines and raw numbers into categories, keeping no
 * state of its own.
 */
#include "scene/facilities/FacilityCategory.h"

namespace scene {

std::string_view CategoryName(FacilityCategory c) {
    switch (c) {
        case FacilityCategory::none: return "none";
        case FacilityCategory::entranceGate: return "entranceGate";
        case FacilityCategory::checkInDesk: return "checkInDesk";
        case FacilityCategory::securityDesk: return "securityDesk";
        case FacilityCategory::boardingDesk: return "boardingDesk";
        case FacilityCategory::boardingPoint: return "boardingPoint";
        case FacilityCategory::bench: return "bench";
        case FacilityCategory::shop: return "shop";
        case FacilityCategory::conveyer: return "conveyer";
        case FacilityCategory::boardingDeskPoint: return "boardingDeskPoint";
        case FacilityCategory::exit: return "exit";
    }
    return "unknown";
}

// The range test relies on the enumerators running without gaps from none (0) to exit (10): 10
// gives exit, while 11 and -1 give none. A category added after exit needs the upper bound moved,
// or its number reads as none.
FacilityCategory CategoryFromInt(int32_t value) {
    if (value < static_cast<int32_t>(FacilityCategory::none) || value > static_cast<int32_t>(FacilityCategory::exit))
        return FacilityCategory::none;
    return static_cast<FacilityCategory>(value);
}

}  // namespace scene
