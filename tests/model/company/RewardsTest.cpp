// Items, energy, the daily diamonds, the sign-in questions and the timed-event task
// lists.

#include <gtest/gtest.h>

#include "model/company/CompanyFixture.h"
#include "model/company/CompanyTextKeys.h"

namespace company_test {
namespace {

using model::CompanyController;

// Checks the counters behind rewards and items: what a claim or a spend changes, what it refuses
// and which toast or advert request follows. The fixture adds nothing beyond the base set-up and a
// built configuration, so each test writes the record values it needs. Toasts and adverts pile up
// in the recording services, which is why later checks in a test count the earlier ones too.
class RewardsTest : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        BuildConfig();
    }
};

TEST_F(RewardsTest, SpendingEnergyFailsUnchangedOrStartsTheRecoveryAtTheMaximum) {
    Company().energy = 3;
    // 77 is an arbitrary mark: as long as it is still there, no call has restarted the recovery
    // clock.
    Company().energyRecoverStartTick = 77;
    EXPECT_FALSE(Controller().SpendEnergy(4));
    EXPECT_EQ(Company().energy, 3);
    EXPECT_EQ(User().diceUsedToday, 0);
    EXPECT_EQ(Company().energyRecoverStartTick, 77);
    EXPECT_EQ(ui.toasts.size(), 1u);

    EXPECT_TRUE(Controller().SpendEnergy(3));
    EXPECT_EQ(Company().energy, 0);
    EXPECT_EQ(Company().energyRecoverStartTick, 77);  // below the maximum the clock runs on

    Controller().RefillEnergy();
    EXPECT_EQ(Company().energy, 40);
    // Moves the clock away from the moment of the refill, so the start tick can only match if the
    // spending itself sets it.
    Advance(30);
    EXPECT_TRUE(Controller().SpendEnergy(2));
    // Recovery has to start here because energy was at its maximum of 40, where no recovery was
    // running.
    EXPECT_EQ(Company().energyRecoverStartTick, Now());
    EXPECT_EQ(Company().energy, 38);
    // The two successful spends add up, 3 + 2 = 5; the refused 4 is not counted.
    EXPECT_EQ(User().diceUsedToday, 5);
    // A negative amount would add energy if it were simply subtracted, so it is refused.
    EXPECT_FALSE(Controller().SpendEnergy(-1));
    EXPECT_EQ(Company().energy, 38);
}

TEST_F(RewardsTest, AdvertMilestonesGrantTheDifferenceOnce) {
    struct Case {
        int adverts;
        int milestone;
    };
    // The milestones are running totals, not single rewards: 3 adverts give 5, 6 give 15 and 10 or
    // more give 35.
    for (const Case c : {Case{0, 0}, Case{2, 0}, Case{3, 5}, Case{5, 5}, Case{6, 15}, Case{9, 15}, Case{10, 35}, Case{40, 35}})
        EXPECT_EQ(CompanyController::AdvertMilestoneMana(c.adverts), c.milestone) << c.adverts;

    User().advTimesToday = 6;
    User().manaGotFromAdvTimesToday = 5;
    User().mana = 1;
    // Six adverts stand for 15 diamonds, of which 5 were taken, so 10 are added to the 1 owned.
    // Storing 15 as taken is what makes the second claim come to nothing.
    Controller().ClaimAdvertMilestoneMana();
    EXPECT_EQ(User().mana, 11);
    EXPECT_EQ(User().manaGotFromAdvTimesToday, 15);
    EXPECT_TRUE(ui.toasts.empty());

    Controller().ClaimAdvertMilestoneMana();
    EXPECT_EQ(User().mana, 11);
    EXPECT_EQ(ui.toasts.size(), 1u);
}

TEST_F(RewardsTest, TheFreeDiamondsComeOnceADayThenTheAdvertWithItsMinuteApart) {
    Controller().ClaimFreeMana();
    EXPECT_EQ(User().mana, 10);
    EXPECT_TRUE(User().bTodayFreeManaGot);

    // With the free diamonds gone, a claim falls through to the advert. The empty allowance is
    // reported by its own toast, before any advert is asked for.
    User().timesLeftForAdv2Mana = 0;
    Controller().ClaimFreeMana();
    EXPECT_EQ(User().mana, 10);
    ASSERT_EQ(ui.toasts.size(), 1u);
    EXPECT_NE(ui.toasts[0].find(model::companykeys::kNoManaAdvertsToast), std::string::npos);

    User().timesLeftForAdv2Mana = 4;
    User().lastRewardAd4DiamondPlayTick = Now();
    Advance(30);
    Controller().ClaimFreeMana();
    ASSERT_EQ(ui.toasts.size(), 2u);
    EXPECT_NE(ui.toasts[1].find(model::companykeys::kAdvertCoolingToast), std::string::npos);
    EXPECT_TRUE(game.adverts.empty());

    // Completes the 60 seconds. The claim now requests the advert but grants nothing itself; that
    // is left to the reward callback.
    Advance(30);
    Controller().ClaimFreeMana();
    EXPECT_EQ(game.adverts, (std::vector<std::string>{std::string(model::companykeys::kDiamondAdvertPlacement)}));

    // The advert's reward counts the allowance down.
    Controller().OnAdvertManaGranted();
    EXPECT_EQ(User().timesLeftForAdv2Mana, 3);
    // The wait for the next advert starts at the reward, not at the request.
    EXPECT_EQ(User().lastRewardAd4DiamondPlayTick, Now());
}

TEST_F(RewardsTest, TheSignInWeekOfTheNinthDayIsDaysEightToFourteen) {
    User().signInDays = 9;
    User().signinRewardGotStatus = {{1, true}, {8, true}};
    EXPECT_TRUE(Controller().HasUnclaimedSignInDay());  // day 9
    User().signinRewardGotStatus[9] = true;
    // Days 2 to 7 are unclaimed too, but they belong to the week before and do not count.
    EXPECT_FALSE(Controller().HasUnclaimedSignInDay());  // 10..14 are not reached
    User().signinRewardGotStatus = {{9, true}};
    EXPECT_TRUE(Controller().HasUnclaimedSignInDay());  // day 8
    // The seventh day still closes the first week. A week worked out as days / 7 without shifting
    // by one would move it into the second.
    User().signInDays = 7;
    User().signinRewardGotStatus = {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}};
    EXPECT_TRUE(Controller().HasUnclaimedSignInDay());  // day 7 of the first week
}

TEST_F(RewardsTest, ASignInRewardIsClaimableFromLevelThreeOutsideTheGuides) {
    Controller().RefreshSignInRewards(true);
    Company().currentLevel = 2;
    EXPECT_FALSE(Controller().HasSignInRewardToClaim());
    Company().currentLevel = 3;
    EXPECT_TRUE(Controller().HasSignInRewardToClaim());
    User().signInRewardGotDays = 7;
    // The rewards are refreshed after the record changes and before the question is asked again.
    // All seven days are taken, so level 3 no longer helps.
    Controller().RefreshSignInRewards(true);
    EXPECT_FALSE(Controller().HasSignInRewardToClaim());
}

TEST_F(RewardsTest, ItemCountsStayWithinTheirBounds) {
    Company().trainBook1Count = 997;
    Controller().AddTrainBooks(5, 1);
    // 997 + 5 = 1002 is cut to 999.
    EXPECT_EQ(Company().trainBook1Count, 999);
    Controller().AddTrainBooks(-2000, 2);
    EXPECT_EQ(Company().trainBook2Count, 0);
    // An unknown book number must not fall back to one of the two real counters.
    Controller().AddTrainBooks(3, 7);  // no such book
    EXPECT_EQ(Company().trainBook1Count, 999);

    User().recoverSteminaDrink = 998;
    Controller().AddStaminaDrinks(4);
    EXPECT_EQ(User().recoverSteminaDrink, 999);
    // Asking for more than the 999 held empties the stock and does not go below zero.
    Controller().UseStaminaDrinks(1000);
    EXPECT_EQ(User().recoverSteminaDrink, 0);

    Company().remoteDice = 2;
    Controller().AddRemoteDice(-5);
    EXPECT_EQ(Company().remoteDice, 0);
    Controller().AddSkipAdTickets(-1);
    EXPECT_EQ(User().skipAdTicket, 0);

    ui.hudOpen = true;
    Controller().AddTimeCard();
    EXPECT_EQ(User().saveTimeCard, 1);
}

// Lets a test open and close the two events independently, since the controller asks the UI which
// of them are running.
struct EventUi : RecordingUi {
    bool ticketOpen = false;
    bool flipOpen = false;
    bool IsTicketEventOpen() const override { return ticketOpen; }
    bool IsFlipBoardEventOpen() const override { return flipOpen; }
};

TEST_F(RewardsTest, ATaskDoneIsMarkedInTheListOfEachOpenEvent) {
    EventUi events;
    model::CompanyServices::SetUi(&events);
    events.ticketOpen = true;
    events.flipOpen = true;
    Controller().MarkTimedEventTaskDone(7);
    EXPECT_EQ(User().commersialType1TaskDone, (std::vector<int32_t>{7}));
    EXPECT_EQ(User().commersialType2TaskDone, (std::vector<int32_t>{7}));
    // Marking the same task again must not add a second entry.
    Controller().MarkTimedEventTaskDone(7);
    EXPECT_EQ(User().commersialType2TaskDone.size(), 1u);

    events.ticketOpen = false;
    Controller().MarkTimedEventTaskDone(8);
    EXPECT_EQ(User().commersialType1TaskDone, (std::vector<int32_t>{7}));
    EXPECT_EQ(User().commersialType2TaskDone, (std::vector<int32_t>{7, 8}));
    // The local UI dies with this test, so the fixture's own is put back before the services are
    // left with a dangling pointer.
    model::CompanyServices::SetUi(&ui);
}

TEST_F(RewardsTest, TimedEventsAreFoundByTheirIndex) {
    EXPECT_FALSE(Controller().HasTimedEvents());
    EXPECT_EQ(Controller().FindTimedEvent(1), nullptr);
    // The event list is optional and starts out absent, so it has to be created before anything is
    // pushed into it.
    Controller().commercialEvents.emplace();
    model::CommercialEventInfo flip;
    flip.eventIndex = 2;
    Controller().commercialEvents->push_back(flip);
    EXPECT_TRUE(Controller().HasTimedEvents());
    // The lookup goes by eventIndex and not by position: the only event is the first in the list
    // but carries index 2.
    EXPECT_EQ(Controller().FindTimedEvent(1), nullptr);
    ASSERT_NE(Controller().FindTimedEvent(2), nullptr);
}

TEST_F(RewardsTest, CoveringAShortfallGrantsNoCoinsThatWereNotPaidFor) {
    Company().cash = 50;
    User().mana = 20;
    Controller().pendingShortfall = 300;  // as no flow sets it today, without a diamond cost
    Controller().CoverShortfallWithDiamonds();
    EXPECT_EQ(Company().cash, 50);
    EXPECT_EQ(User().mana, 20);

    // The shortfall of 300 survived the refused call, so setting a cost is enough: 50 + 300 = 350
    // coins for 20 - 5 = 15 diamonds left.
    Controller().pendingDiamondCost = 5;
    Controller().CoverShortfallWithDiamonds();
    EXPECT_EQ(Company().cash, 350);
    EXPECT_EQ(User().mana, 15);
}

}  // namespace
}  // namespace company_test
