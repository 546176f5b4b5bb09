#pragma once
// The view of the city map: the top strip with the way back, the new-route button (the
// next city's name and price) or, while a bought route opens, its title, time left,
// stage and speed-up button, and the next city's panel (name, description, ticket
// price, the check-in desk and gate it needs, its price and the buy button). The frame
// asks for RefreshNewRoute, ShowNextCityDetail, CloseCityDetail and OnCashChange by
// name; the view reads the company itself and advances the opening stage each frame.
//
// Widgets are named in the template ("widgets": field name -> child path; the list
// "localizedLabels").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
}

namespace city {

class CityMapView : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "CityMapView";

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    Widget topGroup, backGroup;
    Widget newRouteGroup, newRouteButton, lb_newRouteButton, newRouteInProgressGroup, lb_newRouteInProgressCity,
        lb_newRouteInProgress, lb_newRouteInProgressStatus, speedUpBtn, newRoutePrice;
    Widget selectedCityGroup, ts_city, lb_cityName, ts_cityName;
    Widget unlockedCityInfo, upgradePrice;
    Widget lockedCityInfo, lb_nextCityDesc, lb_nextCityRouteTicketPrice, upgradePriceNextCity, lb_nextCityBoardingGate,
        lb_nextCityCheckinDesk;
    std::vector<Widget> lb_localizations;

    // ---- requests of the frame ----
    void RefreshNewRoute();
    void ShowNextCityDetail();
    void CloseCityDetail();
    void OnCashChange();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateOpeningProgress();
    std::vector<std::string> labelPaths_;
    // The seconds the time-left label shows; -1 before the first.
    int64_t shownSecondsLeft_ = -1;
};

}  // namespace city
