/*
 * Keeps two areas of the city map in step with the company: the new-route strip and the panel of
 * the next city. The frame drives it by message name, and each refresh reads the company
 * controller afresh, so hardly any state lives here. While a route opens, Update recounts the time
 * left every frame and writes the reached stage back into the company record. The next route and
 * the button's offer come from static functions of CityMapFrame, so view and frame share the same
 * rules. Showing the city panel hides the strip and closing it brings the strip back; OnCashChange
 * relies on that swap.
 */
#include "ui/screens/city/CityMapView.h"

#include <algorithm>
#include <utility>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/WorldRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewCompany.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/screens/city/CityMapFrame.h"

namespace city {

namespace {

using services::TextUtil;
using ui::binding::Part;
using ui::binding::SetText;
using ui::binding::Show;

using Widget = CityMapView::Widget;
using Member = Widget CityMapView::*;

namespace text {
constexpr std::string_view kNewRoute = "citymap.new_route";            // {0} city
constexpr std::string_view kNoMoreRoutes = "citymap.no_more_routes";
constexpr std::string_view kOpeningTitle = "citymap.opening_title";    // {0} route name
constexpr std::string_view kTimeLeft = "citymap.time_left";            // {0} time
constexpr std::string_view kStage1 = "citymap.stage1";
constexpr std::string_view kStage2 = "citymap.stage2";
constexpr std::string_view kStage3 = "citymap.stage3";
constexpr std::string_view kOpened = "citymap.opened";
}  // namespace text

// The speed-up is not offered for the first two destinations.
constexpr int32_t kLastCityWithoutSpeedUp = 2;

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

// May be null, so callers test it before they read the company.
model::CompanyController* Controller() { return ui::UiServices::Company(); }

// Pairs each template widget name with the member it fills. The entries are pointers to members,
// not to widgets, so one static table serves every instance. A new widget needs its field in the
// header and its entry here, or BindAll leaves it out.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = CityMapView;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"topGroup", &V::topGroup},
        {"backGroup", &V::backGroup},
        {"newRouteGroup", &V::newRouteGroup},
        {"newRouteButton", &V::newRouteButton},
        {"lb_newRouteButton", &V::lb_newRouteButton},
        {"newRouteInProgressGroup", &V::newRouteInProgressGroup},
        {"lb_newRouteInProgressCity", &V::lb_newRouteInProgressCity},
        {"lb_newRouteInProgress", &V::lb_newRouteInProgress},
        {"lb_newRouteInProgressStatus", &V::lb_newRouteInProgressStatus},
        {"speedUpBtn", &V::speedUpBtn},
        {"newRoutePrice", &V::newRoutePrice},
        {"selectedCityGroup", &V::selectedCityGroup},
        {"ts_city", &V::ts_city},
        {"lb_cityName", &V::lb_cityName},
        {"ts_cityName", &V::ts_cityName},
        {"unlockedCityInfo", &V::unlockedCityInfo},
        {"upgradePrice", &V::upgradePrice},
        {"lockedCityInfo", &V::lockedCityInfo},
        {"lb_nextCityDesc", &V::lb_nextCityDesc},
        {"lb_nextCityRouteTicketPrice", &V::lb_nextCityRouteTicketPrice},
        {"upgradePriceNextCity", &V::upgradePriceNextCity},
        {"lb_nextCityBoardingGate", &V::lb_nextCityBoardingGate},
        {"lb_nextCityCheckinDesk", &V::lb_nextCityCheckinDesk},
    };
    return fields;
}

// Does nothing when the object carries no PriceInfo, so a template may leave the price out.
void ShowPrice(const Widget& object, int32_t amount) {
    if (auto* price = Part<ui::PriceInfo>(object)) price->SetPrice(amount, ui::PriceInfo::kCoins, true);
}

// Checks again whether the price can be paid, without setting the amount anew.
void RecheckPrice(const Widget& object) {
    if (auto* price = Part<ui::PriceInfo>(object)) price->RefreshAffordable();
}

// Opening restarts the tween from its beginning, so a panel opened a second time grows again.
// Closing runs it backwards from where it stands.
void PlayScale(const Widget& object, bool forward) {
    auto* tween = Part<engine::TweenScale>(object);
    if (!tween) return;
    if (forward) tween->ResetToBeginning();
    tween->Play(forward);
}

// Gives an empty name when the configuration has no row for that level, which leaves the label
// blank.
std::string LevelNameOf(int32_t objectId, int32_t level) {
    const config::ObjectLevelConfig* row = config::ConfigDatabase::Shared().GetObjectLevel(objectId, level);
    return row ? row->GetName() : std::string();
}

}  // namespace

// Only stores the paths; Awake resolves them against the game object, so this has to run before
// it.
void CityMapView::ConfigureFields(const engine::Json& fields) {
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void CityMapView::Awake() {
    // Binding comes first, because the Show calls below work on the bound widgets.
    BindAll(*this, WidgetFields());
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
    ui::binding::LocalizeLabels(lb_localizations);
    // Owned cities are shown by the city board, not here.
    Show(unlockedCityInfo, false);
    Show(selectedCityGroup, false);
}

// Fills the strip once on its own, without waiting for a request from the frame.
void CityMapView::Start() { RefreshNewRoute(); }

// The table is built on the first call and shared by all instances. Its keys are the frame's own
// constants, so both sides use the same names; a name not found there goes on to Behaviour.
bool CityMapView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<CityMapView> table{
        {std::string(CityMapFrame::kViewRefreshNewRoute), &CityMapView::RefreshNewRoute},
        {std::string(CityMapFrame::kViewShowNextCityDetail), &CityMapView::ShowNextCityDetail},
        {std::string(CityMapFrame::kViewCloseCityDetail), &CityMapView::CloseCityDetail},
        {std::string(CityMapFrame::kViewOnCashChange), &CityMapView::OnCashChange},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- the new-route area ---------------------------------------------------------------------

void CityMapView::RefreshNewRoute() {
    Show(newRouteGroup, true);
    model::CompanyController* controller = Controller();
    // Without a controller neither the button nor the progress may show, since both would display
    // company data.
    if (!controller) {
        Show(newRouteButton, false);
        Show(newRouteInProgressGroup, false);
        return;
    }
    const model::PBViewCompany& company = controller->Company();
    // An id below 1 means that no route is opening, so the strip shows the buy button or nothing.
    if (company.newRouteId < 1) {
        const bool offered = CityMapFrame::NewRouteOffered(*controller);
        Show(newRouteButton, offered);
        Show(newRouteInProgressGroup, false);
        if (!offered) return;
        if (const config::RouteConfig* next = CityMapFrame::NextRouteToBuy(*controller)) {
            const config::CityConfig* city = config::ConfigDatabase::Shared().GetCity(next->cityId);
            SetText(lb_newRouteButton, TextUtil::Format(Text(text::kNewRoute), {city ? city->GetName() : std::string()}));
            Show(newRoutePrice, true);
            ShowPrice(newRoutePrice, next->openPrice);
        } else {
            // With every route bought the button stays visible, but it carries the notice and no
            // price.
            SetText(lb_newRouteButton, Text(text::kNoMoreRoutes));
            Show(newRoutePrice, false);
        }
        return;
    }
    Show(newRouteButton, false);
    Show(newRouteInProgressGroup, true);
    const config::RouteConfig* opening = config::ConfigDatabase::Shared().GetRoute(company.newRouteId);
    SetText(lb_newRouteInProgressCity, TextUtil::Format(Text(text::kOpeningTitle), {opening ? opening->GetName() : std::string()}));
    // With the limit of 2, a route to city 2 hides the button and one to city 3 shows it. A route
    // missing from the configuration hides it too.
    Show(speedUpBtn, opening && opening->cityId > kLastCityWithoutSpeedUp);
    // The time left is never negative, so -1 differs from any real value and forces the label to
    // be written for the new route.
    shownSecondsLeft_ = -1;
    UpdateOpeningProgress();
}

void CityMapView::Update() {
    // The second test also covers hidden parents: while one is inactive, neither the label nor the
    // stage is advanced from here.
    if (ui::binding::Shown(newRouteInProgressGroup) && newRouteInProgressGroup->ActiveInHierarchy()) UpdateOpeningProgress();
}

void CityMapView::UpdateOpeningProgress() {
    model::CompanyController* controller = Controller();
    if (!controller) return;
    // A non-const reference, because the stage is written back at the end of this method.
    model::PBViewCompany& company = controller->Company();
    if (company.newRouteId < 1) return;
    const int64_t elapsed = controller->ElapsedSecondsSince(company.newRouteStartTick);
    // Clamped at zero, so a late frame shows no negative time. With 300 seconds in total, 120
    // elapsed leave 180 and 310 elapsed leave 0.
    const int64_t left = std::max<int64_t>(0, company.newRouteTotalSeconds - elapsed);
    // Runs every frame, but the text is formatted only when the whole second changes.
    if (left != shownSecondsLeft_) {
        shownSecondsLeft_ = left;
        SetText(lb_newRouteInProgress,
                TextUtil::Format(Text(text::kTimeLeft), {ui::UiFormat::SecToStr(static_cast<float>(left))}));
    }
    const int32_t status = company.newRouteStatus;
    switch (status) {
        case 1: SetText(lb_newRouteInProgressStatus, Text(text::kStage1)); break;
        case 2: SetText(lb_newRouteInProgressStatus, Text(text::kStage2)); break;
        case 3: SetText(lb_newRouteInProgressStatus, Text(text::kStage3)); break;
        default: SetText(lb_newRouteInProgressStatus, Text(text::kOpened)); break;
    }
    // The stage advances after its label is set, so a new stage is shown from the next update on.
    // It moves at most one step per call: when the elapsed time already covers several stages,
    // they pass over successive frames.
    company.newRouteStatus = CityMapFrame::NextOpeningStatus(status, elapsed, company.newRouteTotalSeconds);
}

// ---- the next city's panel ----------------------------------------------------------------

void CityMapView::ShowNextCityDetail() {
    Show(selectedCityGroup, true);
    Show(lockedCityInfo, true);
    // The strip has to be hidden here, because OnCashChange takes a visible strip as the sign that
    // the panel is closed.
    Show(newRouteGroup, false);
    Show(unlockedCityInfo, false);
    PlayScale(ts_city, true);
    model::CompanyController* controller = Controller();
    const config::RouteConfig* next = controller ? CityMapFrame::NextRouteToBuy(*controller) : nullptr;
    if (!next) return;
    if (const config::CityConfig* city = config::ConfigDatabase::Shared().GetCity(next->cityId)) {
        SetText(lb_cityName, city->GetName());
        PlayScale(ts_cityName, true);
        ShowPrice(upgradePriceNextCity, next->openPrice);
        SetText(lb_nextCityDesc, city->GetDescription());
    }
    // These come from the route itself, so they are filled even when its city has no configuration
    // row.
    SetText(lb_nextCityRouteTicketPrice, std::to_string(next->ticketPrice));
    // One number of the route, gateNumber, serves as the level for both the desk and the gate;
    // only the object id differs.
    SetText(lb_nextCityCheckinDesk, LevelNameOf(config::ids::kCheckInDesk, next->gateNumber));
    SetText(lb_nextCityBoardingGate, LevelNameOf(config::ids::kBoardingGate, next->gateNumber));
}

void CityMapView::CloseCityDetail() {
    PlayScale(ts_city, false);
    Show(selectedCityGroup, false);
    Show(newRouteGroup, true);
}

// Only the prices in the visible area are checked again. The strip is tested first, so while it
// shows, the panel's prices are left alone.
void CityMapView::OnCashChange() {
    if (ui::binding::Shown(newRouteGroup)) {
        RecheckPrice(newRoutePrice);
    } else if (ui::binding::Shown(selectedCityGroup)) {
        RecheckPrice(upgradePrice);
        if (ui::binding::Shown(lockedCityInfo)) RecheckPrice(upgradePriceNextCity);
    }
}

}  // namespace city
