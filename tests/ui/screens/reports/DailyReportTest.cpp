// The daily report on a company built in code: the comment a past day earns, paging to
// both ends, the empty report of a company with no day recorded, today's estimates and
// the tips of the lines.

#include "ReportsFixture.h"

#include "ui/framework/frames/FrameIdTable.h"
#include "ui/screens/reports/DailyReportFrame.h"
#include "ui/screens/reports/DailyReportLines.h"
#include "ui/screens/reports/DailyReportWrapper.h"

namespace reports_testing {
namespace {

using reports::DailyReportFrame;
using reports::DailyReportWrapper;

// Checks the rule that picks a past day's comment by calling it on built entries, and the report
// frame by posting messages and reading its labels and buttons. The day list runs from newest to
// oldest with today at index 0, and page n shows entry n, so going to the previous day raises the
// page. PastDay builds an entry whose only figure is its ticket income; tests add costs or push it
// behind today.
config::DailyFinanceEntry PastDay(int32_t day, int32_t ticket) {
    config::DailyFinanceEntry entry;
    entry.year = 1;
    entry.month = 1;
    entry.day = day;
    entry.ticketIncome = ticket;
    return entry;
}

TEST(DailyReportLinesTest, APastDayEarnsTheCommentOfItsFiguresTheLaterRuleWinning) {
    struct Case {
        const char* what;
        // The ticket figure is the profit meant to remain, since the loop adds the costs to the
        // income. For 9000 with an investment of 1001 the entry gets an income of 10001 and ends
        // at a profit of 9000.
        int32_t ticket, invest, build, route, secondRoute;
        std::string_view key;
    };
    namespace t = reports::dailytext;
    // The first three cases sit on the edges of the profit rules: 0 still counts as a loss, 5000
    // as neutral, and 5001 is the first good day. The later ones keep the profit at 9000, so a
    // different comment can only come from a cost.
    const Case cases[] = {
        {"profit 0 is a loss", 0, 0, 0, 0, 0, t::kLoss},
        {"profit 5000 is neutral", 5000, 0, 0, 0, 0, t::kNeutral},
        {"profit 5001 is a good day", 5001, 0, 0, 0, 0, t::kGoodDay},
        {"investment over 1000", 9000, 1001, 0, 0, 0, t::kInvest},
        {"investment 1000 is not notable", 9000, 1000, 0, 0, 0, t::kGoodDay},
        {"investment then route: the route wins", 9000, 2000, 0, 1500, 0, t::kRoute},
        {"construction", 9000, 0, 1500, 0, 0, t::kConstruction},
        {"second route last of all", 9000, 2000, 2000, 2000, 2000, t::kSecondRoute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config::DailyFinanceEntry entry = PastDay(1, c.ticket);
        entry.investCost = c.invest;
        entry.buildCost = c.build;
        entry.routeOpenCost = c.route;
        // The cost of a second route is carried by the entry's flightCost.
        entry.flightCost = c.secondRoute;
        // The costs themselves lower the profit: pay them from the tickets.
        entry.ticketIncome += c.invest + c.build + c.route + c.secondRoute;
        EXPECT_EQ(reports::PastDayCommentKey(entry), c.key);
    }
}

class DailyReportTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        frame = AddFrame<DailyReportFrame, DailyReportWrapper>(ui::FrameIdTable::DailyReport);
    }
    void Open() {
        gui->OpenFrame(ui::FrameIdTable::DailyReport);
        Step(3);
    }
    DailyReportWrapper& View() { return *frame->Root()->GetComponent<DailyReportWrapper>(); }
    // The live list of the user record, not a copy: what a test clears or pushes here is what the
    // frame reads.
    std::vector<config::DailyFinanceEntry>& Days() { return User().dailyInfos; }
    DailyReportFrame* frame = nullptr;
};

TEST_F(DailyReportTest, WithNoDayRecordedTheEmptyReportShowsAndNoEntryIsRead) {
    Days().clear();
    Open();
    // An assertion rather than an expectation, as the checks below mean nothing unless the frame
    // really opened.
    ASSERT_TRUE(frame->IsActive());
    EXPECT_FALSE(Shown(View().prev));
    EXPECT_FALSE(Shown(View().next));
    EXPECT_EQ(View().ShownEntry(), nullptr);
    EXPECT_EQ(frame->page, 0);
    EXPECT_EQ(TextOf(View().lb_profit), "");
    // Paging and tapping a line on the empty report change nothing.
    Post(DailyReportFrame::kPrevDailyInfoMsg);
    Post(DailyReportFrame::kNextDailyInfoMsg);
    Post(DailyReportFrame::kClickItemMsg, 1);
    // The page neither drops below 0 nor moves on to 1, although both paging messages were
    // handled.
    EXPECT_EQ(frame->page, 0);
    EXPECT_FALSE(Shown(View().prev));
}

TEST_F(DailyReportTest, PagingStopsAtBothEndsAndASingleDayHidesBothButtons) {
    Open();  // the fixture's one day: today
    EXPECT_FALSE(Shown(View().prev));
    EXPECT_FALSE(Shown(View().next));
    // The report is closed before the list grows, so the second opening starts afresh on page 0
    // with three days.
    gui->CloseFrame(ui::FrameIdTable::DailyReport, true);
    Step(2);
    Days().push_back(PastDay(29, 100));
    Days().push_back(PastDay(28, 200));
    Open();
    struct Case {
        std::string_view message;
        int32_t page;
        bool prev, next;
    };
    // The cases build on each other, each starting from the page the one before left: 0, 1, 2, 2,
    // 1. With three days the pages are 0 to 2, and a button shows only where there is a day to go
    // to.
    const Case cases[] = {
        {DailyReportFrame::kNextDailyInfoMsg, 0, true, false},  // newer than the newest
        {DailyReportFrame::kPrevDailyInfoMsg, 1, true, true},
        {DailyReportFrame::kPrevDailyInfoMsg, 2, false, true},
        {DailyReportFrame::kPrevDailyInfoMsg, 2, false, true},  // older than the oldest
        {DailyReportFrame::kNextDailyInfoMsg, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " to page " + std::to_string(c.page));
        Post(c.message);
        EXPECT_EQ(frame->page, c.page);
        EXPECT_EQ(Shown(View().prev), c.prev);
        EXPECT_EQ(Shown(View().next), c.next);
        // Compared by address: the view points at the list's own entry.
        EXPECT_EQ(View().ShownEntry(), &Days()[c.page]);
    }
    EXPECT_EQ(TextOf(View().lb_income_ticket), "100");  // page 1: the day of 100
}

TEST_F(DailyReportTest, TodaySubtractsTheEstimatedWagesAndFuelAndMarksThem) {
    Days()[0].ticketIncome = 3000;
    // Hired before the opening so that there are wages to estimate; with a wage of 0 the
    // subtraction could not be told from none at all.
    Hire(11001, model::PBViewEmployee::kPilot).salaryAddOn = 400;
    Open();
    const std::string mark = texts.GetText(reports::dailytext::kEstimateMark);
    const int64_t wages = Company().GetTotalSalary();
    const int64_t fuel = Company().GetEstimatedFuelCost();
    ASSERT_GT(wages, 0);
    EXPECT_EQ(TextOf(View().lb_cost_wage), std::to_string(wages) + mark);
    EXPECT_EQ(TextOf(View().lb_cost_fuel), std::to_string(fuel) + mark);
    // The expected profit uses the same wages and fuel as the two cost lines, so the three labels
    // have to agree with each other.
    EXPECT_EQ(TextOf(View().lb_profit), std::to_string(3000 - wages - fuel) + mark);
    // A past day shows its booked figures without the mark.
    Days().push_back(PastDay(29, 100));
    // The day just pushed is entry 1, one page back from today. It has an income of 100 and no
    // costs, so its profit is 100.
    Post(DailyReportFrame::kPrevDailyInfoMsg);
    EXPECT_EQ(TextOf(View().lb_profit), "100");
}

TEST_F(DailyReportTest, ALineTapTogglesItsTipAndTheInvestmentIncomeHasNone) {
    Open();
    Post(DailyReportFrame::kClickItemMsg, 1);
    EXPECT_TRUE(Shown(View().tipGroup));
    EXPECT_EQ(TextOf(View().lb_tip), texts.GetText("report.tip.1"));
    Post(DailyReportFrame::kClickItemMsg, 1);
    EXPECT_FALSE(Shown(View().tipGroup));
    // The second tap left the tip hidden, so if one of these numbers had a tip, it would show up
    // here.
    for (int32_t number : {6, 7, 99}) {
        SCOPED_TRACE(number);
        Post(DailyReportFrame::kClickItemMsg, number);
        EXPECT_FALSE(Shown(View().tipGroup));
    }
}

}  // namespace
}  // namespace reports_testing
