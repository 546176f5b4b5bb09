/*
 * Fills one row from a flight record: Init stores the pointer, looks up the route configuration by
 * route type and picks the background, then Refresh writes the labels. Refresh also answers a
 * message of that name and rereads the stored flight, so the record must stay alive while the row
 * uses it.
 */
#include "ui/common/items/FlightBoardRow.h"

#include <string>

#include "config/ConfigDatabase.h"
#include "config/WorldRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "services/localization/Localization.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/common/util/UiFormat.h"

namespace ui {

namespace {
constexpr std::string_view kTakeOffCaptionKey = "item.flight_board.takeoff";
constexpr std::string_view kPassengersCaptionKey = "item.flight_board.passengers";

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
}  // namespace

bool FlightBoardRow::ShowsPassengers(int32_t status) {
    // Both ends count, and the test relies on the numeric order of the status constants.
    return status >= model::FlightStatus::TakeOff && status <= model::FlightStatus::Landed;
}

void FlightBoardRow::Awake() {
    Bind(lb_code, "lb_code");
    Bind(lb_routeName, "lb_routeName");
    Bind(lb_takeoffTime, "lb_takeoffTime");
    Bind(lb_status, "lb_status");
    Bind(lb_passengers, "lb_passengers");
    Bind(sp_bg, "sp_bg");
}

void FlightBoardRow::Init(const model::PBFlight* shown, int32_t rowIndex) {
    flight = shown;
    routeConfig = shown ? config::ConfigDatabase::Shared().GetRoute(shown->routeType) : nullptr;
    // Comparing with 0 instead of 1 also covers negative odd indexes, since -1 % 2 is -1 in C++.
    binding::SetColor(sp_bg, rowIndex % 2 != 0 ? kOddRowColor : kEvenRowColor);
    Refresh();
}

void FlightBoardRow::Refresh() {
    if (!flight) return;
    using binding::SetText;
    SetText(lb_code, flight->name);
    SetText(lb_routeName, RouteText());
    SetText(lb_takeoffTime, Text(kTakeOffCaptionKey) + UiFormat::GetTimeString(flight->takeOffHour, flight->takeOffMinute));
    SetText(lb_status, model::PBFlight::GetStatusText(flight->status));
    // Outside those statuses an empty text is written, so a row that is refreshed drops its
    // earlier count.
    SetText(lb_passengers,
            ShowsPassengers(flight->status) ? Text(kPassengersCaptionKey) + std::to_string(flight->passengerOnBoard) : std::string());
}

std::string FlightBoardRow::RouteText() const { return routeConfig ? routeConfig->GetName() : std::string(); }

std::string FlightListRow::RouteText() const {
    // The owner route's name wins; without a flight or an owner route the base row's configuration
    // name is used.
    const model::PBRoute* route = flight ? flight->GetOwnerRoute() : nullptr;
    return route ? route->GetDisplayName() : FlightBoardRow::RouteText();
}

bool FlightBoardRow::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<FlightBoardRow> table{{"Refresh", &FlightBoardRow::Refresh}};
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
