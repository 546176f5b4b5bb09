#include "ui/common/items/CrewRouteItem.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewEmployee.h"
#include "services/localization/Localization.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ItemWidgets.h"

namespace ui {

namespace {
constexpr std::string_view kNoRouteKey = "item.crew.no_route";

// The name of the company's route the employee works on; empty when it has none.
std::string RouteName(const model::PBViewEmployee& employee) {
    if (employee.routeId < 1) return services::Localization::Shared().GetText(kNoRouteKey);
    const model::CompanyController* company = UiServices::Company();
    const model::PBRoute* route = company ? company->FindRoute(employee.routeId) : nullptr;
    return route ? route->GetDisplayName() : std::string();
}
}  // namespace

void CrewRouteItem::ResolveWidgets() {
    EmployeeListItem::ResolveWidgets();
    if (auto route = item_widgets::Find<engine::Label>(gameObject(), WidgetPaths(), "lb_route")) lb_route = route;
    if (auto selected = item_widgets::Find<engine::Sprite>(gameObject(), WidgetPaths(), "sp_selected"))
        sp_selected = selected;
}

void CrewRouteItem::Initialize(const model::PBViewEmployee* shown) {
    using namespace item_widgets;
    EmployeeListItem::Initialize(shown);
    msgName = std::string(kChooseCrewMsg);
    if (!shown) {
        Enable(lb_route, false);
        Enable(lb_level, false);
        Enable(sp_icon, false);
        Enable(sp_mood, false);
        for (const auto& star : sp_stars) Enable(star, false);
        return;
    }
    Enable(lb_route, true);
    Enable(lb_level, true);
    SetText(lb_route, RouteName(*shown));
    ShowUnselected();
}

void CrewRouteItem::ShowSelected() {
    item_widgets::SetColor(sp_selected, kSelectedColor);
    item_widgets::SetColor(lb_route, kSelectedTextColor);
    item_widgets::SetColor(lb_name, kSelectedTextColor);
}

void CrewRouteItem::ShowUnselected() {
    item_widgets::SetColor(sp_selected, kUnselectedColor);
    item_widgets::SetColor(lb_route, kUnselectedTextColor);
    item_widgets::SetColor(lb_name, kUnselectedTextColor);
}

}  // namespace ui
