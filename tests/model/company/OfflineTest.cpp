// Offline income and its offer, the kitchen's catch-up, the minute between adverts and
// the speed-ups of running jobs.

#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "model/company/CompanyFixture.h"
#include "model/company/CompanyTextKeys.h"

namespace company_test {
namespace {

using model::CompanyController;

// Drives the controller through time away, adverts and speed-ups, then checks the records it
// changed. The fixture replaces the UI and the game with recording ones, so a test can read the
// offers, press their buttons through the stored callbacks and see whether an offer was deferred.
// All tests start from one activated flight earning 20 coins a minute, which is the rate behind
// the coin amounts expected from time away.
struct OfferUi : RecordingUi {
    std::vector<model::AdvertOffer> offline;
    bool canShow = true;
    void ShowOfflineBenefitsDialog(model::AdvertOffer offer) override { offline.push_back(std::move(offer)); }
    bool CanShowOfflineBenefitsDialog() const override { return canShow; }
};

// Keeps the flags in call order, so a test can tell one deferral decision from several and from
// none.
struct DeferringGame : StubGame {
    std::vector<bool> deferred;
    void SetOfflineDialogDeferred(bool on) override { deferred.push_back(on); }
};

class OfflineTest : public CompanyTest {
protected:
    // A route whose offline income is 20 coins a minute (potential 2400).
    void SetUp() override {
        CompanyTest::SetUp();
        // Registered after the base set-up, so that nothing done there can replace these two
        // again.
        model::CompanyServices::SetUi(&offers);
        model::CompanyServices::SetGame(&deferring);
        AddRouteConfig(kRoute).ticketPrice = 240;
        AddLevel(config::ids::kAirplane, 1, 10);
        AddFood(kFood, 30);
        BuildConfig();
        model::PBRoute& route = AddRoute(kRoute);
        route.flights.push_back(std::make_unique<model::PBFlight>());
        route.flights.back()->bActivated = true;
        // The amounts below are multiples of this rate. A fatal failure in SetUp makes gtest skip
        // the test body, so a changed income formula shows up here first.
        ASSERT_EQ(Controller().GetOfflineIncomePerMinute(), 20);
    }

    // The services are given the addresses of these objects, so they must outlive SetUp and are
    // members, not locals.
    OfferUi offers;
    DeferringGame deferring;
};

TEST_F(OfflineTest, FiveMinutesAwayAreTheFirstThatPay) {
    User().accelerationPowerLeft = 10;
    // One second short of five minutes pays nothing, but acceleration still recovers 0.01 a
    // second: 10 + 2.99 = 12.99.
    Controller().OnOfflineTime(299);
    EXPECT_TRUE(offers.offline.empty());
    EXPECT_EQ(Controller().offlineCoins, 0);
    EXPECT_FLOAT_EQ(User().accelerationPowerLeft, 12.99f);

    Controller().OnOfflineTime(300);
    ASSERT_EQ(offers.offline.size(), 1u);
    EXPECT_EQ(Controller().offlineCoins, 100);
    EXPECT_EQ(Controller().offlineMinutes, 5);
    EXPECT_EQ(offers.offline[0].amount, 100);
    // A single entry after two calls means that the unpaid absence of 299 seconds made no deferral
    // decision at all.
    EXPECT_EQ(deferring.deferred, (std::vector<bool>{false}));
    EXPECT_FLOAT_EQ(User().accelerationPowerLeft, 15.99f);
}

TEST_F(OfflineTest, TenHoursCountAsTwoHoursAndTheOfferWaitsOutsideThePlay) {
    deferring.state = 3;  // the login state
    Controller().OnOfflineTime(10 * 3600);
    // 600 minutes are cut to 120 before the income is worked out, hence 2400 coins and not 12000.
    // The coins are already pending although the offer itself is put off.
    EXPECT_EQ(Controller().offlineMinutes, CompanyController::kOfflineMinutesCap);
    EXPECT_EQ(Controller().offlineCoins, 120 * 20);
    EXPECT_TRUE(offers.offline.empty());
    EXPECT_EQ(deferring.deferred, (std::vector<bool>{true}));
    EXPECT_FLOAT_EQ(User().accelerationPowerLeft, 36.0f);

    // No offer while a guide runs or the dialog may not open.
    Controller().offlineCoins = 0;
    // An hour would be worth 60 x 20 = 1200 coins. With the dialog refused they are not left
    // pending either, which the reset to zero above makes visible.
    offers.canShow = false;
    deferring.state = 5;
    Controller().OnOfflineTime(3600);
    EXPECT_EQ(Controller().offlineCoins, 0);
}

TEST_F(OfflineTest, TheAdvertTriplesOffersBelow4000AndDoublesTheRest) {
    struct Case {
        int32_t offer;
        int32_t booked;
    };
    // The two cases sit on either side of the limit: 3999 x 3 = 11997, but 4000 x 2 = 8000, so the
    // slightly larger offer books less.
    for (const Case c : {Case{3999, 11997}, Case{4000, 8000}}) {
        SCOPED_TRACE(c.offer);
        Company().cash = 0;
        Today().offlineIncome = 0;
        Controller().offlineCoins = c.offer;
        Controller().offlineMinutes = 100;
        Controller().CollectOfflineIncomeDoubled();
        EXPECT_EQ(Company().cash, c.booked);
        EXPECT_EQ(Today().offlineIncome, c.booked);
        EXPECT_EQ(Controller().offlineCoins, 0);
        EXPECT_EQ(Controller().offlineMinutes, 0);
    }
    // The collection time is kept in milliseconds, so the clock's ticks are converted before
    // comparing.
    EXPECT_EQ(User().tickNotGetOfflineBenifit, services::GameClock::TicksToMillis(clock.TimeBase().Ticks()));
}

TEST_F(OfflineTest, TheOfferCollectsAtItsFaceValueOrAsksForTheAdvert) {
    Controller().OnOfflineTime(600);
    ASSERT_EQ(offers.offline.size(), 1u);
    EXPECT_NE(offers.offline[0].cancelLabel.find(model::companykeys::kOfflineTripleLabel), std::string::npos);
    // The cancel button is the advert button. It leaves the 200 pending coins (10 minutes x 20)
    // alone, so confirming afterwards still pays them.
    offers.offline[0].cancel();
    EXPECT_EQ(deferring.adverts, (std::vector<std::string>{std::string(model::companykeys::kOfflineAdvertPlacement)}));
    offers.offline[0].confirm();
    EXPECT_EQ(Company().cash, 200);
}

TEST_F(OfflineTest, TheKitchenCatchesUpToItsCapacity) {
    AddLevel(config::ids::kKitchenLine, 1, 0, 150);
    // The kitchen level was added after SetUp had built the configuration, so it has to be built
    // again.
    BuildConfig();
    model::KitchenLine line(1);
    line.foodId = kFood;
    line.producedCount = 100;
    line.progress = 4;
    Company().kitchenLines.push_back(line);
    model::KitchenLine idle(2);
    Company().kitchenLines.push_back(idle);

    Controller().ApplyOfflineProduction(600);  // 20 units
    EXPECT_EQ(Company().kitchenLines[0].producedCount, 120);
    // Another 3600 seconds would make 120 units at 30 seconds each, and 120 + 120 = 240 is cut to
    // the capacity of 150. The progress of the unit in work stays as it was.
    Controller().ApplyOfflineProduction(3600);
    EXPECT_EQ(Company().kitchenLines[0].producedCount, 150);
    EXPECT_FLOAT_EQ(Company().kitchenLines[0].progress, 4);
    EXPECT_EQ(Company().kitchenLines[1].producedCount, 0);
}

TEST_F(OfflineTest, AdvertsOfAKindKeepAMinuteApart) {
    User().lastRewardAd4MoneyPlayTick = Now();
    Advance(59);
    EXPECT_FALSE(Controller().IsAdvertReady(model::companykeys::kCoinAdvertPlacement));
    EXPECT_EQ(Controller().AdvertCooldownText(model::companykeys::kCoinAdvertPlacement), "00:00:01");
    Advance(1);
    EXPECT_TRUE(Controller().IsAdvertReady(model::companykeys::kCoinAdvertPlacement));
    // A placement with no stored play time has nothing to wait for.
    EXPECT_TRUE(Controller().IsAdvertReady("another kind"));
}

TEST_F(OfflineTest, ASpeedUpShortensTheJobButNeverBelowZero) {
    Company().newRouteTotalSeconds = 1000;
    Company().newFoodTotalSeconds = 4000;
    Controller().speedUpKind = CompanyController::kSpeedUpNewRoute;
    Controller().ApplySpeedUp();
    // A speed-up takes off 1800 seconds, more than the 1000 of this job, so the total stops at
    // zero.
    EXPECT_EQ(Company().newRouteTotalSeconds, 0);

    // A time card pays for it when there is one, else the advert is asked for.
    Controller().ShowSpeedUpDialog(CompanyController::kSpeedUpFoodResearch);
    User().saveTimeCard = 1;
    Controller().UseTimeCardOrAdvert();
    EXPECT_EQ(User().saveTimeCard, 0);
    EXPECT_EQ(Company().newFoodTotalSeconds, 2200);
    // Without a card the call just asks for the advert. The job stays at 2200 until a reward
    // arrives.
    Controller().UseTimeCardOrAdvert();
    EXPECT_EQ(Company().newFoodTotalSeconds, 2200);
    EXPECT_EQ(deferring.adverts, (std::vector<std::string>{std::string(model::companykeys::kSpeedUpAdvertPlacement)}));
}

TEST_F(OfflineTest, TheAdvertRewardsRestTheStaffAndSpeedUpTheKitchen) {
    AddPerson(kPilot, model::PBViewEmployee::kPilot);
    BuildConfig();
    model::PBViewEmployee& pilot = Hire(kPilot, model::PBViewEmployee::kPilot);
    pilot.curMood = 3;
    User().timesLeftForAdv2RecoverFatigue = 0;
    Controller().RecoverAllStaffByAdvert();
    EXPECT_EQ(pilot.curMood, 20);
    // The reward is granted even with no allowance left, and the counter stops at zero instead of
    // going negative.
    EXPECT_EQ(User().timesLeftForAdv2RecoverFatigue, 0);

    User().timesLeftForAdv2SpeedUpFoodProduction = 2;
    Controller().SpeedUpFoodProductionByAdvert();
    EXPECT_TRUE(Controller().IsFoodSpeedUpRunning());
    EXPECT_EQ(User().timesLeftForAdv2SpeedUpFoodProduction, 1);
    Advance(100);
    // The speed-up lasts 300 seconds from the reward, of which 100 have passed.
    EXPECT_EQ(Controller().FoodSpeedUpSecondsLeft(), 200);
}

}  // namespace
}  // namespace company_test
