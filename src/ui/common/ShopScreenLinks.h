#pragma once
// What the main HUD and the shop's screens (the shop and the recruiting offer) ask of
// one another. Screens never include one another, so each fills in its own side when it
// registers; an empty entry is a screen that is not there (a test, a build without it),
// and the caller does nothing.

#include <cstdint>
#include <functional>

namespace ui {

struct ShopScreenLinks {
    // The game's variant flag: the HUD picks the day's recruiting offer only while it is
    // set. Nothing in this game sets it (tests do).
    static inline bool variantFlag = false;

    // ---- the recruiting offer's side ----
    // Picks the day's offer (none below company level 3, or once it was used).
    std::function<void()> pickRecruitOffer;
    // An offer paid by an advert is current.
    std::function<bool()> hasAdvertOffer;
    // Whole seconds left of the current offer's hour (negative once it is over).
    std::function<int64_t()> offerSecondsLeft;
    // The shop's next opening switches to its items page (the city board's offer of
    // remote dice sets it before it opens the shop).
    std::function<void()> switchToItemsPage;

    // ---- the HUD's side ----
    // The HUD's offer button follows the offer (shown, hidden or kept).
    std::function<void()> refreshOfferButton;

    static ShopScreenLinks& Shared() {
        static ShopScreenLinks links;
        return links;
    }
};

}  // namespace ui
