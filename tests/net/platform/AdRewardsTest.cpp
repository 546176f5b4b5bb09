// What a watched advert pays, placement by placement: the phone answers "granted" and
// then "closed" for the advert shown, and the company controller's records change only
// after the close. Placements that belong to a screen run the screen's step and leave
// the company alone.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/BridgeProtocol.h"
#include "engine/platform/Platform.h"
#include "model/company/CompanyFixture.h"
#include "model/company/CompanyTextKeys.h"
#include "net/platform/AdManager.h"
#include "net/platform/PlatformCalls.h"

namespace {

using company_test::kPilot;
using company_test::kRoute;
using model::CompanyController;
using net::AdManager;
using net::AdPlacements;
namespace bridge = engine::platform::bridge;

// The live player record of the company, and the skip-ticket dialog never taken.
class CompanyAdHost : public net::AdHost {
public:
    // Keeps a reference, so the controller has to outlive this host.
    explicit CompanyAdHost(CompanyController& company) : company_(company) {}
    // Hands out the live record and not a copy, so what the manager changes shows up at once in
    // the test's User().
    model::PBViewUser* Player() override { return &company_.User(); }
    void SavePlayer() override { ++saves; }
    // Neither action is called, so a test that reached this dialog would get no skip-ticket
    // outcome from it.
    bool ShowSkipAdDialog(Action, Action) override { return true; }
    void ShowToast(std::string_view) override {}
    // Returning the key itself spares the tests from loading any texts.
    std::string Text(std::string_view key) const override { return std::string(key); }
    int saves = 0;

private:
    CompanyController& company_;
};

// Joins a real company controller to a real AdManager, with the phone replaced by a recorder.
// Messages injected by Answer go through the installed advert receiver to the manager, which pays
// through the company or runs a screen's step.
class AdRewardsTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        // The route and the person must be added before BuildConfig, which turns them into the
        // configuration the controller uses.
        AddRouteConfig(kRoute);
        AddPerson(kPilot, 1);
        BuildConfig();
        host = std::make_unique<CompanyAdHost>(Controller());
        manager = std::make_unique<AdManager>();
        // The manager is given a bare pointer; the fixture owns the host and lets go of the
        // manager first.
        manager->SetHost(host.get());
        net::PlatformCalls::InstallAdvertReceiver();
        // The phone stays silent; the test gives its answers.
        phone = std::make_unique<engine::platform::PlatformRecorder>(engine::platform::Platform::Instance(), false);
    }
    void TearDown() override {
        // Reward steps are static and capture locals of the test body by reference. Those locals
        // are gone by now, so a step left behind would touch dead memory if an advert closed
        // later.
        AdManager::ClearRewardSteps();
        phone.reset();
        manager.reset();
        // An empty receiver replaces the installed one, so a later bridge message does not reach
        // for the manager that was just destroyed.
        engine::platform::Platform::Instance().SetReceiver(bridge::kBridgeReceiver, {});
        CompanyTest::TearDown();
    }
    // The message names the advert unit, which is the same for every placement. Which reward is
    // due is therefore known on the game's side alone, from the placement passed when the advert
    // was shown.
    void Answer(std::string_view function) {
        phone->InjectBridgeMessage("{\"function\":\"" + std::string(function) + "\",\"id\":\"" +
                                   std::string(AdPlacements::kUnit) + "\"}");
    }
    // Follows the order the manager needs: preload, the phone's "loaded", then show. The asserts
    // end this helper and not the calling test, but they still mark it as failed.
    void ShowAdvert(std::string_view placement) {
        manager->PreloadAd(placement);
        Answer(bridge::kAdLoaded);
        ASSERT_TRUE(manager->adReady);
        manager->ShowRewardedAd(placement);
        ASSERT_EQ(manager->rewardPlacement, placement);
    }

    std::unique_ptr<CompanyAdHost> host;
    std::unique_ptr<AdManager> manager;
    std::unique_ptr<engine::platform::PlatformRecorder> phone;
};

// Takes each company placement through granted, closed and closed again, and measures the paid
// value at every stage. The second part does the same for placements owned by screens, where a
// registered step must run once and coins and diamonds stay put.
TEST_F(AdRewardsTest, EveryPlacementPaysItsRewardOnceTheAdvertCloses) {
    model::PBRoute& route = AddRoute(kRoute);
    model::PBViewEmployee& pilot = Hire(kPilot, 1);
    int screenSteps = 0;

    // One placement's scenario. The values are functions because they are read several times while
    // the advert runs, and two expectations depend on the current tick.
    struct Row {
        std::string_view placement;
        std::function<void()> setUp;
        // The value the reward changes, and what it is after the close.
        std::function<int64_t()> measure;
        // Must differ from what measure gives right after setUp; the loop asserts this.
        std::function<int64_t()> expected;
        std::function<void()> alsoChanged;
    };
    const Row rows[] = {
        {AdPlacements::kDiamonds,
         [&] {
             // 5 diamonds plus the reward of 10 make 15, and one of the 4 remaining uses is spent.
             User().mana = 5;
             User().timesLeftForAdv2Mana = 4;
         },
         [&] { return User().mana; }, [] { return 15; },
         [&] {
             EXPECT_EQ(User().timesLeftForAdv2Mana, 3);
             EXPECT_EQ(User().lastRewardAd4DiamondPlayTick, Now());
             EXPECT_TRUE(ui.Refreshed("resource bar"));
         }},
        {AdPlacements::kCoins, [&] { Company().cash = 1000; },
         // No route earns yet: the advert pays the least, 100 coins.
         [&] { return Company().cash; }, [] { return 1100; },
         [&] {
             EXPECT_EQ(User().lastRewardAd4MoneyPlayTick, Now());
             EXPECT_FALSE(Controller().IsAdvertReady(model::companykeys::kCoinAdvertPlacement))
                 << "the coin advert waits a minute again";
         }},
        {AdPlacements::kOfflineIncome,
         [&] {
             // The advert pays three times the offline income: 3999 coins become 11997 on an empty
             // balance. The stored amount must drop to 0 so that it cannot be collected again.
             Company().cash = 0;
             Controller().offlineCoins = 3999;
             Controller().offlineMinutes = 60;
         },
         [&] { return Company().cash; }, [] { return 11997; },
         [&] { EXPECT_EQ(Controller().offlineCoins, 0); }},
        {AdPlacements::kSpeedUp,
         [&] {
             // The kind chooses which timer the advert shortens. For a new route, 2000 seconds
             // come down to 200.
             Controller().speedUpKind = CompanyController::kSpeedUpNewRoute;
             Company().newRouteTotalSeconds = 2000;
         },
         [&] { return Company().newRouteTotalSeconds; }, [] { return 200; }, [] {}},
        {AdPlacements::kRaisePrice,
         [&] {
             // A start tick of 0 means the effect has not begun here; the reward stamps it with
             // the current tick and uses up one of the 2 tries.
             Company().raisePriceStartTick = 0;
             User().timesLeftForAdv2RaisePrice = 2;
         },
         [&] { return Company().raisePriceStartTick; }, [&] { return Now(); },
         [&] { EXPECT_EQ(User().timesLeftForAdv2RaisePrice, 1); }},
        {AdPlacements::kRouteHotness, [&] { route.hotnessStatus = 0; }, [&] { return route.hotnessStatus; },
         [] { return model::PBRoute::kHot; }, [] {}},
        {AdPlacements::kFoodSpeedUp,
         [&] {
             // Works like the price rise: the start tick goes from 0 to now and the daily count
             // from 5 to 4.
             Company().speedUPFoodProductionStartTick = 0;
             User().timesLeftForAdv2SpeedUpFoodProduction = 5;
         },
         [&] { return Company().speedUPFoodProductionStartTick; }, [&] { return Now(); },
         [&] { EXPECT_EQ(User().timesLeftForAdv2SpeedUpFoodProduction, 4); }},
        {AdPlacements::kStaffRecovery,
         [&] {
             // The measured value is the count, 3 down to 2. The recovery itself is checked
             // afterwards, when the pilot's mood has gone from 1 to its maximum.
             pilot.curMood = 1;
             User().timesLeftForAdv2RecoverFatigue = 3;
         },
         [&] { return User().timesLeftForAdv2RecoverFatigue; }, [] { return 2; },
         [&] { EXPECT_EQ(pilot.curMood, pilot.GetMaxMood()); }},
        {AdPlacements::kSaveTimeCard, [&] { User().saveTimeCard = 0; }, [&] { return User().saveTimeCard; },
         [] { return 1; }, [] {}},
    };
    // The rows share one company and run in order, so each setUp sets the values it measures and
    // does not rely on what the row before left.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.placement);
        row.setUp();
        const int64_t before = row.measure();
        // If the value already equalled the expected one, the later check would pass without any
        // payment.
        ASSERT_NE(before, row.expected());
        // The counter grows from row to row, so it is compared with its own earlier value.
        const int advertsBefore = User().advTimesToday;
        ShowAdvert(row.placement);
        Answer(bridge::kAdRewardGranted);
        EXPECT_EQ(row.measure(), before) << "nothing is paid before the advert closes";
        Answer(bridge::kAdClosed);
        EXPECT_EQ(row.measure(), row.expected());
        row.alsoChanged();
        EXPECT_EQ(User().advTimesToday, advertsBefore + 1);
        Answer(bridge::kAdClosed);  // a repeated close pays nothing more
        EXPECT_EQ(row.measure(), row.expected());
    }

    // The placements of the screens: their step runs, the company is not paid.
    for (std::string_view placement :
         {AdPlacements::kRewardOrLottery, AdPlacements::kKitchen, AdPlacements::kKitchenOrStaff, AdPlacements::kCityBoard,
          AdPlacements::kMainHud, AdPlacements::kRouteDetail, AdPlacements::kRecruiting}) {
        SCOPED_TRACE(placement);
        // Registers the step before the advert is shown; it counts through a reference to the
        // local above.
        AdManager::SetRewardStep(placement, [&] { ++screenSteps; });
        const int64_t cash = Company().cash;
        const int32_t mana = User().mana;
        // One counter serves the whole list, so it starts again for each placement.
        screenSteps = 0;
        ShowAdvert(placement);
        Answer(bridge::kAdRewardGranted);
        Answer(bridge::kAdClosed);
        EXPECT_EQ(screenSteps, 1);
        EXPECT_EQ(Company().cash, cash);
        EXPECT_EQ(User().mana, mana);
    }
}

// Diamonds have both a company reward and a screen step here, which makes the order visible: the
// step must already see the 10 new diamonds. The second advert is closed without "granted" and
// changes neither the balance nor the day's count.
TEST_F(AdRewardsTest, AScreenStepFollowsTheCompanysPartAndAnEarlyCloseGivesNothing) {
    User().mana = 0;
    // Starts at -1, which the balance cannot be here, so a step that never ran would show.
    int32_t manaSeenByScreen = -1;
    AdManager::SetRewardStep(AdPlacements::kDiamonds, [&] { manaSeenByScreen = User().mana; });
    ShowAdvert(AdPlacements::kDiamonds);
    Answer(bridge::kAdRewardGranted);
    Answer(bridge::kAdClosed);
    EXPECT_EQ(manaSeenByScreen, 10) << "the screen refreshes after the diamonds are stored";

    // Closed before its end: the phone never said "granted".
    ShowAdvert(AdPlacements::kDiamonds);
    Answer(bridge::kAdClosed);
    EXPECT_EQ(User().mana, 10);
    EXPECT_EQ(User().advTimesToday, 1);
}

}  // namespace
