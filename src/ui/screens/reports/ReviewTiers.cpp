/*
 * Maps a good-review rate to the three add-on tiers on display, the row to highlight and the bar
 * width, by lookup in kReviewTiers and integer arithmetic.
 */
#include "ui/screens/reports/ReviewTiers.h"

namespace reports {

ReviewTierStrip TierStripFor(int32_t r) {
    ReviewTierStrip strip{-1, 0, -1, 0};
    if (r >= kReviewTiers.back().minRate) {
        strip.current = static_cast<int32_t>(kReviewTiers.size()) - 1;
    } else {
        for (size_t i = 0; i + 1 < kReviewTiers.size(); ++i)
            if (kReviewTiers[i].minRate <= r && r < kReviewTiers[i + 1].minRate) strip.current = static_cast<int32_t>(i);
    }
    const int32_t t = strip.current;
    if (t <= 0)
        strip.first = 0;
    else if (t >= 4)
        strip.first = 3;
    else
        strip.first = t - 1;
    if (t == 0)
        strip.activeRow = 0;
    else if (t == 5)
        strip.activeRow = 2;
    else if (t >= 1)
        strip.activeRow = 1;
    // The bar starts at the first tier shown: a rate of 75 shows tiers from 60, so (75 - 60) * 700
    // / 20 gives 525.
    if (r >= 51 && r <= 99)
        strip.barWidth = (r - kReviewTiers[strip.first].minRate) * kRateBarWidth / kRateBarSpan;
    else if (r == 100)
        strip.barWidth = kRateBarWidth;
    return strip;
}

}  // namespace reports
