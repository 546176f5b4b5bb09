#pragma once
// The text lines of the detail views that show an object level row's attributes: the
// current value, the gain of the next level when there is one, and the attribute's name.

#include <optional>
#include <string>

#include "config/WorldRecords.h"

namespace config {

class AttributeText {
public:
    // The localised name of an attribute kind; empty for kinds without a name.
    static std::string GetAttributeName(int kind);
    static bool HasName(int kind);
    // The line of attribute slot 1..4 for a current row, a next row (either may be none)
    // and, for service time (kind 2), the facility's actual service duration.
    static std::string GetAttributeLine(const ObjectLevelConfig* current, const ObjectLevelConfig* next,
                                        std::optional<float> facilityServiceSeconds, int slot);
    // The first attribute's line from one level to the next (the invest panel's text).
    static std::string EffectChangeText(const ObjectLevelConfig* current, const ObjectLevelConfig* next);
};

}  // namespace config
