/*
 * Keeps callbacks that screens register and calls them on behalf of other screens, so neither side
 * includes the other. Each callback, or struct of callbacks, sits in a function-local static that
 * its setter replaces and its callers test before use. An unregistered link therefore does
 * nothing, or answers false or no value.
 */
#include "ui/common/ScreenLinks.h"

#include <utility>

namespace ui {

namespace {
// Built on first use, as are the holders below, so a screen may register from a static initialiser
// without depending on the order of source files.
ScreenLinks::RouteOpener& RouteDetailOpener() {
    static ScreenLinks::RouteOpener opener;
    return opener;
}
ScreenLinks::Kitchen& KitchenSide() {
    static ScreenLinks::Kitchen kitchen;
    return kitchen;
}
std::function<void()>& AfterKitchen() {
    static std::function<void()> after;
    return after;
}
std::function<void()>& AccumulatedRewardRefresher() {
    static std::function<void()> refresher;
    return refresher;
}
std::function<void()>& CityBoardContinuer() {
    static std::function<void()> continuer;
    return continuer;
}
std::function<bool(int32_t)>& TimedEventRunning() {
    static std::function<bool(int32_t)> isRunning;
    return isRunning;
}
std::function<void(bool, bool)>& HudEventRefresher() {
    static std::function<void(bool, bool)> refresher;
    return refresher;
}
std::function<std::optional<engine::Vec3>()>& FlyTarget() {
    static std::function<std::optional<engine::Vec3>()> target;
    return target;
}
ScreenLinks::CityBoard& CityBoardSide() {
    static ScreenLinks::CityBoard board;
    return board;
}
// Calling an empty std::function throws std::bad_function_call, hence the test; a board may leave
// some of its steps unset.
void Run(const std::function<void()>& step) {
    if (step) step();
}
}  // namespace

// A second registration replaces the first, and an empty function unregisters it; the same holds
// for the other setters.
void ScreenLinks::SetTimedEventRunning(std::function<bool(int32_t)> isRunning) {
    TimedEventRunning() = std::move(isRunning);
}
bool ScreenLinks::IsTimedEventRunning(int32_t eventIndex) {
    const std::function<bool(int32_t)>& isRunning = TimedEventRunning();
    // The short circuit keeps an empty test from being called and answers false for it.
    return isRunning && isRunning(eventIndex);
}
void ScreenLinks::SetHudEventRefresher(std::function<void(bool, bool)> refresher) {
    HudEventRefresher() = std::move(refresher);
}
void ScreenLinks::RefreshHudEvents(bool buttons, bool redDots) {
    if (const std::function<void(bool, bool)>& refresher = HudEventRefresher()) refresher(buttons, redDots);
}

void ScreenLinks::SetHudFlyTarget(std::function<std::optional<engine::Vec3>()> target) { FlyTarget() = std::move(target); }
std::optional<engine::Vec3> ScreenLinks::HudFlyTarget() {
    const std::function<std::optional<engine::Vec3>()>& target = FlyTarget();
    // Two cases give no point: no HUD has registered, or the registered function itself returns
    // none.
    return target ? target() : std::nullopt;
}

// Replaces the whole struct, so a member left empty also drops the callback set there before.
void ScreenLinks::SetCityBoard(CityBoard board) { CityBoardSide() = std::move(board); }
// Asks the board each time instead of keeping a flag here, so the answer cannot go stale.
bool ScreenLinks::IsCityBoardOpen() { return CityBoardSide().isOpen && CityBoardSide().isOpen(); }
void ScreenLinks::RefreshCityBoardEnergy() { Run(CityBoardSide().refreshEnergy); }
void ScreenLinks::RefreshCityBoard() { Run(CityBoardSide().refresh); }
void ScreenLinks::RefreshCityBoardPromotion() { Run(CityBoardSide().refreshPromotion); }
void ScreenLinks::StopCityBoardAutoMove() { Run(CityBoardSide().stopAutoMove); }

// As with the city board, all four callbacks are replaced together.
void ScreenLinks::SetKitchen(Kitchen kitchen) { KitchenSide() = std::move(kitchen); }
bool ScreenLinks::IsKitchenOpen() { return KitchenSide().isOpen && KitchenSide().isOpen(); }
void ScreenLinks::RefreshKitchen() {
    if (KitchenSide().refresh) KitchenSide().refresh();
}
void ScreenLinks::PrepareKitchenForHud() {
    // Only the kitchen's own callback runs here; this class opens no screen itself.
    if (KitchenSide().openOnFirstPage) KitchenSide().openOnFirstPage();
}
void ScreenLinks::RefreshKitchenLines() {
    if (KitchenSide().refreshLines) KitchenSide().refreshLines();
}
void ScreenLinks::SetAfterKitchenClosed(std::function<void()> after) { AfterKitchen() = std::move(after); }
void ScreenLinks::AfterKitchenClosed() {
    // The first call fetches the stored function, the second pair of brackets runs it.
    if (AfterKitchen()) AfterKitchen()();
}

void ScreenLinks::SetAccumulatedRewardRefresher(std::function<void()> refresher) {
    AccumulatedRewardRefresher() = std::move(refresher);
}

void ScreenLinks::RefreshAccumulatedReward() {
    if (const std::function<void()>& refresher = AccumulatedRewardRefresher()) refresher();
}

void ScreenLinks::SetCityBoardContinuer(std::function<void()> continuer) {
    CityBoardContinuer() = std::move(continuer);
}

void ScreenLinks::ContinueCityBoardAfterEvent() {
    // The reference avoids copying the function, and its bool test skips the call while none is
    // registered.
    if (const std::function<void()>& continuer = CityBoardContinuer()) continuer();
}

void ScreenLinks::SetRouteDetailOpener(RouteOpener opener) { RouteDetailOpener() = std::move(opener); }

// The result tells only whether an opener was there to call; the opener itself reports nothing
// back.
bool ScreenLinks::OpenRouteDetail(int32_t routeType) {
    const RouteOpener& opener = RouteDetailOpener();
    if (!opener) return false;
    opener(routeType);
    return true;
}

}  // namespace ui
