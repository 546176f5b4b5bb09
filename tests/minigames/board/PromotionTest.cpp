// The board's route promotion: its price, the route made hot for two days (also one that
// was falling), the close message ignored while it runs, and a start without the cash or
// without a route spending nothing.

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "minigames/board/BoardGamesFixture.h"
#include "minigames/board/PromotionView.h"
#include "model/records/PBRoute.h"

namespace board_testing {
namespace {

using board::PromotionFrame;
using board::PromotionView;
using ui::FrameIdTable;

// Opens the promotion offer for the fixture's route and follows it from the price to the hot
// route. Opening draws the price, the start message takes the cash and sets running, and about two
// seconds later the full bar changes the route and closes the frame. The tests look at cash and
// route separately, because the payment comes first and the result later. Between the two the
// promotion is owed, which is why closing is refused then and a forced closing still delivers it.
class PromotionTest : public BoardGamesTest {
protected:
    PromotionFrame* Promotion() { return FrameOf<PromotionFrame>(FrameIdTable::Promotion); }
    PromotionView* View() { return ViewOf<PromotionView>(FrameIdTable::Promotion); }
    model::PBRoute& Route() { return *Controller().FindRoute(company_test::kRoute); }
};

TEST_F(PromotionTest, ThePriceIsTwiceARandomCashRewardDrawnEachTimeItOpens) {
    // The random cash reward lies in [10, 20) with 20 coins a minute.
    for (int draw : {10, 13, 19}) {
        SCOPED_TRACE(draw);
        // A single scripted number settles the price: a draw of 13 costs 26, and the label shows
        // the same.
        engine::Random::Shared().ScriptInts({draw});
        Open(FrameIdTable::Promotion);
        engine::Random::Shared().ClearScript();
        EXPECT_EQ(Promotion()->cost, 2 * draw);
        EXPECT_EQ(TextOf(View()->lb_cost), std::to_string(2 * draw));
        EXPECT_EQ(TextOf(View()->lb_passengerCount), "3");
        EXPECT_TRUE(Shown(View()->startBtn));
        EXPECT_FALSE(Shown(View()->progressGroup));
        // Before the start the same message closes the offer at once, with no step needed in
        // between.
        Post(PromotionFrame::kCloseMsg);
        EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::Promotion));
    }
    EXPECT_EQ(Route().hotnessStatus, 0) << "closing the offer leaves the route as it was";
    EXPECT_EQ(boardContinued, 3);
}

TEST_F(PromotionTest, AFallingRouteTurnsHotForTwoDaysAndCloseIsIgnoredWhileItRuns) {
    // The route gets a falling state with its own start and length, so the test shows that a
    // promotion replaces the old values instead of adding to them.
    Route().hotnessStatus = model::PBRoute::kCold;
    Route().hotnessStartDay = -5;
    Route().hotnessDuration = 7;
    Open(FrameIdTable::Promotion);
    const int64_t cash = Company().cash;
    const int32_t cost = Promotion()->cost;
    ASSERT_GT(cost, 0);
    // Kept for comparison, as the fixture or the opening may have saved the user already. Below it
    // is enough that the number has grown.
    const int userSaves = saves.Count("user");
    Post(PromotionFrame::kStartPromotionMsg);
    EXPECT_EQ(Company().cash, cash - cost);
    EXPECT_TRUE(Promotion()->running);
    EXPECT_TRUE(Shown(View()->progressGroup));
    EXPECT_FALSE(Shown(View()->startBtn));
    // Paid: neither the close message nor a second start does anything now.
    Post(PromotionFrame::kCloseMsg);
    Post(PromotionFrame::kStartPromotionMsg);
    // One second is not enough to fill the bar and 2.2 in all are, so the change to hot is caught
    // between these two points.
    Seconds(1.0f);
    EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::Promotion));
    EXPECT_EQ(Company().cash, cash - cost);
    EXPECT_EQ(Route().hotnessStatus, model::PBRoute::kCold) << "not before the bar is full";
    Seconds(1.2f);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::Promotion)) << "the result closes the frame";
    EXPECT_EQ(Route().hotnessStatus, model::PBRoute::kHot);
    EXPECT_EQ(Route().GetHotnessDaysLeft(), 2);
    EXPECT_EQ(Route().hotnessCount, 3);
    EXPECT_GT(saves.Count("user"), userSaves);
    EXPECT_EQ(boardContinued, 1);
    Step(10);
    EXPECT_TRUE(ui::UIUtil::IsNewRouteDoneDialogVisible());
}

TEST_F(PromotionTest, APaidPromotionClosedAnotherWayIsStillGiven) {
    Open(FrameIdTable::Promotion);
    Post(PromotionFrame::kStartPromotionMsg);
    ASSERT_TRUE(Promotion()->running);
    // Closes the frame long before the bar is full, past the refusal that the close message meets.
    // The cash is already gone, so the closing has to hand over the hot route.
    gui->CloseAllFrames();
    Step(3);
    EXPECT_EQ(Route().hotnessStatus, model::PBRoute::kHot);
    // The frame object can still be asked after closing, and it must not stay marked as running or
    // the next opening would start in the wrong state.
    EXPECT_FALSE(Promotion()->running);
}

TEST_F(PromotionTest, AStartWithoutTheCashOrWithoutARouteSpendsNothing) {
    for (bool withRoute : {true, false}) {
        SCOPED_TRACE(withRoute ? "short of cash" : "no route on the board");
        ui::ScreenLinks::cityBoardRouteType = withRoute ? company_test::kRoute : 0;
        Open(FrameIdTable::Promotion);
        // Set after opening, because the price is drawn there. One coin short tests the exact
        // limit, while 100000 is plenty, so in the second case only the missing route can stop the
        // start.
        Company().cash = withRoute ? Promotion()->cost - 1 : 100000;
        const int64_t cash = Company().cash;
        Post(PromotionFrame::kStartPromotionMsg);
        EXPECT_EQ(Company().cash, cash);
        EXPECT_FALSE(Promotion()->running);
        EXPECT_TRUE(Shown(View()->startBtn)) << "the offer stays open";
        EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::Promotion));
        EXPECT_EQ(Route().hotnessStatus, 0);
        // Closes the refused offer, so that the next round opens it anew with the other route
        // setting.
        Post(PromotionFrame::kCloseMsg);
    }
    // The coin offer comes from the round that was short of cash; a missing route must not lead to
    // one.
    EXPECT_EQ(ui.coinOffers.size(), 1u) << "the cash check offered coins once";
}

}  // namespace
}  // namespace board_testing
