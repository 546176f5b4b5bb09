/*
 * Extends the employee list row with a route line and a selection highlight. Initialize lets the
 * base fill the shared widgets, then adds the route text and resets the colours. A tap runs the
 * base's OnClick, which calls ShowUnselected on the sibling items and then ShowSelected on the
 * tapped one.
 */
#include "ui/common/items/CrewRouteItem.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewEmployee.h"
#include "services/localization/Localization.h"
#include "ui/common/UiHost.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

namespace {
constexpr std::string_view kNoRouteKey = "item.crew.no_route";

// The name of the company's route the employee works on; empty when it has none.
std::string RouteName(const model::PBViewEmployee& employee) {
    // An id below 1 gives the localised no-route text, while an id that finds no route, or a
    // missing company, gives an empty string.
    if (employee.routeId < 1) return services::Localization::Shared().GetText(kNoRouteKey);
    const model::CompanyController* company = UiServices::Company();
    const model::PBRoute* route = company ? company->FindRoute(employee.routeId) : nullptr;
    return route ? route->GetDisplayName() : std::string();
}
}  // namespace

void CrewRouteItem::ResolveWidgets() {
    EmployeeListItem::ResolveWidgets();
    Bind(lb_route, "lb_route");
    Bind(sp_selected, "sp_selected");
}

void CrewRouteItem::Initialize(const model::PBViewEmployee* shown) {
    using namespace binding;
    EmployeeListItem::Initialize(shown);
    // Set on each call, so it replaces a message name read from the template.
    msgName = std::string(kChooseCrewMsg);
    if (!shown) {
        Enable(lb_route, false);
        Enable(lb_level, false);
        Enable(sp_icon, false);
        Enable(sp_mood, false);
        for (const auto& star : sp_stars) Enable(star, false);
        return;
    }
    // An earlier empty call may have turned these two off, and the base does not turn them back
    // on.
    Enable(lb_route, true);
    Enable(lb_level, true);
    SetText(lb_route, RouteName(*shown));
    ShowUnselected();
}

void CrewRouteItem::ShowSelected() {
    binding::SetColor(sp_selected, kSelectedColor);
    binding::SetColor(lb_route, kSelectedTextColor);
    binding::SetColor(lb_name, kSelectedTextColor);
}

void CrewRouteItem::ShowUnselected() {
    binding::SetColor(sp_selected, kUnselectedColor);
    binding::SetColor(lb_route, kUnselectedTextColor);
    binding::SetColor(lb_name, kUnselectedTextColor);
}

}  // namespace ui
