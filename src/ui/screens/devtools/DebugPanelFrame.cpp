/*
 * Turns the cheat panel's button messages into direct changes of the player's company. One table
 * links message names to handlers, and both registering and unregistering walk it. The handlers
 * share a pattern: do nothing while the frame is inactive, look for the next thing to grant, then
 * either apply it through the company controller or show a toast that there is none. Where the
 * route list or a route's exploration changes, the view is told to rebuild its city list.
 */
#include "ui/screens/devtools/DebugPanelFrame.h"

#include "config/ConfigDatabase.h"
#include "model/company/CompanyController.h"
#include "net/WebApiRequests.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/items/RecruitAvatarItem.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"

namespace devtools {

// Both registration functions expand this table, so the handlers taken off are exactly those put
// on. A new button needs one row here and a method of the same signature. The name is what the
// button posts and may differ from the method, as with DebugCloseMsg and CloseMsg.
#define DEBUG_PANEL_TABLE                                                      \
    struct Entry {                                                             \
        std::string_view name;                                                 \
        void (DebugPanelFrame::*handler)(const ui::GuiMessage&);               \
    };                                                                         \
    static const Entry table[] = {                                             \
        {"DebugCloseMsg", &DebugPanelFrame::CloseMsg},                         \
        {"DebugAddMoneyMsg", &DebugPanelFrame::DebugAddMoneyMsg},              \
        {"DebugAddDiamondMsg", &DebugPanelFrame::DebugAddDiamondMsg},          \
        {"DebugUpgradeMsg", &DebugPanelFrame::DebugUpgradeMsg},                \
        {"DebugAddRouteMsg", &DebugPanelFrame::DebugAddRouteMsg},              \
        {"DebugAddPilotMsg", &DebugPanelFrame::DebugAddPilotMsg},              \
        {"DebugAddHostressMsg", &DebugPanelFrame::DebugAddHostressMsg},        \
        {"DebugAddFood1Msg", &DebugPanelFrame::DebugAddFood1Msg},              \
        {"DebugAddFood2Msg", &DebugPanelFrame::DebugAddFood2Msg},              \
        {"DebugAddFood3Msg", &DebugPanelFrame::DebugAddFood3Msg},              \
        {"DebugAddLotteryTicketMsg", &DebugPanelFrame::DebugAddLotteryTicketMsg}, \
        {"ClickCityItemMsg", &DebugPanelFrame::ClickCityItemMsg},              \
    }

DebugPanelFrame::DebugPanelFrame(int32_t id) : UiFrame(id) {
    isModal = false;
    resBarMode = ui::ResBarMode::eNotNeed;
}

void DebugPanelFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    // The base class gets its call even with a null dispatcher; just the panel's own rows are
    // skipped.
    if (!dispatcher) return;
    DEBUG_PANEL_TABLE;
    for (const Entry& e : table)
        dispatcher->RegisterHandler(services::TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

void DebugPanelFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    DEBUG_PANEL_TABLE;
    // Name and handler are built again from the same row, object and method as at registration, so
    // nothing has to be stored between the two calls.
    for (const Entry& e : table)
        dispatcher->UnregisterHandler(services::TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}
#undef DEBUG_PANEL_TABLE

void DebugPanelFrame::OnActivated() { ToView(kRefreshCities); }

model::CompanyController* DebugPanelFrame::Controller() { return ui::UiServices::Company(); }

void DebugPanelFrame::ToView(std::string_view method) {
    // A request made while the frame is inactive or has no root is dropped, not queued;
    // OnActivated sends a fresh one when the panel shows.
    if (isActive && Root()) SendToRoot(method);
}

// Higher grades win: if grade 2 yields nobody and grade 1 yields someone, that person is returned
// and grade 0 is never asked.
const config::PeopleConfig* DebugPanelFrame::PickHire(
    const std::function<const config::PeopleConfig*(int32_t grade)>& pick) {
    for (int32_t grade = 2; grade >= 0; --grade)
        if (const config::PeopleConfig* person = pick(grade)) return person;
    return nullptr;
}

// With thresholds 10, 20, 30 and an exploration of 15, one is reached and 20 is returned; at
// exactly 20 the result is 30. With 10, 20, 30, 40, 50 and an exploration of 45, four are reached,
// which is over the limit, so there is no result although 50 lies ahead. The second loop takes the
// first match in list order, which is the nearest threshold when the list ascends.
std::optional<int32_t> DebugPanelFrame::NextExplorationThreshold(const std::vector<int32_t>& thresholds,
                                                                 int32_t exploration) {
    int32_t reached = 0;
    for (int32_t t : thresholds)
        if (exploration >= t) ++reached;
    if (reached > kMaxReachedThresholds) return std::nullopt;
    for (int32_t t : thresholds)
        if (exploration < t) return t;
    return std::nullopt;
}

void DebugPanelFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(FrameId());
}

void DebugPanelFrame::DebugAddMoneyMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (model::CompanyController* c = Controller()) c->EarnCash(kMoney, kMoneyReason);
}

void DebugPanelFrame::DebugAddDiamondMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (model::CompanyController* c = Controller()) c->AddDiamonds(kDiamonds, kDiamondReason);
}

void DebugPanelFrame::DebugUpgradeMsg(const ui::GuiMessage&) {
    model::CompanyController* c = Controller();
    if (!isActive || !c) return;
    int32_t highest = 0;
    // Closed levels and null rows don't count, so the top is the highest open level. If no level
    // is open it stays 0.
    for (const auto& [level, row] : config::ConfigDatabase::Shared().companyLevels())
        if (row && row->open) highest = std::max(highest, level);
    // With 10 as the highest open level, a company at 9 passes (10 < 10 is false) and one at 10
    // gets the toast (10 < 11).
    if (highest < c->GetCompanyLevel() + 1) {
        ui::UIUtil::ShowToast(kTopLevelToast);
        return;
    }
    // The new level is stored before the level-up call, which takes no argument and is given no
    // level to work from.
    c->Company().currentLevel += 1;
    c->OnCompanyLevelUp();
}

void DebugPanelFrame::DebugAddRouteMsg(const ui::GuiMessage&) {
    model::CompanyController* c = Controller();
    if (!isActive || !c) return;
    const auto& routes = config::ConfigDatabase::Shared().openRoutes();
    // The number of owned routes serves as the index of the next one: with four owned, routes[4]
    // is the fifth open route. This relies on routes being gained in list order. Owning as many as
    // the list holds gives null and ends in the toast.
    const size_t owned = c->Company().allRoutes.size();
    const config::RouteConfig* next = owned < routes.size() ? routes[owned] : nullptr;
    if (!next || !next->open) {
        ui::UIUtil::ShowToast(kNoRouteToast);
        return;
    }
    // CompleteNewRoute takes no argument; the route to complete is passed through newRouteId,
    // which must be set first. The list is refreshed last so that it includes the result.
    c->Company().newRouteId = next->id;
    c->CompleteNewRoute();
    ToView(kRefreshCities);
}

void DebugPanelFrame::Hire(int32_t kind) {
    model::CompanyController* c = Controller();
    if (!c) return;
    // Any kind other than kAttendant is picked as a pilot, since just this comparison reaches the
    // controller.
    const config::PeopleConfig* person = PickHire(
        [&](int32_t grade) { return c->PickRecruitCandidate(kind == kAttendant, grade, true, true); });
    // Finding no candidate and a refused hire end in the same toast. The test for null has to come
    // first because the hire reads the person's id.
    if (!person || !c->HireEmployee(person->id)) {
        ui::UIUtil::ShowToast(kNoHireToast);
        return;
    }
    // The new employee greets the player with the hiring line of its kind.
    ui::UIUtil::ShowHiredLine(person->id);
}

void DebugPanelFrame::DebugAddPilotMsg(const ui::GuiMessage&) {
    if (isActive) Hire(kPilot);
}

void DebugPanelFrame::DebugAddHostressMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // The refresh comes before the hire and so happens even when nobody can be hired.
    ToView(kRefreshCities);
    Hire(kAttendant);
}

void DebugPanelFrame::ResearchNextFood(int32_t category) {
    model::CompanyController* c = Controller();
    if (!c) return;
    for (const auto& [id, food] : config::ConfigDatabase::Shared().foods()) {
        // Skips null rows, other categories, foods with a nonzero effectCity and foods already
        // researched. The first one left, in the order of the food table, is taken.
        if (!food || food->category != category || food->effectCity != 0 || c->IsFoodResearched(id)) continue;
        // As with routes, the id is handed over through the company record before the completing
        // call. The return keeps one press to one food; the toast below is reached when the loop
        // finds none.
        c->Company().newFoodId = id;
        c->CompleteFoodResearch();
        return;
    }
    ui::UIUtil::ShowToast(kNoFoodToast);
}

void DebugPanelFrame::DebugAddFood1Msg(const ui::GuiMessage&) {
    if (isActive) ResearchNextFood(1);
}
void DebugPanelFrame::DebugAddFood2Msg(const ui::GuiMessage&) {
    if (isActive) ResearchNextFood(2);
}
void DebugPanelFrame::DebugAddFood3Msg(const ui::GuiMessage&) {
    if (isActive) ResearchNextFood(3);
}

void DebugPanelFrame::DebugAddLotteryTicketMsg(const ui::GuiMessage&) {
    // Flips left of the flip board (event 2, counter kind 1).
    if (!isActive) return;
    // The toast doesn't wait for the server, so it reports the request and not its success.
    ui::UIUtil::ShowToast(kFlipsToast);
    net::WebApiRequests::RequestAddEventCounter(2, 1, kFlips);
}

void DebugPanelFrame::ClickCityItemMsg(const ui::GuiMessage& message) {
    model::CompanyController* c = Controller();
    if (!isActive || !c) return;
    // The message's number is the route type that the view stored in the clicked item. A number
    // that matches no route is ignored without a toast.
    model::PBRoute* route = c->FindRoute(ui::NumberOf(message));
    if (!route) return;
    const config::RouteConfig* row = config::ConfigDatabase::Shared().GetRoute(route->type);
    const std::optional<int32_t> next =
        row ? NextExplorationThreshold(row->explorationSteps, route->exploration) : std::nullopt;
    // A route without a config row also ends here. Past this point the threshold lies above the
    // current exploration, so the loop below runs at least once and raises the value through
    // IncreaseExploration until the threshold is met.
    if (!next) {
        ui::UIUtil::ShowToast(kExplorationToast);
        return;
    }
    while (route->exploration < *next) route->IncreaseExploration();
    ToView(kRefreshCities);
}

}  // namespace devtools
