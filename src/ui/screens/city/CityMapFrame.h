#pragma once
// The city map (frame 22): the overlay of the world map. A tap on a city label opens
// that city's board when the company flies there; the new-route button shows the next
// city to buy and the buy message buys it; while a bought route opens, its stages and
// a speed-up are shown. Closing goes back to the airport once the second route is owned.
// A second buy while a route opens offers the speed-up and charges nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/framework/frames/UiFrame.h"

namespace config {
struct RouteConfig;
}
namespace model {
class CompanyController;
}

namespace city {

class CityMapFrame : public ui::UiFrame {
public:
    // The view's requests, by name.
    static constexpr std::string_view kViewRefreshNewRoute = "RefreshNewRoute";
    static constexpr std::string_view kViewShowNextCityDetail = "ShowNextCityDetail";
    static constexpr std::string_view kViewCloseCityDetail = "CloseCityDetail";
    static constexpr std::string_view kViewOnCashChange = "OnCashChange";

    // The messages it answers.
    static constexpr std::string_view kCloseMsg = "CloseMsg";
    static constexpr std::string_view kClickMarkMsg = "ClickMarkMsg";
    static constexpr std::string_view kNewRouteMsg = "NewRouteMsg";
    static constexpr std::string_view kBuyNewRouteMsg = "BuyNewRouteMsg";
    static constexpr std::string_view kCloseCityDetailMsg = "CloseCityDetailMsg";
    static constexpr std::string_view kCheckRouteDetailMsg = "CheckRouteDetailMsg";
    static constexpr std::string_view kSpeedUpMsg = "SpeedUpNewRouteMsg";
    static constexpr std::string_view kSelectSpotMsg = "SelectSpotMsg";
    static constexpr std::string_view kUpgradeSpotMsg = "UpgradeSpotMsg";

    // The unlock whose level the city board needs.
    static constexpr int32_t kCityDetailUnlock = 16;
    static constexpr std::string_view kConfirmSound = "sfx_confirm";
    static constexpr std::string_view kRefuseSound = "sfx_refuse";

    // The route the new-route button and the buy message address: the next in the
    // configured order, or none.
    static const config::RouteConfig* NextRouteToBuy(const model::CompanyController& controller);
    // The new-route button is offered: the feature is unlocked and, at level 1, more
    // than one flight is active.
    static bool NewRouteOffered(const model::CompanyController& controller);
    // The opening stage (1 to 4) that `elapsedSeconds` of `totalSeconds` reaches from
    // `status`, one step at a time, as the view advances it each frame.
    static int32_t NextOpeningStatus(int32_t status, int64_t elapsedSeconds, int32_t totalSeconds);

    explicit CityMapFrame(int32_t frameId);

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // The company controller tells it that a bought route has opened.
    void RefreshNewRoute();

    // The owned-city panel's city and route (this screen keeps them empty).
    int32_t selectedCityId = 0;
    int32_t selectedRouteType = 0;

private:
    void CloseMsg(const ui::GuiMessage& message);
    void ClickMarkMsg(const ui::GuiMessage& message);
    void NewRouteMsg(const ui::GuiMessage& message);
    void BuyNewRouteMsg(const ui::GuiMessage& message);
    void CloseCityDetailMsg(const ui::GuiMessage& message);
    void CheckRouteDetailMsg(const ui::GuiMessage& message);
    void SpeedUpMsg(const ui::GuiMessage& message);
    void SelectSpotMsg(const ui::GuiMessage& message);
    void UpgradeSpotMsg(const ui::GuiMessage& message);

    void OfferSpeedUp();
    void OnCashChange();
    void ToView(std::string_view method);
};

}  // namespace city
