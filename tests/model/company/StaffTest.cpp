// Hiring, crew assignment (queued while flying), dismissal, the queued-change questions
// and the training books.

#include <gtest/gtest.h>

#include "model/company/CompanyFixture.h"

namespace company_test {
namespace {

using model::PBRoute;
using model::PBViewEmployee;

// Prepares two pilots, two attendants and two routes, with nobody hired yet. A route has two crew
// pairs: `pilot` and `hostress` form pair 0, `pilot2` and `hostress2` pair 1, and `currentCrewIdx`
// names the pair that flies. The tests change that index to make an employee idle or flying.
class StaffTest : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        for (int id : {kPilot, kPilot2}) AddPerson(id, PBViewEmployee::kPilot);
        for (int id : {kAttendant, kAttendant2}) AddPerson(id, PBViewEmployee::kAttendant);
        AddRouteConfig(kRoute);
        AddRouteConfig(kRoute2);
        BuildConfig();
        // The pointer is kept while the second route is added, so it relies on adding a route not
        // moving earlier ones.
        first = &AddRoute(kRoute);
        second = &AddRoute(kRoute2);
    }

    PBRoute* first = nullptr;
    PBRoute* second = nullptr;
};

TEST_F(StaffTest, HiringTakesTheConfigurationOnceAndDoesNotSave) {
    ui.hudOpen = true;
    EXPECT_TRUE(Controller().HireEmployee(kPilot));
    // A second hire of the same person and an unknown id are both refused, and the list size below
    // shows that neither leaves an entry behind.
    EXPECT_FALSE(Controller().HireEmployee(kPilot));
    EXPECT_FALSE(Controller().HireEmployee(99999));
    ASSERT_EQ(Company().allEmployees.size(), 1u);
    const PBViewEmployee& hired = *Company().allEmployees[0];
    EXPECT_EQ(hired.type, PBViewEmployee::kPilot);
    EXPECT_EQ(hired.maxMood, 20);
    EXPECT_EQ(hired.curMood, 20);
    EXPECT_EQ(hired.level, 1);
    // Route 0 means that the employee is assigned to no route.
    EXPECT_EQ(hired.routeId, 0);
    EXPECT_TRUE(ui.Refreshed("task bar"));
    EXPECT_EQ(saves.Count("user"), 0);
}

TEST_F(StaffTest, AFlyingPilotIsQueuedAndTheCrewStaysUntilTheNextDay) {
    PBViewEmployee& pilot = Hire(kPilot, PBViewEmployee::kPilot);
    first->SetPilot(pilot, 0);  // pair 0 flies
    // The result is true although the change is only queued; the seats checked next are still as
    // they were.
    EXPECT_TRUE(Controller().AssignPilot(pilot, second, 1, false));
    EXPECT_EQ(first->pilot, &pilot);
    EXPECT_EQ(second->pilot2, nullptr);
    // The pending change is looked up by target route and pair. It gives the character id, or 0
    // where nothing is queued, and pilots and attendants are asked for separately.
    EXPECT_EQ(Controller().GetPendingPilotChange(*second, 1), kPilot);
    EXPECT_EQ(Controller().GetPendingPilotChange(*second, 0), 0);
    EXPECT_EQ(Controller().GetPendingAttendantChange(*second, 1), 0);
    EXPECT_TRUE(Controller().HasPendingCrewChange(pilot));

    // The same for an attendant in flight.
    PBViewEmployee& attendant = Hire(kAttendant, PBViewEmployee::kAttendant);
    first->SetAttendant(attendant, 0);
    // A null route takes the attendant off duty; in the queue this is stored as route 0.
    Controller().AssignAttendant(attendant, nullptr, 0, false);
    EXPECT_EQ(first->hostress, &attendant);
    EXPECT_EQ(Company().GetCrewChangeRoute(attendant), 0);
    EXPECT_TRUE(Controller().HasPendingCrewChange(attendant));
}

TEST_F(StaffTest, AnIdlePilotMovedToPairOneLeavesOnlyThatPairOfItsRoute) {
    PBViewEmployee& pilot = Hire(kPilot, PBViewEmployee::kPilot);
    first->SetPilot(pilot, 0);
    first->currentCrewIdx = 1;  // pair 1 flies: the pilot of pair 0 is idle
    // The pilot's own pair decides whether the move must wait. Pair 0 is idle, so the pilot enters
    // pair 1 at once even though that pair is flying, and keeps the seat in pair 0 because the
    // route is the same.
    Controller().AssignPilot(pilot, first, 1, false);
    EXPECT_EQ(first->pilot, &pilot);
    EXPECT_EQ(first->pilot2, &pilot);
    EXPECT_EQ(pilot.routeId, kRoute);

    // Taken off pair 0 only, it stays on the route in pair 1.
    Controller().AssignPilot(pilot, nullptr, 0, false);
    EXPECT_EQ(first->pilot, nullptr);
    EXPECT_EQ(first->pilot2, &pilot);
    EXPECT_EQ(pilot.routeId, kRoute);
}

TEST_F(StaffTest, MovingToAnotherRouteLeavesEveryCrewSlotOfTheOldOne) {
    PBViewEmployee& pilot = Hire(kPilot, PBViewEmployee::kPilot);
    first->SetPilot(pilot, 0);
    first->currentCrewIdx = 1;
    // The target is a different route, so the old seat is cleared and the route id follows the
    // pilot.
    Controller().AssignPilot(pilot, second, 1, false);
    EXPECT_EQ(first->pilot, nullptr);
    EXPECT_EQ(second->pilot2, &pilot);
    EXPECT_EQ(pilot.routeId, kRoute2);

    PBViewEmployee& attendant = Hire(kAttendant, PBViewEmployee::kAttendant);
    second->SetAttendant(attendant, 0);
    second->currentCrewIdx = 1;
    Controller().AssignAttendant(attendant, first, 0, false);
    EXPECT_EQ(second->hostress, nullptr);
    EXPECT_EQ(first->hostress, &attendant);
    // `first` still flies pair 1 from the step above, so the attendant in pair 0 is idle and
    // leaves at once.
    Controller().AssignAttendant(attendant, nullptr, 0, false);
    EXPECT_EQ(first->hostress, nullptr);
    EXPECT_EQ(attendant.routeId, 0);
}

TEST_F(StaffTest, AnIdleEmployeeInBothPairsIsDismissedFromBoth) {
    PBViewEmployee& attendant = Hire(kAttendant, PBViewEmployee::kAttendant);
    first->SetAttendant(attendant, 0);
    first->SetAttendant(attendant, 1);
    first->currentCrewIdx = 1;  // counted in pair 0, which does not fly today
    // True means dismissed immediately: both seats are emptied, nothing is queued and the user is
    // saved once.
    EXPECT_TRUE(Controller().FireEmployee(attendant));
    EXPECT_EQ(first->hostress, nullptr);
    EXPECT_EQ(first->hostress2, nullptr);
    EXPECT_EQ(Controller().FindEmployee(kAttendant), nullptr);
    EXPECT_TRUE(Company().crewChangeInfo.empty());
    EXPECT_EQ(saves.Count("user"), 1);
}

TEST_F(StaffTest, FiringAFlyingMemberOfPairOneQueuesPairOne) {
    PBViewEmployee& pilot = Hire(kPilot, PBViewEmployee::kPilot);
    first->SetPilot(pilot, 1);
    first->currentCrewIdx = 1;
    // False means that the dismissal waits in the queue, because the pilot's pair is flying.
    EXPECT_FALSE(Controller().FireEmployee(pilot));
    ASSERT_EQ(Company().crewChangeInfo.size(), 1u);
    EXPECT_EQ(Company().crewChangeInfo[0].crewIdx, 1);
    // Route -1 marks a dismissal, unlike the 0 of an employee who is only taken off a route.
    EXPECT_EQ(Company().crewChangeInfo[0].routeType, -1);
}

TEST_F(StaffTest, TrainingBooksAreCheckedAndUsedWithinTheirBounds) {
    Company().trainBook1Count = 2;
    // The arguments are the number needed and the kind of book. With two in stock, needing 0 or 2
    // succeeds and needing 3 fails.
    EXPECT_TRUE(Controller().HasTrainBooks(0, 1));
    EXPECT_TRUE(Controller().HasTrainBooks(5, 3));  // not a book
    EXPECT_TRUE(Controller().HasTrainBooks(2, 1));
    EXPECT_FALSE(Controller().HasTrainBooks(3, 1));
    // Counted before the next refusal: only the request for 3 books has failed so far, so there is
    // one message and one sound.
    EXPECT_EQ(ui.toasts.size(), 1u);
    EXPECT_EQ(ui.sounds.size(), 1u);
    EXPECT_FALSE(Controller().HasTrainBooks(1, 2));

    Controller().UseTrainBooks(2, 1);
    EXPECT_EQ(Company().trainBook1Count, 0);
    // Using 4 books when none are left keeps the count at 0 instead of making it negative.
    Controller().UseTrainBooks(4, 1);
    EXPECT_EQ(Company().trainBook1Count, 0);
    // The stock is capped, so adding 1200 leaves 999.
    Controller().AddTrainBooks(1200, 2);
    EXPECT_EQ(Company().trainBook2Count, 999);
    EXPECT_EQ(model::CompanyController::GetAdvertTrainingPlays(), 3);
}

}  // namespace
}  // namespace company_test
