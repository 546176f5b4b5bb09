// The route detail frame: its message table, opening and closing with the route's
// subscriptions, flights, food slots, browsing and crews. Upgrades, recruiting, the
// screens it opens and the explanations are in RouteDetailPanels.cpp.

#include "ui/screens/routes/RouteDetailFrame.h"

#include <algorithm>
#include <string>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/PeopleRecords.h"
#include "config/WorldRecords.h"
#include "engine/base/Log.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/routes/RouteDetailCalls.h"
#include "ui/screens/routes/RouteDetailText.h"
#include "ui/screens/routes/RouteFrameText.h"
#include "ui/screens/routes/RouteListFrame.h"
#include "ui/screens/routes/RoutesWorld.h"

namespace routes {

using services::TextUtil;
namespace text = detail_text;
namespace view = detail_view;
using detail_text::Save;

namespace {
// Null until a frame is constructed and again after that frame is destroyed.
RouteDetailFrame* gInstance = nullptr;

using Handler = void (RouteDetailFrame::*)(const ui::GuiMessage&);
// The name is hashed both when registering and when removing, so one table of plain names serves
// both passes.
struct Entry {
    std::string_view name;
    Handler handler;
};

constexpr std::string_view kBadFoodSlotLog = "Route detail: food slot {0} is not a slot of route {1}";
}  // namespace

// One handler per message, registered and removed in this order.
#define ROUTE_DETAIL_TABLE                                                               \
    static const Entry table[] = {                                                       \
        {"CloseMsg", &RouteDetailFrame::CloseMsg},                                       \
        {"AddNewFlightMsg", &RouteDetailFrame::AddNewFlightMsg},                         \
        {"ClickFlightMsg", &RouteDetailFrame::ClickFlightMsg},                           \
        {"CheckCityDetailMsg", &RouteDetailFrame::CheckCityDetailMsg},                   \
        {"SelectConfigChildMsg", &RouteDetailFrame::SelectConfigChildMsg},               \
        {"UpgradeConfigChildObjMsg", &RouteDetailFrame::UpgradeConfigChildObjMsg},       \
        {"UpgradeConfigChildObjFreeMsg", &RouteDetailFrame::UpgradeConfigChildObjFreeMsg}, \
        {"ClickFoodSlotMsg", &RouteDetailFrame::ClickFoodSlotMsg},                       \
        {"PrevRouteMsg", &RouteDetailFrame::PrevRouteMsg},                               \
        {"NextRouteMsg", &RouteDetailFrame::NextRouteMsg},                               \
        {"CancelChooseFoodMsg", &RouteDetailFrame::CancelChooseFoodMsg},                 \
        {"ConfirmChooseFoodMsg", &RouteDetailFrame::ConfirmChooseFoodMsg},               \
        {"ChooseFoodMsg", &RouteDetailFrame::ChooseFoodMsg},                             \
        {"CloseRecruitMsg", &RouteDetailFrame::CloseRecruitMsg},                         \
        {"HireStaffMsg", &RouteDetailFrame::HireStaffMsg},                               \
        {"TrainStaffMsg", &RouteDetailFrame::TrainStaffMsg},                             \
        {"AdjustFlightsMsg", &RouteDetailFrame::AdjustFlightsMsg},                       \
        {"CloseAdjustFlightsMsg", &RouteDetailFrame::CloseAdjustFlightsMsg},             \
        {"ConfirmAdjustFlightsMsg", &RouteDetailFrame::ConfirmAdjustFlightsMsg},         \
        {"EnableFlightMsg", &RouteDetailFrame::EnableFlightMsg},                         \
        {"DetailStaffMsg", &RouteDetailFrame::DetailStaffMsg},                           \
        {"ClickItemObjMsg", &RouteDetailFrame::ClickItemObjMsg},                         \
        {"ClickNextItemObjMsg", &RouteDetailFrame::ClickNextItemObjMsg},                 \
        {"CloseItemObjMsg", &RouteDetailFrame::CloseItemObjMsg},                         \
        {"ClickMainParameterMsg", &RouteDetailFrame::ClickMainParameterMsg},             \
        {"ClickRouteDetailInfoMsg", &RouteDetailFrame::ClickRouteDetailInfoMsg},         \
        {"SwitchCrewTabMsg", &RouteDetailFrame::SwitchCrewTabMsg},                       \
        {"TryRecruitStaffMsg", &RouteDetailFrame::TryRecruitStaffMsg},                   \
        {"TryRecruitMsg", &RouteDetailFrame::TryRecruitMsg},                             \
        {"CancelChooseCrewMsg", &RouteDetailFrame::CancelChooseCrewMsg},                 \
        {"ConfirmChooseCrewMsg", &RouteDetailFrame::ConfirmChooseCrewMsg},               \
        {"ChooseCrewMsg", &RouteDetailFrame::ChooseCrewMsg},                             \
        {"TryAssiginStaffMsg", &RouteDetailFrame::TryAssiginStaffMsg},                   \
        {"ClickEffectExplainMsg", &RouteDetailFrame::ClickEffectExplainMsg},             \
        {"ClickWeatherMsg", &RouteDetailFrame::ClickWeatherMsg},                         \
        {"ClickLocationMsg", &RouteDetailFrame::ClickLocationMsg},                       \
    }

// Can return null, so callers check the result before using it.
RouteDetailFrame* RouteDetailFrame::Instance() { return gInstance; }

RouteDetailFrame::RouteDetailFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::window;
    // The first live frame keeps the place. A second one does not take it over, and the matching
    // test in the destructor stops that second one from clearing the first one's pointer when it
    // goes.
    if (!gInstance) gInstance = this;
}

RouteDetailFrame::~RouteDetailFrame() {
    if (gInstance == this) gInstance = nullptr;
}

void RouteDetailFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    // The table is expanded inside a member function because the handlers are private: their
    // addresses can be named here but not at namespace scope. Being static, it is built once for
    // the function and not per call.
    ROUTE_DETAIL_TABLE;
    for (const Entry& e : table)
        dispatcher->RegisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

void RouteDetailFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    ROUTE_DETAIL_TABLE;
    // Removal builds a new binding from the same object and handler instead of keeping the
    // registered one, so both passes must walk the same table. An entry added to the macro is
    // covered on both sides at once.
    for (const Entry& e : table)
        dispatcher->UnregisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}
#undef ROUTE_DETAIL_TABLE

// Looks the route up by id on each call instead of holding a pointer, so a record replaced in the
// company is picked up by the next call. Null when there is no controller or no route has this id,
// and the handlers test for that before they act.
model::PBRoute* RouteDetailFrame::Route() const {
    model::CompanyController* controller = world::Controller();
    return controller ? controller->FindRoute(routeType) : nullptr;
}

// Drops only the drawing. A caller's changes to the model and its save still go through when the
// frame has closed in the meantime, as with a dialog answered late.
void RouteDetailFrame::ToView(std::string_view call, const engine::MessageArg& arg) {
    if (isActive) SendToRoot(call, arg);
}

// ---- opening and closing ------------------------------------------------------------------

void RouteDetailFrame::Active() {
    UiFrame::Active();
    // Views are made at once from their template: the root is here when it can be.
    if (Root()) OnLoaded();
    // The route list names the route it opened.
    if (RouteListFrame::detailRouteType > 0) {
        // The id is taken over once and then cleared, so a later activation that names no route
        // keeps the route shown before.
        routeType = RouteListFrame::detailRouteType;
        RouteListFrame::detailRouteType = 0;
    }
    crewSlot = 0;
    // A fresh view starts with its adjustment panel closed.
    adjustPanelOpen = false;
    // DeActive sets the child to 0, so a reopened frame normally starts on the airplane; a child
    // that is already set is kept.
    if (selectedChild == 0) selectedChild = config::ids::kAirplane;
    // Sent after the route, crew slot and child are settled, so the view starts from the new
    // values and not from those of the last opening.
    ToView(view::kInit);
    chosenFood = 0;
    WatchRoute();
    OfferRepairSpeedUp();
}

void RouteDetailFrame::DeActive() {
    UiFrame::DeActive();
    selectedChild = 0;
    // Relies on routeType still naming the route being left, because the route list is asked to
    // redraw that route.
    UnwatchRoute();
    // Closed with the food list open: its subscription goes too.
    UnwatchFoodStorage();
}

void RouteDetailFrame::OnActivated() {
    UiFrame::OnActivated();
    // The raise is relative, so it is done only from the starting depth; a frame that has already
    // gone up is not lifted a second time.
    if (RootPanelDepth() == InitialRootDepth()) RaiseOverCityBoard();
}

void RouteDetailFrame::OnLoaded() { RaiseOverCityBoard(); }

void RouteDetailFrame::RaiseOverCityBoard() {
    ui::GuiManager* gui = Manager();
    if (!gui || !gui->IsFrameOpen(ui::FrameIdTable::CityBoard)) return;
    RaisePanelDepths(kOverCityBoardDepth);
    // The board goes back to its own depths after this frame has gone up, which keeps the distance
    // between the two.
    if (ui::UiFrame* board = gui->GetFrame(ui::FrameIdTable::CityBoard)) board->RestorePanelDepths();
}

void RouteDetailFrame::OfferRepairSpeedUp() {
    model::CompanyController* controller = world::Controller();
    if (!controller) return;
    const int32_t inRepair = controller->Company().routeInRepair;
    // The lower bound matters because routeType starts at 0: without it a routeInRepair of 0 would
    // match a frame that has no route yet and bring up the dialog.
    if (inRepair >= 1 && inRepair == routeType) controller->ShowSpeedUpDialog(model::CompanyController::kSpeedUpRepair);
}

// ---- subscriptions ------------------------------------------------------------------------

void RouteDetailFrame::WatchRoute() {
    model::CompanyController* controller = world::Controller();
    if (!controller) return;
    // Never twice: a second activation replaces the first subscriptions.
    DropRouteSubscriptions();
    // Only flights that are active at this moment are listened to. A missing route skips this part
    // and leaves watchedRouteType_ at 0, while the cash subscription below is still made.
    if (model::PBRoute* route = Route()) {
        for (const auto& flight : route->flights)
            if (flight && flight->bActivated) flight->OnStatusChange.Add(this, [this] { OnFlightStatusChanged(); });
        // Kept apart from routeType so the subscriptions can be found again after the shown route
        // has changed. If route 4 is watched and Active switches routeType to 7, the next drop
        // still goes to route 4.
        watchedRouteType_ = routeType;
    }
    controller->Company().OnCashChange.Add(this, [this] { OnCashChange(); });
}

// Used when the route is left, by closing or by browsing: besides dropping the subscriptions it
// has an open route list redraw the route's entry. WatchRoute calls DropRouteSubscriptions
// directly, so subscribing again does not redraw the list.
void RouteDetailFrame::UnwatchRoute() {
    DropRouteSubscriptions();
    if (RouteListFrame* list = RouteListFrame::Instance(); list && list->IsActive()) list->RefreshOneRoute(routeType);
}

void RouteDetailFrame::DropRouteSubscriptions() {
    if (model::CompanyController* controller = world::Controller()) {
        // Goes through every flight of the watched route and not just the active ones, since a
        // flight may have been switched off after it was subscribed.
        if (model::PBRoute* watched = watchedRouteType_ > 0 ? controller->FindRoute(watchedRouteType_) : nullptr)
            for (const auto& flight : watched->flights)
                if (flight) flight->OnStatusChange.RemoveAll(this);
        controller->Company().OnCashChange.RemoveAll(this);
    }
    // Cleared even without a controller, so a later drop does not look for a route that is no
    // longer watched.
    watchedRouteType_ = 0;
}

void RouteDetailFrame::WatchFoodStorage() {
    model::CompanyController* controller = world::Controller();
    // The flag keeps the subscription single: a tap on another food slot while the list is open
    // comes through here again and must not add a second callback.
    if (!controller || foodWatched_) return;
    controller->Company().OnFoodStorageChange.Add(this, [this](int32_t) { OnFoodStorageChanged(); });
    foodWatched_ = true;
}

// Does not test the flag first, so closing the frame can call it whether or not the food list was
// open.
void RouteDetailFrame::UnwatchFoodStorage() {
    if (model::CompanyController* controller = world::Controller())
        controller->Company().OnFoodStorageChange.RemoveAll(this);
    foodWatched_ = false;
}

void RouteDetailFrame::OnCashChange() { ToView(view::kOnCashChange); }

void RouteDetailFrame::OnFlightStatusChanged() { ToView(view::kRefreshFlight); }

void RouteDetailFrame::OnFoodStorageChanged() { ToView(view::kRefreshFoodStorage); }

void RouteDetailFrame::RefreshSelectedCrew() { ToView(view::kRefreshSelectedCrew); }

void RouteDetailFrame::RefreshSelectedFood() {
    ToView(view::kRefreshSelectedFood);
    ToView(view::kRefreshTicketPrice);
}

// ---- flights ------------------------------------------------------------------------------

void RouteDetailFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

void RouteDetailFrame::AddNewFlightMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::CompanyController* controller = world::Controller();
    model::PBRoute* route = Route();
    if (!controller || !route) return;
    const config::RouteConfig* config = route->GetRouteConfig();
    const int n = static_cast<int>(route->flights.size());
    // n is both the number of flights owned and the index of the next one. With 2 flights the
    // price and unlock level are asked for index 2, the third flight; with 5 the route is full and
    // the tap does nothing.
    if (!config || n >= kMaxFlights) return;
    const int32_t price = config->GetFlightPrice(n);
    const int32_t needed = config->GetFlightUnlockLevel(n);
    const int32_t level = controller->GetCompanyLevel();
    // The level is tested before the cash, so a flight that is still locked gives the level toast
    // and not the shortage reaction.
    if (level < needed) {
        ui::UIUtil::ShowToast(TextUtil::Format(Text(text::kLevelNeeded), {needed, level}));
        return;
    }
    if (!controller->CanAfford(price)) return;  // it showed the shortage reaction
    // The flight is created before anything is paid, so a failed creation costs nothing.
    std::unique_ptr<model::PBFlight> flight = controller->CreateFlight(*route);
    if (!flight) return;
    controller->SpendCash(price, config::CoinSpendReason::AddFlight, false);
    controller->AddFlight(*route, std::move(flight));
    ToView(view::kInit);
    if (controller->GetCompanyLevel() > 1) {
        // Counted after the new flight has been added, so a size of 1 means the flight just bought
        // is the route's first.
        const bool first = route->flights.size() == 1;
        model::CompanyServices::Ui().ShowNpcDialog(Text(first ? text::kFirstFlight : text::kMoreFlights), {});
    }
}

void RouteDetailFrame::ClickFlightMsg(const ui::GuiMessage&) {}

void RouteDetailFrame::AdjustFlightsMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::PBRoute* route = Route();
    if (!route) return;
    // Starts a draft of the on and off states. The message refills it from the route even when the
    // panel is already open, which discards switches not yet confirmed.
    pendingFlightFlags.clear();
    // One flag per position, with false for an empty entry, so an index in the draft is the same
    // index in the route's flights.
    for (const auto& flight : route->flights) pendingFlightFlags.push_back(flight && flight->bActivated);
    // The view's call toggles the panel: only a closed panel is opened.
    if (adjustPanelOpen) return;
    adjustPanelOpen = true;
    ToView(view::kShowAdjustsFlight);
}

void RouteDetailFrame::CloseAdjustFlightsMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // With the draft empty, EnableFlightMsg finds no valid index and ignores any switch that
    // arrives after the panel has closed.
    pendingFlightFlags.clear();
    if (!adjustPanelOpen) return;
    adjustPanelOpen = false;
    ToView(view::kShowAdjustsFlight);
}

void RouteDetailFrame::ConfirmAdjustFlightsMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::PBRoute* route = Route();
    if (!route) return;
    model::CompanyController* controller = world::Controller();
    // Hands over the whole draft in one call. The panel closes and the crew warning is redrawn
    // whatever the result, but the flights are redrawn and the game saved only when something
    // really changed.
    const bool changed = controller && controller->SetFlightsActive(*route, pendingFlightFlags);
    if (adjustPanelOpen) {
        adjustPanelOpen = false;
        ToView(view::kShowAdjustsFlight);
    }
    ToView(view::kRefreshNoCrewWarning);
    if (!changed) return;
    ToView(view::kRefreshFlight);
    Save();
}

void RouteDetailFrame::EnableFlightMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    const int32_t index = NumberOf(message);
    // The index is 0-based and bounded by the draft: with 3 flags, 0 to 2 are accepted. The cast
    // comes after the negative test, because a negative number would turn into a huge size.
    if (index < 0 || static_cast<size_t>(index) >= pendingFlightFlags.size()) return;
    // Flips the draft only; the flight itself stays as it is until ConfirmAdjustFlightsMsg.
    pendingFlightFlags[static_cast<size_t>(index)] = !pendingFlightFlags[static_cast<size_t>(index)];
    ToView(view::kRefreshAdjustFlightStrings);
}

void RouteDetailFrame::SelectConfigChildMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    const int32_t child = NumberOf(message);
    // Accepts the id range from airplane to entertainment, ends included, and keeps the present
    // selection for any other number.
    if (child < config::ids::kAirplane || child > config::ids::kEntertainment) return;
    selectedChild = child;
    ToView(view::kSelectChild, child);
}

// ---- food ---------------------------------------------------------------------------------

void RouteDetailFrame::ClickFoodSlotMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    model::CompanyController* controller = world::Controller();
    model::PBRoute* route = Route();
    if (!controller || !route) return;
    const int32_t slot = NumberOf(message);
    const config::ObjectLevelConfig* unlock =
        config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kFoodSlotBase + slot, 1);
    // Slots count from 1, so slot 0 and a slot beyond the route's food list are ignored without a
    // toast, as is a slot that has no level record.
    if (!unlock || slot < 1 || static_cast<size_t>(slot) > route->foodIds.size()) return;
    const auto needed = static_cast<int32_t>(unlock->unlockLevel);
    const int32_t level = controller->GetCompanyLevel();
    if (needed > level) {
        ui::UIUtil::ShowToast(TextUtil::Format(Text(text::kLevelNeeded), {needed, level}));
        return;
    }
    foodSlot = slot;
    // Starts from the food already in the slot (slot 2 reads index 1), so confirming without a new
    // pick writes the same id back instead of emptying the slot.
    chosenFood = route->foodIds[static_cast<size_t>(slot - 1)];
    WatchFoodStorage();
    ToView(view::kShowFoodStorage2Choose);
}

void RouteDetailFrame::ChooseFoodMsg(const ui::GuiMessage& message) {
    if (isActive) chosenFood = NumberOf(message);
}

void RouteDetailFrame::CancelChooseFoodMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // Drops the pick and leaves the route's foodIds as they were; the route is written only on
    // confirming.
    chosenFood = 0;
    UnwatchFoodStorage();
    ToView(view::kHideFoodStorage2Choose);
}

void RouteDetailFrame::ConfirmChooseFoodMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::PBRoute* route = Route();
    if (!route) return;
    // Only the food id is recorded: nothing leaves the storage here; 0 empties the slot.
    if (foodSlot < 1 || static_cast<size_t>(foodSlot) > route->foodIds.size()) {
        engine::Log::Error(TextUtil::Format(kBadFoodSlotLog, {foodSlot, routeType}));
    } else {
        // The slot counts from 1 and the route's index from 0: slot 3 is written at index 2.
        route->SetFoodId(foodSlot - 1, chosenFood);
        // Like every other change of the route, a loaded food is kept.
        Save();
    }
    // From here on the steps also run after a slot that was refused, so the list closes and its
    // subscription ends in both cases.
    chosenFood = 0;
    ui::UiServices::Host().PlaySound(text::kConfirmSound);
    UnwatchFoodStorage();
    ToView(view::kHideFoodStorage2Choose);
    ToView(view::kRefreshSelectedFood);
    ToView(view::kRefreshTicketPrice);
}

// ---- browsing -----------------------------------------------------------------------------

void RouteDetailFrame::PrevRouteMsg(const ui::GuiMessage&) {
    if (isActive) BrowseRoute(-1);
}

void RouteDetailFrame::NextRouteMsg(const ui::GuiMessage&) {
    if (isActive) BrowseRoute(1);
}

void RouteDetailFrame::BrowseRoute(int step) {
    model::CompanyController* controller = world::Controller();
    if (!controller) return;
    const auto& routes = controller->Company().allRoutes;
    const int count = static_cast<int>(routes.size());
    if (count == 0) return;
    // Stays at -1 when the shown route is not in the list. Otherwise the step wraps both ways:
    // with 4 routes, one back from index 0 is ((0 - 1) % 4 + 4) % 4 = 3. The added count is needed
    // because the remainder of a negative number is negative in C++.
    int index = -1;
    for (int i = 0; i < count; ++i)
        if (routes[static_cast<size_t>(i)] && routes[static_cast<size_t>(i)]->type == routeType) index = i;
    // A route not in the list: the second one (or the only one).
    const int next = index < 0 ? (count > 1 ? 1 : 0) : ((index + step) % count + count) % count;
    const model::PBRoute* target = routes[static_cast<size_t>(next)].get();
    // A company with a single route wraps back to the same one, and then nothing is redrawn or
    // subscribed again.
    if (!target || target->type == routeType) return;
    // Must come before routeType changes, since it has the list redraw the route being left;
    // WatchRoute then needs the new id.
    UnwatchRoute();
    routeType = target->type;
    WatchRoute();
    ToView(view::kInit);
}

// ---- crew ---------------------------------------------------------------------------------

void RouteDetailFrame::SwitchCrewTabMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    const int32_t slot = NumberOf(message);
    // A route has two crews, 0 and 1, and any other number leaves the shown crew as it is.
    if (slot != 0 && slot != 1) return;
    crewSlot = slot;
    ToView(view::kSwitchCrewTab);
}

// Needs no test of its own for an open frame, because ToView drops the call when the frame is
// closed.
void RouteDetailFrame::TryAssiginStaffMsg(const ui::GuiMessage&) { ToView(view::kShowCrew2Choose); }

void RouteDetailFrame::ChooseCrewMsg(const ui::GuiMessage& message) {
    if (isActive) chosenCrew = NumberOf(message);
}

void RouteDetailFrame::CancelChooseCrewMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    chosenCrew = 0;
    ToView(view::kHideCrew2Choose);
}

void RouteDetailFrame::ConfirmChooseCrewMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::CompanyController* controller = world::Controller();
    if (!controller) return;
    // Tested before the lookup, because -1 stands for emptying the slot and is not the id of an
    // employee.
    if (chosenCrew == kEmptyChoice) {
        ui::UIUtil::ShowCommonDialog(Text(text::kTakeOffConfirm), [this] { AssignChosenCrew(); });
        return;
    }
    model::PBViewEmployee* employee = controller->FindEmployee(chosenCrew);
    if (!employee) {
        ui::UIUtil::ShowToast(Text(text::kPickSomeone));
        return;
    }
    // A person whose routeId names no route the controller can find counts as free and is assigned
    // without a question.
    const model::PBRoute* current = employee->routeId > 0 ? controller->FindRoute(employee->routeId) : nullptr;
    if (!current) {
        AssignChosenCrew();
        return;
    }
    // The question depends on whether the person is on an active crew now, and it names both the
    // person and the route they would leave.
    const std::string_view key = employee->IsOnActiveCrew() ? text::kMoveOnDuty : text::kMoveOffDuty;
    const std::string message = TextUtil::Format(Text(key), {employee->GetDisplayName(), current->GetDisplayName()});
    ui::UIUtil::ShowCommonDialog(message, [this] { AssignChosenCrew(); });
}

model::PBViewEmployee* RouteDetailFrame::SlotOccupant(const model::PBRoute& route, bool pilots) const {
    if (pilots) return crewSlot == 1 ? route.pilot2 : route.pilot;
    return crewSlot == 1 ? route.hostress2 : route.hostress;
}

void RouteDetailFrame::Assign(model::CompanyController& controller, model::PBViewEmployee& employee,
                              model::PBRoute* route, bool queued, bool pilots, bool atOnce) const {
    // An immediate change takes precedence: the queued flag is not looked at then. A null route
    // takes the person off instead of placing them.
    if (atOnce) controller.AssignCrewAtOnce(employee, route, crewSlot, pilots);
    else if (pilots) controller.AssignPilot(employee, route, crewSlot, queued);
    else controller.AssignAttendant(employee, route, crewSlot, queued);
}

void RouteDetailFrame::PutIntoSlot(bool pilots, int32_t characterId, bool atOnce) {
    model::CompanyController* controller = world::Controller();
    model::PBRoute* route = Route();
    if (!controller || !route) return;
    // An id of 0 or less, such as the empty choice of -1, leaves this null, and the call then just
    // takes the occupant off.
    model::PBViewEmployee* chosen = characterId > 0 ? controller->FindEmployee(characterId) : nullptr;
    if (model::PBViewEmployee* occupant = SlotOccupant(*route, pilots)) {
        // The occupant's duty decides for both people: if the occupant is on an active crew, the
        // removal and the newcomer's arrival are both queued, so the slot does not change hands
        // halfway.
        const bool queued = !atOnce && occupant->IsOnActiveCrew();
        // Asked before the occupant is taken off, so it names the change that was waiting until
        // now and not one made by this call.
        const int32_t replaced = pilots ? controller->GetPendingPilotChange(*route, crewSlot)
                                        : controller->GetPendingAttendantChange(*route, crewSlot);
        Assign(*controller, *occupant, nullptr, queued, pilots, atOnce);
        // The toast appears only when a different person was waiting for the slot. With 12
        // waiting, choosing 15 names 12 as replaced, while choosing 12 again shows nothing.
        if (chosen && replaced > 0 && replaced != chosen->characterId) {
            if (const model::PBViewEmployee* other = controller->FindEmployee(replaced))
                ui::UIUtil::ShowToast(TextUtil::Format(Text(text::kReplacesQueued), {other->GetDisplayName()}));
        }
        if (chosen) Assign(*controller, *chosen, route, queued, pilots, atOnce);
    } else if (chosen) {
        // Nobody has to leave an empty slot, so the newcomer is not queued.
        Assign(*controller, *chosen, route, false, pilots, atOnce);
    }
}

void RouteDetailFrame::AssignChosenCrew() {
    PutIntoSlot(PilotJob(), chosenCrew);
    ui::UiServices::Host().PlaySound(text::kConfirmSound);
    // Cleared after the slot has been filled, so the next confirm needs a fresh pick.
    chosenCrew = 0;
    Save();
    ToView(view::kHideCrew2Choose);
    ToView(view::kRefreshSelectedCrew);
}

std::vector<int32_t> RouteDetailFrame::CrewChoices() const {
    std::vector<const model::PBViewEmployee*> picked;
    const model::CompanyController* controller = world::Controller();
    if (!controller) return {};
    const int32_t job = PilotJob() ? model::PBViewEmployee::kPilot : model::PBViewEmployee::kAttendant;
    for (const auto& employee : controller->Company().allEmployees) {
        // Only ids above 0 are offered, because PutIntoSlot treats the others as nobody.
        if (!employee || employee->characterId <= 0) continue;
        if (employee->routeId == routeType || employee->type != job) continue;
        if (controller->HasPendingCrewChange(*employee)) continue;
        picked.push_back(employee.get());
    }
    auto quality = [](const model::PBViewEmployee* e) {
        const config::PeopleConfig* person = e->GetPeopleConfig();
        // A person without a config record sorts as quality 0 instead of being left out.
        return person ? person->quality : 0;
    };
    // Being free outweighs the rest: a free person of quality 2 comes before an assigned one of
    // quality 5. Among the free, quality 4 at level 1 comes before quality 3 at level 9. Full ties
    // keep the company's order, because the sort is stable.
    std::stable_sort(picked.begin(), picked.end(), [&](const auto* a, const auto* b) {
        const bool freeA = a->routeId <= 0;
        const bool freeB = b->routeId <= 0;
        if (freeA != freeB) return freeA;
        if (quality(a) != quality(b)) return quality(a) > quality(b);
        return a->level > b->level;
    });
    std::vector<int32_t> ids;
    for (const auto* e : picked) ids.push_back(e->characterId);
    return ids;
}

bool RouteDetailFrame::OfferCrewSwap() {
    model::PBRoute* route = Route();
    if (!route || (selectedChild != config::ids::kPilots && selectedChild != config::ids::kAttendants)) return false;
    const bool pilots = PilotJob();
    const int32_t other = 1 - crewSlot;
    auto pilotOf = [route](int32_t pair) { return pair == 1 ? route->pilot2 : route->pilot; };
    auto attendantOf = [route](int32_t pair) { return pair == 1 ? route->hostress2 : route->hostress; };
    model::PBViewEmployee* missingHere = pilots ? pilotOf(crewSlot) : attendantOf(crewSlot);
    model::PBViewEmployee* candidate = pilots ? pilotOf(other) : attendantOf(other);
    model::PBViewEmployee* otherJobHere = pilots ? attendantOf(crewSlot) : pilotOf(crewSlot);
    model::PBViewEmployee* otherJobThere = pilots ? attendantOf(other) : pilotOf(other);
    // The offer needs an exact pattern. With crew 0 and pilots shown, it takes pilot empty, pilot2
    // filled, hostress filled and hostress2 empty: moving the one pilot then completes crew 0 and
    // takes him from a crew that was incomplete anyway.
    if (missingHere || !candidate || !otherJobHere || otherJobThere) return false;
    // The offer is stored in fields of its own, because the shown crew and child can change before
    // the question is answered.
    swapSlot = crewSlot;
    swapJob = selectedChild;
    swapEmployee = candidate->characterId;
    // The text counts crews from 1: moving from crew 1 to crew 0 is shown with the numbers 2 and
    // 1.
    const std::string message = TextUtil::Format(Text(pilots ? text::kSwapPilot : text::kSwapAttendant),
                                                 {other + 1, crewSlot + 1});
    ui::UIUtil::ShowCommonDialog(message, [this] { SwapCrewConfirmed(); });
    return true;
}

void RouteDetailFrame::SwapCrewConfirmed() {
    model::CompanyController* controller = world::Controller();
    model::PBRoute* route = Route();
    // A negative swapSlot means no offer is open, so a second answer to the same question does
    // nothing.
    if (!controller || !route || swapSlot < 0) return;
    model::PBViewEmployee* employee = controller->FindEmployee(swapEmployee);
    const int32_t from = 1 - swapSlot;
    // The person must still hold the slot the offer was made for. If they have been moved or
    // replaced since, neither branch runs and the crews stay as they are.
    if (employee && swapJob == config::ids::kPilots && (from == 1 ? route->pilot2 : route->pilot) == employee) {
        // Taken off the old crew before being set on the new one, so the person is not in both
        // slots at once.
        route->RemovePilot(*employee, from);
        route->SetPilot(*employee, swapSlot);
    } else if (employee && swapJob == config::ids::kAttendants && (from == 1 ? route->hostress2 : route->hostress) == employee) {
        route->RemoveAttendant(*employee, from);
        route->SetAttendant(*employee, swapSlot);
    }
    swapSlot = -1;
    Save();
    RefreshSelectedCrew();
}

void RouteDetailFrame::AssignCrewFromList(int32_t characterId) {
    model::CompanyController* controller = world::Controller();
    // An id the controller does not know is turned away before crewSlot or the route is touched.
    if (!controller || !controller->FindEmployee(characterId)) return;
    // The job comes from the shown child, so a pick counts only on the two crew pages. DeActive
    // clears the child, which also ends a pick made after the frame has closed.
    if (selectedChild != config::ids::kPilots && selectedChild != config::ids::kAttendants) return;
    // Always the first crew, at once even when it is flying; the slot's occupant and the
    // person's old slot are taken off.
    crewSlot = 0;
    PutIntoSlot(PilotJob(), characterId, true);
    Save();
    // The crew page is selected again so that it shows the change, which may have moved it back to
    // the first crew.
    ToView(view::kSelectChild, selectedChild);
    ToView(view::kRefreshTicketPrice);
    ui::UIUtil::ShowToast(Text(text::kAssigned));
}

}  // namespace routes
