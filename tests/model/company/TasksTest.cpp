// Main tasks (conditions, the offered list, rewards and the bonus after ten), the
// sign-in table, the character offers, the mail list and the advert limits.

#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "engine/base/DateTime.h"
#include "model/company/CompanyFixture.h"

namespace company_test {
namespace {

using config::MainTaskConfig;
using model::CompanyController;

// Builds an open task. Many tests use category 2, which compares the company level with `target`
// and needs no `param`. A prerequisite or required level is set afterwards by the tests that need
// one.
MainTaskConfig Task(int id, int category, int param, int target, int priority = 0) {
    MainTaskConfig task;
    task.id = id;
    task.category = category;
    task.param = param;
    task.target = target;
    task.priority = priority;
    task.open = true;
    return task;
}

// Adds no setup of its own: each test fills the configuration it needs first and then calls
// BuildConfig.
class TasksTest : public CompanyTest {};

TEST_F(TasksTest, TheSignInTableMarksTheClaimedDaysAndTheNextOne) {
    BuildConfig();
    // The number of claimed days is also the index of the next one: with 2 claimed, days[0] and
    // days[1] are done and days[2] is current.
    User().signInRewardGotDays = 2;
    Controller().RefreshSignInRewards(true);
    const auto& days = Controller().signInRewards;
    ASSERT_EQ(days.size(), 7u);
    EXPECT_TRUE(days[0].isClaimed);
    EXPECT_TRUE(days[1].isClaimed);
    EXPECT_FALSE(days[2].isClaimed);
    EXPECT_TRUE(days[2].isCurrent);
    EXPECT_FALSE(days[0].isCurrent);
    EXPECT_FALSE(days[3].isCurrent);
    EXPECT_EQ(days[4].reward.amount, 5000);
    EXPECT_EQ(days[6].reward.kind, 19);

    // With all seven days claimed the next index would be 7, past the end of the table, so no day
    // is current.
    User().signInRewardGotDays = 7;
    Controller().RefreshSignInRewards(true);
    for (const auto& day : Controller().signInRewards) {
        EXPECT_TRUE(day.isClaimed);
        EXPECT_FALSE(day.isCurrent);
    }
    // Without marking, the current day stays as it was.
    User().signInRewardGotDays = 0;
    // The claimed marks are still recomputed and go back to false; only the current mark is left
    // alone. It was false for all days, so day 0 stays unmarked although it is next.
    Controller().RefreshSignInRewards(false);
    EXPECT_FALSE(Controller().signInRewards[0].isCurrent);
    EXPECT_FALSE(Controller().signInRewards[0].isClaimed);
}

TEST_F(TasksTest, ConditionsMeasureTheCompany) {
    AddRouteConfig(kRoute);
    AddPerson(kPilot, model::PBViewEmployee::kPilot);
    AddFood(kFood);
    BuildConfig();
    model::PBRoute& route = AddRoute(kRoute);
    route.entertainmentLevel = 2;
    // Categories 20, 22 and 23 in the table read items 0, 2 and 3 of this list, giving 1, 3 and 0.
    route.cityUpgradableItems = {1, 0, 3, 0};
    model::PBViewEmployee& pilot = Hire(kPilot, model::PBViewEmployee::kPilot);
    // Category 32 compares this level with the target and yields 1 or 0: target 4 is met, target 5
    // is not.
    pilot.level = 4;
    route.SetPilot(pilot, 0);
    Company().currentLevel = 6;
    Company().foodsResearched = {kFood};
    Company().foodStorage = {{0, kFood, false}, {12, kFood, true}};
    User().advTimesToday = 4;
    User().recruitTimesToday = 2;
    Controller().AddObject(config::ids::kSecurityCheck, 3);

    struct Case {
        int category;
        int param;
        int target;
        int progress;
    };
    // Some rows report an amount, such as 3 for the three objects added, and others only 1 or 0. A
    // route the company does not have and the unknown category 99 both give 0.
    const Case cases[] = {
        {1, config::ids::kSecurityCheck, 3, 3}, {2, 0, 6, 6}, {3, kRoute, 1, 1}, {10, kRoute, 1, 1}, {10, kRoute2, 1, 0},
        {14, kRoute, 1, 1}, {17, kRoute, 2, 2}, {16, kRoute, 1, 0}, {20, kRoute, 1, 1}, {22, kRoute, 3, 3},
        {23, kRoute, 1, 0}, {30, kRoute, 1, 1}, {31, kRoute, 1, 0}, {32, kCity, 4, 1}, {32, kCity, 5, 0},
        {35, kFood, 1, 1},  {36, 0, 1, 0},      {37, kFood, 1, 1},  {14, kRoute2, 1, 0}, {99, kRoute, 1, 0},
    };
    for (const Case& c : cases) {
        const MainTaskConfig task = Task(1, c.category, c.param, c.target);
        EXPECT_EQ(Controller().GetMainTaskProgress(task), c.progress) << c.category << " " << c.param;
    }
    // Category 502 reads the adverts of today and 505 the recruitments of today, set to 4 and 2
    // above.
    const Case daily[] = {{501, 0, 1, 1}, {502, 0, 4, 4}, {503, 0, 1, 0}, {505, 0, 2, 2}, {506, 0, 1, 0}};
    for (const Case& c : daily) {
        const MainTaskConfig task = Task(1, c.category, 0, c.target);
        EXPECT_EQ(Controller().GetDailyCounterProgress(task), c.progress) << c.category;
        // A daily task is complete as soon as progress reaches its target, so 4 of 4 passes and 0
        // of 1 does not.
        EXPECT_EQ(Controller().IsDailyCounterTaskComplete(task), c.progress >= c.target) << c.category;
    }
}

TEST_F(TasksTest, AtMostThreeTasksAreOfferedInTheirOrderAndPrerequisitesMustBeRewarded) {
    Conf().mainTasks = {
        Task(1, 2, 0, 1, 0),       // complete (company level 1)
        Task(2, 2, 0, 9, 0),       // not complete
        Task(3, 2, 0, 9, 5),       // higher priority
        Task(4, 2, 0, 1, 0),       // complete
        Task(5, 2, 0, 1, 0),       // needs task 1 rewarded
        Task(6, 2, 0, 1, 0),       // needs level 4
        Task(7, 2, 0, 1, 0),       // not open
    };
    // The indexes count from zero: entries 4, 5 and 6 are tasks 5, 6 and 7. They are changed
    // before BuildConfig so that the built configuration contains them.
    Conf().mainTasks[4].prerequisiteId = 1;
    Conf().mainTasks[5].requiredLevel = 4;
    Conf().mainTasks[6].open = false;
    BuildConfig();
    Company().currentLevel = 1;

    Controller().RebuildMainTasks();
    // Tasks 1 to 4 are tracked. Task 5 waits for the reward of task 1, task 6 for level 4, and
    // task 7 is closed.
    EXPECT_EQ(Controller().mainTaskDone.size(), 4u);
    EXPECT_FALSE(Controller().mainTaskDone.contains(5));
    ASSERT_EQ(Controller().currentMainTasks.size(), 3u);
    // Priority comes first, so the unfinished task 3 leads. Among those of equal priority the
    // complete tasks 1 and 4 come before the unfinished task 2, which the limit of three then
    // leaves out.
    EXPECT_EQ(Controller().currentMainTasks[0]->id, 3);
    EXPECT_EQ(Controller().currentMainTasks[1]->id, 1);
    EXPECT_EQ(Controller().currentMainTasks[2]->id, 4);

    // Claiming does more than record the reward: it drops task 1 from the tracked tasks and lets
    // task 5 in, without a separate rebuild here.
    Controller().ClaimMainTaskReward(*config::ConfigDatabase::Shared().GetMainTask(1));
    EXPECT_EQ(User().mainTaskRewardGot, (std::vector<int32_t>{1}));
    EXPECT_TRUE(Controller().mainTaskDone.contains(5));
    EXPECT_FALSE(Controller().mainTaskDone.contains(1));
    EXPECT_EQ(User().currentAccumulateMainTaskGot, 1);
}

TEST_F(TasksTest, CheckingMarksTheLastTaskFoundComplete) {
    Conf().mainTasks = {Task(1, 2, 0, 3), Task(2, 2, 0, 3), Task(3, 2, 0, 9)};
    BuildConfig();
    Company().currentLevel = 1;
    Controller().RebuildMainTasks();
    // Raising the level completes tasks 1 and 2 together, with no rebuild in between, so that one
    // check finds both.
    Company().currentLevel = 3;
    Controller().CheckMainTasks();
    EXPECT_FALSE(*Controller().mainTaskDone.find(1));
    EXPECT_TRUE(*Controller().mainTaskDone.find(2));
    // Each completed task found gives a message, but only the last one found is marked. Task 1 is
    // therefore found again by the next check, which brings the total to three.
    EXPECT_EQ(ui.toasts.size(), 2u);
    Controller().CheckMainTasks();
    EXPECT_TRUE(*Controller().mainTaskDone.find(1));
    EXPECT_FALSE(*Controller().mainTaskDone.find(3));
    EXPECT_EQ(ui.toasts.size(), 3u);
}

TEST_F(TasksTest, TheTaskMarkedIsTheLastAddedNotTheHighestId) {
    // Task 2 joins at level 2, after task 5.
    Conf().mainTasks = {Task(5, 2, 0, 3), Task(2, 2, 0, 3)};
    Conf().mainTasks[1].requiredLevel = 2;
    BuildConfig();
    Company().currentLevel = 1;
    Controller().RebuildMainTasks();
    ASSERT_FALSE(Controller().mainTaskDone.contains(2));
    Company().currentLevel = 2;
    // This rebuild must keep task 5 in its place and append task 2. If the tracked tasks were
    // ordered by id, task 5 would come last and be the one marked below.
    Controller().RebuildMainTasks();
    Company().currentLevel = 3;
    Controller().CheckMainTasks();
    EXPECT_TRUE(*Controller().mainTaskDone.find(2));
    EXPECT_FALSE(*Controller().mainTaskDone.find(5));
}

TEST_F(TasksTest, TheTenthClaimedRewardGivesFiveDiamonds) {
    for (int id = 1; id <= 10; ++id) Conf().mainTasks.push_back(Task(id, 2, 0, 1));
    BuildConfig();
    // Starting from zero makes the bonus the only diamonds counted.
    User().mana = 0;
    for (int id = 1; id <= 9; ++id) Controller().ClaimMainTaskReward(*config::ConfigDatabase::Shared().GetMainTask(id));
    EXPECT_EQ(User().currentAccumulateMainTaskGot, 9);
    EXPECT_EQ(User().mana, 0);
    Controller().ClaimMainTaskReward(*config::ConfigDatabase::Shared().GetMainTask(10));
    // The tenth claim starts the count again from 0, so the next bonus needs ten more.
    EXPECT_EQ(User().currentAccumulateMainTaskGot, 0);
    EXPECT_EQ(User().mana, 5);
    // A reward claimed twice is listed once.
    Controller().ClaimMainTaskReward(*config::ConfigDatabase::Shared().GetMainTask(10));
    EXPECT_EQ(User().mainTaskRewardGot.size(), 10u);
}

TEST_F(TasksTest, ACharacterOfferIsOpenInItsWindowUnlessTheCharacterIsEmployed) {
    AddPerson(kPilot, model::PBViewEmployee::kPilot);
    BuildConfig();
    User().newGameYear = 2026;
    User().newGameMonth = 3;
    User().newGameDay = 1;
    CompanyController::CharacterOffer offer;
    // Start day 3 counted from a game begun on March 1 gives March 4, and 7 days later is March
    // 11. Both midnights are outside the window: it opens one second after the first and closes at
    // the second.
    offer.startDay = 3;
    offer.durationDays = 7;
    offer.characterId = kPilot;
    Controller().characterOffers = {offer};

    int64_t wall = 0;
    engine::DateTime::SetFixedLocalOffset(0);
    // The clock source refers to a local variable, so it has to be removed before the test ends;
    // otherwise later time queries would read a dead variable.
    engine::DateTime::SetClockSource([&wall] { return wall; });
    struct Case {
        engine::DateTime at;
        bool open;
    };
    const Case cases[] = {
        {engine::DateTime(2026, 3, 3, 23, 0, 0), false}, {engine::DateTime(2026, 3, 4, 0, 0, 0), false},
        {engine::DateTime(2026, 3, 4, 0, 0, 1), true},   {engine::DateTime(2026, 3, 10, 23, 59, 59), true},
        {engine::DateTime(2026, 3, 11, 0, 0, 0), false},
    };
    for (const Case& c : cases) {
        wall = c.at.Ticks();
        EXPECT_EQ(Controller().GetOpenCharacterOffer() != nullptr, c.open) << c.at.ToString();
    }
    // March 6 lies inside the window, so the missing offer can only be due to the hired character.
    wall = engine::DateTime(2026, 3, 6).Ticks();
    Hire(kPilot, model::PBViewEmployee::kPilot);
    EXPECT_EQ(Controller().GetOpenCharacterOffer(), nullptr);
    User().newGameMonth = 0;  // a damaged date opens nothing
    EXPECT_EQ(Controller().GetOpenCharacterOffer(), nullptr);
    engine::DateTime::SetClockSource(nullptr);
    engine::DateTime::SetFixedLocalOffset(std::nullopt);
}

TEST_F(TasksTest, MailIsRemovedAndAdvertLimitsFollowTheTier) {
    BuildConfig();
    Controller().mails.resize(2);
    Controller().mails[0].mailId = 1;
    Controller().mails[1].mailId = 2;
    // The argument points into the list itself. After the removal the second mail moves to index
    // 0, so the old address no longer means the removed mail.
    Controller().RemoveMail(&Controller().mails[0]);
    ASSERT_EQ(Controller().mails.size(), 1u);
    EXPECT_EQ(Controller().mails[0].mailId, 2);
    Controller().RemoveMail(nullptr);
    EXPECT_EQ(Controller().mails.size(), 1u);

    // Six adverts reach the limit of tiers 0 and 1 but not the higher limits of tiers 2 and 3.
    User().advTimesToday = 6;
    EXPECT_TRUE(Controller().IsAdvertLimitReached(0));
    EXPECT_TRUE(Controller().IsAdvertLimitReached(1));
    EXPECT_FALSE(Controller().IsAdvertLimitReached(2));
    EXPECT_FALSE(Controller().IsAdvertLimitReached(3));
}

}  // namespace
}  // namespace company_test
