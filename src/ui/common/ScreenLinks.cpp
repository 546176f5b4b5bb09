#include "ui/common/ScreenLinks.h"

#include <utility>

namespace ui {

namespace {
ScreenLinks::RouteOpener& RouteDetailOpener() {
    static ScreenLinks::RouteOpener opener;
    return opener;
}
std::function<void()>& AccumulatedRewardRefresher() {
    static std::function<void()> refresher;
    return refresher;
}
}  // namespace

void ScreenLinks::SetAccumulatedRewardRefresher(std::function<void()> refresher) {
    AccumulatedRewardRefresher() = std::move(refresher);
}

void ScreenLinks::RefreshAccumulatedReward() {
    if (const std::function<void()>& refresher = AccumulatedRewardRefresher()) refresher();
}

void ScreenLinks::SetRouteDetailOpener(RouteOpener opener) { RouteDetailOpener() = std::move(opener); }

bool ScreenLinks::OpenRouteDetail(int32_t routeType) {
    const RouteOpener& opener = RouteDetailOpener();
    if (!opener) return false;
    opener(routeType);
    return true;
}

}  // namespace ui
