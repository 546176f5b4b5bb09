// The game-day rollover (wages, fuel, debt, crew changes, rotation, rest, statistics)
// and the calendar-day reset of the daily allowances.

#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "engine/base/DateTime.h"
#include "engine/base/Preferences.h"
#include "model/company/CompanyFixture.h"
#include "model/company/CompanyTextKeys.h"

namespace company_test {
namespace {

using model::PBRoute;
using model::PBViewEmployee;

// Each test sets its own cash and calls OnNewGameDay directly, so no clock takes part and one call
// stands for one rollover. Only pair 0 of the route is filled here; pair 1 starts empty.
class DaysTest : public CompanyTest {
protected:
    // A route with a full flying crew (pair 0) whose two wages make 1200.
    void SetUp() override {
        CompanyTest::SetUp();
        // All four characters get a config row, but only the first pilot and the first attendant
        // are hired below. A test that needs a second crew hires it itself.
        for (int id : {kPilot, kPilot2}) AddPerson(id, PBViewEmployee::kPilot);
        for (int id : {kAttendant, kAttendant2}) AddPerson(id, PBViewEmployee::kAttendant);
        AddRouteConfig(kRoute);
        AddRouteConfig(kRoute2);
        BuildConfig();
        route = &AddRoute(kRoute);
        pilot = &Hire(kPilot, PBViewEmployee::kPilot);
        attendant = &Hire(kAttendant, PBViewEmployee::kAttendant);
        pilot->salaryAddOn = 500;      // 100 + 500
        attendant->salaryAddOn = 500;  // 100 + 500
        route->SetPilot(*pilot, 0);
        route->SetAttendant(*attendant, 0);
        Company().currentLevel = 2;  // crews tire from level 2
        // With this price, 300 units of fuel make a bill of 3000.
        Today().fuelPrice = 10;
    }

    // These three only point at objects the company owns. After a dismissal the employee may be
    // gone, so the dismissal test looks the pilot up by id instead of reading through the pointer.
    PBRoute* route = nullptr;
    PBViewEmployee* pilot = nullptr;
    PBViewEmployee* attendant = nullptr;
};

TEST_F(DaysTest, WagesThatCannotBePaidSkipTheRestOfTheDay) {
    // This is 200 short of the 1200 in wages. The day's income of 700 is a statistic and does not
    // help to pay.
    Company().cash = 1000;
    Company().currentDayIncome = 700;
    route->fuelCost = 300;
    // Route 0 asks for the pilot to leave the route. If the rollover handled the queue in spite of
    // the missing wages, the slot and queue checks below would notice.
    Company().AddCrewChange(kPilot, 0, 0);
    const size_t entries = User().dailyInfos.size();

    Controller().OnNewGameDay();

    EXPECT_EQ(Company().cash, 1000);
    EXPECT_EQ(Today().salaryCost, 0);
    EXPECT_EQ(Today().fuelCost, 0);
    EXPECT_EQ(pilot->curMood, 15);
    EXPECT_EQ(attendant->curMood, 15);
    EXPECT_EQ(Company().crewChangeInfo.size(), 1u);  // the request waits for a paid day
    EXPECT_EQ(route->pilot, pilot);
    EXPECT_EQ(Company().currentDayIncome, 700);
    // The day is not closed: no finance entry is added and no backup is written.
    EXPECT_EQ(User().dailyInfos.size(), entries);
    EXPECT_EQ(saves.Count("backup"), 0);
    ASSERT_EQ(ui.scroll.size(), 1u);
    EXPECT_EQ(ui.scroll[0], (std::pair<int, std::string>{2, std::string(model::companykeys::kWagesShortMsg)}));
    // The route's new day ran before the wage check.
    EXPECT_EQ(route->lastDayFuelCost, 300);
}

// The bills are met in order: 5000 less 1200 in wages less 3000 for fuel leaves 800. All of that
// goes to the debt of 1000, so 200 of debt and no cash remain.
TEST_F(DaysTest, APaidDayPaysWagesFuelAndAsMuchDebtAsTheCashCovers) {
    Company().cash = 5000;
    Company().debt = 1000;
    route->fuelCost = 300;  // yesterday's use once the route's new day has run
    Company().currentDayIncome = 900;
    // The old record is lower than the day's 900, so the rollover has to raise it before it clears
    // the day's counters.
    Company().highestDayIncome = 800;
    Company().currentDayPassengerCount = 12;
    const size_t entries = User().dailyInfos.size();

    Controller().OnNewGameDay();

    ASSERT_EQ(User().dailyInfos.size(), entries + 1);
    // The entry of the new day goes in at the front, which moves the day just closed to index 1.
    const config::DailyFinanceEntry& closed = User().dailyInfos[1];
    EXPECT_EQ(closed.salaryCost, 1200);
    // 300 units at the price of 10.
    EXPECT_EQ(closed.fuelCost, 3000);
    EXPECT_EQ(Company().debt, 200);
    EXPECT_EQ(Company().cash, 0);
    EXPECT_EQ(Company().highestDayIncome, 900);
    EXPECT_EQ(Company().highestDayPassengerCount, 12);
    EXPECT_EQ(Company().currentDayIncome, 0);
    EXPECT_EQ(Company().currentDayPassengerCount, 0);
    EXPECT_EQ(saves.Count("backup"), 1);
    // The order matters, because the next check takes index 2 as the debt message.
    ASSERT_EQ(ui.scroll.size(), 3u);  // wages, fuel, debt
    EXPECT_EQ(ui.scroll[2].second, model::companykeys::kDebtPaidMsg);
}

TEST_F(DaysTest, CrewsRotateAndIdleStaffRest) {
    Company().cash = 100000;
    PBRoute& second = AddRoute(kRoute2);
    PBViewEmployee& pilot2 = Hire(kPilot2, PBViewEmployee::kPilot);
    PBViewEmployee& attendant2 = Hire(kAttendant2, PBViewEmployee::kAttendant);
    // The second route has only its pair 1 staffed; the first both pairs.
    second.SetPilot(pilot2, 1);
    second.SetAttendant(attendant2, 1);
    // All four start at the same mood, so a day of rest shows up as a gain over 10 and a day of
    // flying as no gain.
    pilot->curMood = attendant->curMood = 10;
    pilot2.curMood = attendant2.curMood = 10;

    Controller().OnNewGameDay();
    // Pair 0 was empty, so the full pair 1 is moved into its place. The index then stays 0, and
    // pair 1 is left empty instead of holding the same people twice.
    EXPECT_EQ(second.pilot, &pilot2);
    EXPECT_EQ(second.hostress, &attendant2);
    EXPECT_EQ(second.pilot2, nullptr);
    EXPECT_EQ(second.hostress2, nullptr);
    EXPECT_EQ(second.currentCrewIdx, 0);
    // Everyone flies the next day: nobody rests.
    EXPECT_EQ(pilot->curMood, 10);
    EXPECT_EQ(pilot2.curMood, 10);

    // With both pairs staffed, the flying pair alternates and the other rests.
    Company().allRoutes.front()->currentCrewIdx = 0;
    // The move above emptied pair 1, so the first route's crew can take it and the second route
    // now has four different people.
    second.SetPilot(*pilot, 1);
    second.SetAttendant(*attendant, 1);
    // The slots of the first route are cleared by hand, so that each of the four is held by one
    // slot only. Left in place, the two would also count as flying there.
    route->pilot = route->hostress = nullptr;
    Controller().OnNewGameDay();
    // The index goes from 0 to 1, so pair 1 flies and pair 0 gets the day's recovery. The next
    // rollover swaps the roles: the index returns to 0 and the pilot of pair 1 gains instead.
    EXPECT_EQ(second.currentCrewIdx, 1);
    EXPECT_EQ(pilot2.curMood, 10 + PBViewEmployee::kBaseDailyRecovery);
    EXPECT_EQ(pilot->curMood, 10);
    Controller().OnNewGameDay();
    EXPECT_EQ(second.currentCrewIdx, 0);
    EXPECT_EQ(pilot->curMood, 10 + PBViewEmployee::kBaseDailyRecovery);
}

TEST_F(DaysTest, ADismissalAskedForWhileFlyingHappensAtTheNextDayAndLeavesNoSlot) {
    Company().cash = 100000;
    // The pilot flies in pair 0 and is also pair 1's pilot.
    route->SetPilot(*pilot, 1);
    // False means that the dismissal was put off, not that it was refused: the employee stays
    // listed and a request is queued.
    EXPECT_FALSE(Controller().FireEmployee(*pilot));
    ASSERT_EQ(Company().crewChangeInfo.size(), 1u);
    // A route type of -1 marks a dismissal. In the same queue, 0 means leaving the route and a
    // route's own type means moving to it.
    EXPECT_EQ(Company().crewChangeInfo[0].routeType, -1);
    EXPECT_NE(Controller().FindEmployee(kPilot), nullptr);

    Controller().OnNewGameDay();
    EXPECT_EQ(Controller().FindEmployee(kPilot), nullptr);
    // Both slots have to be cleared. The employee no longer exists, so a slot that kept the
    // pointer would point at nothing valid.
    EXPECT_EQ(route->pilot, nullptr);
    EXPECT_EQ(route->pilot2, nullptr);
    EXPECT_TRUE(Company().crewChangeInfo.empty());
    EXPECT_EQ(route->hostress, attendant);
}

// Two kinds of request are run in turn: a move into an occupied slot of another route, then a
// plain departure.
TEST_F(DaysTest, AQueuedMoveTakesTheSlotAndTheReplacedMemberLeavesTheRoute) {
    Company().cash = 100000;
    PBRoute& second = AddRoute(kRoute2);
    PBViewEmployee& other = Hire(kPilot2, PBViewEmployee::kPilot);
    second.SetPilot(other, 1);
    // The arguments are the character, the type of the target route and the pair. Nothing moves
    // until the rollover.
    Company().AddCrewChange(kPilot, kRoute2, 1);

    Controller().OnNewGameDay();
    EXPECT_EQ(route->pilot, nullptr);
    // The move updates three places together: the old slot is emptied, the new slot holds the
    // pilot, and the pilot's own routeId follows. The replaced pilot gets routeId 0, which means
    // no route.
    EXPECT_EQ(second.pilot2, pilot);
    EXPECT_EQ(pilot->routeId, kRoute2);
    EXPECT_EQ(other.routeId, 0);

    // A request to leave the route takes the attendant off it.
    Company().AddCrewChange(kAttendant, 0, 0);
    Controller().OnNewGameDay();
    EXPECT_EQ(route->hostress, nullptr);
    EXPECT_EQ(attendant->routeId, 0);
}

// ---- the calendar day ------------------------------------------------------------------------

class RealDayTest : public CompanyTest {
protected:
    // Puts the player on 1 March 2026 with the allowances used up and the daily counters and lists
    // filled. Every value checked against a reset differs from the value the reset should give.
    void SetUp() override {
        CompanyTest::SetUp();
        BuildConfig();
        User().lastCheckYear = 2026;
        User().lastCheckMonth = 3;
        User().lastCheckDay = 1;
        User().signInYear = 2026;
        User().signInMonth = 3;
        User().signInDay = 1;
        User().loginDayz = 4;
        User().timesLeftForAdv2Mana = 0;
        User().advTimesToday = 7;
        User().diamondUsedToday = 30;
        User().tigerMachineTickets = 0;
        User().bTodayFreeManaGot = true;
        User().curDailyTasks = {1, 2};
        User().commersialType1TaskDone = {3};
        User().commersialType2TaskDone = {4};
        Company().trainBook1GamesDone = 2;
        // This counter lives in the shared preferences and not in the user record, so it has to be
        // set apart from the fields above.
        engine::Preferences::Instance().SetInt(std::string(model::companykeys::kPrefInterstitialsToday), 5);
    }
};

TEST_F(RealDayTest, ANewCalendarDayRenewsTheAllowancesOnce) {
    Controller().SetCheckTime(engine::DateTime(2026, 3, 2, 10, 0, 0));
    EXPECT_EQ(User().lastCheckDay, 2);
    EXPECT_EQ(User().loginDayz, 5);
    // Sign-in was on 1 March and the check comes on 2 March, so this also counts as a login on a
    // new day and raises loginDayz from 4 to 5.
    EXPECT_TRUE(User().bNewDayLogin);
    EXPECT_EQ(User().timesLeftForAdv2Mana, 10);
    EXPECT_EQ(User().timesLeftForAdv2SaveTimeCard, 3);
    EXPECT_EQ(User().timeslLeftForAdv2Recruit0, 2);
    EXPECT_EQ(User().timeslLeftForAdv2Recruit2, 1);
    EXPECT_EQ(User().timesLeftForAdv2SpeedUpFoodProduction, 5);
    EXPECT_FALSE(User().bTodayFreeManaGot);
    EXPECT_EQ(User().advTimesToday, 0);
    EXPECT_EQ(User().diamondUsedToday, 0);
    EXPECT_EQ(User().tigerMachineTickets, 1);
    EXPECT_EQ(User().lotteryTickets, 1);
    EXPECT_EQ(Company().trainBook1GamesDone, 0);
    EXPECT_TRUE(User().curDailyTasks.empty());
    EXPECT_TRUE(User().commersialType1TaskDone.empty());
    EXPECT_TRUE(User().commersialType2TaskDone.empty());
    // The fallback of -1 makes a missing key fail the check; with 0 as the fallback it would pass
    // as a reset counter.
    EXPECT_EQ(engine::Preferences::Instance().GetInt(std::string(model::companykeys::kPrefInterstitialsToday), -1), 0);
    EXPECT_EQ(saves.Count("user"), 1);

    // Entering again the same day changes nothing.
    User().timesLeftForAdv2Mana = 3;
    Controller().SetCheckTime(engine::DateTime(2026, 3, 2, 23, 59, 0));
    EXPECT_EQ(User().timesLeftForAdv2Mana, 3);
    EXPECT_EQ(User().loginDayz, 5);
    EXPECT_EQ(saves.Count("user"), 1);
}

TEST_F(RealDayTest, SameDayLaterOrJustBeforeIsNotANewDay) {
    struct Case {
        const char* name;
        engine::DateTime at;
        bool reset;
    };
    // Counted from the start of 1 March, noon on 28 February is 12 hours back and is tolerated,
    // while noon on 27 February is 36 hours back and renews the allowances. Going forward, the
    // first moment of 2 March is enough.
    const Case cases[] = {
        {"later the same day", engine::DateTime(2026, 3, 1, 22, 0, 0), false},
        {"half a day before", engine::DateTime(2026, 2, 28, 12, 0, 0), false},
        {"a day and more before", engine::DateTime(2026, 2, 27, 12, 0, 0), true},
        {"next day", engine::DateTime(2026, 3, 2, 0, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetCheckTime may store a new date and renew the allowance, so the starting state is
        // restored for each case. Otherwise a case would depend on the one before it.
        User().lastCheckYear = 2026;
        User().lastCheckMonth = 3;
        User().lastCheckDay = 1;
        User().timesLeftForAdv2Mana = 0;
        Controller().SetCheckTime(c.at);
        EXPECT_EQ(User().timesLeftForAdv2Mana, c.reset ? 10 : 0);
    }
}

TEST_F(RealDayTest, ADamagedCheckDateCountsAsANewDay) {
    // There is no month 13. The check below is made on the sign-in day itself, so the broken date
    // is the only reason for a renewal.
    User().lastCheckMonth = 13;
    Controller().SetCheckTime(engine::DateTime(2026, 3, 1, 10, 0, 0));
    EXPECT_EQ(User().timesLeftForAdv2Mana, 10);
    // The stored date is replaced by the valid one, so the next check has a date it can compare
    // with.
    EXPECT_EQ(User().lastCheckMonth, 3);
    // Signed in today: not a new-day login.
    EXPECT_FALSE(User().bNewDayLogin);
}

}  // namespace
}  // namespace company_test
