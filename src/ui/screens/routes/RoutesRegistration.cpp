#include "ui/screens/routes/RoutesRegistration.h"

#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/routes/RouteDetailFrame.h"
#include "ui/screens/routes/RouteListFrame.h"

namespace routes {

void RegisterRouteScreens() {
    ui::UiBuilder::SetFrameClass<RouteListFrame>(ui::FrameIdTable::RouteList);
    ui::UiBuilder::SetFrameClass<RouteDetailFrame>(ui::FrameIdTable::RouteDetail);
}

}  // namespace routes
