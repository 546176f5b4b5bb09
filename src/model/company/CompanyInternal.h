#pragma once
// Small helpers the company controller's topic files share: localised texts, 32-bit
// arithmetic that clamps instead of wrapping, the states that show the resource bar and
// the "hh:mm:ss" time text.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "services/localization/Localization.h"
#include "services/util/StateIds.h"

namespace model::company_internal {

inline std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

inline int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

inline int32_t SaturatingAdd(int32_t a, int64_t b) { return ClampToInt32(static_cast<int64_t>(a) + b); }

// A count that never goes below 0 (and never wraps).
inline int32_t AddNotBelowZero(int32_t count, int64_t delta) { return std::max(SaturatingAdd(count, delta), 0); }

// A count kept within 0 and `cap`.
inline int32_t AddWithinCap(int32_t count, int64_t delta, int32_t cap) {
    return std::clamp(SaturatingAdd(count, delta), 0, cap);
}

// The airport scene or the world map.
inline bool OnMap(int32_t state) { return state == core::StateIds::kScene || state == core::StateIds::kWorldMap; }

// "hh:mm:ss" of a count of seconds (0 for a negative count).
inline std::string TimeText(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    const auto twoDigits = [](int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace model::company_internal
