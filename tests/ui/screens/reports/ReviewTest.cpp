// The reviews screen: the add-on strip and bar for a rate, the window of reviews two
// routes allow, only-bad acting only with a route chosen, the filter backdrop of many
// routes, a review row's fade-in delay, and the screen on a company built in code.

#include "ReportsFixture.h"

#include "engine/tween/Tweener.h"
#include "engine/ui/Widget.h"
#include "ui/common/items/ReviewItem.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/screens/reports/ReviewFrame.h"
#include "ui/screens/reports/ReviewTiers.h"
#include "ui/screens/reports/ReviewView.h"

namespace reports_testing {
namespace {

using reports::ReviewFrame;
using reports::ReviewView;

// Checks the reviews screen on two levels. The tier calculation is called directly with single
// rates; the screen is opened on a company whose routes and recorded reviews a test has put in
// place, then driven by posted messages. Record fills the controller's lists and Open shows them,
// so the data has to be complete before Open runs. ShownRows and the view's widgets give the
// result.
TEST(ReviewTiersTest, TheStripAndBarFollowTheRate) {
    struct Case {
        int32_t r, current, first, activeRow, bar;
    };
    // A tier is ten points wide from 50 up, and activeRow is current minus first. The expected bar
    // is 350 per row passed plus 35 per point into the tier: 89 is tier 3 in row 1, so 350 + 9 *
    // 35 = 665. At 95 the strip has moved on by one tier, which takes the bar back to 525.
    const Case cases[] = {
        {0, -1, 0, -1, 0},   {49, -1, 0, -1, 0},  {50, 0, 0, 0, 0},    {55, 0, 0, 0, 175},
        {75, 2, 1, 1, 525},  {89, 3, 2, 1, 665},  {95, 4, 3, 1, 525},  {100, 5, 3, 2, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        const reports::ReviewTierStrip strip = reports::TierStripFor(c.r);
        EXPECT_EQ(strip.current, c.current);
        EXPECT_EQ(strip.first, c.first);
        EXPECT_EQ(strip.activeRow, c.activeRow);
        EXPECT_EQ(strip.barWidth, c.bar);
    }
}

class ReviewTest : public ReportsTest {
protected:
    // Record relies on review 1 being good and review 2 bad. The twenty route configs are for the
    // filter test, and they go in before BuildConfig.
    void SetUp() override {
        ReportsTest::SetUp();
        AddReview(1, true);
        AddReview(2, false);
        for (int32_t route = 0; route < 20; ++route) AddRouteConfig(company_test::kRoute + route);
        BuildConfig();
        frame = AddFrame<ReviewFrame, ReviewView>(ui::FrameIdTable::Review);
    }
    void AddReview(int32_t id, bool good) {
        config::ReviewConfig review;
        review.id = id;
        review.bGood = good;
        Conf().allReviews.push_back(review);
    }
    // `count` reviews, alternating good and bad, alternating the two routes.
    void Record(int32_t count) {
        // The three lists run parallel, one index per review. Four entries in a row hold a good
        // and a bad review of both routes.
        for (int32_t i = 0; i < count; ++i) {
            Controller().newReviewIds.push_back(i % 2 == 0 ? 1 : 2);
            Controller().newReviewRouteIds.push_back(i % 4 < 2 ? company_test::kRoute : company_test::kRoute2);
            Controller().newReviewPassengerIds.push_back(i);
        }
    }
    void Open() {
        gui->OpenFrame(ui::FrameIdTable::Review);
        Step(3);
    }
    ReviewView& View() { return *frame->Root()->GetComponent<ReviewView>(); }
    size_t ShownRows() {
        size_t n = 0;
        for (const auto& ref : View().reviewItems)
            if (ref.Get() && ref.Get()->gameObject().ActiveSelf()) ++n;
        return n;
    }
    ReviewFrame* frame = nullptr;
};

TEST_F(ReviewTest, TwoRoutesShowTheNewest60ReviewsAndOnlyBadNeedsARoute) {
    AddRoute(company_test::kRoute);
    AddRoute(company_test::kRoute2);
    Record(100);
    Open();
    EXPECT_EQ(ShownRows(), 60u);
    EXPECT_EQ(View().reviewItems[0].Get()->routeType, Controller().newReviewRouteIds[99]);
    // Only-bad without a route changes nothing.
    Post(ReviewFrame::kToggleOnlyBadMsg);
    EXPECT_TRUE(frame->onlyBad);
    EXPECT_EQ(ShownRows(), 60u);
    // With a route: its 30 of the window, then its 15 bad ones.
    Post(ReviewFrame::kSelectFilterMsg, company_test::kRoute);
    // The flag set earlier now counts. The window holds entries 40 to 99, which is 15 groups of
    // four: 30 reviews of this route, 15 of them bad. The next toggle turns the flag off and
    // brings back the 30.
    EXPECT_EQ(ShownRows(), 15u);
    Post(ReviewFrame::kToggleOnlyBadMsg);
    EXPECT_EQ(ShownRows(), 30u);
    EXPECT_TRUE(Shown(View().selectedDetailGroup));
    // Opening again starts from all routes, only-bad off.
    gui->CloseFrame(ui::FrameIdTable::Review, true);
    Step(2);
    Open();
    EXPECT_EQ(frame->routeFilter, 0);
    EXPECT_FALSE(frame->onlyBad);
}

TEST_F(ReviewTest, FewerThanTenReviewsEarnNothingAndOpeningMarksThemRead) {
    AddRoute(company_test::kRoute).newReviewCount = 3;
    // Nine good out of nine would be a rate of 100, but with so few reviews it counts as 0.
    Company().allRoutes[0]->goodReviewCount = 9;
    Company().allRoutes[0]->totalReviewCount = 9;
    Record(9);
    Open();
    EXPECT_EQ(Company().GetNewReviewCount(), 0);
    EXPECT_FALSE(View().sp_rateProgressBar.Get()->ActiveSelf());  // bar 0
    // The bracket keeps the tail of "10%" or "50%" from passing as a match.
    EXPECT_NE(TextOf(View().lb_ticketAddOn).find("]0%"), std::string::npos);
    // Below 50 the strip shows the first three tiers, none of them current.
    ASSERT_EQ(View().effects.size(), 3u);
    EXPECT_EQ(TextOf(ui::binding::FindObject(*View().effects[0].Get(), engine::Json{{"p", "Percent"}}, "p")), "50%");
    EXPECT_EQ(TextOf(ui::binding::FindObject(*View().effects[2].Get(), engine::Json{{"p", "AddOn"}}, "p")), "+10");
}

TEST_F(ReviewTest, TwentyRoutesGiveTheTallWideFilterBackdropAndASecondColumn) {
    for (int32_t route = 0; route < 20; ++route) AddRoute(company_test::kRoute + route);
    Open();
    Post(ReviewFrame::kClickFilterMsg);
    auto* backdrop = View().sp_filterBg.Get()->GetComponent<engine::Widget>();
    EXPECT_EQ(backdrop->Height(), 660);
    EXPECT_EQ(backdrop->Width(), 490);
    const auto items = View().FilterItems();
    // Twenty routes and one further entry. Index 15 ends one column and 16 starts the other, at y
    // 610 - 640 = -30.
    ASSERT_EQ(items.size(), 21u);
    EXPECT_EQ(items[15]->transform().LocalPosition().x, -135);
    EXPECT_EQ(items[16]->transform().LocalPosition().x, -350);
    EXPECT_EQ(items[16]->transform().LocalPosition().y, 610 - 40 * 16);
}

TEST_F(ReviewTest, TheThirdRowFadesInAfterSixTenthsOfASecond) {
    AddRoute(company_test::kRoute);
    Record(3);
    Open();
    ASSERT_EQ(View().reviewItems.size(), 3u);
    auto* fade = View().reviewItems[2].Get()->ta_bg.Get()->GetComponent<engine::Tweener>();
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->delay, 0.6f);
}

}  // namespace
}  // namespace reports_testing
