/*
 * Turns the city map's button and marker messages into route decisions and passes the results to
 * the view by name. Registration binds the handlers in one shared table; they read the company
 * afresh through the controller rather than keeping a copy of it. Buying a route runs through a
 * chain of refusals, and only a request that passes them all starts the route, saves the user and
 * refreshes the view. While a route is opening, both the new-route and buy requests lead to the
 * speed-up offer instead. Handlers that act first test isActive, and view requests also need a
 * root, so messages reaching an inactive screen change nothing.
 */
#include "ui/screens/city/CityMapFrame.h"

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/WorldRecords.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "scene/AirportSceneManager.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/util/UiFormat.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"

namespace city {

using services::TextUtil;
using ui::FrameIdTable;

namespace {
namespace text {
constexpr std::string_view kNoMoreRoutes = "citymap.no_more_routes";
constexpr std::string_view kNeedLevel = "citymap.need_level";          // {0} required, {1} current
constexpr std::string_view kNeedTerminal = "citymap.need_terminal";
constexpr std::string_view kNotConnected = "citymap.not_connected";    // {0} city
}  // namespace text

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

// Callers treat a null result as a normal case and skip their work, so new callers must test it
// too.
model::CompanyController* Controller() { return ui::UiServices::Company(); }

using Handler = void (CityMapFrame::*)(const ui::GuiMessage&);
// Pairs a message name with the method that serves it; the name is hashed only when the entry is
// registered or removed.
struct Entry {
    std::string_view name;
    Handler handler;
};
}  // namespace

CityMapFrame::CityMapFrame(int32_t id) : UiFrame(id) { resBarMode = ui::ResBarMode::eNotNeed; }

// Expanded in both registration functions so that they walk the same list: a message added here is
// bound and released together, and none can be left bound to a frame that has gone.
#define CITY_MAP_TABLE                                                      \
    static const Entry table[] = {                                          \
        {kCloseMsg, &CityMapFrame::CloseMsg},                               \
        {kClickMarkMsg, &CityMapFrame::ClickMarkMsg},                       \
        {kNewRouteMsg, &CityMapFrame::NewRouteMsg},                         \
        {kBuyNewRouteMsg, &CityMapFrame::BuyNewRouteMsg},                   \
        {kCloseCityDetailMsg, &CityMapFrame::CloseCityDetailMsg},           \
        {kCheckRouteDetailMsg, &CityMapFrame::CheckRouteDetailMsg},         \
        {kSpeedUpMsg, &CityMapFrame::SpeedUpMsg},                           \
        {kSelectSpotMsg, &CityMapFrame::SelectSpotMsg},                     \
        {kUpgradeSpotMsg, &CityMapFrame::UpgradeSpotMsg},                   \
    }

void CityMapFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    CITY_MAP_TABLE;
    for (const Entry& e : table)
        dispatcher->RegisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

// Removal has to pass the same name hash and the same object and method pair that registration
// passed. The base class goes first and is called even when the dispatcher is null.
void CityMapFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    CITY_MAP_TABLE;
    for (const Entry& e : table)
        dispatcher->UnregisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}
#undef CITY_MAP_TABLE

void CityMapFrame::Active() {
    UiFrame::Active();
    if (model::CompanyController* controller = Controller()) {
        // Removing before adding keeps a single subscription for this frame if Active runs twice
        // without a DeActive between. The callback holds a bare this, so DeActive must take it off
        // again.
        controller->Company().OnCashChange.RemoveAll(this);
        controller->Company().OnCashChange.Add(this, [this] { OnCashChange(); });
    }
    // Requests made while the screen was inactive were dropped, so the view is brought up to date
    // here. This relies on isActive being true by now.
    ToView(kViewRefreshNewRoute);
}

void CityMapFrame::DeActive() {
    UiFrame::DeActive();
    if (model::CompanyController* controller = Controller()) controller->Company().OnCashChange.RemoveAll(this);
}

void CityMapFrame::OnCashChange() { ToView(kViewOnCashChange); }

void CityMapFrame::RefreshNewRoute() { ToView(kViewRefreshNewRoute); }

void CityMapFrame::ToView(std::string_view method) {
    // A request that fails this test is lost, not queued for later.
    if (isActive && Root()) SendToRoot(method);
}

// ---- what the screen decides ---------------------------------------------------------------

const config::RouteConfig* CityMapFrame::NextRouteToBuy(const model::CompanyController& controller) {
    return controller.NextRouteToOpen();
}

// Tells whether the new-route offer may appear. The user's bNewRoute flag is needed first; beyond
// level 1 that is enough. At level 1 the active flights of all routes are added up and at least
// two are required: two routes with one flight each pass, a single flight does not.
bool CityMapFrame::NewRouteOffered(const model::CompanyController& controller) {
    const model::PBViewUser* user = model::ModelServices::User();
    if (!user || !user->bNewRoute) return false;
    const model::PBViewCompany& company = controller.Company();
    if (company.currentLevel != 1) return true;
    int32_t active = 0;
    for (const auto& route : company.allRoutes)
        if (route) active += route->GetActiveFlightCount();
    return active > 1;
}

// Moves the opening status on by at most one step per call, so a caller catching up after a long
// gap must call repeatedly. With 100 seconds in total, status 1 stays at 30 seconds and becomes 2
// at 31; status 3 becomes 4 at exactly 100. If all 100 have passed, status 1 still needs three
// calls to reach 4. A total of zero or less counts as finished, which also avoids dividing by
// zero, and other statuses come back unchanged.
int32_t CityMapFrame::NextOpeningStatus(int32_t status, int64_t elapsedSeconds, int32_t totalSeconds) {
    const double fraction = totalSeconds > 0 ? static_cast<double>(elapsedSeconds) / totalSeconds : 1.0;
    switch (status) {
        case 1: return fraction > 0.3 ? 2 : 1;
        case 2: return fraction > 0.6 ? 3 : 2;
        case 3: return fraction >= 1.0 ? 4 : 3;
        default: return status;
    }
}

// ---- messages ----------------------------------------------------------------------------

void CityMapFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::CompanyController* controller = Controller();
    // The map can't be left for the airport until the company has the second route; before that
    // the request is ignored without a toast.
    if (!controller || !controller->FindRoute(config::ids::kSecondRoute)) return;
    ui::UiServices::Host().SwitchToAirport();
}

void CityMapFrame::ClickMarkMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    const int32_t cityId = ui::NumberOf(message);
    // The marker is selected before any check, so it stays selected even when the city board is
    // then refused.
    ui::UiServices::Host().SelectOnWorldMap(cityId);
    model::CompanyController* controller = Controller();
    if (!controller) return;
    if (const model::PBRoute* route = controller->FindRouteByCity(cityId)) {
        const model::PBViewUser* user = model::ModelServices::User();
        if (!user || !user->bCityDetail) {
            ui::UIUtil::ShowToast(ui::UiFormat::GetFeatureLockedText(kCityDetailUnlock, controller->Company().currentLevel));
            return;
        }
        // The board's city and route type are set before OpenFrame, so they are already in place
        // when the board opens.
        ui::ScreenLinks::cityBoardCityId = cityId;
        ui::ScreenLinks::cityBoardRouteType = route->type;
        if (ui::GuiManager* gui = Manager()) {
            gui->OpenFrame(FrameIdTable::CityBoard);
            gui->CloseFrame(frameId);
        }
        if (scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance()) manager->ShowCityBoard(true);
        ui::UiServices::Host().PlaySound(kConfirmSound);
        return;
    }
    const config::CityConfig* city = config::ConfigDatabase::Shared().GetCity(cityId);
    // A city missing from the configuration still gets the toast, with an empty name.
    ui::UIUtil::ShowToast(TextUtil::Format(Text(text::kNotConnected), {city ? city->GetName() : std::string()}));
    ui::UiServices::Host().PlaySound(kRefuseSound);
}

void CityMapFrame::NewRouteMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::CompanyController* controller = Controller();
    if (!controller) return;
    // This test comes before the one for a route still opening, so with no next route the toast
    // wins over the speed-up offer.
    if (!NextRouteToBuy(*controller)) {
        ui::UIUtil::ShowToast(Text(text::kNoMoreRoutes));
        return;
    }
    if (controller->Company().newRouteId != 0) {
        OfferSpeedUp();
        return;
    }
    ToView(kViewShowNextCityDetail);
}

void CityMapFrame::BuyNewRouteMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    model::CompanyController* controller = Controller();
    if (!controller) return;
    // A route still opening: buying again would charge it twice and restart its opening.
    if (controller->Company().newRouteId != 0) {
        OfferSpeedUp();
        return;
    }
    const config::RouteConfig* next = NextRouteToBuy(*controller);
    if (!next) {
        ui::UIUtil::ShowToast(Text(text::kNoMoreRoutes));
        return;
    }
    const int32_t level = controller->Company().currentLevel;
    // Reaching the unlock level exactly is enough: with unlock level 5, a company at level 4 sees
    // the toast with 5 and 4, and one at level 5 goes on.
    if (level < next->unlockLevel) {
        ui::UIUtil::ShowToast(TextUtil::Format(Text(text::kNeedLevel), {next->unlockLevel, level}));
        return;
    }
    // Only the international route has this extra condition: the company must have its terminal.
    if (next->id == config::ids::kInternationalRoute &&
        !controller->Company().FindObject(config::ids::kInternationalTerminal, 1)) {
        ui::UIUtil::ShowToast(Text(text::kNeedTerminal));
        return;
    }
    // No toast is raised here when the price can't be met; the handler just ends, before anything
    // has changed.
    if (!controller->CanAfford(next->openPrice)) return;
    // The route is started before the save so that the saved state includes it, and the view is
    // refreshed last so that it shows the new state.
    controller->StartNewRoute(next->id);
    model::ModelServices::Saves().SaveUser();
    ToView(kViewCloseCityDetail);
    ToView(kViewRefreshNewRoute);
}

void CityMapFrame::CloseCityDetailMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // Zero means no selection; clearing the route type also makes CheckRouteDetailMsg ignore
    // requests until another is selected.
    selectedCityId = 0;
    selectedRouteType = 0;
    ToView(kViewCloseCityDetail);
}

void CityMapFrame::CheckRouteDetailMsg(const ui::GuiMessage&) {
    if (!isActive || selectedRouteType == 0) return;
    ui::ScreenLinks::OpenRouteDetail(selectedRouteType);
}

void CityMapFrame::SpeedUpMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    OfferSpeedUp();
}

void CityMapFrame::OfferSpeedUp() {
    model::CompanyController* controller = Controller();
    // The second route's opening can't be sped up from this screen: all three paths to the offer
    // pass through here, and it ends without a dialog.
    if (!controller || controller->Company().newRouteId == config::ids::kSecondRoute) return;
    controller->ShowSpeedUpDialog(model::CompanyController::kSpeedUpNewRoute);
}

// The owned-city panel stays hidden on this screen: its spot messages have nothing to
// address.
void CityMapFrame::SelectSpotMsg(const ui::GuiMessage&) {}
void CityMapFrame::UpgradeSpotMsg(const ui::GuiMessage&) {}

}  // namespace city
