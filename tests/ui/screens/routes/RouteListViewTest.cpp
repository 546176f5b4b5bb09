// The route list's view opened by its frame: a row per owned route and the opening row
// numbered 99 last, laid out down the grid from the panel's top; the rows rebuilt, not
// added to, on each Init; the price raise countdown each frame and every row's mark
// hiding at its end; one route's row refreshed; the income figures; a notched screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RouteListFixture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiRaycaster.h"
#include "ui/common/dialogs/CommonDialog.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "services/util/TextUtil.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/items/RouteListItem.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/screens/routes/RouteIncome.h"

namespace route_list_testing {
namespace {

using company_test::kRoute;
using company_test::kRoute2;
using routes::RouteListView;

std::vector<std::string> Names(const std::vector<engine::GameObject*>& rows) {
    std::vector<std::string> names;
    for (engine::GameObject* row : rows) names.push_back(row->Name());
    return names;
}

class RouteListViewTest : public RouteListScreenTest {
protected:
    std::string PriceCount(const engine::Ref<engine::GameObject>& widget) {
        auto* price = widget ? widget.Get()->GetComponent<ui::PriceInfo>() : nullptr;
        return price && price->lb_count ? price->lb_count->Text() : "<none>";
    }
    bool MarkShown(const ui::RouteListItem& row) { return row.sp_priceRaised && row.sp_priceRaised.Get()->ActiveSelf(); }
    // Taps the topmost collider at the centre of a widget, as the event system would.
    engine::GameObject* Tap(engine::GameObject& widgetObject) {
        // RootRect() has its origin at the screen's centre and the raycaster at a corner, so a
        // widget centred on (0, 0) is tapped at (640, 360). The object hit need not be the widget
        // given, and is null when no collider is there; OnClick goes to whichever was hit.
        const engine::Vec2 centre = widgetObject.GetComponent<engine::Widget>()->RootRect().Center();
        engine::GameObject* hit = engine::UiRaycaster::Raycast({centre.x + 640, centre.y + 360});
        if (hit) hit->SendMessage("OnClick");
        Step(2);
        return hit;
    }
};

TEST_F(RouteListViewTest, EveryWidgetTheViewNamesIsInItsTemplate) {
    Open();
    RouteListView* view = View();
    ASSERT_NE(view, nullptr);
    const RouteListView::Widget* widgets[] = {&view->routeGrid,     &view->lb_routeCount, &view->lb_priceRaised,
                                              &view->topGroup,      &view->backGroup,     &view->lb_totalIncome,
                                              &view->ticketIncome,  &view->addonIncome,   &view->totalIncome,
                                              &view->scrollArea};
    for (const RouteListView::Widget* widget : widgets) EXPECT_TRUE(*widget) << widget - &view->routeGrid;
    // A label added to the localised set, or taken from it, changes this count. The loop below
    // knows an unresolved key, such as routes.list.count, by its dots, so a translated text with a
    // full stop would fail there too.
    EXPECT_EQ(view->lb_localizations.size(), 6u);
    // The localised labels hold texts, not their keys.
    for (const auto& label : view->lb_localizations) EXPECT_EQ(TextOf(label).find('.'), std::string::npos) << TextOf(label);
}

TEST_F(RouteListViewTest, OwnedRoutesComeInOrderThenTheOpeningRow99DownTheGridFromThePanelTop) {
    Controller().StartNewRoute(kRoute3);
    ASSERT_EQ(Company().newRouteId, kRoute3);
    Open();
    RouteListView* view = View();
    ASSERT_NE(view, nullptr);
    const std::vector<engine::GameObject*> rows = view->RowObjects();
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"RouteRow1", "RouteRow2", "RouteRow99"}));
    // routeItems holds the owned routes alone, while RowObjects() has the opening row as well, so
    // that row is taken from the back of rows.
    ASSERT_EQ(view->routeItems.size(), 2u);
    EXPECT_EQ(view->routeItems[0]->RouteType(), kRoute);
    EXPECT_EQ(view->routeItems[1]->RouteType(), kRoute2);
    auto* opening = rows.back()->GetComponent<ui::RouteListItem>();
    EXPECT_TRUE(opening->IsNewRoute());
    EXPECT_EQ(opening->NewRouteId(), kRoute3);
    // The count is 2 with three rows in the grid: the route still opening is left out.
    EXPECT_EQ(TextOf(view->lb_routeCount), services::TextUtil::Format(Text("routes.list.count"), {2}));

    // One column down from the panel's top, a cell apart.
    auto* grid = view->routeGrid.Get()->GetComponent<ui::UIGrid>();
    auto* panel = view->routeGrid.Get()->Parent()->GetComponent<engine::Panel>();
    // The grid sits one cell below the panel's top edge, measured from the panel's centre: with a
    // view 500 high and cells of 100 that is 250 - 100 = 150. The rows are placed relative to the
    // grid, then at 0, -100 and -200.
    EXPECT_FLOAT_EQ(grid->transform().LocalPosition().y, panel->ViewSize().y * 0.5f - grid->cellHeight);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FLOAT_EQ(rows[i]->transform().LocalPosition().y, -grid->cellHeight * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(rows[i]->transform().LocalPosition().x, 0);
    }

    // A rebuild replaces the rows.
    frame->Refresh(true);
    Step();
    EXPECT_EQ(Names(view->RowObjects()), (std::vector<std::string>{"RouteRow1", "RouteRow2", "RouteRow99"}));
    EXPECT_EQ(view->routeItems.size(), 2u);
}

TEST_F(RouteListViewTest, TappingARowTheNewRouteButtonAndTheBackButtonReachTheFrame) {
    Open();
    RouteListView* view = View();
    ASSERT_NE(view, nullptr);
    routes::RouteListFrame::detailRouteType = 0;
    engine::GameObject* second = view->RowObjects()[1];
    // The tap aims at the Card child, but the object hit is the row itself, and that is what
    // receives OnClick.
    EXPECT_EQ(Tap(*second->FindChild("Card")), second);
    EXPECT_EQ(routes::RouteListFrame::detailRouteType, kRoute2);

    engine::GameObject* root = frame->Root();
    Tap(*root->FindChild("TopGroup/AddRoute"));
    EXPECT_TRUE(ui::UIUtil::Registry().cmnDlgWrapper.IsOpen());
    ui::UIUtil::CloseCommonDialog();
    // Tap() hits the topmost collider, so a dialog still on screen could take the next tap instead
    // of the back button.
    Step(20);

    Tap(*root->FindChild("BackGroup/BackButton"));
    EXPECT_FALSE(gui->IsFrameOpen(ui::FrameIdTable::RouteList));
}

TEST_F(RouteListViewTest, ThePriceRaiseCountsDownEachFrameAndItsEndHidesEveryRowsMark) {
    Open();
    RouteListView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->lb_priceRaised), "");
    for (const auto& row : view->routeItems) EXPECT_FALSE(MarkShown(*row));

    // Writing the start tick begins a raise without the controller's StartRaisePrice();
    // Refresh(false) is then enough to show the marks.
    Company().raisePriceStartTick = Now();
    frame->Refresh(false);
    for (const auto& row : view->routeItems) EXPECT_TRUE(MarkShown(*row));
    Step();
    const std::string format = Text("routes.list.price_raised");
    EXPECT_EQ(TextOf(view->lb_priceRaised), services::TextUtil::Format(format, {Controller().RaisePriceSecondsLeft()}));
    // Taken before the clock moves, so the label is checked against a fixed number: with 100
    // seconds left here it has to show 90.
    const int32_t before = Controller().RaisePriceSecondsLeft();
    Advance(10);
    Step();
    EXPECT_EQ(TextOf(view->lb_priceRaised), services::TextUtil::Format(format, {before - 10}));

    Company().raisePriceStartTick = 0;
    frame->OnRaisePriceCompleted();
    EXPECT_EQ(TextOf(view->lb_priceRaised), "");
    for (const auto& row : view->routeItems) EXPECT_FALSE(MarkShown(*row));
    // One more frame shows that the frame's regular update does not write a countdown back once no
    // raise is running.
    Step();
    EXPECT_EQ(TextOf(view->lb_priceRaised), "");
}

TEST_F(RouteListViewTest, OneRoutesRefreshRedrawsOnlyItsRowAndTheFiguresShowTheIncome) {
    model::PBRoute& first = *Controller().FindRoute(kRoute);
    AddFlight(first, 4);
    // 8 good reviews of 10 earn the bonus, so the add-on is not zero. They are set before Open(),
    // so that the opened view already shows the figures.
    first.goodReviewCount = 8;
    first.totalReviewCount = 10;
    Open();
    RouteListView* view = View();
    ASSERT_NE(view, nullptr);
    const routes::RouteIncomeFigures figures = routes::ComputeRouteIncome(Company());
    ASSERT_GT(figures.addon, 0);
    EXPECT_EQ(PriceCount(view->ticketIncome), std::to_string(figures.ticket));
    EXPECT_EQ(PriceCount(view->addonIncome), std::to_string(figures.addon));
    EXPECT_EQ(PriceCount(view->totalIncome), std::to_string(figures.total));
    EXPECT_EQ(TextOf(view->lb_totalIncome), std::to_string(figures.total) + Text("routes.list.per_day"));

    // A second flight on each route: only the named route's row takes it up.
    AddFlight(first, 4);
    AddFlight(*Controller().FindRoute(kRoute2), 4);
    // Both routes have changed in the model, but the second row keeps the 0/5 it got when the view
    // opened. The first has its flight from before Open() and the one just added, so it goes to
    // 2/5.
    frame->RefreshOneRoute(kRoute);
    EXPECT_EQ(TextOf(view->routeItems[0]->lb_flightCount), "2/5");
    EXPECT_EQ(TextOf(view->routeItems[1]->lb_flightCount), "0/5");
}

TEST_F(RouteListViewTest, ANotchedScreenLowersTheTopBarTheScrollAreaAndTheGrid) {
    // Set before Open(), so that the view is laid out for this device from the start.
    ui::DeviceChecks::SetDevice({ui::DevicePlatform::PhoneB, "iPhone14,4", "15.0"});
    Open();
    RouteListView* view = View();
    ASSERT_NE(view, nullptr);
    const int m = static_cast<int>(ui::DeviceChecks::kTallNotchInset);
    auto* bar = view->topGroup.Get()->GetComponent<engine::Widget>();
    // Offsets from the top are negative downwards. Both edges of the bar move by the full inset,
    // so its height stays the same.
    EXPECT_EQ(bar->TopAnchor().absolute, -m - RouteListView::kTopBarTopOffset);
    EXPECT_EQ(bar->BottomAnchor().absolute, -m - RouteListView::kTopBarBottomOffset);
    // The template's scroll area starts 180 below the top; the notch takes it m - 40 lower.
    auto* area = view->scrollArea.Get()->GetComponent<engine::Widget>();
    // Both edges move by m - 40, so the area is shifted and keeps its height. With an inset of 100
    // the top would go from -180 to -240 and the bottom from 100 to 40.
    EXPECT_EQ(area->TopAnchor().absolute, -180 - (m - 40));
    EXPECT_EQ(area->BottomAnchor().absolute, 100 - (m - 40));
    auto* grid = view->routeGrid.Get()->GetComponent<ui::UIGrid>();
    auto* panel = view->routeGrid.Get()->Parent()->GetComponent<engine::Panel>();
    // The position without a notch, less m - 60: the grid's allowance is 60, not the scroll area's
    // 40. With an inset of 100 the grid would sit 40 lower in its panel.
    EXPECT_FLOAT_EQ(grid->transform().LocalPosition().y, panel->ViewSize().y * 0.5f - (m - 60) - grid->cellHeight);
}

}  // namespace
}  // namespace route_list_testing
