#pragma once
// Ways from one screen into another that lives beside it: a screen that must open a
// neighbour's screen calls here, and the neighbour fills the way in when it registers.

#include <cstdint>
#include <functional>

namespace ui {

class ScreenLinks {
public:
    using RouteOpener = std::function<void(int32_t routeType)>;

    // The route detail of an owned route (filled by the route screens).
    static void SetRouteDetailOpener(RouteOpener opener);
    // False, doing nothing, while no route screen is registered.
    static bool OpenRouteDetail(int32_t routeType);
};

}  // namespace ui
