// The main HUD frame on a running hub: its message table (inert while the HUD is
// inactive, locked features opening nothing but a toast), the world map button, and
// time acceleration with the company's power tick.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "config/FixedIds.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "ui/screens/hud/HudFixture.h"

namespace hud_testing {
namespace {

using ui::FrameIdTable;

// Each test posts named messages to the HUD, then reads the result from the shared game state: the
// open frames, the clock's speed, the toast text and the user's power. Nearly all of them call
// Open() first, because an inactive HUD ignores its messages. The acceleration power sits in the
// user record, where the controller's tick changes it and the HUD decides from it whether to offer
// a refill. Guides are switched off for every test, and the ones that need a guide switch them on
// again after Open().
class MainHudTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // No guide starts when the HUD shows (the guide triggers have their own tests).
        Guides().guideEnabled = false;
    }
    // Finds the company's route of this type or appends a new one with only its type set. The
    // company owns the route through a pointer, so the reference stays good when the list grows,
    // and repeated calls with one type return the same object.
    model::PBRoute& Route(int32_t type) {
        if (model::PBRoute* route = Company().FindRoute(type)) return *route;
        auto route = std::make_unique<model::PBRoute>();
        route->type = type;
        Company().allRoutes.push_back(std::move(route));
        return *Company().allRoutes.back();
    }
    // Appends to what the route already has, so a caller that wants an exact number clears the
    // flights first. Zero adds nothing.
    void AddFlights(model::PBRoute& route, int active) {
        for (int i = 0; i < active; ++i) {
            auto flight = std::make_unique<model::PBFlight>();
            flight->routeType = route.type;
            flight->bActivated = true;
            route.flights.push_back(std::move(flight));
        }
    }
    // False covers three cases: no root, no child at the path, or a child hidden by itself or by a
    // parent. A check for false therefore says little alone; pair it with a check that the same
    // path was shown before.
    bool ViewShows(std::string_view path) {
        engine::GameObject* object = Hud().Root() ? Hud().Root()->FindChild(path) : nullptr;
        return object && object->ActiveInHierarchy();
    }
};

TEST_F(MainHudTest, HandlersDoNothingWhileTheHudIsInactive) {
    // With the features unlocked, a lock cannot be the reason that nothing opens; only the
    // inactive HUD can.
    User().bConstruction = User().bFood = true;
    for (std::string_view name : {hud::msg::kBtnSetting, hud::msg::kBtnMail, hud::msg::kClickRoute, hud::msg::kClickAirport,
                                  hud::msg::kClickFood, hud::msg::kOpenShop, hud::msg::kHoldAcceleration}) {
        Post(name, 1);
        EXPECT_TRUE(Gui().OpenFrames().empty()) << name;
    }
    // The hold message is the last in the list, and it opens no frame in any case, so its effect
    // has to be looked for in the clock.
    EXPECT_EQ(Clock().Speed(), services::GameClock::kSpeedNormal);
}

TEST_F(MainHudTest, EachButtonOpensItsScreenAndLockedFeaturesOnlyToast) {
    struct Case {
        std::string_view message;
        int32_t number;
        std::function<void(model::PBViewUser&)> setUp;
        int32_t opens;      // 0: nothing opens
        bool closesHud;
        const char* toast;  // part of the toast, or null for none
    };
    auto none = [](model::PBViewUser&) {};
    const Case cases[] = {
        {hud::msg::kBtnSetting, 0, none, FrameIdTable::Setting, true, nullptr},
        {hud::msg::kBtnMail, 0, none, FrameIdTable::Mail, false, nullptr},
        {hud::msg::kClickRoute, 0, none, FrameIdTable::RouteList, true, nullptr},
        {hud::msg::kClickDailyInfo, 0, none, FrameIdTable::DailyReport, false, nullptr},
        {hud::msg::kClickTask, 0, none, FrameIdTable::TaskReward, false, nullptr},
        {hud::msg::kClickFlightList, 1, none, FrameIdTable::FlightList, false, nullptr},
        {hud::msg::kClickFlightList, 2, none, 0, false, nullptr},
        {hud::msg::kClickAirport, 0, [](model::PBViewUser& u) { u.bConstruction = true; }, FrameIdTable::Decoration, false, nullptr},
        {hud::msg::kClickAirport, 0, none, 0, false, "Construction opens at company level 2 (your company is at level 1)."},
        {hud::msg::kClickFood, 0, [](model::PBViewUser& u) { u.bFood = true; }, FrameIdTable::Food, false, nullptr},
        {hud::msg::kClickFood, 0, none, 0, false, "Kitchen opens at company level 1"},
        {hud::msg::kClickStaff, 0, [](model::PBViewUser& u) { u.bStaff = true; }, FrameIdTable::StaffList, false, nullptr},
        {hud::msg::kClickStaff, 0, none, 0, false, "Staff opens at"},
        {hud::msg::kClickReview, 0, [](model::PBViewUser& u) { u.bReview = true; }, FrameIdTable::Review, false, nullptr},
        {hud::msg::kClickReview, 0, none, 0, false, "Reviews opens at company level 2"},
        {hud::msg::kClickActivity, 0, none, 0, false, "Sign-in rewards open at company level 3."},
        {hud::msg::kClickActivity, 0, [](model::PBViewUser& u) { u.bSignIn = true; }, FrameIdTable::Activity, false, nullptr},
        {hud::msg::kOpenShop, 0, none, FrameIdTable::StaffShop, true, nullptr},
        {hud::msg::kOpenCommersial, 1, none, 0, false, nullptr},  // no event runs
        {hud::msg::kOpenCommersial, 3, none, 0, false, nullptr},
    };
    // Each row starts from closed frames, no toast and every feature locked. The row's own setUp
    // must come after that reset, or the flag it sets would be wiped again.
    for (const Case& c : cases) {
        Gui().CloseAllFrames();
        StepFrames(2);
        ui::UIUtil::KillToast();
        User().bConstruction = User().bFood = User().bStaff = User().bReview = User().bSignIn = false;
        c.setUp(User());
        Open();
        // An inactive HUD would let the rows that expect nothing to open pass for the wrong
        // reason.
        ASSERT_TRUE(Hud().IsActive()) << c.message;
        Post(c.message, c.number);
        const std::vector<int32_t>& open = Gui().OpenFrames();
        // The HUD is left out of the count because closesHud judges it separately. The count also
        // catches a message that opens a second screen beside the expected one.
        const size_t others = std::count_if(open.begin(), open.end(), [](int32_t id) { return id != FrameIdTable::MainHud; });
        EXPECT_EQ(others, c.opens ? 1u : 0u) << c.message << " " << c.number;
        if (c.opens) {
            EXPECT_TRUE(IsOpen(c.opens)) << c.message;
        }
        EXPECT_EQ(IsOpen(FrameIdTable::MainHud), !c.closesHud) << c.message;
        if (c.toast) {
            // Only a part has to match, so a row such as "Staff opens at" does not depend on the
            // configured level.
            EXPECT_NE(ToastText().find(c.toast), std::string::npos) << c.message << ": " << ToastText();
        } else {
            EXPECT_EQ(ToastText(), "") << c.message;
        }
    }
}

TEST_F(MainHudTest, TheShopWaitsForItsGuideWhileTheTutorialIsOn) {
    Open();
    // Enabled only after Open(), so that showing the HUD starts no guide. With guides off, as in
    // the table above, the shop opens without guide 51003 being done.
    Guides().guideEnabled = true;
    Post(hud::msg::kOpenShop);
    EXPECT_FALSE(IsOpen(FrameIdTable::StaffShop));
    MarkGuideDone(51003);
    Post(hud::msg::kOpenShop);
    EXPECT_TRUE(IsOpen(FrameIdTable::StaffShop));
}

TEST_F(MainHudTest, TheWorldMapWaitsForTheFirstRoutesSecondFlightAtLevelOne) {
    struct Case {
        int32_t level;
        int active;
        bool switches;
    };
    // At level 1 one active flight is too few and two are enough; at level 2 the map opens even
    // with no flight.
    for (const Case c : {Case{1, 1, false}, Case{1, 2, true}, Case{2, 0, true}}) {
        // An earlier case may have left the machine on the world map, which would make a later
        // check for the map true without any click.
        Machine().SwitchTo(core::StateIds::kScene);
        Company().currentLevel = c.level;
        model::PBRoute& first = Route(config::ids::kFirstRoute);
        // Route() hands back the same object in each pass. Without clearing, the second case would
        // run with 1 + 2 = 3 flights.
        first.flights.clear();
        AddFlights(first, c.active);
        Open();
        Post(hud::msg::kClickWorld);
        EXPECT_EQ(Machine().GetCurrentStateId() == core::StateIds::kWorldMap, c.switches) << c.level << " " << c.active;
    }
}

// ---- time acceleration ----------------------------------------------------------------

TEST_F(MainHudTest, HoldingSpeedsTimeUpAndReleasingSlowsItDown) {
    Open();
    Post(hud::msg::kHoldAcceleration);
    EXPECT_EQ(Clock().Speed(), services::GameClock::kSpeedFast);
    EXPECT_TRUE(ViewShows("Acceleration/Button/Indicator"));
    Post(hud::msg::kReleaseAcceleration);
    EXPECT_EQ(Clock().Speed(), services::GameClock::kSpeedNormal);
    EXPECT_FALSE(ViewShows("Acceleration/Button/Indicator"));
    EXPECT_FALSE(Hud().adOfferPanelOpen);  // power was left

    // During a guide the button does nothing.
    Guides().guideEnabled = true;
    Guides().StartGuide(50001);
    // Makes sure that a guide really runs, so the normal speed below can be put down to it.
    ASSERT_TRUE(Guides().IsGuiding());
    Post(hud::msg::kHoldAcceleration);
    EXPECT_EQ(Clock().Speed(), services::GameClock::kSpeedNormal);
}

TEST_F(MainHudTest, ThePowerDrainsAtSpeedFourRefillsOtherwiseAndItsEndReleases) {
    Open();
    struct Case {
        int32_t speed;
        float before;
        float after;
    };
    // A tick at speed 4 takes one whole unit; at speed 1 it gives back 0.01. The refill stops at
    // 36: 35.995 would reach 36.005 and is cut to 36, and a full store stays full.
    for (const Case c : {Case{4, 36, 35}, Case{4, 1.5f, 0.5f}, Case{1, 20, 20.01f}, Case{1, 35.995f, 36}, Case{1, 36, 36}}) {
        Clock().SetSpeed(c.speed);
        User().accelerationPowerLeft = c.before;
        Controller().UpdateAccelerationPower();
        EXPECT_NEAR(User().accelerationPowerLeft, c.after, 1e-5f) << c.speed << " " << c.before;
        EXPECT_LE(User().accelerationPowerLeft, 36) << c.before;
    }
    // The loop compares with a tolerance; this holds the last case to the exact value.
    EXPECT_EQ(User().accelerationPowerLeft, 36);  // refills to exactly the maximum

    // Holding with the last half unit: the next tick ends it and offers the refill.
    Post(hud::msg::kHoldAcceleration);
    User().accelerationPowerLeft = 0.5f;
    Controller().UpdateAccelerationPower();
    // A full unit taken from 0.5 would leave -0.5, so the exact zero shows that the drain stops at
    // empty.
    EXPECT_EQ(User().accelerationPowerLeft, 0);
    StepFrames(2);
    EXPECT_EQ(Clock().Speed(), services::GameClock::kSpeedNormal);
    EXPECT_TRUE(Hud().adOfferPanelOpen);
    EXPECT_TRUE(ViewShows("PowerPanel"));
    Post(hud::msg::kClosePowerPanel);
    EXPECT_FALSE(Hud().adOfferPanelOpen);
}

TEST_F(MainHudTest, ATapOffersTheRefillBelowThirtyPercent) {
    Open();
    struct Case {
        float power;
        bool offered;
    };
    // Thirty percent of 36 is 10.8, and the limit itself is not below it: 10.7 brings the offer,
    // 10.8 does not.
    for (const Case c : {Case{0.5f, true}, Case{10.7f, true}, Case{10.8f, false}, Case{30, false}}) {
        // The panel stays open until it is closed, so an offer from the previous case must not
        // leak into this one.
        Post(hud::msg::kClosePowerPanel);
        User().accelerationPowerLeft = c.power;
        Post(hud::msg::kClickAcceleration);
        EXPECT_EQ(Hud().adOfferPanelOpen, c.offered) << c.power;
    }
    // A release with power left offers nothing.
    Post(hud::msg::kClosePowerPanel);
    // The same 0.5 brought the offer on a tap in the first case, so the low power alone does not
    // open the panel on a release.
    User().accelerationPowerLeft = 0.5f;
    Post(hud::msg::kHoldAcceleration);
    Post(hud::msg::kReleaseAcceleration);
    EXPECT_FALSE(Hud().adOfferPanelOpen);
}

TEST_F(MainHudTest, ClosingTheHudWhileHoldingEndsTheAcceleration) {
    Open();
    Post(hud::msg::kHoldAcceleration);
    ASSERT_EQ(Clock().Speed(), services::GameClock::kSpeedFast);
    // No release is posted, and a closed HUD would ignore one, so closing has to restore the speed
    // itself.
    Gui().CloseFrame(FrameIdTable::MainHud);
    StepFrames(2);
    EXPECT_EQ(Clock().Speed(), services::GameClock::kSpeedNormal);
}

TEST_F(MainHudTest, TheRefillAdvertFillsThePowerWhileTheHudIsShown) {
    User().accelerationPowerLeft = 3;
    Hud().OnAccelerationPowerRestored();  // inactive: nothing
    EXPECT_EQ(User().accelerationPowerLeft, 3);
    Open();
    Hud().OnAccelerationPowerRestored();
    EXPECT_EQ(User().accelerationPowerLeft, 36);
    EXPECT_NEAR(View()->AccelerationFill(), 1, 1e-6f);
    StepFrames(1);
    EXPECT_EQ(ToastText(), "Acceleration power is full again.");
}

TEST_F(MainHudTest, TheSignInBoardOpensOnceADayWhenADaysRewardWaits) {
    // The board is closed along with the HUD, so a board found open afterwards was opened by this
    // showing and is not left over from the last.
    const auto reopenHud = [this] {
        Gui().CloseFrame(FrameIdTable::RewardClaim);
        Gui().CloseFrame(FrameIdTable::MainHud);
        StepFrames(2);
        Open();
    };
    // Below level 3, or with today's reward taken, the HUD never opens the board.
    Company().currentLevel = 2;
    Controller().BuildSignInRewards();
    Open();
    EXPECT_FALSE(IsOpen(FrameIdTable::RewardClaim));
    Company().currentLevel = 3;
    // The level is now high enough, so only the reward already taken keeps the board shut.
    User().signInRewardGotDays = 1;
    Controller().RefreshSignInRewards(false);
    reopenHud();
    EXPECT_FALSE(IsOpen(FrameIdTable::RewardClaim));
    // A day's reward waits: the board opens with the HUD, once; closed unclaimed, it is
    // not offered again the same day, but the next day it is.
    User().signInRewardGotDays = 0;
    Controller().RefreshSignInRewards(true);
    reopenHud();
    EXPECT_TRUE(IsOpen(FrameIdTable::RewardClaim));
    reopenHud();
    EXPECT_FALSE(IsOpen(FrameIdTable::RewardClaim));
    // Only the controller's date moves on; the reward is still unclaimed, so the new day alone
    // brings the board back.
    Controller().checkTime = Controller().checkTime.AddDays(1);
    reopenHud();
    EXPECT_TRUE(IsOpen(FrameIdTable::RewardClaim));
}

}  // namespace
}  // namespace hud_testing
