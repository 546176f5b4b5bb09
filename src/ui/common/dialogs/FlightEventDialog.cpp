/*
 * Shows a flight event either as a timed choice or as a finished result, and hands the outcome to
 * callbacks the caller supplies. InitChoice and InitResult pick the button group, keep the
 * callbacks, store the event and then fill the labels from what was stored. Update counts a choice
 * down once initialisation is complete, and running out of time takes the same path as the crew
 * button. Each outcome ends in CloseThenRun, which closes the dialog before running the callback,
 * so the view's members must not be used afterwards.
 */
#include "ui/common/dialogs/FlightEventDialog.h"

#include <cmath>
#include <string>

#include "config/ConfigDatabase.h"
#include "config/WorldRecords.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "services/util/TextUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/AdvertDialogs.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

namespace {

using binding::SetText;

// The event's own texts (fixed, not looked up).
constexpr std::string_view kCaption = "Flight event";
constexpr std::string_view kResultCompensatedText = "The passengers were compensated for the delay.";
// The placeholder takes kFlightEventValue, so with 30 the line reads "Reputation +30".
constexpr std::string_view kResultCompensatedDetail = "Reputation +{0}";
constexpr std::string_view kResultSettledText = "The crew settled the delay on board.";
constexpr std::string_view kResultSettledDetail = "The flight went on as planned.";
constexpr std::string_view kAcknowledgeText = "OK";
// The choice message is joined from these pieces around the route and flight names: route "North"
// and flight "A1" give "North: flight A1 is delayed. Compensate the passengers, or leave it to the
// crew?"
constexpr std::string_view kChoiceOnRoute = ": flight ";
constexpr std::string_view kChoiceIsDelayed = " is delayed. ";
constexpr std::string_view kChoiceQuestion = "Compensate the passengers, or leave it to the crew?";
constexpr std::string_view kByManaText = "Compensate";
constexpr std::string_view kByCrewText = "Leave it to the crew";

}  // namespace

void FlightEventDialog::Configure(const engine::Json& fields) {
    DialogView::Configure(fields);
    paths_ = binding::ReadPaths(fields);
}

// Widgets are found through paths_, so Configure has to have read the paths before this runs.
void FlightEventDialog::ResolveFields() {
    engine::GameObject& root = gameObject();
    using binding::Find;
    lb_Caption = Find<engine::Label>(root, paths_, "lb_Caption");
    lb_Message = Find<engine::Label>(root, paths_, "lb_Message");
    lb_byMana = Find<engine::Label>(root, paths_, "lb_byMana");
    lb_byCrew = Find<engine::Label>(root, paths_, "lb_byCrew");
    lb_acknowledge = Find<engine::Label>(root, paths_, "lb_acknowledge");
    twoButtonGroup = binding::FindObject(root, paths_, "twoButtonGroup");
    oneButtonGroup = binding::FindObject(root, paths_, "oneButtonGroup");
    price_mana = Find<PriceInfo>(root, paths_, "price_mana");
    lb_timeLeft = Find<engine::Label>(root, paths_, "lb_timeLeft");
}

std::vector<engine::Widget*> FlightEventDialog::TweenLabels() const { return {lb_Message.Get(), lb_Caption.Get()}; }

// The result alone decides the mode: 0 or less starts the countdown and leaves hasResult false,
// while 1 or 2 sets hasResult and stops the countdown. The remaining time is reset to the full
// choiceSeconds, which RefreshTexts prints, so this must run before the texts are filled.
void FlightEventDialog::Store(const FlightFacts& eventFlight, int32_t kind, int32_t eventResult) {
    category = kind;
    result = eventResult;
    countingDown = result < 1;
    hasResult = result > 0;
    timeLeft = choiceSeconds;
    flight = eventFlight;
}

void FlightEventDialog::InitChoice(const FlightFacts& eventFlight, int32_t kind, int32_t eventResult,
                                   ProcessConfirm onConfirm, ProcessCancel onCancel) {
    controller = UiServices::Company();
    binding::Show(twoButtonGroup, true);
    binding::Show(oneButtonGroup, false);
    proccessDiamond = std::move(onConfirm);
    proccessCrew = std::move(onCancel);
    Store(eventFlight, kind, eventResult);
    RefreshTexts();
    // Set last, because Update leaves the timer alone until the callbacks and the stored event are
    // in place.
    initialised = true;
}

// Sets only the result callback, since the group with the other two buttons is hidden in this
// form.
void FlightEventDialog::InitResult(const FlightFacts& eventFlight, int32_t kind, int32_t eventResult,
                                   ProcessConfirm onResult) {
    controller = UiServices::Company();
    binding::Show(twoButtonGroup, false);
    binding::Show(oneButtonGroup, true);
    processResult = std::move(onResult);
    Store(eventFlight, kind, eventResult);
    RefreshTexts();
    initialised = true;
}

// Fills the labels from the stored category, result and flight. Only kDelayEvent has texts; for
// another category the message becomes empty and the other labels keep what they had.
void FlightEventDialog::RefreshTexts() {
    std::string message;
    if (category == kDelayEvent) {
        SetText(lb_Caption, kCaption);
        if (hasResult) {
            if (result == kResultCompensated) {
                message = std::string(kResultCompensatedText);
                // The time label serves as a detail line in the result form, where no countdown
                // overwrites it.
                SetText(lb_timeLeft, services::TextUtil::Format(kResultCompensatedDetail, {kFlightEventValue}));
            } else if (result == kResultSettled) {
                message = std::string(kResultSettledText);
                SetText(lb_timeLeft, kResultSettledDetail);
            }
            SetText(lb_acknowledge, kAcknowledgeText);
        } else {
            // An unknown route type gives no config; the route name is then left empty and the
            // rest of the message is still built.
            const config::RouteConfig* route = config::ConfigDatabase::Shared().GetRoute(flight.routeType);
            message = (route ? route->GetName() : std::string()) + std::string(kChoiceOnRoute) + flight.name +
                      std::string(kChoiceIsDelayed) + std::string(kChoiceQuestion);
            SetText(lb_byMana, kByManaText);
            SetText(lb_byCrew, kByCrewText);
            if (PriceInfo* price = price_mana.Get()) price->SetPrice(kManaPrice, PriceInfo::kMana, true);
            SetText(lb_timeLeft, std::to_string(static_cast<int>(std::floor(timeLeft))));
        }
    }
    SetText(lb_Message, message);
}

void FlightEventDialog::Update() {
    if (initialised && countingDown) TickChoice();
}

// Takes one frame's time off the choice and refreshes the number shown. Reaching zero counts as
// leaving the matter to the crew.
void FlightEventDialog::TickChoice() {
    timeLeft -= engine::Time::deltaTime;
    // Rounding down shows 9.98 as "9" and the whole last second as "0". The clamp matters on the
    // final frame, where -0.01 would otherwise round down to "-1".
    SetText(lb_timeLeft, std::to_string(static_cast<int>(std::floor(std::max(timeLeft, 0.0f)))));
    if (timeLeft <= 0) {
        // Cleared before the callback path starts, so another Update on this view cannot time out
        // a second time.
        countingDown = false;
        OnByCrew();
    }
}

// The callback is taken by value because the callers pass members of the view, which the close
// destroys; a reference would dangle by the time it is run.
void FlightEventDialog::CloseThenRun(std::function<void()> callback) {
    AdvertDialogs::CloseFlightEventDialog();
    RunCallback(callback);
}

// The mana price is neither checked nor taken here; that is left to the callback.
void FlightEventDialog::OnByMana() { CloseThenRun(proccessDiamond); }
void FlightEventDialog::OnByCrew() { CloseThenRun(proccessCrew); }
void FlightEventDialog::OnAcknowledge() { CloseThenRun(processResult); }

// Button messages are matched by name, so these strings must agree with the names the template
// sends. Anything not in the table goes on to the base dialog.
bool FlightEventDialog::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<FlightEventDialog> table{
        {"OnByMana", &FlightEventDialog::OnByMana},
        {"OnByCrew", &FlightEventDialog::OnByCrew},
        {"OnAcknowledge", &FlightEventDialog::OnAcknowledge},
    };
    return table.Dispatch(*this, name, arg) || DialogView::HandleMessage(name, arg);
}

}  // namespace ui
