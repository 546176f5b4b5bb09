/*
 * Shows one flight slot and lets the player switch it on or off behind a company level gate.
 * Initialize copies the flight's state into the row and Refresh draws from that copy, so a tap can
 * flip it and redraw without touching the record. Refresh also caches the route configuration,
 * which both the level gate and the tap handler depend on.
 */
#include "ui/common/items/FlightControlItem.h"

#include <string>

#include "config/ConfigDatabase.h"
#include "config/WorldRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/company/CompanyController.h"
#include "model/records/PBFlight.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

namespace {

constexpr std::string_view kActiveCaptionKey = "item.flight_control.active";
constexpr std::string_view kInactiveCaptionKey = "item.flight_control.inactive";
constexpr std::string_view kLevelNeededKey = "item.flight_control.level_needed";  // {0} needed, {1} now
constexpr std::string_view kLevelTooLowKey = "item.flight_control.level_too_low";  // {0} needed, {1} now
constexpr int32_t kNoRequirement = -1;

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

// The company's level, or none without a company (then no slot is gated).
bool CompanyLevel(int32_t& level) {
    const model::CompanyController* company = UiServices::Company();
    if (!company) return false;
    level = company->GetCompanyLevel();
    return true;
}

}  // namespace

void FlightControlItem::ConfigureFields(const engine::Json& fields) {
    flightIdx = engine::json::GetInt(fields, "flightIdx", flightIdx);
}

void FlightControlItem::Awake() {
    Bind(lb_text, "lb_text");
    Bind(lb_btn_text, "lb_btn_text");
    Bind(sp_bg, "sp_bg");
    Bind(sp_btn, "sp_btn");
    Bind(ts_activated, "ts_activated");
    Bind(activatedSign, "activatedSign");
}

void FlightControlItem::Initialize(const model::PBFlight* flight) {
    myFlight = flight;
    // The record's state is read only here; later refreshes keep what the player has toggled.
    if (flight) bActivated = flight->bActivated;
    Refresh();
}

int32_t FlightControlItem::RequiredLevel() const {
    // The slot index comes from the template field, not from the flight, so it must match the
    // flight passed to Initialize.
    return rtCfg ? rtCfg->GetFlightUnlockLevel(flightIdx) : kNoRequirement;
}

void FlightControlItem::Refresh() {
    if (!myFlight) return;
    const config::RouteConfig* route = config::ConfigDatabase::Shared().GetRoute(myFlight->routeType);
    if (!route) return;
    // Must be set before RequiredLevel is called below, which reads it and would otherwise report
    // no requirement on the first refresh.
    rtCfg = route;
    binding::SetText(lb_btn_text, Text(bActivated ? kActiveCaptionKey : kInactiveCaptionKey));
    std::string text = myFlight->GetTimeText();
    const int32_t required = RequiredLevel();
    int32_t level = 0;
    // The level must be strictly below the requirement: with 5 needed, level 3 adds a second line
    // formatted with 5 and 3, while level 5 adds nothing.
    if (CompanyLevel(level) && level < required) {
        text += kLevelSeparator;
        text += services::TextUtil::Format(Text(kLevelNeededKey), {required, level});
    }
    binding::SetText(lb_text, std::move(text));
    binding::Show(activatedSign, bActivated);
    if (!bActivated) return;
    if (engine::Tweener* tween = ts_activated.Get()) {
        // Rewinding first makes the effect play from its start on each refresh of an active row,
        // even if it had already run.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void FlightControlItem::ClickOnEnableBtn() {
    // Taps do nothing until a refresh has found the route configuration.
    if (!rtCfg) return;
    const int32_t required = RequiredLevel();
    int32_t level = 0;
    if (CompanyLevel(level) && level < required) {
        UIUtil::ShowToast(services::TextUtil::Format(Text(kLevelTooLowKey), {required, level}));
        return;
    }
    UiHost& host = UiServices::Host();
    if (host.IsGuideActive()) host.ReportGuideClick(gameObject().Name());
    // Flipped before Refresh, which draws the caption, the sign and the tween from this flag.
    bActivated = !bActivated;
    Refresh();
    engine::GameObject* target = gameObject().FindChild(kGuideTargetName);
    if (!target) target = gameObject().FindChild(kGuideButtonName);
    if (target) host.ReportGuideClick(target->Name());
    // Only the slot index is sent, not the new state, so each accepted tap must post exactly one
    // message for the receiver's toggle to stay in step.
    ClickMessages::PostInt(kEnableFlightMsg, flightIdx);
}

bool FlightControlItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<FlightControlItem> table{
        {"Refresh", &FlightControlItem::Refresh},
        {"ClickOnEnableBtn", &FlightControlItem::ClickOnEnableBtn},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
