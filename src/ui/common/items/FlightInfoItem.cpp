/*
 * Writes a flight's details into four labels and turns a tap into a message carrying the flight's
 * id. Init stores the pointer without copying the record, and both Refresh and OnClick read
 * through it later, so the flight must outlive its use here.
 */
#include "ui/common/items/FlightInfoItem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "model/records/PBFlight.h"
#include "services/localization/Localization.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/common/util/UiFormat.h"

namespace ui {

namespace {
constexpr std::string_view kTakeOffCaptionKey = "item.flight_info.takeoff";
constexpr std::string_view kPassengersCaptionKey = "item.flight_info.passengers";

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
}  // namespace

void FlightInfoItem::ConfigureFields(const engine::Json& fields) {
    // The current name is passed as the fallback for a template that leaves the field out.
    clickMsgName = engine::json::GetString(fields, "clickMsgName", clickMsgName);
}

void FlightInfoItem::Awake() {
    Bind(label1, "label1");
    Bind(label2, "label2");
    Bind(label3, "label3");
    Bind(label4, "label4");
    Bind(bg, "bg");
}

void FlightInfoItem::Init(const model::PBFlight* shown) {
    flight = shown;
    Refresh();
}

void FlightInfoItem::Refresh() {
    // Without a flight the labels keep their earlier text.
    if (!flight) return;
    using binding::SetText;
    SetText(label1, flight->name);
    SetText(label2, Text(kTakeOffCaptionKey) + std::string(kCaptionSeparator) +
                        UiFormat::GetTimeString(flight->takeOffHour, flight->takeOffMinute));
    SetText(label3, model::PBFlight::GetStatusText(flight->status));
    // The count is written for every status, unlike on the flight board row, which blanks it
    // outside take-off to landing.
    SetText(label4, Text(kPassengersCaptionKey) + std::string(kCaptionSeparator) + std::to_string(flight->passengerOnBoard));
}

void FlightInfoItem::OnClick() {
    if (!flight || clickMsgName.empty()) return;
    ClickMessages::PostInt(clickMsgName, flight->id);
}

bool FlightInfoItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // The click is handled ahead of the table and counts as handled even when OnClick posts
    // nothing.
    if (name == engine::ui_events::kOnClick) {
        OnClick();
        return true;
    }
    static const engine::MessageTable<FlightInfoItem> table{{"Refresh", &FlightInfoItem::Refresh}};
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
