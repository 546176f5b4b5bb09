#include "ui/common/ScreenLinks.h"

#include <utility>

namespace ui {

namespace {
ScreenLinks::RouteOpener& RouteDetailOpener() {
    static ScreenLinks::RouteOpener opener;
    return opener;
}
}  // namespace

void ScreenLinks::SetRouteDetailOpener(RouteOpener opener) { RouteDetailOpener() = std::move(opener); }

bool ScreenLinks::OpenRouteDetail(int32_t routeType) {
    const RouteOpener& opener = RouteDetailOpener();
    if (!opener) return false;
    opener(routeType);
    return true;
}

}  // namespace ui
