#pragma once
// The reviews screen's figures: the add-on tiers of the good-review rate, the three tiers
// its strip shows for a rate, the row of the current tier and the progress bar's width.

#include <array>
#include <cstddef>
#include <cstdint>

namespace reports {

struct ReviewTier {
    int32_t minRate;  // percent
    int32_t addOnPercent;
};

inline constexpr std::array<ReviewTier, 6> kReviewTiers{{{50, 0}, {60, 5}, {70, 10}, {80, 15}, {90, 20}, {100, 25}}};
inline constexpr int32_t kRateBarWidth = 700;
inline constexpr int32_t kRateBarSpan = 20;

struct ReviewTierStrip {
    int32_t current;    // the tier of the rate; -1 below the first
    int32_t first;      // the first of the three tiers shown
    int32_t activeRow;  // the strip's row of the current tier; -1 for none
    int32_t barWidth;
};

// The strip for a whole-percent rate r.
ReviewTierStrip TierStripFor(int32_t r);

}  // namespace reports
