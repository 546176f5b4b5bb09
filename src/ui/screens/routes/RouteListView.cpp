/*
 * Fills the scrolling list of a company's routes and keeps the figures around it current. Awake
 * binds the widgets and works out the notch offset, which has to happen before Init builds the
 * rows and places the grid. Later requests arrive by name through HandleMessage and touch rows or
 * labels that already exist. The refreshes walk routeItems, so a rebuild replaces that list
 * together with the row objects. Apart from these requests, Update polls the price raise
 * countdown.
 */
#include "ui/screens/routes/RouteListView.h"

#include <utility>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "services/util/TextUtil.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/items/RouteListItem.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/ScreenAndDevice.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/screens/routes/RouteFrameText.h"
#include "ui/screens/routes/RouteIncome.h"
#include "ui/screens/routes/RouteListFrame.h"
#include "ui/screens/routes/RoutesWorld.h"

namespace routes {

namespace {

using ui::binding::Part;
using ui::binding::SetText;

using Widget = RouteListView::Widget;
using Member = Widget RouteListView::*;

// Pairs template field names with the members they fill, for BindAll in Awake. A new single-widget
// member needs a pair here, or Awake leaves it unbound. The label list is resolved separately from
// its paths.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = RouteListView;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"routeGrid", &V::routeGrid},         {"lb_routeCount", &V::lb_routeCount},
        {"lb_priceRaised", &V::lb_priceRaised}, {"topGroup", &V::topGroup},
        {"backGroup", &V::backGroup},         {"lb_totalIncome", &V::lb_totalIncome},
        {"ticketIncome", &V::ticketIncome},   {"addonIncome", &V::addonIncome},
        {"totalIncome", &V::totalIncome},     {"scrollArea", &V::scrollArea},
    };
    return fields;
}

constexpr std::string_view kMissingTemplateLog = "Route list: template {0} is missing; {1} keeps its stand-in view";

void ShowFigure(const Widget& object, int64_t amount) {
    // Figures of what is earned, not prices to pay: never coloured by what the player has.
    if (auto* price = Part<ui::PriceInfo>(object)) price->SetPrice(static_cast<int32_t>(amount), ui::PriceInfo::kCoins, false);
}

}  // namespace

// ---- set-up ------------------------------------------------------------------------------

void RouteListView::Register() {
    // The type is registered before the template lookup, so it is known even when the template is
    // missing and the function returns early.
    engine::BehaviourRegistry::Register<RouteListView>(kTypeName);
    const engine::Json* description = engine::Templates::Find(kTemplate);
    if (!description) {
        engine::Log::Warning(services::TextUtil::Format(kMissingTemplateLog, {kTemplate, kFrameTableTemplate}));
        return;
    }
    engine::Templates::Register(std::string(kFrameTableTemplate), *description);
}

void RouteListView::ConfigureFields(const engine::Json& fields) {
    // The present value is passed along as the fallback, so a template without this field keeps
    // it.
    routeItemPrefab = engine::json::GetString(fields, "routeItemPrefab", routeItemPrefab);
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void RouteListView::Awake() {
    engine::GameObject& self = gameObject();
    // Binding comes first because AdaptToNotch reads topGroup and scrollArea, and the label list
    // must be resolved before LocalizeLabels walks it.
    BindAll(*this, WidgetFields());
    lb_localizations = ui::ObjectPath::ResolveAll(self, labelPaths_);
    LocalizeLabels();
    AdaptToNotch();
}

void RouteListView::LocalizeLabels() {
    // The text a label already holds is the input of the lookup and is then overwritten by the
    // result. A second pass would look up text that is already translated.
    for (const Widget& object : lb_localizations)
        if (auto* label = Part<engine::Label>(object)) label->SetText(Text(label->Text()));
}

void RouteListView::AdaptToNotch() {
    // Cleared first, so a screen without a notch places the grid with no extra offset.
    safeAreaOffset_ = 0;
    if (!ui::ScreenAndDevice::IsIOSBangScreen()) return;
    const float inset = ui::ScreenAndDevice::SaveAreaModifier();
    const int m = static_cast<int>(inset);
    if (auto* bar = Part<engine::Widget>(topGroup)) {
        // With an inset of 90 the top anchor becomes -90 - 80 = -170 and the bottom anchor -90 -
        // 140 = -230. These are plain assignments that replace the template's values.
        bar->TopAnchor().absolute = -m - kTopBarTopOffset;
        bar->BottomAnchor().absolute = -m - kTopBarBottomOffset;
    }
    if (auto* area = Part<engine::Widget>(scrollArea)) {
        // With an inset of 90 the shift is 50. It is subtracted from both anchors, so the area
        // moves without changing its height. Unlike the bar's values it builds on what is there,
        // so a second run would move the area again.
        const int shift = static_cast<int>(inset - kScrollAreaSlack);
        area->TopAnchor().absolute -= shift;
        area->BottomAnchor().absolute -= shift;
    }
    // With an inset of 90 this leaves 30, which PlaceGrid takes off the grid's height when the
    // list is built.
    safeAreaOffset_ = inset - kGridSlack;
}

bool RouteListView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<RouteListView> table{
        {std::string(RouteListFrame::kViewInit), &RouteListView::Init},
        {std::string(RouteListFrame::kViewRefresh), &RouteListView::Refresh},
        {std::string(RouteListFrame::kViewRefreshOneRoute), &RouteListView::RefreshOneRoute},
        {std::string(RouteListFrame::kViewRaisePriceCompleted), &RouteListView::OnRaisePriceCompleted},
        {"RefreshStatics", &RouteListView::RefreshStatics},
    };
    // A message the table does not dispatch goes on to the base behaviour.
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- requests ----------------------------------------------------------------------------

void RouteListView::Init() {
    BuildRouteList();
    const model::CompanyController* controller = world::Controller();
    // Without a controller the count keeps its old text, while RefreshStatics still runs and shows
    // default figures.
    if (controller) SetText(lb_routeCount, RouteListFrame::RouteCountTextOf(controller->Company()));
    RefreshStatics();
}

void RouteListView::Refresh() { RefreshPriceMarks(); }

void RouteListView::OnRaisePriceCompleted() {
    SetText(lb_priceRaised, "");
    // Reset together with the label, so the two stay in step. If a raise is running, the next
    // Update sees a different number of seconds and writes the text again.
    shownRaiseSeconds_ = -1;
    RefreshPriceMarks();
}

void RouteListView::RefreshOneRoute(int32_t routeId) {
    // An id without a live row changes nothing. The row of a route being opened is not in
    // routeItems, so it is not reached from here.
    for (const auto& item : routeItems)
        if (ui::RouteListItem* row = item.Get(); row && row->RouteType() == routeId) row->Refresh();
}

void RouteListView::RefreshPriceMarks() {
    for (const auto& item : routeItems)
        if (ui::RouteListItem* row = item.Get()) row->RefreshPriceRaised();
}

void RouteListView::RefreshStatics() {
    const model::CompanyController* controller = world::Controller();
    const RouteIncomeFigures figures = controller ? ComputeRouteIncome(controller->Company()) : RouteIncomeFigures{};
    ShowFigure(ticketIncome, figures.ticket);
    ShowFigure(addonIncome, figures.addon);
    ShowFigure(totalIncome, figures.total);
    SetText(lb_totalIncome, RouteListFrame::TotalIncomeTextOf(figures));
}

void RouteListView::Update() { RefreshPriceRaise(); }

void RouteListView::RefreshPriceRaise() {
    // A new text only when the seconds change.
    const model::CompanyController* controller = world::Controller();
    // -1 means that no raise is running. It is also the member's starting value, so an idle list
    // leaves the label alone. Sixty updates that all read 12 seconds left set the text once.
    const int32_t left = controller && controller->IsRaisePriceRunning() ? controller->RaisePriceSecondsLeft() : -1;
    if (left == shownRaiseSeconds_) return;
    shownRaiseSeconds_ = left;
    SetText(lb_priceRaised, RouteListFrame::PriceRaiseTextOf(controller));
}

// ---- the grid ----------------------------------------------------------------------------

void RouteListView::BuildRouteList() {
    auto* grid = Part<ui::UIGrid>(routeGrid);
    if (!grid) return;
    // The grid component stays off while its children are exchanged and positioned, and is enabled
    // as the last step.
    grid->SetEnabled(false);
    // The children are collected first, because destroying one at once would change the collection
    // being walked.
    std::vector<engine::GameObject*> old;
    for (engine::Transform* child : grid->transform().Children()) old.push_back(&child->gameObject());
    for (engine::GameObject* child : old) engine::DestroyImmediate(child);
    // The scroll panel goes back to its start, its clip where it was on screen.
    if (engine::GameObject* holder = grid->gameObject().Parent()) {
        if (auto* scroll = holder->GetComponent<engine::ScrollView>()) scroll->ResetPosition();
        const engine::Vec3 p = holder->transform().LocalPosition();
        // The holder's y and the clip's y return to 0 together, so the visible window still
        // matches the panel. The other axes are kept.
        holder->transform().SetLocalPosition({p.x, 0, p.z});
        if (auto* panel = holder->GetComponent<engine::Panel>()) panel->SetClipOffset({panel->ClipOffset().x, 0});
    }
    // The old entries refer to rows destroyed above, so they go before AddRouteItem appends new
    // ones.
    routeItems.clear();

    const model::CompanyController* controller = world::Controller();
    if (controller) {
        const model::PBViewCompany& company = controller->Company();
        // An opening row is handed on as a null route, which tells AddRouteItem to show the
        // company's new route instead.
        for (const RouteListFrame::Row& row : RouteListFrame::ListRows(company))
            AddRouteItem(row.opening ? nullptr : controller->FindRoute(row.routeType), row.position);
    }
    PlaceGrid(*grid);
    grid->SetEnabled(true);
}

void RouteListView::AddRouteItem(const model::PBRoute* route, int32_t position) {
    engine::GameObject* gridObject = routeGrid.Get();
    if (!gridObject) return;
    engine::GameObject* row = engine::Templates::Instantiate(routeItemPrefab, gridObject);
    if (!row) return;
    row->transform().SetLocalScale({1, 1, 1});
    row->transform().SetLocalPosition({0, 0, 0});
    // Position 3 gives the name RouteRow3.
    row->SetName(std::string(kRowNamePrefix) + std::to_string(position));
    auto* item = row->GetComponent<ui::RouteListItem>();
    if (!item) return;
    if (route) {
        item->Init(*route);
        // Only rows given a route are tracked for the refreshes. RowObjects reads the grid's
        // children instead, so it returns the opening row as well.
        routeItems.emplace_back(item);
        return;
    }
    if (const model::CompanyController* controller = world::Controller()) item->ShowNewRoute(controller->Company().newRouteId);
}

void RouteListView::PlaceGrid(ui::UIGrid& grid) {
    // The first row starts at the panel's top (lower on a notched screen).
    float panelHeight = 0;
    if (engine::GameObject* holder = grid.gameObject().Parent())
        if (auto* panel = holder->GetComponent<engine::Panel>()) panelHeight = panel->ViewSize().y;
    const engine::Vec3 p = grid.transform().LocalPosition();
    // Local y is counted from the panel's centre, so half the height is its top edge. A view
    // height of 800, an offset of 30 and cells of 120 give 400 - 30 - 120 = 250.
    grid.transform().SetLocalPosition({p.x, panelHeight * 0.5f - safeAreaOffset_ - grid.cellHeight, p.z});
}

std::vector<engine::GameObject*> RouteListView::RowObjects() const {
    std::vector<engine::GameObject*> rows;
    engine::GameObject* gridObject = routeGrid.Get();
    if (!gridObject) return rows;
    // Leaves out objects that are already destroyed but still listed under the grid.
    for (engine::Transform* child : gridObject->transform().Children())
        if (!child->gameObject().IsDestroyed()) rows.push_back(&child->gameObject());
    return rows;
}

}  // namespace routes
