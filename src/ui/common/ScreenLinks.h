#pragma once
// Ways from one screen into another that lives beside it: a screen that must open a
// neighbour's screen calls here, and the neighbour fills the way in when it registers.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/base/Math.h"

namespace ui {

class ScreenLinks {
public:
    using RouteOpener = std::function<void(int32_t routeType)>;

    // The route detail of an owned route (filled by the route screens).
    static void SetRouteDetailOpener(RouteOpener opener);
    // False, doing nothing, while no route screen is registered.
    static bool OpenRouteDetail(int32_t routeType);

    // The kitchen screen's side (filled by the kitchen screen): whether it is open, and
    // its refreshes after a research and after the production speed-up changed.
    struct Kitchen {
        std::function<bool()> isOpen;
        std::function<void()> refresh;
        std::function<void()> refreshLines;
        // The main HUD opens it: on its first page.
        std::function<void()> openOnFirstPage;
    };
    static void SetKitchen(Kitchen kitchen);
    static bool IsKitchenOpen();
    static void RefreshKitchen();
    static void RefreshKitchenLines();
    static void PrepareKitchenForHud();

    // What follows the kitchen's close (filled at start by whoever knows the screens
    // beneath it: the route detail's food slots, else the HUD's food badge).
    static void SetAfterKitchenClosed(std::function<void()> after);
    static void AfterKitchenClosed();

    // The main task panel shows the accumulated counter anew while it is open (filled by
    // the task screens); nothing happens while none is registered.
    static void SetAccumulatedRewardRefresher(std::function<void()> refresher);
    static void RefreshAccumulatedReward();

    // The city board goes on after a mini game that one of its tiles opened has closed
    // (filled by the city board screen); nothing happens while no board is registered.
    static void SetCityBoardContinuer(std::function<void()> continuer);
    static void ContinueCityBoardAfterEvent();
    // The timed events' running test (filled by the event screens; false while none is
    // registered), and the HUD's refresh of its event buttons and their red dots (filled
    // by whoever knows the HUD; nothing while none is).
    static void SetTimedEventRunning(std::function<bool(int32_t eventIndex)> isRunning);
    static bool IsTimedEventRunning(int32_t eventIndex);
    static void SetHudEventRefresher(std::function<void(bool buttons, bool redDots)> refresher);
    static void RefreshHudEvents(bool buttons, bool redDots);

    // The city board's side for the company (filled by the city board screen): whether
    // it is open, its energy anew, the end of its automatic move, its promotion anew, and
    // the end of its automatic move after a company level-up (the board's own flag off).
    struct CityBoard {
        std::function<bool()> isOpen;
        std::function<void()> refreshEnergy;
        std::function<void()> refresh;
        std::function<void()> refreshPromotion;
        std::function<void()> stopAutoMove;
    };
    static void SetCityBoard(CityBoard board);
    static bool IsCityBoardOpen();
    static void RefreshCityBoardEnergy();
    static void RefreshCityBoard();
    static void RefreshCityBoardPromotion();
    static void StopCityBoardAutoMove();

    // The city and route the city board shows, set by whoever opens it (the world map,
    // the city map, the route detail) before the board opens; the board's mini games read
    // the route.
    static inline int32_t cityBoardCityId = 0;
    static inline int32_t cityBoardRouteType = 0;

    // The point of the main HUD that reward items fly to, in UI coordinates (filled by
    // the HUD); none while no HUD is registered or open.
    static void SetHudFlyTarget(std::function<std::optional<engine::Vec3>()> target);
    static std::optional<engine::Vec3> HudFlyTarget();

    // The tab the activity centre opens on (set by its openers and its own tab changes).
    static inline int32_t activityPage = 0;
};

}  // namespace ui
