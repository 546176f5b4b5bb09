#include "ui/screens/routes/RouteDetailFrame.h"

#include <algorithm>
#include <string>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/PeopleRecords.h"
#include "engine/base/Log.h"
#include "config/WorldRecords.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/screens/routes/RouteFrameText.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/routes/RouteListFrame.h"
#include "ui/screens/routes/RoutesWorld.h"

namespace routes {

using services::TextUtil;

namespace {
RouteDetailFrame* gInstance = nullptr;

namespace text {
constexpr std::string_view kLevelNeeded = "routes.detail.level_needed";
constexpr std::string_view kFirstFlight = "routes.detail.first_flight";
constexpr std::string_view kMoreFlights = "routes.detail.more_flights";
constexpr std::string_view kPickSomeone = "routes.detail.pick_someone";
constexpr std::string_view kTakeOffConfirm = "routes.detail.take_off_confirm";
constexpr std::string_view kMoveOnDuty = "routes.detail.move_on_duty";
constexpr std::string_view kMoveOffDuty = "routes.detail.move_off_duty";
constexpr std::string_view kReplacesQueued = "routes.detail.replaces_queued";
constexpr std::string_view kAssigned = "routes.detail.assigned";
constexpr std::string_view kHired = "routes.detail.hired";
constexpr std::string_view kSwapPilot = "routes.detail.swap_pilot";
constexpr std::string_view kSwapAttendant = "routes.detail.swap_attendant";
}  // namespace text

using Handler = void (RouteDetailFrame::*)(const ui::GuiMessage&);
struct Entry {
    std::string_view name;
    Handler handler;
};

constexpr std::string_view kBadFoodSlotLog = "Route detail: food slot {0} is not a slot of route {1}";
void Save() { model::ModelServices::Saves().SaveUser(); }
}  // namespace

#define ROUTE_DETAIL_TABLE                                                       \
    static const Entry table[] = {                                               \
        {"CloseMsg", &RouteDetailFrame::CloseMsg},                               \
        {"AddNewFlightMsg", &RouteDetailFrame::AddNewFlightMsg},                 \
        {"SelectConfigChildMsg", &RouteDetailFrame::SelectConfigChildMsg},       \
        {"AdjustFlightsMsg", &RouteDetailFrame::AdjustFlightsMsg},               \
        {"CloseAdjustFlightsMsg", &RouteDetailFrame::CloseAdjustFlightsMsg},     \
        {"ConfirmAdjustFlightsMsg", &RouteDetailFrame::ConfirmAdjustFlightsMsg}, \
        {"EnableFlightMsg", &RouteDetailFrame::EnableFlightMsg},                 \
        {"SwitchCrewTabMsg", &RouteDetailFrame::SwitchCrewTabMsg},               \
        {"CancelChooseCrewMsg", &RouteDetailFrame::CancelChooseCrewMsg},         \
        {"ConfirmChooseCrewMsg", &RouteDetailFrame::ConfirmChooseCrewMsg},       \
        {"ChooseCrewMsg", &RouteDetailFrame::ChooseCrewMsg},                     \
        {"HireStaffMsg", &RouteDetailFrame::HireStaffMsg},                       \
        {"PrevRouteMsg", &RouteDetailFrame::PrevRouteMsg},                       \
        {"NextRouteMsg", &RouteDetailFrame::NextRouteMsg},                       \
        {"ClickFoodSlotMsg", &RouteDetailFrame::ClickFoodSlotMsg},               \
        {"ChooseFoodMsg", &RouteDetailFrame::ChooseFoodMsg},                     \
        {"CancelChooseFoodMsg", &RouteDetailFrame::CancelChooseFoodMsg},         \
        {"ConfirmChooseFoodMsg", &RouteDetailFrame::ConfirmChooseFoodMsg},       \
        {"CloseRecruitMsg", &RouteDetailFrame::CloseRecruitMsg},                 \
    }

RouteDetailFrame* RouteDetailFrame::Instance() { return gInstance; }

RouteDetailFrame::RouteDetailFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    if (!gInstance) gInstance = this;
}

RouteDetailFrame::~RouteDetailFrame() {
    if (gInstance == this) gInstance = nullptr;
}

void RouteDetailFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    ROUTE_DETAIL_TABLE;
    for (const Entry& e : table)
        dispatcher->RegisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

void RouteDetailFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    ROUTE_DETAIL_TABLE;
    for (const Entry& e : table)
        dispatcher->UnregisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}
#undef ROUTE_DETAIL_TABLE

model::PBRoute* RouteDetailFrame::Route() const {
    model::CompanyController* controller = world::Controller();
    return controller ? controller->FindRoute(routeType) : nullptr;
}

void RouteDetailFrame::Active() {
    UiFrame::Active();
    // The route list names the route it opened.
    if (RouteListFrame::detailRouteType > 0) {
        routeType = RouteListFrame::detailRouteType;
        RouteListFrame::detailRouteType = 0;
    }
    crewSlot = 0;
    if (selectedChild == 0) selectedChild = kAirplaneChild;
}

void RouteDetailFrame::DeActive() {
    UiFrame::DeActive();
    selectedChild = 0;
    if (RouteListFrame* list = RouteListFrame::Instance(); list && list->IsActive()) list->RefreshOneRoute(routeType);
}

// ---- messages ---------------------------------------------------------------------------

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
    if (!config || n >= kMaxFlights) return;
    const int32_t price = config->GetFlightPrice(n);
    const int32_t needed = config->GetFlightUnlockLevel(n);
    const int32_t level = controller->GetCompanyLevel();
    if (level < needed) {
        ui::UIUtil::ShowToast(TextUtil::Format(Text(text::kLevelNeeded), {needed, level}));
        return;
    }
    if (!controller->CanAfford(price)) return;  // it showed the shortage reaction
    std::unique_ptr<model::PBFlight> flight = controller->CreateFlight(*route);
    if (!flight) return;
    controller->SpendCash(price, config::CoinSpendReason::AddFlight, false);
    controller->AddFlight(*route, std::move(flight));
    if (controller->GetCompanyLevel() > 1) {
        const bool first = route->flights.size() == 1;
        model::CompanyServices::Ui().ShowNpcDialog(Text(first ? text::kFirstFlight : text::kMoreFlights), {});
    }
}

void RouteDetailFrame::SelectConfigChildMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    const int32_t child = NumberOf(message);
    if (child >= kAirplaneChild && child <= kEntertainmentChild) selectedChild = child;
}

void RouteDetailFrame::AdjustFlightsMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::PBRoute* route = Route();
    if (!route) return;
    pendingFlightFlags.clear();
    for (const auto& flight : route->flights) pendingFlightFlags.push_back(flight && flight->bActivated);
    adjustPanelOpen = true;
}

void RouteDetailFrame::CloseAdjustFlightsMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    adjustPanelOpen = false;
    pendingFlightFlags.clear();
}

void RouteDetailFrame::ConfirmAdjustFlightsMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::PBRoute* route = Route();
    if (!route) return;
    bool changed = false;
    for (size_t i = 0; i < route->flights.size() && i < pendingFlightFlags.size(); ++i) {
        model::PBFlight* flight = route->flights[i].get();
        if (!flight || flight->bActivated == pendingFlightFlags[i]) continue;
        flight->bActivated = pendingFlightFlags[i];
        changed = true;
    }
    adjustPanelOpen = false;
    if (changed) Save();
}

void RouteDetailFrame::EnableFlightMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    const int32_t index = NumberOf(message);
    if (index < 0 || static_cast<size_t>(index) >= pendingFlightFlags.size()) return;
    pendingFlightFlags[static_cast<size_t>(index)] = !pendingFlightFlags[static_cast<size_t>(index)];
}

void RouteDetailFrame::SwitchCrewTabMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    const int32_t slot = NumberOf(message);
    if (slot == 0 || slot == 1) crewSlot = slot;
}

void RouteDetailFrame::ChooseCrewMsg(const ui::GuiMessage& message) {
    if (isActive) chosenCrew = NumberOf(message);
}

void RouteDetailFrame::ClickFoodSlotMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    model::CompanyController* controller = world::Controller();
    model::PBRoute* route = Route();
    if (!controller || !route) return;
    const int32_t slot = NumberOf(message);
    const config::ObjectLevelConfig* unlock =
        config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kFoodSlotBase + slot, 1);
    if (!unlock || slot < 1 || static_cast<size_t>(slot) > route->foodIds.size()) return;
    const auto needed = static_cast<int32_t>(unlock->unlockLevel);
    const int32_t level = controller->GetCompanyLevel();
    if (needed > level) {
        ui::UIUtil::ShowToast(TextUtil::Format(Text(text::kLevelNeeded), {needed, level}));
        return;
    }
    foodSlot = slot;
    chosenFood = route->foodIds[static_cast<size_t>(slot - 1)];
}

void RouteDetailFrame::ChooseFoodMsg(const ui::GuiMessage& message) {
    if (isActive) chosenFood = NumberOf(message);
}

void RouteDetailFrame::CancelChooseFoodMsg(const ui::GuiMessage&) {
    if (isActive) chosenFood = 0;
}

void RouteDetailFrame::ConfirmChooseFoodMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::PBRoute* route = Route();
    if (!route) return;
    // Only the food id is recorded: nothing leaves the storage here; 0 empties the slot.
    if (foodSlot < 1 || static_cast<size_t>(foodSlot) > route->foodIds.size())
        engine::Log::Error(TextUtil::Format(kBadFoodSlotLog, {foodSlot, routeType}));
    else
        route->SetFoodId(foodSlot - 1, chosenFood);
    chosenFood = 0;
}

void RouteDetailFrame::CancelChooseCrewMsg(const ui::GuiMessage&) {
    if (isActive) chosenCrew = 0;
}

void RouteDetailFrame::ConfirmChooseCrewMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::CompanyController* controller = world::Controller();
    if (!controller) return;
    if (chosenCrew == kEmptyChoice) {
        ui::UIUtil::ShowCommonDialog(Text(text::kTakeOffConfirm), [this] { AssignChosenCrew(); });
        return;
    }
    model::PBViewEmployee* employee = controller->FindEmployee(chosenCrew);
    if (!employee) {
        ui::UIUtil::ShowToast(Text(text::kPickSomeone));
        return;
    }
    const model::PBRoute* current = employee->routeId > 0 ? controller->FindRoute(employee->routeId) : nullptr;
    if (!current) {
        AssignChosenCrew();
        return;
    }
    const std::string_view key = employee->IsOnActiveCrew() ? text::kMoveOnDuty : text::kMoveOffDuty;
    const std::string message = TextUtil::Format(Text(key), {employee->GetDisplayName(), current->GetDisplayName()});
    ui::UIUtil::ShowCommonDialog(message, [this] { AssignChosenCrew(); });
}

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
    int index = -1;
    for (int i = 0; i < count; ++i)
        if (routes[static_cast<size_t>(i)] && routes[static_cast<size_t>(i)]->type == routeType) index = i;
    // A route not in the list: the second one (or the only one).
    const int next = index < 0 ? (count > 1 ? 1 : 0) : ((index + step) % count + count) % count;
    const model::PBRoute* target = routes[static_cast<size_t>(next)].get();
    if (!target || target->type == routeType) return;
    routeType = target->type;
}

void RouteDetailFrame::CloseRecruitMsg(const ui::GuiMessage&) {
    if (isActive) recruitCandidate = 0;
}

void RouteDetailFrame::HireStaffMsg(const ui::GuiMessage&) {
    if (!isActive || recruitCandidate <= 0) return;
    model::CompanyController* controller = world::Controller();
    model::PBRoute* route = Route();
    if (!controller || !route) return;
    const int32_t candidate = recruitCandidate;
    recruitCandidate = 0;
    // Hired meanwhile (or a draw of someone employed): compensated, never hired twice.
    if (controller->IsCharacterEmployed(candidate)) {
        controller->CompensateDuplicateHire(recruitOption, recruitJob);
        return;
    }
    if (!controller->HireEmployee(candidate)) return;
    model::PBViewEmployee* employee = controller->FindEmployee(candidate);
    if (!employee) return;
    if (recruitJob == 1) controller->AssignAttendant(*employee, route, crewSlot, false);
    else controller->AssignPilot(*employee, route, crewSlot, false);
    Save();
    ui::UIUtil::ShowToast(Text(text::kHired));
}

// ---- crew -------------------------------------------------------------------------------

model::PBViewEmployee* RouteDetailFrame::SlotOccupant(const model::PBRoute& route) const {
    if (PilotJob()) return crewSlot == 1 ? route.pilot2 : route.pilot;
    return crewSlot == 1 ? route.hostress2 : route.hostress;
}

void RouteDetailFrame::Assign(model::CompanyController& controller, model::PBViewEmployee& employee,
                              model::PBRoute* route, bool queued) const {
    if (PilotJob()) controller.AssignPilot(employee, route, crewSlot, queued);
    else controller.AssignAttendant(employee, route, crewSlot, queued);
}

void RouteDetailFrame::AssignChosenCrew() {
    model::CompanyController* controller = world::Controller();
    model::PBRoute* route = Route();
    if (!controller || !route) return;
    model::PBViewEmployee* chosen = chosenCrew > 0 ? controller->FindEmployee(chosenCrew) : nullptr;
    if (model::PBViewEmployee* occupant = SlotOccupant(*route)) {
        const bool queued = occupant->IsOnActiveCrew();
        const int32_t replaced = PilotJob() ? controller->GetPendingPilotChange(*route, crewSlot)
                                            : controller->GetPendingAttendantChange(*route, crewSlot);
        Assign(*controller, *occupant, nullptr, queued);
        if (chosen && replaced > 0 && replaced != chosen->characterId) {
            if (const model::PBViewEmployee* other = controller->FindEmployee(replaced))
                ui::UIUtil::ShowToast(TextUtil::Format(Text(text::kReplacesQueued), {other->GetDisplayName()}));
        }
        if (chosen) Assign(*controller, *chosen, route, queued);
    } else if (chosen) {
        Assign(*controller, *chosen, route, false);
    }
    chosenCrew = 0;
    Save();
}

std::vector<int32_t> RouteDetailFrame::CrewChoices() const {
    std::vector<const model::PBViewEmployee*> picked;
    const model::CompanyController* controller = world::Controller();
    if (!controller) return {};
    const int32_t job = PilotJob() ? model::PBViewEmployee::kPilot : model::PBViewEmployee::kAttendant;
    for (const auto& employee : controller->Company().allEmployees) {
        if (!employee || employee->characterId <= 0) continue;
        if (employee->routeId == routeType || employee->type != job) continue;
        if (controller->HasPendingCrewChange(*employee)) continue;
        picked.push_back(employee.get());
    }
    auto quality = [](const model::PBViewEmployee* e) {
        const config::PeopleConfig* person = e->GetPeopleConfig();
        return person ? person->quality : 0;
    };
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
    if (!route || (selectedChild != kPilotsChild && selectedChild != kAttendantsChild)) return false;
    const bool pilots = PilotJob();
    const int32_t other = 1 - crewSlot;
    auto pilotOf = [route](int32_t pair) { return pair == 1 ? route->pilot2 : route->pilot; };
    auto attendantOf = [route](int32_t pair) { return pair == 1 ? route->hostress2 : route->hostress; };
    model::PBViewEmployee* missingHere = pilots ? pilotOf(crewSlot) : attendantOf(crewSlot);
    model::PBViewEmployee* candidate = pilots ? pilotOf(other) : attendantOf(other);
    model::PBViewEmployee* otherJobHere = pilots ? attendantOf(crewSlot) : pilotOf(crewSlot);
    model::PBViewEmployee* otherJobThere = pilots ? attendantOf(other) : pilotOf(other);
    if (missingHere || !candidate || !otherJobHere || otherJobThere) return false;
    swapSlot = crewSlot;
    swapJob = selectedChild;
    swapEmployee = candidate->characterId;
    const std::string message = TextUtil::Format(Text(pilots ? text::kSwapPilot : text::kSwapAttendant),
                                                 {other + 1, crewSlot + 1});
    ui::UIUtil::ShowCommonDialog(message, [this] { SwapCrewConfirmed(); });
    return true;
}

void RouteDetailFrame::SwapCrewConfirmed() {
    model::CompanyController* controller = world::Controller();
    model::PBRoute* route = Route();
    if (!controller || !route || swapSlot < 0) return;
    model::PBViewEmployee* employee = controller->FindEmployee(swapEmployee);
    const int32_t from = 1 - swapSlot;
    if (employee && swapJob == kPilotsChild && (from == 1 ? route->pilot2 : route->pilot) == employee) {
        route->RemovePilot(*employee, from);
        route->SetPilot(*employee, swapSlot);
    } else if (employee && swapJob == kAttendantsChild && (from == 1 ? route->hostress2 : route->hostress) == employee) {
        route->RemoveAttendant(*employee, from);
        route->SetAttendant(*employee, swapSlot);
    }
    swapSlot = -1;
    Save();
}

void RouteDetailFrame::AssignCrewFromList(int32_t characterId) {
    model::CompanyController* controller = world::Controller();
    if (!controller || !controller->FindEmployee(characterId)) return;
    if (selectedChild != kPilotsChild && selectedChild != kAttendantsChild) return;
    // Always the first crew, through the same path as a pick in the crew list, so the
    // slot's occupant and the person's old slot are taken off and a flying crew queues.
    crewSlot = 0;
    chosenCrew = characterId;
    AssignChosenCrew();
    ui::UIUtil::ShowToast(Text(text::kAssigned));
}

}  // namespace routes
