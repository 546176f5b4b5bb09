/*
 * Fills one row of a review list with the review's text, route name, rating mark and passenger
 * picture. Init draws the row through Refresh and staggers its fade, while Refresh alone redraws
 * it without touching the delay. The route remembered by Refresh is the one a click opens.
 */
#include "ui/common/items/ReviewItem.h"

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "config/WorldRecords.h"
#include "engine/ui/UiEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Sprite.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

void ReviewItem::Awake() {
    Bind(lb_text, "lb_text");
    Bind(lb_routeName, "lb_routeName");
    Bind(lb_flightName, "lb_flightName");
    Bind(sp_avatar, "sp_avatar");
    Bind(sp_good, "sp_good");
    Bind(ta_bg, "ta_bg");
}

void ReviewItem::Init(int32_t reviewId, int32_t route, int32_t passenger) {
    Refresh(reviewId, route, passenger);
    if (auto* fade = binding::Part<engine::Tweener>(ta_bg)) {
        const engine::GameObject* parent = gameObject().Parent();
        // Rows added later fade in later: with three children in the parent the delay is 3 *
        // kFadeDelayPerRow. A row without a parent gets no delay.
        fade->delay = parent ? static_cast<float>(parent->transform().Children().size()) * kFadeDelayPerRow : 0;
    }
}

void ReviewItem::Refresh(int32_t reviewId, int32_t route, int32_t passenger) {
    // Skips the work when the same three values are already shown. An id without a review record
    // leaves review null, so that case is looked up again on each call.
    if (review && review->id == reviewId && routeType == route && passenger_ == passenger) return;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    review = db.GetReview(reviewId);
    routeType = route;
    passenger_ = passenger;
    const config::RouteConfig* routeConfig = db.GetRoute(route);
    binding::SetText(lb_text, review ? review->GetText() : std::string());
    binding::SetText(lb_routeName, routeConfig ? routeConfig->GetName() : std::string());
    // A missing review counts as not good, which hides the mark and also affects the choice of
    // passenger sprite.
    const bool good = review && review->bGood;
    binding::Show(sp_good, good);
    if (auto* avatar = binding::Part<engine::Sprite>(sp_avatar)) avatar->SetSpriteName(UiFormat::GetReviewPassengerSpriteName(passenger, good));
}

bool ReviewItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == engine::ui_events::kOnClick) {
        ScreenLinks::OpenRouteDetail(routeType);
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
