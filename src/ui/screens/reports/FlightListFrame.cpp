/*
 * Keeps an open flight list in step with the flights it shows. Activation has the view build its
 * rows and then adds a handler to each switched-on flight; a status change goes through that
 * handler to the view as a row refresh. Deactivation and destruction take the handlers off again,
 * with the frame's own pointer as the key for adding and removing.
 */
#include "ui/screens/reports/FlightListFrame.h"

#include "engine/base/Log.h"
#include "model/company/CompanyController.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/screens/reports/ReportsCommon.h"

namespace reports {

FlightListFrame* FlightListFrame::instance = nullptr;

FlightListFrame::FlightListFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::window;
    instance = this;
}

FlightListFrame::~FlightListFrame() {
    // The flights' handlers capture this frame, so they must be gone before it is.
    Unwatch();
    if (instance == this) instance = nullptr;
}

// Both functions below expand the same table, so what is registered is also what is removed.
#define FLIGHT_LIST_TABLE \
    static const HandlerEntry<FlightListFrame> table[] = {{kCloseMsg, &FlightListFrame::CloseMsg}}

void FlightListFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    FLIGHT_LIST_TABLE;
    BindHandlers(dispatcher, this, table, true);
}

void FlightListFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    FLIGHT_LIST_TABLE;
    BindHandlers(dispatcher, this, table, false);
}
#undef FLIGHT_LIST_TABLE

void FlightListFrame::OnActivated() {
    UiFrame::OnActivated();
    if (isActive && Root()) SendToRoot(kViewInit);
    model::CompanyController* company = ui::UiServices::Company();
    if (!company) return;
    // A second activation (the open frames refreshed) must not follow a flight twice.
    Unwatch();
    for (const auto& route : company->Company().allRoutes)
        if (route)
            for (const auto& flight : route->flights)
                if (flight && flight->bActivated) flight->OnStatusChange.Add(this, [this] { OnFlightStatusChange(); });
}

void FlightListFrame::DeActive() {
    UiFrame::DeActive();
    Unwatch();
}

void FlightListFrame::Unwatch() {
    // Every flight, not only the switched-on ones: a flight switched off while the list
    // was open still holds the frame's handler.
    model::CompanyController* company = ui::UiServices::Company();
    if (!company) return;
    for (const auto& route : company->Company().allRoutes)
        if (route)
            for (const auto& flight : route->flights)
                if (flight) flight->OnStatusChange.RemoveAll(this);
}

// A change that arrives while the frame is inactive or has no root is logged and dropped; the next
// activation sends kViewInit, which rebuilds the rows anyway.
void FlightListFrame::OnFlightStatusChange() {
    if (isActive && Root())
        SendToRoot(kViewRefreshFlight);
    else
        engine::Log::Info(kInactiveLog);
}

void FlightListFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

}  // namespace reports
