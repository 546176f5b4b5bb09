// The company level screen on a company built in code with three configured levels:
// paging through the levels and past the last one, a standard met at its requirement,
// the records tab, and a level-up: the animation blocks the buttons until it ends, and
// closing afterwards writes the backup save.

#include "ReportsFixture.h"

#include "engine/tween/Tweener.h"
#include "engine/ui/Controls.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/screens/reports/CompanyLevelFrame.h"
#include "ui/screens/reports/CompanyLevelWrapper.h"

namespace reports_testing {
namespace {

using reports::CompanyLevelFrame;
using reports::CompanyLevelWrapper;

constexpr int32_t kRouteCountKind = 1;
constexpr int32_t kBestDayKind = 6;

class CompanyLevelTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        // Level 2 asks for 2 routes and a best day of 500; level 3 for 3 routes.
        AddLevel(1, {}, {});
        AddLevel(2, {kRouteCountKind, kBestDayKind}, {2, 500});
        AddLevel(3, {kRouteCountKind}, {3});
        AddRouteConfig(company_test::kRoute);
        AddRouteConfig(company_test::kRoute2);
        BuildConfig();
        Company().currentLevel = 1;
        frame = AddFrame<CompanyLevelFrame, CompanyLevelWrapper>(ui::FrameIdTable::CompanyLevel);
    }
    void AddLevel(int32_t level, std::vector<int32_t> kinds, std::vector<int32_t> targets) {
        config::CompanyLevelConfig row;
        row.level = level;
        row.requirementKinds = std::move(kinds);
        row.requirementTargets = std::move(targets);
        row.open = true;
        Conf().allCompanyLevels.push_back(row);
    }
    void Open() {
        gui->OpenFrame(ui::FrameIdTable::CompanyLevel);
        Step(3);
    }
    CompanyLevelWrapper& View() { return *frame->Root()->GetComponent<CompanyLevelWrapper>(); }
    std::vector<bool> Met() {
        std::vector<bool> met;
        for (const auto* row : View().StandardRows()) met.push_back(row->met);
        return met;
    }
    CompanyLevelFrame* frame = nullptr;
};

TEST_F(CompanyLevelTest, PagingStopsAtLevelOneAndPastTheLastLevelShowsTheMaximum) {
    AddRoute(company_test::kRoute);
    AddRoute(company_test::kRoute2);
    Company().highestDayIncome = 499;
    Open();
    EXPECT_EQ(View().previewLevel, 2);
    // Two routes meet the requirement of 2 exactly; 499 falls short of 500.
    EXPECT_EQ(Met(), (std::vector<bool>{true, false}));
    struct Case {
        std::string_view message;
        int32_t level;
        bool maxShown;
    };
    const Case cases[] = {
        {CompanyLevelFrame::kNextLevelMsg, 3, false},
        {CompanyLevelFrame::kNextLevelMsg, 3, true},  // past the last configured level
        {CompanyLevelFrame::kPrevLevelMsg, 2, false},
        {CompanyLevelFrame::kPrevLevelMsg, 1, false},
        {CompanyLevelFrame::kPrevLevelMsg, 1, false},  // stops at level 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " to " + std::to_string(c.level));
        Post(c.message);
        EXPECT_EQ(View().previewLevel, c.level);
        EXPECT_EQ(Shown(View().preview_maxlevel), c.maxShown);
        EXPECT_EQ(Shown(View().levelStandardsGrid), !c.maxShown);
    }
}

TEST_F(CompanyLevelTest, AtTheLastLevelTheStandardsAndUnlocksHide) {
    Company().currentLevel = 3;
    Open();
    EXPECT_EQ(View().previewLevel, 4);
    EXPECT_TRUE(Shown(View().preview_maxlevel));
    EXPECT_FALSE(Shown(View().levelStandardsGrid));
    EXPECT_FALSE(Shown(View().unlockInfoGroup));
}

TEST_F(CompanyLevelTest, TheRecordsTabShowsTheCompanysRecords) {
    AddRoute(company_test::kRoute);
    Company().highestDayIncome = 1234;
    Company().highestDayPassengerCount = 56;
    Open();
    View().tabs.choosetoggles[1].Get()->SetValue(true);
    Step();
    EXPECT_EQ(frame->page, 1);
    EXPECT_FALSE(Shown(View().tabs.tagPages[0]));
    EXPECT_TRUE(Shown(View().tabs.tagPages[1]));
    EXPECT_EQ(TextOf(View().lb_highestIncomePerDay), "1234");
    EXPECT_EQ(TextOf(View().lb_highestPassengersPerDay), "56");
    EXPECT_EQ(TextOf(View().lb_routes), "1" + texts.GetText("company.records.routeUnit"));
}

TEST_F(CompanyLevelTest, ALevelUpBlocksTheButtonsUntilItsAnimationEndsAndClosingSavesTheBackup) {
    Company().currentLevel = 2;
    frame->levelUpPending = true;
    Open();
    ASSERT_TRUE(frame->levelUpAnimating);
    // The current level's label counts up from the old level while the animation runs.
    EXPECT_EQ(TextOf(View().lb_currentLevel), "1");
    const int32_t preview = View().previewLevel;
    for (std::string_view message :
         {CompanyLevelFrame::kNextLevelMsg, CompanyLevelFrame::kPrevLevelMsg, CompanyLevelFrame::kCloseMsg}) {
        SCOPED_TRACE(message);
        Post(message);
        EXPECT_EQ(View().previewLevel, preview);
        EXPECT_TRUE(gui->IsFrameOpen(ui::FrameIdTable::CompanyLevel));
    }
    Post(CompanyLevelFrame::kClickStandardMsg, kRouteCountKind);
    EXPECT_TRUE(host.dialogues.empty());
    // Both halves of the animation run out.
    Step(120, 1.0f / 30.0f);
    EXPECT_FALSE(frame->levelUpAnimating);
    EXPECT_EQ(View().previewLevel, 3);
    EXPECT_EQ(TextOf(View().lb_currentLevel), "2");
    Post(CompanyLevelFrame::kClickStandardMsg, kRouteCountKind);
    EXPECT_EQ(host.dialogues.size(), 1u);
    saves.writes.clear();
    Post(CompanyLevelFrame::kCloseMsg);
    Step(30);
    EXPECT_FALSE(gui->IsFrameOpen(ui::FrameIdTable::CompanyLevel));
    EXPECT_EQ(std::count(saves.writes.begin(), saves.writes.end(), "backup"), 1);
    EXPECT_FALSE(frame->levelUpPending);
}

}  // namespace
}  // namespace reports_testing
