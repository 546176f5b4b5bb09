#pragma once
// The categories of airport facilities; passengers ask for a facility by category.

#include <cstdint>
#include <string_view>

namespace scene {

enum class FacilityCategory : int32_t {
    none = 0,
    entranceGate = 1,
    checkInDesk = 2,
    securityDesk = 3,
    boardingDesk = 4,
    boardingPoint = 5,
    bench = 6,
    shop = 7,
    conveyer = 8,
    boardingDeskPoint = 9,
    exit = 10,
};

// Facilities of these categories serve only the routes their placed object serves.
constexpr bool IsRouteBoundCategory(FacilityCategory c) {
    switch (c) {
        case FacilityCategory::checkInDesk:
        case FacilityCategory::securityDesk:
        case FacilityCategory::boardingDesk:
        case FacilityCategory::bench:
        case FacilityCategory::shop:
        case FacilityCategory::conveyer:
        case FacilityCategory::boardingDeskPoint: return true;
        default: return false;
    }
}

// For log lines.
std::string_view CategoryName(FacilityCategory c);

// A category from a number of the configuration or a scene file; unknown numbers give none.
FacilityCategory CategoryFromInt(int32_t value);

}  // namespace scene
