/*
 * Connects the route list and route detail to the rest of the program. Frame classes and views are
 * registered first, then callbacks go into shared link tables, through which other screens and the
 * advert reward reach the route detail. The callbacks look up the frame when they run and hold no
 * pointer to it, so they can outlast it.
 */
#include "ui/screens/routes/RoutesRegistration.h"

#include "engine/scene/Templates.h"
#include "net/platform/AdManager.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/StaffScreenLinks.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/routes/RouteDetailFrame.h"
#include "ui/screens/routes/RouteDetailView.h"
#include "ui/screens/routes/RouteListFrame.h"
#include "ui/screens/routes/RouteListView.h"

namespace routes {

void RegisterRouteScreens() {
    ui::UiBuilder::SetFrameClass<RouteListFrame>(ui::FrameIdTable::RouteList);
    RouteListView::Register();
    ui::UiBuilder::SetFrameClass<RouteDetailFrame>(ui::FrameIdTable::RouteDetail);
    engine::BehaviourRegistry::Register<RouteDetailView>(RouteDetailView::kTypeName);
    // Other screens (a facility's detail) open the detail of a route they list.
    ui::ScreenLinks::SetRouteDetailOpener([](int32_t routeType) {
        ui::GuiManager* gui = ui::UiServices::Host().Gui();
        if (!gui) return;
        // Set before the frame opens, because OpenFrame carries only the frame's id and not the
        // route.
        RouteListFrame::detailRouteType = routeType;
        gui->OpenFrame(ui::FrameIdTable::RouteDetail);
    });
    // The free-upgrade advert pays out only while the route detail is open.
    net::AdManager::SetRewardStep(net::AdPlacements::kRouteDetail, [] {
        // An instance can exist without being open, so both conditions are tested.
        if (RouteDetailFrame* frame = RouteDetailFrame::Instance(); frame && frame->IsActive()) frame->FreeUpgradeAdDone();
    });
    // What the staff screens ask of the route detail.
    ui::StaffScreenLinks& links = ui::StaffScreenLinks::Shared();
    links.routeDetailStaffCharacter = [] { return RouteDetailFrame::staffDetailCharacterId; };
    links.assignFromStaffList = [](int32_t characterId) {
        if (RouteDetailFrame* frame = RouteDetailFrame::Instance(); frame && frame->IsActive()) frame->AssignCrewFromList(characterId);
    };
    links.refreshRouteCrew = [] {
        if (RouteDetailFrame* frame = RouteDetailFrame::Instance(); frame && frame->IsActive()) frame->RefreshSelectedCrew();
    };
    links.routeDetailRecruitOption = [] {
        const RouteDetailFrame* frame = RouteDetailFrame::Instance();
        // This one reads the option from an inactive frame too, and gives 0 when there is no
        // frame.
        return frame ? frame->recruitOption : 0;
    };
}

}  // namespace routes
