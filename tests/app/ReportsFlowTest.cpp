// The company level, daily report and flight list in the running game, by the mouse: the
// resource bar's level opens the level screen (a standard met and one not, paging to the
// last level, the records tab); a level-up plays the animation and takes no close click
// until it ends; the HUD opens today's report with its estimates and the flight list
// with the first route's switched-on flight; the reviews with the route filter, the
// only-bad switch and the routes page with its route panels.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "config/ConfigDatabase.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "engine/ui/Label.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewUser.h"
#include "services/localization/Localization.h"
#include "support/WholeGame.h"
#include "ui/common/items/FlightBoardRow.h"
#include "ui/common/items/ReviewItem.h"
#include "ui/common/items/RouteInfoPanel.h"
#include "ui/screens/reports/CompanyLevelFrame.h"
#include "ui/screens/reports/CompanyLevelWrapper.h"
#include "ui/screens/reports/DailyReportLines.h"
#include "ui/screens/reports/DailyReportWrapper.h"
#include "ui/screens/reports/FlightListWrapper.h"
#include "ui/screens/reports/ReviewFrame.h"
#include "ui/screens/reports/ReviewView.h"

namespace {

using ui::FrameIdTable;

class ReportsFlowTest : public testing_support::WholeGameTest {
protected:
    static model::PBViewUser& User() { return *model::ModelServices::User(); }
    static model::CompanyController& Controller() {
        return *dynamic_cast<model::CompanyController*>(core::GameServices::World()->Controllers().GetController(
            model::ControllerRegistry::kCompanyControllerId));
    }
    // Three routes (the daily report's button shows from the third on), level 2.
    void OpenUp() {
        Company().currentLevel = 2;
        model::PBViewUser& user = User();
        user.bConstruction = user.bFood = user.bStaff = user.bReview = true;
        for (int32_t route : {20002, 20003}) {
            Company().cash = 1000000;
            Controller().StartNewRoute(route);
            if (Company().newRouteId > 0) Controller().CompleteNewRoute();
        }
        ASSERT_GE(Company().allRoutes.size(), 3u);
        Gui().CloseFrame(FrameIdTable::MainHud);
        Frames(2);
        Gui().OpenFrame(FrameIdTable::MainHud);
        Frames(10);
        UnfoldHud();
    }
    static engine::GameObject* Hud(std::string_view name) {
        if (engine::GameObject* button = InFrame(FrameIdTable::MainHud, name)) return button;
        return Named(*Gui().UiRootObject(), name);
    }
    template <typename View>
    static View* ViewOf(int32_t id) {
        ui::UiFrame* frame = Gui().GetFrame(id);
        engine::GameObject* root = frame ? frame->Root() : nullptr;
        return root ? root->GetComponent<View>() : nullptr;
    }
    void OpenByMouse(std::string_view button, int32_t frame) {
        engine::GameObject* object = Hud(button);
        ASSERT_NE(object, nullptr) << button;
        MouseClick(*object);
        ASSERT_TRUE(FramesUntil([&] { return Gui().IsTopFrame(frame); }, 60)) << button;
        Frames(10);
    }
    void Click(int32_t frame, std::string_view name) {
        engine::GameObject* object = InFrame(frame, name);
        ASSERT_NE(object, nullptr) << name;
        MouseClick(*object);
    }
};

TEST_F(ReportsFlowTest, TheLevelScreenTheDailyReportAndTheFlightListByTheMouse) {
    BootToTheAirport(false);
    SkipGuides();
    OpenUp();
    if (HasFatalFailure()) return;

    // ---- the level screen: the standards of level 3, then paging to the last level ----
    OpenByMouse("LevelButton", FrameIdTable::CompanyLevel);
    auto* level = ViewOf<reports::CompanyLevelWrapper>(FrameIdTable::CompanyLevel);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->previewLevel, 3);
    const auto rows = level->StandardRows();
    ASSERT_FALSE(rows.empty());
    bool someMet = false, someNot = false;
    for (const auto* row : rows) (row->met ? someMet : someNot) = true;
    EXPECT_TRUE(someMet);  // three routes owned
    EXPECT_TRUE(someNot);
    for (int i = 0; i < 40 && !level->preview_maxlevel.Get()->ActiveSelf(); ++i) Click(FrameIdTable::CompanyLevel, "Next");
    EXPECT_TRUE(level->preview_maxlevel.Get()->ActiveSelf());
    Click(FrameIdTable::CompanyLevel, "TabRecords");
    EXPECT_TRUE(level->tabs.tagPages[1].Get()->ActiveSelf());
    EXPECT_FALSE(level->tabs.tagPages[0].Get()->ActiveSelf());
    Click(FrameIdTable::CompanyLevel, "Close");
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::MainHud); }, 30));
    Frames(30);

    // ---- a level-up: the animation takes no close click until it ends ----
    Controller().OnCompanyLevelUp();
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::CompanyLevel); }, 60));
    auto* frame = dynamic_cast<reports::CompanyLevelFrame*>(Gui().GetFrame(FrameIdTable::CompanyLevel));
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->levelUpAnimating);
    Click(FrameIdTable::CompanyLevel, "Close");
    EXPECT_TRUE(Gui().IsFrameOpen(FrameIdTable::CompanyLevel));
    ASSERT_TRUE(FramesUntil([&] { return !frame->levelUpAnimating; }, 300));
    Click(FrameIdTable::CompanyLevel, "Close");
    ASSERT_TRUE(FramesUntil([] { return !Gui().IsFrameOpen(FrameIdTable::CompanyLevel); }, 30));
    EXPECT_FALSE(frame->levelUpPending);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::MainHud); }, 60));
    Frames(30);

    // ---- today's report with its estimates ----
    OpenByMouse("Report", FrameIdTable::DailyReport);
    auto* report = ViewOf<reports::DailyReportWrapper>(FrameIdTable::DailyReport);
    ASSERT_NE(report, nullptr);
    ASSERT_NE(report->ShownEntry(), nullptr);
    const std::string mark = services::Localization::Shared().GetText(reports::dailytext::kEstimateMark);
    const std::string wages(report->lb_cost_wage.Get()->GetComponent<engine::Label>()->Text());
    EXPECT_TRUE(wages.ends_with(mark)) << wages;
    Click(FrameIdTable::DailyReport, "Close");
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::MainHud); }, 30));
    Frames(30);

    // ---- the flight list with the first route's switched-on flight ----
    model::PBRoute& first = *Company().allRoutes.front();
    ASSERT_FALSE(first.flights.empty());
    first.flights[0]->bActivated = true;
    OpenByMouse("Flights", FrameIdTable::FlightList);
    auto* flights = ViewOf<reports::FlightListWrapper>(FrameIdTable::FlightList);
    ASSERT_NE(flights, nullptr);
    ASSERT_FALSE(flights->rows.empty());
    bool listed = false;
    for (const auto& ref : flights->rows)
        if (ref.Get() && ref.Get()->flight == first.flights[0].get()) listed = true;
    EXPECT_TRUE(listed);
    Click(FrameIdTable::FlightList, "Close");
    EXPECT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::MainHud); }, 30));
}

TEST_F(ReportsFlowTest, TheReviewsByTheMouseFilterARouteShowOnlyItsBadOnesAndListTheRoutes) {
    BootToTheAirport(false);
    SkipGuides();
    OpenUp();
    if (HasFatalFailure()) return;
    // Ten reviews on each route, every third one bad.
    int32_t good = 0, bad = 0;
    for (int id = 1; id < 1000 && (good == 0 || bad == 0); ++id)
        if (const config::ReviewConfig* review = config::ConfigDatabase::Shared().GetReview(id)) {
            if (review->bGood && good == 0) good = id;
            if (!review->bGood && bad == 0) bad = id;
        }
    ASSERT_TRUE(good > 0 && bad > 0);
    model::CompanyController& controller = Controller();
    for (const auto& route : Company().allRoutes)
        for (int i = 0; i < 10; ++i) {
            controller.newReviewIds.push_back(i % 3 == 0 ? bad : good);
            controller.newReviewRouteIds.push_back(route->type);
            controller.newReviewPassengerIds.push_back(1 + i);
        }

    OpenByMouse("Reviews", FrameIdTable::Review);
    auto* frame = dynamic_cast<reports::ReviewFrame*>(Gui().GetFrame(FrameIdTable::Review));
    auto* view = ViewOf<reports::ReviewView>(FrameIdTable::Review);
    ASSERT_TRUE(frame && view);
    const size_t all = view->reviewItems.size();
    EXPECT_EQ(all, 10u * Company().allRoutes.size());

    // The filter list, then the first route: only its rows stay.
    Click(FrameIdTable::Review, "FilterButton");
    ASSERT_TRUE(FramesUntil([&] { return !view->FilterItems().empty(); }, 30));
    Frames(10);
    MouseClick(*view->FilterItems().front());
    ASSERT_TRUE(FramesUntil([&] { return frame->routeFilter > 0; }, 30));
    Frames(10);
    const int32_t route = frame->routeFilter;
    auto shownRows = [&] {
        std::vector<const ui::ReviewItem*> rows;
        for (const auto& item : view->reviewItems)
            if (item.Get() && item.Get()->gameObject().ActiveSelf()) rows.push_back(item.Get());
        return rows;
    };
    ASSERT_EQ(shownRows().size(), 10u);
    for (const ui::ReviewItem* row : shownRows()) EXPECT_EQ(row->routeType, route);

    // Only the bad ones of that route.
    Click(FrameIdTable::Review, "OnlyBad");
    ASSERT_TRUE(FramesUntil([&] { return frame->onlyBad; }, 30));
    Frames(10);
    ASSERT_EQ(shownRows().size(), 4u);
    for (const ui::ReviewItem* row : shownRows()) EXPECT_FALSE(row->review && row->review->bGood);

    // The routes page: a panel per route, then back to the HUD.
    Click(FrameIdTable::Review, "TabRoutes");
    ASSERT_TRUE(FramesUntil([&] { return view->page2Built; }, 30));
    EXPECT_EQ(view->routeItems.size(), Company().allRoutes.size());
    Click(FrameIdTable::Review, "Close");
    EXPECT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::MainHud); }, 30));
}

}  // namespace
