#pragma once
// The view of the route list: a scrolling grid with one row per owned route and one more
// for the route being opened, the number of routes, the price raise countdown and the
// company's daily income figures. The frame asks for Init, Refresh, RefreshOneRoute,
// OnRaisePriceCompleted and RefreshStatics by name; the view reads the company itself.
//
// Widgets are named in the template ("widgets": field name -> child path; the list
// "localizedLabels"; "routeItemPrefab" names the row template).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
class Widget;
}  // namespace engine
namespace model {
class PBRoute;
}
namespace ui {
class RouteListItem;
class UIGrid;
}  // namespace ui

namespace routes {

class RouteListView : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "RouteListView";
    // The view's template, put in place of the frame table's stand-in under its name.
    static constexpr std::string_view kTemplate = "route_list";
    static constexpr std::string_view kFrameTableTemplate = "frame_route_list";
    // Object names of the rows: this prefix and the row's number.
    static constexpr std::string_view kRowNamePrefix = "RouteRow";
    // Notched screens (inset m): the top bar's top and bottom sit m plus these offsets
    // below the screen's top, the scroll area moves down by m less its slack, and the
    // grid starts lower by m less its slack.
    static constexpr int kTopBarTopOffset = 80;
    static constexpr int kTopBarBottomOffset = 140;
    static constexpr float kScrollAreaSlack = 40;
    static constexpr float kGridSlack = 60;

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    Widget routeGrid;
    std::string routeItemPrefab;
    Widget lb_routeCount, lb_priceRaised, topGroup, backGroup, lb_totalIncome;
    Widget ticketIncome, addonIncome, totalIncome;
    std::vector<Widget> lb_localizations;
    // The rows of owned routes, in list order.
    std::vector<engine::Ref<ui::RouteListItem>> routeItems;
    // The widget that places the scroll panel (the one a notched screen moves down).
    Widget scrollArea;

    // Registers the view's type and its template under the frame table's name (once at
    // start, before the frame opens).
    static void Register();

    // ---- requests of the frame ----
    void Init();
    void Refresh();
    void RefreshOneRoute(int32_t routeId);
    void OnRaisePriceCompleted();
    void RefreshStatics();

    // The row objects under the grid, in list order (the opening row last).
    std::vector<engine::GameObject*> RowObjects() const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void BuildRouteList();
    void AddRouteItem(const model::PBRoute* route, int32_t position);
    void PlaceGrid(ui::UIGrid& grid);
    void RefreshPriceRaise();
    void RefreshPriceMarks();
    void LocalizeLabels();
    void AdaptToNotch();

    std::vector<std::string> labelPaths_;
    float safeAreaOffset_ = 0;
    // The seconds the price raise label shows; -1 while it is empty.
    int32_t shownRaiseSeconds_ = -1;
};

}  // namespace routes
