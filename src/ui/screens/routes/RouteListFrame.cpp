/*
 * Runs the route list screen: messages from the widgets arrive at handlers that open a route's
 * detail, buy the next route or close the list. The frame caches rows, texts and figures, and the
 * view reads them through the getters when a request by name tells it to. Init therefore fills the
 * rows, count, income and price mark before it notifies the view, while Update renews the price
 * raise countdown. A purchase runs from AddNewRouteMsg through a dialog to BuyNextRouteConfirmed,
 * which checks the company's state a second time.
 */
#include "ui/screens/routes/RouteListFrame.h"

#include "config/ConfigDatabase.h"
#include "config/WorldRecords.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/screens/routes/RouteFrameText.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/routes/RoutesWorld.h"

namespace routes {

using services::TextUtil;
using ui::FrameIdTable;

namespace {
RouteListFrame* gInstance = nullptr;

namespace msg {
// Messages are matched by the hash of these names, so a changed spelling here cuts the handler off
// from its sender.
constexpr std::string_view kClose = "CloseMsg";
constexpr std::string_view kClickRoute = "ClickRouteMsg";
constexpr std::string_view kAddNewRoute = "AddNewRouteMsg";
constexpr std::string_view kSpeedUpNewRoute = "SpeedUpNewRouteMsg";
}  // namespace msg

namespace text {
constexpr std::string_view kRouteCount = "routes.list.count";
constexpr std::string_view kPriceRaised = "routes.list.price_raised";
constexpr std::string_view kNoMoreRoutes = "routes.list.no_more_routes";
constexpr std::string_view kStillOpening = "routes.list.still_opening";
constexpr std::string_view kBuyConfirm = "routes.list.buy_confirm";
constexpr std::string_view kRateSuffix = "routes.list.per_day";
}  // namespace text

using Handler = void (RouteListFrame::*)(const ui::GuiMessage&);
// Pairs a message name with the member function that answers it. Registering and unregistering
// both walk a table of these pairs.
struct Entry {
    std::string_view name;
    Handler handler;
};

}  // namespace

RouteListFrame* RouteListFrame::Instance() { return gInstance; }

RouteListFrame::RouteListFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    // The first frame made keeps the place; a second one made during its life does not replace it.
    if (!gInstance) gInstance = this;
}

RouteListFrame::~RouteListFrame() {
    // Only the frame that holds the place clears it, so the end of another list frame leaves
    // Instance valid.
    if (gInstance == this) gInstance = nullptr;
}

// The handler table is a member-access context, so it is built here.
#define ROUTE_LIST_TABLE                                                         \
    static const Entry table[] = {                                               \
        {msg::kClose, &RouteListFrame::CloseMsg},                                \
        {msg::kClickRoute, &RouteListFrame::ClickRouteMsg},                      \
        {msg::kAddNewRoute, &RouteListFrame::AddNewRouteMsg},                    \
        {msg::kSpeedUpNewRoute, &RouteListFrame::SpeedUpNewRouteMsg},            \
    }

void RouteListFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    ROUTE_LIST_TABLE;
    for (const Entry& e : table)
        dispatcher->RegisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

// Has to undo exactly what RegisterHandlers did, which is why both expand the same table and bind
// the same object and function.
void RouteListFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    ROUTE_LIST_TABLE;
    for (const Entry& e : table)
        dispatcher->UnregisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}
#undef ROUTE_LIST_TABLE

void RouteListFrame::Active() {
    UiFrame::Active();
    Init();
}

// Without reset only the price mark is renewed; the rows, the route count and the income figures
// keep their cached values.
void RouteListFrame::Refresh(bool reset) {
    if (reset) {
        Init();
        return;
    }
    RefreshPriceMark();
    SendToView(kViewRefresh);
}

void RouteListFrame::RefreshOneRoute(int32_t routeId) {
    SendToView(kViewRefreshOneRoute, routeId);
    // A row shows its route's figures; the figures of the whole list follow them.
    for (const Row& row : rows_) {
        // The row of a route being opened does not touch the totals, since ComputeRouteIncome
        // reads owned routes only. An id without a row changes nothing here either.
        if (row.routeType == routeId && !row.opening) {
            RefreshStatics();
            return;
        }
    }
}

void RouteListFrame::OnRaisePriceCompleted() {
    // Emptied at once, so the view does not read an old countdown before the next Update.
    priceRaisedText_.clear();
    RefreshPriceMark();
    SendToView(kViewRaisePriceCompleted);
}

void RouteListFrame::RefreshPriceMark() {
    const model::CompanyController* controller = world::Controller();
    priceMarkShown_ = controller && controller->IsRaisePriceRunning();
}

void RouteListFrame::SendToView(std::string_view method, const engine::MessageArg& arg) {
    // Requests made while the frame is closed are dropped, not queued; Init brings the view up to
    // date when the frame becomes active again.
    if (isActive && Root()) SendToRoot(method, arg);
}

void RouteListFrame::Update() {
    UiFrame::Update();
    // The countdown text is built anew on every update while the list is active, because the
    // seconds left keep changing.
    if (isActive) RefreshPriceRaise();
}

// ---- messages ---------------------------------------------------------------------------

void RouteListFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    ui::GuiManager* gui = Manager();
    // The route detail over the list closes with the same message: that close is its own,
    // and the player comes back to the list.
    if (gui && gui->IsFrameOpen(FrameIdTable::RouteDetail)) return;
    if (gui) {
        gui->CloseFrame(frameId);
        gui->OpenFrame(FrameIdTable::MainHud);
    }
}

void RouteListFrame::ClickRouteMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    model::CompanyController* controller = world::Controller();
    // An id that is not an owned route is ignored, which includes the row of a route still being
    // opened, and detailRouteType keeps its last value.
    if (!controller || !controller->FindRoute(NumberOf(message))) return;
    // Set before the frame opens, because the detail screen takes the route to show from here.
    detailRouteType = NumberOf(message);
    if (ui::GuiManager* gui = Manager()) gui->OpenFrame(FrameIdTable::RouteDetail);
}

void RouteListFrame::AddNewRouteMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::CompanyController* controller = world::Controller();
    if (!controller) return;
    // Buying while a route opens would charge again and restart the opening.
    if (controller->Company().newRouteId > 0) {
        ui::UIUtil::ShowToast(Text(text::kStillOpening));
        return;
    }
    const config::RouteConfig* next = controller->NextRouteToOpen();
    if (!next) {
        ui::UIUtil::ShowToast(Text(text::kNoMoreRoutes));
        return;
    }
    // Too few coins: the company's shortage offer answers, not a question whose yes
    // could only be refused.
    if (!controller->CanAfford(next->openPrice)) return;
    const std::string message = TextUtil::Format(Text(text::kBuyConfirm), {next->GetName(), next->openPrice});
    // Asking changes nothing yet: yes leads to BuyNextRouteConfirmed, and no does nothing.
    ui::UIUtil::ShowCommonDialog(message, {}, ui::CommonDialogTexts::StandardConfirm(), ui::CommonDialogTexts::StandardCancel(),
                                 [this] { BuyNextRouteConfirmed(); }, [] {});
}

void RouteListFrame::SpeedUpNewRouteMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (model::CompanyController* controller = world::Controller())
        controller->ShowSpeedUpDialog(model::CompanyController::kSpeedUpNewRoute);
}

void RouteListFrame::BuyNextRouteConfirmed() {
    model::CompanyController* controller = world::Controller();
    if (!controller) return;
    // The dialog may have waited: the state is taken again now.
    if (controller->Company().newRouteId > 0) {
        ui::UIUtil::ShowToast(Text(text::kStillOpening));
        return;
    }
    // The next route is looked up again instead of being carried over from the question. If none
    // is left, the purchase ends without a message.
    const config::RouteConfig* next = controller->NextRouteToOpen();
    if (!next) return;
    controller->StartNewRoute(next->id);
    // A full rebuild is needed because the opening route adds a row of its own to the list.
    Init();
}

// ---- the list ---------------------------------------------------------------------------

void RouteListFrame::Init() {
    // The view is notified last: it reads the cached rows and texts, and would show the old ones
    // if asked earlier.
    BuildRouteList();
    const model::CompanyController* controller = world::Controller();
    // Without a controller the count text is still built, with 0, so the label is not left blank.
    routeCountText_ = controller ? RouteCountTextOf(controller->Company()) : TextUtil::Format(Text(text::kRouteCount), {0});
    RefreshStatics();
    RefreshPriceMark();
    SendToView(kViewInit);
}

void RouteListFrame::BuildRouteList() {
    const model::CompanyController* controller = world::Controller();
    rows_ = controller ? ListRows(controller->Company()) : std::vector<Row>{};
}

void RouteListFrame::RefreshStatics() {
    const model::CompanyController* controller = world::Controller();
    // The figures and the text made from them are replaced together, so the two cannot disagree.
    figures_ = controller ? ComputeRouteIncome(controller->Company()) : RouteIncomeFigures{};
    totalIncomeText_ = TotalIncomeTextOf(figures_);
}

void RouteListFrame::RefreshPriceRaise() { priceRaisedText_ = PriceRaiseTextOf(world::Controller()); }

// ---- what the list shows ----------------------------------------------------------------

std::vector<RouteListFrame::Row> RouteListFrame::ListRows(const model::PBViewCompany& company) {
    std::vector<Row> rows;
    // Counts only the rows really added: a null entry between two routes is skipped, and they get
    // 1 and 2 without a gap.
    int32_t position = 1;
    for (const auto& route : company.allRoutes) {
        if (!route) continue;
        rows.push_back({position++, route->type, false});
    }
    // The opening route comes last under its fixed number, whatever the count of owned routes. An
    // id of zero or less means that nothing is being opened.
    if (company.newRouteId > 0) rows.push_back({kOpeningRowPosition, company.newRouteId, true});
    return rows;
}

std::string RouteListFrame::RouteCountTextOf(const model::PBViewCompany& company) {
    return TextUtil::Format(Text(text::kRouteCount), {static_cast<int64_t>(company.allRoutes.size())});
}

std::string RouteListFrame::PriceRaiseTextOf(const model::CompanyController* controller) {
    // An empty text stands for no running price raise, so the view needs no separate flag for the
    // countdown.
    if (!controller || !controller->IsRaisePriceRunning()) return {};
    return TextUtil::Format(Text(text::kPriceRaised), {controller->RaisePriceSecondsLeft()});
}

std::string RouteListFrame::TotalIncomeTextOf(const RouteIncomeFigures& figures) {
    // The number is written without digit grouping: a total of 12500 gives 12500 followed directly
    // by the suffix, so any space between them must come from the localized text.
    return std::to_string(figures.total) + Text(text::kRateSuffix);
}

}  // namespace routes
