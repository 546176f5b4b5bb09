// The task panel, the sign-in board, the activity centre and their tiles on a company
// built in code, each frame run by a frame manager of the test's own: what a claim grants
// and saves, which claims are refused, the lottery's odds and limits, and what the tiles
// show and do with a tap.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/PeopleRecords.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "model/company/CompanyFixture.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/CommonDialog.h"
#include "ui/common/effects/RewardEffects.h"
#include "ui/common/items/LoginDayRewardItem.h"
#include "ui/common/items/SignInDayItem.h"
#include "ui/common/items/TaskItem.h"
#include "ui/common/widgets/FlyingIcon.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/framework/frames/PlaceholderFrame.h"
#include "ui/framework/widgets/DeviceChecks.h"
#include "ui/screens/events/EventsRegistration.h"
#include "ui/screens/events/NewRecipeView.h"
#include "ui/screens/events/PendingCloseFrame.h"
#include "ui/screens/tasks/AccumulatedRewardView.h"
#include "ui/screens/tasks/ActivityFrame.h"
#include "ui/screens/tasks/ActivityWrapper.h"
#include "ui/screens/tasks/RewardClaimFrame.h"
#include "ui/screens/tasks/TaskRewardFrame.h"
#include "ui/screens/tasks/TasksRegistration.h"

namespace tasks_testing {
namespace {

using tasks::AccumulatedRewardView;
using tasks::ActivityFrame;
using tasks::RewardClaimFrame;
using tasks::TaskRewardFrame;
using ui::FrameIdTable;

// Both reward amounts get the same value, so a claim pays the same whichever of them is read. In
// these tests kind 0 pays cash and kind 6 stamina drinks, while kinds 2 and 3 grant nothing
// themselves.
config::MainTaskConfig Task(int id, int category, int rewardKind = 0, int reward = 10, int target = 1) {
    config::MainTaskConfig task;
    task.id = id;
    task.category = category;
    task.target = target;
    task.rewardKind = rewardKind;
    task.rewardAmount = reward;
    task.rewardAmountAlt = reward;
    task.open = true;
    return task;
}

constexpr int32_t kUpgradeType = 19001;

// Runs the panel, the sign-in board, the activity centre and the reward popup in one manager with
// their real views, because claims on one screen may open the popup over it. Time passes only
// through Step, and the user's and company's records are read directly to see what an action paid.
class TaskScreensTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        // The staff member that the seventh sign-in day hires. Type 1 matches the people type of
        // the greeting set up below, so the new employee has a line to say.
        AddPerson(12064, 1);
        // A facility the panel's upgrade task builds: levels 1 and 2, no third.
        AddObjectConfig(kUpgradeType);
        // The last argument is the price: level 2 costs 400. With no row for level 3, level 2 is
        // the top.
        AddLevel(kUpgradeType, 1, 0, 0, 100);
        AddLevel(kUpgradeType, 2, 0, 0, 400);
        config::NPCDialog greeting;
        greeting.id = 1;
        greeting.peopleType = 1;
        greeting.contextType = config::NpcContext::Hired;
        greeting.text = "npc.hired.1";
        Conf().allNPCDialog.push_back(greeting);
        BuildConfig();
        engine::UiRoot::SetScreenSize(1280, 720);
        ui::RegisterCommonUiBehaviours();
        ui::UIUtil::ResetDialogs();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        // The screens' behaviours and templates are registered before any frame opens, because
        // opening builds the view from them.
        tasks::RegisterTaskScreens();
        events::RegisterEventScreens();
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        ui::UiServices::SetHost(&host);
        ui::UiServices::SetCompany(&Controller());
        struct Built {
            int32_t id;
            std::string_view view;
        };
        // Template and frame are joined by the frame id alone, so each id here has to match the
        // one given to AddFrame below.
        gui->Loader().RegisterTemplate(FrameIdTable::TaskReward, std::string(AccumulatedRewardView::kFrameTableTemplate));
        gui->Loader().RegisterTemplate(FrameIdTable::RewardClaim, "frame_reward_claim");
        gui->Loader().RegisterTemplate(FrameIdTable::Activity, "frame_activity");
        gui->Loader().RegisterTemplate(FrameIdTable::PendingClose, "frame_pending_close");
        taskPanel = static_cast<TaskRewardFrame*>(gui->AddFrame(std::make_unique<TaskRewardFrame>(FrameIdTable::TaskReward)));
        board = static_cast<RewardClaimFrame*>(gui->AddFrame(std::make_unique<RewardClaimFrame>(FrameIdTable::RewardClaim)));
        activity = static_cast<ActivityFrame*>(gui->AddFrame(std::make_unique<ActivityFrame>(FrameIdTable::Activity)));
        popup = static_cast<events::PendingCloseFrame*>(
            gui->AddFrame(std::make_unique<events::PendingCloseFrame>(FrameIdTable::PendingClose)));
        gui->AddFrame(std::make_unique<ui::PlaceholderFrame>(FrameIdTable::Decoration));
        gui->AddFrame(std::make_unique<ui::PlaceholderFrame>(FrameIdTable::Food));
        gui->AddFrame(std::make_unique<ui::PlaceholderFrame>(FrameIdTable::RouteList));
        // Comes after the configuration is built and the company is set. A test that changes
        // signInRewardGotDays has to refresh again, or the board would still offer the earlier
        // day.
        Controller().BuildSignInRewards();
        Controller().RefreshSignInRewards(true);
    }
    void TearDown() override {
        // The manager is destroyed before the company and the host are withdrawn, so frames that
        // go with it can still reach them.
        gui.reset();
        ui::UIUtil::ResetDialogs();
        ui::UiServices::SetCompany(nullptr);
        ui::UiServices::SetHost(nullptr);
        CompanyTest::TearDown();
    }
    // One step is a sixtieth of a second for the engine followed by an update of the manager.
    // Waits are counted in steps: 130 are about 2.17 seconds, just over the popup's two.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Instance().Step(1.0f / 60.0f);
            gui->Update();
        }
    }
    void Open(int32_t id) {
        gui->OpenFrame(id);
        Step(3);
    }
    // Posts through the manager found from the UI root, the way a view would, and then steps twice
    // so the handler has run before the checks.
    void Post(std::string_view name, int32_t value = 0) {
        ui::GuiManager::OfUiRoot()->Post(std::make_unique<ui::ValueMessage>(name, value));
        Step(2);
    }
    // Counts the writes of the user's record so far. Tests compare the number before and after an
    // action to see whether it saved.
    size_t UserSaves() const { return std::count(saves.writes.begin(), saves.writes.end(), "user"); }

    services::Localization texts;
    ui_test::TestHost host;
    std::unique_ptr<ui::GuiManager> gui;
    TaskRewardFrame* taskPanel = nullptr;
    RewardClaimFrame* board = nullptr;
    ActivityFrame* activity = nullptr;
    events::PendingCloseFrame* popup = nullptr;
};

// ---- the task panel ----------------------------------------------------------------------

TEST(TaskPanelRules, TheRewardIconFitsItsBoxAndTheBarGrowsByTheClaimedTasks) {
    struct Fit {
        int w, h, fitW, fitH;
    };
    // The longer side becomes 30 and the other follows in proportion: 60x20 is halved to 30x10,
    // while 20x20 grows to 30x30, so small icons are enlarged too.
    for (const Fit& c : {Fit{60, 20, 30, 10}, Fit{20, 20, 30, 30}, Fit{20, 60, 10, 30}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(ui::TaskItem::FitRewardIcon(c.w, c.h), std::make_pair(c.fitW, c.fitH));
    }
    // The counter runs from 1 to 9 while the bar is shown; the tenth claim sets it back to 0, and
    // the bar is then hidden.
    EXPECT_EQ(AccumulatedRewardView::BarWidth(1), 52);
    EXPECT_EQ(AccumulatedRewardView::BarWidth(9), 361);
}

TEST(TaskPanelRules, ThePanelListsFourTasksAndTwoOfTheRouteKindsAtMost) {
    // Two tasks of category 15 are taken, so task 4, the third of them, is passed over. Task 5
    // then fills the fourth place, and task 6 is left out because the list is full.
    const config::MainTaskConfig tasks[] = {Task(1, 15), Task(2, 2), Task(3, 15), Task(4, 15), Task(5, 3), Task(6, 2)};
    std::vector<const config::MainTaskConfig*> current;
    for (const auto& t : tasks) current.push_back(&t);
    std::vector<int32_t> shown;
    for (const config::MainTaskConfig* t : AccumulatedRewardView::ShownTasks(current)) shown.push_back(t->id);
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 3, 5}));
}

TEST_F(TaskScreensTest, ClaimingATaskGrantsItsRewardAndTheTenthPaysFiveMana) {
    // A company-level task reached at level 1.
    const config::MainTaskConfig coins = Task(1, 2, 0, 300);
    Company().currentLevel = 1;
    const int64_t cash = Company().cash;
    // Eight claims already counted make the first claim below the ninth and the second the tenth,
    // so both sides of the reset are seen.
    User().currentAccumulateMainTaskGot = 8;
    const int32_t mana = User().mana;
    Open(FrameIdTable::TaskReward);
    // The row is made by hand under the panel's root, so the test decides which task it holds,
    // whatever the panel itself lists.
    engine::GameObject* row = engine::Templates::Instantiate("item_task", taskPanel->Root());
    ASSERT_NE(row, nullptr);
    auto* item = row->GetComponent<ui::TaskItem>();
    config::MainTaskConfig described = coins;
    described.desc = "task.main.1.desc";
    item->Init(described, nullptr);
    ASSERT_TRUE(item->completed);
    // The description row shows the task's text, not its key.
    const std::string desc(item->ahDesc->GetComponent<engine::Label>()->Text());
    EXPECT_EQ(desc, services::Localization::Shared().GetText("task.main.1.desc"));
    EXPECT_NE(desc, "task.main.1.desc");
    // Only the claim button.
    EXPECT_TRUE(item->getRewardBtn->ActiveSelf());
    EXPECT_FALSE(item->goBtn->ActiveSelf());
    EXPECT_FALSE(item->buildBtn->ActiveSelf());
    EXPECT_FALSE(item->notDoneGo->ActiveSelf());
    item->OnClick();
    EXPECT_EQ(Company().cash, cash + 300);
    EXPECT_EQ(User().currentAccumulateMainTaskGot, 9);
    // The tenth claim starts the counter again and pays 5 mana.
    const config::MainTaskConfig nothing = Task(2, 2, 2, 50);
    item->Init(nothing, nullptr);
    item->OnClick();
    EXPECT_EQ(User().currentAccumulateMainTaskGot, 0);
    EXPECT_EQ(User().mana, mana + 5);
    EXPECT_EQ(Company().cash, cash + 300);  // kind 2 grants nothing itself
    // The claimed task's id must be remembered even though the task itself paid nothing.
    EXPECT_NE(std::find(User().mainTaskRewardGot.begin(), User().mainTaskRewardGot.end(), 2), User().mainTaskRewardGot.end());
    // The company asks the game to refresh the panel; the game passes it on.
    ui::ScreenLinks::RefreshAccumulatedReward();
    Step(2);
    // With the counter back at 0 the progress bar is switched off, which also shows that the
    // refresh reached the view.
    auto* view = taskPanel->Root()->GetComponent<AccumulatedRewardView>();
    EXPECT_FALSE(view->sp_progress->ActiveSelf());
}

TEST_F(TaskScreensTest, ItemRewardsAreCappedAndKindThreeGrantsNothing) {
    Company().currentLevel = 1;
    Open(FrameIdTable::TaskReward);
    engine::GameObject* row = engine::Templates::Instantiate("item_task", taskPanel->Root());
    auto* item = row->GetComponent<ui::TaskItem>();
    // Ten more drinks on top of 995 would make 1005, and the claim has to stop at 999.
    Controller().AddStaminaDrinks(995);
    // Read after the drinks are added, so the comparison at the end covers both claims.
    const int32_t mana = User().mana;
    const int64_t cash = Company().cash;
    const config::MainTaskConfig drinks = Task(1, 2, 6, 10);
    const config::MainTaskConfig kindThree = Task(2, 2, 3, 10);
    item->Init(drinks, nullptr);
    item->OnClick();
    EXPECT_EQ(User().recoverSteminaDrink, 999);
    item->Init(kindThree, nullptr);
    item->OnClick();
    EXPECT_EQ(User().mana, mana);
    EXPECT_EQ(Company().cash, cash);
}

TEST_F(TaskScreensTest, GoLeadsWhereTheTaskIsDoneButNotWhileAGuideRuns) {
    Company().currentLevel = 1;
    // A case either opens a frame or switches to the world map (-1 plain, else the focus id).
    struct Case {
        int category;
        int32_t opened;
        int32_t worldMap;
    };
    // Has to differ from -1, which is a real expectation here: a switch to the world map without a
    // focus.
    constexpr int32_t kNone = -100;
    const Case cases[] = {{1, FrameIdTable::Decoration, kNone},
                          {30, FrameIdTable::RouteList, kNone},
                          {35, FrameIdTable::Food, kNone},
                          {10, kNone, -1},
                          {20, kNone, 7},
                          {29, kNone, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // The guide case runs first and must leave everything as it was; the second pass then
        // shows that the same tap does lead somewhere once the guide is over.
        for (bool guide : {true, false}) {
            Open(FrameIdTable::TaskReward);
            engine::GameObject* row = engine::Templates::Instantiate("item_task", taskPanel->Root());
            auto* item = row->GetComponent<ui::TaskItem>();
            // A target of 99 keeps the task unfinished, so the go button is offered and not the
            // claim. The 7 given to param is the focus id that categories 20 and 29 hand to the
            // world map; category 10 ignores it and passes -1.
            config::MainTaskConfig task = Task(1, c.category, 0, 10, 99);
            task.extraValue = 1;
            task.param = 7;
            item->Init(task, nullptr);
            ASSERT_FALSE(item->completed);
            EXPECT_TRUE(item->goBtn->ActiveSelf());
            host.guideActive = guide;
            host.worldMapSwitches.clear();
            item->Go();
            Step(3);
            if (c.opened != kNone) {
                EXPECT_EQ(gui->IsFrameOpen(c.opened), !guide);
            }
            if (c.worldMap == kNone || guide) {
                EXPECT_TRUE(host.worldMapSwitches.empty());
            } else {
                EXPECT_EQ(host.worldMapSwitches, std::vector<int32_t>{c.worldMap});
            }
            // The panel closes itself when the tap leads away, and stays open when the guide holds
            // the tap back.
            EXPECT_EQ(gui->IsFrameOpen(FrameIdTable::TaskReward), guide);
            host.guideActive = false;
            // The opened screen and the panel are both closed between passes, or the next pass
            // would find them open already and prove nothing.
            if (c.opened != kNone) gui->CloseFrame(c.opened, true);
            gui->CloseFrame(FrameIdTable::TaskReward, true);
            Step(2);
        }
    }
}

TEST_F(TaskScreensTest, AnUpgradeTaskBuildsTheNextLevelFromThePanelWhileTheBuildingListIsOpen) {
    Company().currentLevel = 1;
    // The facility stands at level 1 and the task asks for level 2, with param naming the facility
    // type.
    Controller().AddObject(kUpgradeType, 1);
    config::MainTaskConfig upgrade = Task(1, 1, 0, 10, 2);
    upgrade.param = kUpgradeType;
    Open(FrameIdTable::TaskReward);
    auto* item = engine::Templates::Instantiate("item_task", taskPanel->Root())->GetComponent<ui::TaskItem>();
    item->Init(upgrade, nullptr);
    ASSERT_FALSE(item->completed);
    // While the building list is closed the row shows only the mark for an unfinished task. Once
    // the list is open, a new Init swaps that mark for the build button, so the choice is made at
    // Init.
    EXPECT_FALSE(item->buildBtn->ActiveSelf());
    EXPECT_TRUE(item->notDoneGo->ActiveSelf());
    Open(FrameIdTable::Decoration);
    item->Init(upgrade, nullptr);
    EXPECT_TRUE(item->buildBtn->ActiveSelf());
    EXPECT_FALSE(item->notDoneGo->ActiveSelf());
    EXPECT_FALSE(item->goBtn->ActiveSelf());

    struct Case {
        const char* name;
        int64_t cash;
        int32_t level;
        int64_t cashAfter;
        bool builds;
    };
    // Short of cash, then paid, then at the top level (no row for level 3).
    const Case cases[] = {{"short", 399, 1, 399, false}, {"paid", 1000, 2, 600, true}, {"top", 1000, 2, 1000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A successful build closes the building list, so it has to be opened again for the case
        // that follows.
        if (!gui->IsFrameOpen(FrameIdTable::Decoration)) Open(FrameIdTable::Decoration);
        Company().cash = c.cash;
        const size_t saved = UserSaves();
        Post(TaskRewardFrame::kTaskItemMsg, kUpgradeType);
        Step(3);
        EXPECT_EQ(Company().GetHighestObjectLevel(kUpgradeType), c.level);
        EXPECT_EQ(Company().cash, c.cashAfter);
        // Only an actual build may save. A refused one leaves the user's record unwritten and the
        // building list open.
        EXPECT_EQ(UserSaves() > saved, c.builds);
        EXPECT_EQ(gui->IsFrameOpen(FrameIdTable::Decoration), !c.builds);
    }
    // With the panel closed a tap's message changes nothing either.
    gui->CloseFrame(FrameIdTable::TaskReward, true);
    Step(2);
    Company().cash = 1000;
    Post(TaskRewardFrame::kTaskItemMsg, kUpgradeType);
    EXPECT_EQ(Company().cash, 1000);
}

// ---- the sign-in board -------------------------------------------------------------------

TEST_F(TaskScreensTest, TheBoardPaysTheAvailableDayOnceWithOrWithoutTheAdvert) {
    struct Case {
        int32_t day;
        bool doubled;
        int64_t cash, mana;
    };
    // Days count from 0. Day 4 pays 5000 cash, or 10000 with the advert; the 10 mana of day 1 are
    // likewise the doubled amount, so it is 5 without the advert.
    const Case cases[] = {{4, false, 5000, 0}, {4, true, 10000, 0}, {1, true, 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + (c.doubled ? " doubled" : ""));
        // The number of days received is also the index of the day now available, so setting it to
        // the wanted day and refreshing makes that day claimable.
        User().signInRewardGotDays = c.day;
        Controller().RefreshSignInRewards(true);
        Open(FrameIdTable::RewardClaim);
        const int64_t cash = Company().cash;
        const int32_t mana = User().mana;
        // Normally a tap picks the day. Setting it here goes straight to the claim, without the
        // offer to double it.
        board->claimDay = c.day;
        // Stands for the advert having been watched: this one call pays both shares and still
        // moves the board on by a single day.
        if (c.doubled) board->DoubleRewardAdDone();
        else EXPECT_TRUE(board->ClaimSignInReward());
        EXPECT_EQ(Company().cash - cash, c.cash);
        EXPECT_EQ(User().mana - mana, c.mana);
        EXPECT_EQ(User().signInRewardGotDays, c.day + 1);
        gui->CloseFrame(FrameIdTable::RewardClaim, true);
        Step(2);
    }
}

TEST_F(TaskScreensTest, TheSeventhDayHiresItsStaffMemberOnceWithoutTheAdvertOffer) {
    // Six days received make index 6, the seventh day, available.
    User().signInRewardGotDays = 6;
    Controller().RefreshSignInRewards(true);
    Open(FrameIdTable::RewardClaim);
    // The tap alone must hire the person. A character cannot be doubled, so no offer may come
    // between the tap and the claim.
    Post(RewardClaimFrame::kClickRewardMsg, 6);
    EXPECT_FALSE(ui::UIUtil::IsShowDoubleGetDialogVisible());
    EXPECT_TRUE(Controller().IsCharacterEmployed(12064));
    EXPECT_EQ(Company().allEmployees.size(), 1u);
    // The new employee greets the player with its hiring line.
    ASSERT_EQ(host.dialogues.size(), 1u);
    // The line comes from the greeting set up for people type 1 in the hired context. Exactly one
    // dialogue is expected, so a second greeting would fail too.
    EXPECT_EQ(host.dialogues[0].npcRoleId, 12064);
    EXPECT_FALSE(host.dialogues[0].messageText.empty());
}

TEST_F(TaskScreensTest, AClaimOfADayOutOfRangeUnavailableOrReceivedIsRefused) {
    User().signInRewardGotDays = 2;  // days 0 and 1 received, day 2 available
    Controller().RefreshSignInRewards(true);
    Open(FrameIdTable::RewardClaim);
    const int64_t cash = Company().cash;
    const int32_t mana = User().mana;
    const size_t saved = UserSaves();
    // -1, 7 and 100 lie outside the seven days, 0 and 1 are already received, and 3 is not
    // available yet. Each is tried twice, by a tap and by a direct claim.
    for (int32_t day : {-1, 7, 100, 0, 1, 3}) {
        SCOPED_TRACE(day);
        Post(RewardClaimFrame::kClickRewardMsg, day);
        EXPECT_FALSE(ui::UIUtil::IsShowDoubleGetDialogVisible());
        // Set by hand to get past the tap's check, so the claim has to refuse the day on its own.
        board->claimDay = day;
        EXPECT_FALSE(board->ClaimSignInReward());
    }
    EXPECT_EQ(Company().cash, cash);
    EXPECT_EQ(User().mana, mana);
    EXPECT_EQ(User().signInRewardGotDays, 2);
    // A refused claim must not write the user's record at all.
    EXPECT_EQ(UserSaves(), saved);
}

// ---- the activity centre -----------------------------------------------------------------

TEST_F(TaskScreensTest, TheSignInPaysTheDaysEntryAndMarksTheDay) {
    struct Case {
        int32_t days;
        int32_t multiplier;
        int32_t item;  // 0: no popup
        int32_t count;
        int32_t mana;
    };
    // The multiplier applies to items and mana alike: day 2 doubled gives two small boxes, and the
    // 100 mana of day 1 are twice its entry of 50. Day 3 is checked only for adding neither a
    // popup entry nor mana.
    const Case cases[] = {
        {7, 1, config::ids::kRewardItemBoxLarge, 1, 0},
        {2, 2, config::ids::kRewardItemBoxSmall, 2, 0},
        {3, 1, 0, 0, 0},
        {1, 2, 0, 0, 100},
    };
    Open(FrameIdTable::Activity);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        // The day number selects both the entry that is paid and the place in the status list that
        // is marked.
        User().signInDays = c.days;
        // The popup is not closed between cases, so its entries are emptied by hand; otherwise the
        // count of one would include those of an earlier day.
        popup->entries.clear();
        const int32_t mana = User().mana;
        EXPECT_TRUE(activity->SignIn(c.multiplier));
        EXPECT_TRUE(User().signinRewardGotStatus[c.days]);
        EXPECT_EQ(User().mana - mana, c.mana);
        if (c.item) {
            ASSERT_EQ(popup->entries.size(), 1u);
            EXPECT_EQ(popup->entries[0].id, c.item);
            EXPECT_EQ(popup->entries[0].count, c.count);
        } else {
            EXPECT_TRUE(popup->entries.empty());
        }
        // Once a day.
        EXPECT_FALSE(activity->SignIn(1));
    }
}

TEST(ActivityRules, TheTopPrizeBoostRisesWithDrawsWithoutIt) {
    struct Case {
        int32_t draws, tops, boost;
    };
    // Without a top prize the boost is 25 a draw, so 4 draws give 100. One top prize brings it
    // down sharply: 12 draws then give 20, and 3 draws give 1.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 25}, Case{4, 0, 100}, Case{12, 1, 20}, Case{3, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.draws) + "/" + std::to_string(c.tops));
        EXPECT_EQ(ActivityFrame::TopPrizeBoost(c.draws, c.tops), c.boost);
    }
    struct Roll {
        int32_t r;
        bool first;
        int32_t result;
    };
    // Together the rows reach each result from 1 to 8. The highest rolls, 99 and 94, give result
    // 1, and the flag is passed with each roll because it is part of the choice.
    for (const Roll& c : {Roll{99, true, 1}, Roll{94, false, 1}, Roll{90, true, 3}, Roll{86, false, 7}, Roll{80, true, 5},
                          Roll{61, true, 4}, Roll{75, false, 8}, Roll{0, true, 2}, Roll{60, false, 6}}) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(ActivityFrame::ResultForRoll(c.r, c.first), c.result);
    }
}

TEST_F(TaskScreensTest, ThreeAdvertSpinsBlockDrawsAndAPaidSpinUsesATicket) {
    User().bLottery = true;
    User().lotteryTickets = 2;
    // Three advert spins block the wheel although two tickets are in hand, and the refused spin
    // must not use one up.
    User().lotteryTimes = 3;
    Open(FrameIdTable::Activity);
    Post(ActivityFrame::kStartLotteryMsg);
    EXPECT_FALSE(activity->isSpinning);
    EXPECT_EQ(User().lotteryTickets, 2);
    User().lotteryTimes = 0;
    // Only the advert count has changed, so it alone was what blocked the first try.
    Post(ActivityFrame::kStartLotteryMsg);
    EXPECT_TRUE(activity->isSpinning);
    // The wheel turns, shines and pays.
    Step(200);
    EXPECT_FALSE(activity->isSpinning);
    // A paid spin takes one ticket and raises the total, but leaves lotteryTimes at 0, since that
    // counts the advert spins.
    EXPECT_EQ(User().lotteryTickets, 1);
    EXPECT_EQ(User().lotteryTotalTimes, 1);
    EXPECT_EQ(User().lotteryTimes, 0);
}

TEST_F(TaskScreensTest, TheInfoButtonExplainsTheCentreWithTwoButtonsThatOnlyClose) {
    Open(FrameIdTable::Activity);
    const int32_t mana = User().mana;
    const int64_t cash = Company().cash;
    // Both buttons are tried, because confirming must do no more than cancelling: the dialog goes,
    // the centre stays open, and neither mana nor cash changes.
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirm" : "cancel");
        Post(ActivityFrame::kInfoMsg);
        const ui::CommonDialogState* dialog = ui::UIUtil::OpenCommonDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->message, texts.GetText(ActivityFrame::kInfoKey));
        EXPECT_TRUE(dialog->twoButtons);
        EXPECT_EQ(dialog->confirmText, ui::CommonDialogTexts::StandardConfirm());
        EXPECT_EQ(dialog->cancelText, ui::CommonDialogTexts::StandardCancel());
        if (confirm) ui::UIUtil::ConfirmCommonDialog();
        else ui::UIUtil::CancelCommonDialog();
        Step(3);
        EXPECT_EQ(ui::UIUtil::OpenCommonDialog(), nullptr);
        EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::Activity));
    }
    EXPECT_EQ(User().mana, mana);
    EXPECT_EQ(Company().cash, cash);
}

TEST_F(TaskScreensTest, TheChosenTabShakesAndAHomeBarMovesTheTabRowDown) {
    // A device that counts as having a home bar. The setting is shared by the whole program, so it
    // is put back at the end of the test.
    ui::DeviceChecks::SetDevice({ui::DevicePlatform::PhoneB, "iPhone12,1", "14.2"});
    // The page is chosen before the centre opens, and the frame must start on it and not on the
    // sign-in page.
    ui::ScreenLinks::activityPage = ActivityFrame::kSlotPage;
    Open(FrameIdTable::Activity);
    engine::GameObject* root = activity->Root();
    // The shaking label is what marks the chosen tab, so the tests read the label's effect and not
    // a page number.
    const auto shaking = [root](int tab) {
        engine::GameObject* label = root->FindChild("Tabs/Tab" + std::to_string(tab) + "/Label");
        return label->GetComponent<engine::Label>()->Effect() == engine::LabelEffect::Shake;
    };
    // All five tabs are looked at, so a second label left shaking would be noticed.
    for (int tab = 0; tab < 5; ++tab) EXPECT_EQ(shaking(tab), tab == ActivityFrame::kSlotPage) << tab;
    Post(ActivityFrame::kChangePageMsg, ActivityFrame::kSignInPage);
    EXPECT_TRUE(shaking(0));
    EXPECT_FALSE(shaking(1));
    // Resetting the page goes back to the sign-in tab from any other.
    Post(ActivityFrame::kChangePageMsg, ActivityFrame::kLotteryPage);
    EXPECT_TRUE(shaking(ActivityFrame::kLotteryPage));
    root->BroadcastMessage(ActivityFrame::kViewResetPage);
    for (int tab = 0; tab < 5; ++tab) EXPECT_EQ(shaking(tab), tab == ActivityFrame::kSignInPage) << tab;
    // The first and the last tab stand for the row, and the close button and the backing have to
    // move by the same amount to stay lined up with it.
    for (std::string_view path : {"Tabs/Tab0", "Tabs/Tab4", "Close", "TabBack"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(root->FindChild(path)->GetComponent<engine::Widget>()->TopAnchor().absolute,
                  tasks::ActivityWrapper::kHomeBarShift);
    }
    ui::DeviceChecks::SetDevice({});
}

TEST_F(TaskScreensTest, ASlotTicketCostsFiveMana) {
    User().mana = 12;
    const int32_t tickets = User().tigerMachineTickets;
    Open(FrameIdTable::Activity);
    activity->lastPage = ActivityFrame::kSlotPage;
    // Drops any dialog left from opening the centre, so the one found below can only be the
    // question about the ticket.
    ui::UIUtil::ResetDialogs();
    Post(ActivityFrame::kBuySlotTicketMsg);
    Step(5);
    ASSERT_NE(ui::UIUtil::OpenCommonDialog(), nullptr);
    ui::UIUtil::ConfirmCommonDialog();
    Step(3);
    // The ticket is paid when the question is confirmed: 12 - 5 leaves 7 mana.
    EXPECT_EQ(User().mana, 7);
    EXPECT_EQ(User().tigerMachineTickets, tickets + 1);
}

// ---- the reward popup --------------------------------------------------------------------

TEST_F(TaskScreensTest, ThePopupShowsATilePerRecordAndTakesATapAfterTwoSeconds) {
    // One record names an unlock by type and the other an item by id, marked by its kind. Each
    // gets one tile whatever its count, so 3 and 1 make two tiles and not four.
    config::UnlockConfig first;
    first.type = 1;
    first.count = 3;
    config::UnlockConfig second;
    second.id = config::ids::kRewardItemTicket;
    second.unlockKind = ui::RewardEffects::kItemEntry;
    second.count = 1;
    ui::UIUtil::ShowRewardPopup({first, second});
    Step(3);
    ASSERT_TRUE(gui->IsFrameOpen(FrameIdTable::PendingClose));
    auto* view = popup->Root()->GetComponent<events::NewRecipeView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TileCount(), 2u);
    EXPECT_EQ(view->caption->GetComponent<engine::Label>()->Text(), texts.GetText(events::NewRecipeView::kSecondCaptionKey));
    // A tap before two seconds is ignored.
    Post(events::PendingCloseFrame::kTapToCloseMsg);
    EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::PendingClose));
    // 130 steps take the popup past its two seconds, so the same message now closes it. The 30
    // after the tap give the closing time to finish.
    Step(130);
    Post(events::PendingCloseFrame::kTapToCloseMsg);
    Step(30);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::PendingClose));
    // The entries have to go with the popup, or the next reward would be shown together with old
    // ones.
    EXPECT_TRUE(popup->entries.empty());
}

TEST_F(TaskScreensTest, WithFlyOnCloseTheClosingTapFliesTheTilesToTheHud) {
    // A fixed position stands for the HUD, which this test does not open. The target is shared, so
    // it is emptied again at the end.
    ui::ScreenLinks::SetHudFlyTarget([] { return std::optional<engine::Vec3>(engine::Vec3{-500, 300, 0}); });
    for (bool fly : {false, true}) {
        SCOPED_TRACE(fly ? "flies" : "stays");
        ui::RewardEffects::ShowItemReward(config::ids::kRewardItemTicket, 2);
        Step(3);
        // Set once the popup is open, as the flag is read when the closing tap arrives.
        popup->flyOnClose = fly;
        auto* view = popup->Root()->GetComponent<events::NewRecipeView>();
        ASSERT_EQ(view->TileCount(), 1u);
        // A watching reference and not a plain pointer: it reads as null once the tile is
        // destroyed, so the tile can be asked about after the popup has closed.
        engine::Ref<engine::GameObject> tile(&view->itemGrid->transform().Children().front()->gameObject());
        Step(130);
        Post(events::PendingCloseFrame::kTapToCloseMsg);
        Step(5);
        ASSERT_FALSE(gui->IsFrameOpen(FrameIdTable::PendingClose));
        if (!fly) {
            // It goes with the popup's fading view.
            EXPECT_TRUE(!tile.Get() || !tile->GetComponent<ui::FlyToTarget>());
            continue;
        }
        // The tile left the popup for the UI root and is on its way to the HUD.
        ASSERT_NE(tile.Get(), nullptr);
        EXPECT_EQ(tile->Parent(), ui::UiServices::FindUiRoot());
        EXPECT_NE(tile->GetComponent<ui::FlyToTarget>(), nullptr);
        // Two more seconds bring the flight to its end, where the tile has to remove itself, since
        // the popup no longer owns it.
        Step(120);
        EXPECT_EQ(tile.Get(), nullptr);
    }
    ui::ScreenLinks::SetHudFlyTarget({});
}

// Counts the popup-closed messages the screens under the popup receive.
struct PopupClosedListener {
    int pairGame = 0;
    int board = 0;
    void PairGameMsg(const ui::GuiMessage&) { ++pairGame; }
    void BoardMsg(const ui::GuiMessage&) { ++board; }
};

TEST_F(TaskScreensTest, ClosingThePopupTellsThePairGameOrElseTheBoardUnderIt) {
    // The pair game is needed by this test alone, and only as open or closed, so a placeholder
    // will do.
    gui->AddFrame(std::make_unique<ui::PlaceholderFrame>(FrameIdTable::PairGame));
    PopupClosedListener listener;
    ui::GuiMessageDispatcher& dispatcher = gui->Dispatcher();
    // Handlers are registered under the hash of a message's name, so the name is hashed the same
    // way here.
    const int32_t pairMsg = services::TextUtil::HashName(ui::UnlockNotificationList::kPairGamePopupClosedMsg);
    const int32_t boardMsg = services::TextUtil::HashName(ui::UnlockNotificationList::kRewardClaimPopupClosedMsg);
    dispatcher.RegisterHandler(pairMsg, ui::GUIMsgHandler::Bind(&listener, &PopupClosedListener::PairGameMsg));
    dispatcher.RegisterHandler(boardMsg, ui::GUIMsgHandler::Bind(&listener, &PopupClosedListener::BoardMsg));
    struct Case {
        bool pairOpen, boardOpen;
        int pairGame, board;
    };
    // With both screens open only the pair game is told, so it takes precedence over the board;
    // with neither open nobody is.
    const Case cases[] = {{false, false, 0, 0}, {true, false, 1, 0}, {false, true, 0, 1}, {true, true, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pairOpen ? "pair game" : "-") + (c.boardOpen ? " board" : " -"));
        // Sets the counts back to zero in place. The object itself has to stay, as the registered
        // handlers point at it.
        listener = {};
        if (c.pairOpen) Open(FrameIdTable::PairGame);
        if (c.boardOpen) Open(FrameIdTable::RewardClaim);
        // Shown after the screens are opened, so the popup lies over them when it closes.
        ui::RewardEffects::ShowUnlockNotification(3, 5);
        Step(130);
        Post(events::PendingCloseFrame::kTapToCloseMsg);
        Step(5);
        ASSERT_FALSE(gui->IsFrameOpen(FrameIdTable::PendingClose));
        EXPECT_EQ(listener.pairGame, c.pairGame);
        EXPECT_EQ(listener.board, c.board);
        gui->CloseFrame(FrameIdTable::PairGame, true);
        gui->CloseFrame(FrameIdTable::RewardClaim, true);
        Step(2);
    }
    // The listener is a local variable, while the manager lives on until TearDown, so the handlers
    // have to be removed before it goes out of scope. The same binding is given again to say which
    // handler is meant.
    dispatcher.UnregisterHandler(pairMsg, ui::GUIMsgHandler::Bind(&listener, &PopupClosedListener::PairGameMsg));
    dispatcher.UnregisterHandler(boardMsg, ui::GUIMsgHandler::Bind(&listener, &PopupClosedListener::BoardMsg));
}

// Counts the message a pending close posts after the popup closed.
struct AfterCloseListener {
    int heard = 0;
    void Heard(const ui::GuiMessage&) { ++heard; }
};

TEST_F(TaskScreensTest, APendingCloseShutsThePopupASecondLaterAndTellsOnlyWhenAsked) {
    AfterCloseListener listener;
    ui::GuiMessageDispatcher& dispatcher = gui->Dispatcher();
    const int32_t id = services::TextUtil::HashName(events::PendingCloseFrame::kAfterCloseMsg);
    dispatcher.RegisterHandler(id, ui::GUIMsgHandler::Bind(&listener, &AfterCloseListener::Heard));
    // The silent pass comes first and the notifying one second, with the listener reset between
    // them, so each count belongs to one closing.
    for (bool notify : {false, true}) {
        SCOPED_TRACE(notify ? "notifies" : "silent");
        listener = {};
        ui::RewardEffects::ShowUnlockNotification(3, 5);
        Step(3);
        // Set after the popup has opened and before the closing is asked for.
        popup->notifyAfterClose = notify;
        popup->PendingClose();
        // 30 steps are half a second, too early for the one-second delay. With the 40 that follow,
        // 70 steps make about 1.17 seconds and the popup is gone.
        Step(30);
        EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::PendingClose));
        Step(40);
        EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::PendingClose));
        EXPECT_EQ(listener.heard, notify ? 1 : 0);
        // The request to be told holds for one closing only and must be down again afterwards,
        // whether or not it was set.
        EXPECT_FALSE(popup->notifyAfterClose);
    }
    // Removed for the same reason as in the test above: the manager outlives the local listener.
    dispatcher.UnregisterHandler(id, ui::GUIMsgHandler::Bind(&listener, &AfterCloseListener::Heard));
}

// ---- the tiles ---------------------------------------------------------------------------

TEST_F(TaskScreensTest, ASignInTileTakesTapsOnlyWhileItCanBeClaimed) {
    Open(FrameIdTable::RewardClaim);
    engine::GameObject* tile = engine::Templates::Instantiate("item_sign_in_day", board->Root());
    auto* item = tile->GetComponent<ui::SignInDayItem>();
    struct Case {
        bool received, available, posts;
        engine::Color colour;
    };
    // The middle case is a day already received: it is marked available too, but being received
    // wins, so a tap does nothing.
    const Case cases[] = {
        {false, false, false, ui::SignInDayItem::kNotAvailableColor},
        {true, true, false, engine::Color::Rgb255(0x7d, 0x8f, 0xb3)},
        {false, true, true, ui::SignInDayItem::kClaimableColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.received) + std::to_string(c.available));
        // Gives the sprite a known colour before each Init. For a received day Init must leave the
        // colour alone, which is why that case expects this very value.
        item->sp_avaialble->GetComponent<engine::Sprite>()->SetColor(engine::Color::Rgb255(0x7d, 0x8f, 0xb3));
        item->Init(2, c.received, c.available, {0, 1000});
        EXPECT_EQ(item->sp_got->ActiveSelf(), c.received);
        const engine::Color shown = item->sp_avaialble->GetComponent<engine::Sprite>()->GetColor();
        EXPECT_NEAR(shown.b, c.colour.b, 0.01f);
        EXPECT_EQ(item->lb_day->GetComponent<engine::Label>()->Effect() == engine::LabelEffect::Shake,
                  c.available && !c.received);
        item->OnClick();
        // A tap that is accepted marks the tile as received at once, so a second tap cannot claim
        // again. A tile that was not claimable keeps its earlier state.
        EXPECT_EQ(item->received, c.received || c.posts);
    }
    // A staff member's day shows the person instead of an amount.
    item->Init(6, false, true, {ui::SignInDayItem::kCharacterReward, 12064});
    const std::string count = item->lb_count->GetComponent<engine::Label>()->Text();
    EXPECT_NE(count.find(config::ConfigDatabase::Shared().GetPerson(12064)->GetName()), std::string::npos);
    // Searching backwards from position 0 finds the tag only at the very start, so this checks how
    // the text begins.
    EXPECT_EQ(count.rfind("[ffffff]", 0), 0u) << count;
    EXPECT_NE(count, std::string(ui::SignInDayItem::kCountPrefix) + "12064");
}

TEST_F(TaskScreensTest, TheLoginDayTilesShowTheirDaysAndTheCharacterDayStaysClaimed) {
    // Two days logged in with one claimed: day 1 is done, day 2 can be taken and day 3 is still to
    // come.
    User().loginDayz = 2;
    User().loginDayRewardStatus = 1;
    Open(FrameIdTable::RewardClaim);
    // Makes a tile from its day's template. Nothing calls Init here; the one step lets the tile
    // fill itself from the user's record before it is read.
    auto tile = [&](int day) {
        engine::GameObject* o = engine::Templates::Instantiate("item_login_day" + std::to_string(day), board->Root());
        Step(1);
        return o->GetComponent<ui::LoginDayRewardItem>();
    };
    ui::LoginDayRewardItem* one = tile(1);
    ui::LoginDayRewardItem* two = tile(2);
    ui::LoginDayRewardItem* three = tile(3);
    EXPECT_TRUE(one->bReceived);
    EXPECT_TRUE(one->sp_banner->ActiveSelf());
    EXPECT_TRUE(two->bAvailable && !two->bReceived);
    EXPECT_EQ(two->lb_day->GetComponent<engine::Label>()->Effect(), engine::LabelEffect::Shake);
    EXPECT_FALSE(three->bAvailable);
    EXPECT_EQ(three->rewardItemId, config::ids::kLoginDayCharacter);
    const size_t saved = UserSaves();
    // Claiming day 2 moves the status from 1 to 2 and has to write the user's record, so the claim
    // is not lost.
    two->OnClick();
    EXPECT_EQ(User().loginDayRewardStatus, 2);
    EXPECT_GT(UserSaves(), saved);
    // A tile not yet reached claims nothing.
    three->OnClick();
    EXPECT_EQ(User().loginDayRewardStatus, 2);
    // The character's day, claimed, reads as claimed when the board opens again.
    User().loginDayz = 3;
    // The tile worked out its state when day 3 was out of reach. It has to read the record again,
    // or the tap would be ignored as before.
    three->Init();
    three->OnClick();
    EXPECT_EQ(User().loginDayRewardStatus, 3);
    // A new tile, as the board would make when opened again. It has only the stored status of 3 to
    // go by, so the claim must have been kept in the record and not just in the old tile.
    ui::LoginDayRewardItem* reopened = tile(3);
    EXPECT_TRUE(reopened->bReceived);
}

}  // namespace
}  // namespace tasks_testing
