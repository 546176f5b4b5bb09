// The city map screen: what its new-route area shows, the next route bought and refused,
// the opening's stages, the speed-up and the way back to the airport.

#include "ui/screens/city/CityMapFixture.h"

#include "config/WorldRecords.h"
#include "engine/base/DateTime.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "ui/common/util/WidgetBinding.h"

namespace city_test {
namespace {

using city::CityMapFrame;
using ui::binding::Shown;

constexpr int32_t kSecond = config::ids::kSecondRoute;
// The next route on offer once the second is owned; buying it takes company level 2.
constexpr int32_t kThird = 20003;

TEST_F(CityMapTest, TheBackButtonLeavesOnlyOnceTheSecondRouteIsOwned) {
    OpenMap();
    Post(CityMapFrame::kCloseMsg);
    EXPECT_EQ(host.airportSwitches, 0);
    // Adds the route without a purchase, so the same message that was refused above now switches
    // exactly once.
    AddRoute(kSecond);
    Post(CityMapFrame::kCloseMsg);
    EXPECT_EQ(host.airportSwitches, 1);
}

TEST_F(CityMapTest, TheNewRouteButtonAtLevelOneWaitsForTwoActiveFlights) {
    struct Case {
        const char* name;
        bool unlocked;
        int32_t level;
        int flightsOn;
        bool offered;
    };
    // The feature must be unlocked, and at level 1 two flights must also be on. The first row
    // meets the level and flight conditions, so the lock alone refuses it; the last shows that
    // level 2 asks for no flights.
    const Case cases[] = {
        {"locked feature", false, 2, 2, false},
        {"level 1, one flight", true, 1, 1, false},
        {"level 1, two flights", true, 1, 2, true},
        {"level 2, no flight", true, 2, 0, true},
    };
    model::PBRoute* first = Controller().FindRoute(config::ids::kFirstRoute);
    ASSERT_NE(first, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User().bNewRoute = c.unlocked;
        Company().currentLevel = c.level;
        // Writes every flight, not just the first few, so that flights left on by an earlier case
        // go off again: with flightsOn 1, index 0 is on and the rest are off.
        for (size_t i = 0; i < first->flights.size(); ++i) first->flights[i]->bActivated = static_cast<int>(i) < c.flightsOn;
        // The rule is checked by itself and then through the button, so a button bound to some
        // other condition fails as well.
        EXPECT_EQ(CityMapFrame::NewRouteOffered(Controller()), c.offered);
        OpenMap();
        EXPECT_EQ(Shown(View()->newRouteButton), c.offered);
        EXPECT_FALSE(Shown(View()->newRouteInProgressGroup));
        // Closed before the next case changes the company, so that OpenMap shows the screen afresh
        // with the new values.
        gui->CloseFrame(FrameIdTable::CityMap, true);
        Step(2);
    }
}

TEST_F(CityMapTest, TheOpeningStageStepsAtAThirdTwoThirdsAndTheEnd) {
    struct Case {
        int32_t status;
        int64_t elapsed;
        int32_t next;
    };
    // Of 3600 s, stage 2 begins strictly after 1080 (three tenths), stage 3 strictly after 2160
    // (six tenths) and stage 4 at 3600 itself. One call moves one stage at most: {1, 3600} gives 2
    // although the time is up, and the rest follows on later calls. Stage 4 is the last and stays.
    const Case cases[] = {
        {1, 1080, 1}, {1, 1081, 2}, {2, 2160, 2}, {2, 2161, 3}, {3, 3599, 3}, {3, 3600, 4}, {4, 9999, 4}, {1, 3600, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " after " + std::to_string(c.elapsed));
        EXPECT_EQ(CityMapFrame::NextOpeningStatus(c.status, c.elapsed, 3600), c.next);
    }
}

TEST_F(CityMapTest, BuyingTheNextRouteChargesItOnceAndItsStagesRun) {
    User().bNewRoute = true;
    TwoFlightsOn();
    Company().cash = 50000;
    OpenMap();
    Post(CityMapFrame::kNewRouteMsg);
    EXPECT_TRUE(Shown(View()->lockedCityInfo));
    EXPECT_EQ(ui::binding::Part<engine::Label>(View()->lb_cityName)->Text(),
              config::ConfigDatabase::Shared().GetCity(2)->GetName());

    Post(CityMapFrame::kBuyNewRouteMsg);
    ASSERT_EQ(Company().newRouteId, kSecond);
    // The price comes from the loaded route record, so a change in the game data does not upset
    // the sum.
    const int64_t afterOne = 50000 - PriceOf(kSecond);
    EXPECT_EQ(Company().cash, afterOne);
    EXPECT_EQ(saves.writes.back(), "user");
    EXPECT_TRUE(Shown(View()->newRouteInProgressGroup));
    EXPECT_FALSE(Shown(View()->selectedCityGroup));
    EXPECT_FALSE(Shown(View()->speedUpBtn));

    // A second buy (a double tap) charges nothing and keeps the opening where it is; the
    // second route offers no speed-up.
    const int64_t started = Company().newRouteStartTick;
    // Cleared so that the check below can see only what the second buy sets.
    Controller().speedUpKind = 0;
    Post(CityMapFrame::kBuyNewRouteMsg);
    EXPECT_EQ(Company().cash, afterOne);
    EXPECT_EQ(Company().newRouteStartTick, started);
    EXPECT_EQ(Controller().speedUpKind, 0);

    // Past a third of its minute, the opening is at stage 2.
    Advance(18);
    // 18 of 60 s is exactly three tenths, and the stage moves only after that point, so it is
    // still 1; the next second brings 2. The step lets the open screen act on the moved clock.
    Step(1);
    EXPECT_EQ(Company().newRouteStatus, 1);
    Advance(1);
    Step(1);
    EXPECT_EQ(Company().newRouteStatus, 2);
}

TEST_F(CityMapTest, AFartherRouteOpeningOffersTheSpeedUpToTheBuyAndTheButton) {
    User().bNewRoute = true;
    AddRoute(kSecond);
    // The third route needs both the owned second route and level 2; at that level no flights have
    // to be on.
    Company().currentLevel = 2;
    Company().cash = 50000;
    OpenMap();
    Post(CityMapFrame::kBuyNewRouteMsg);
    ASSERT_EQ(Company().newRouteId, kThird);
    const int64_t cash = Company().cash;
    EXPECT_TRUE(Shown(View()->speedUpBtn));
    // While a route is opening, all three messages lead to the same speed-up offer. The kind is
    // reset in each round so that each message has to set it, and the unchanged cash and route id
    // show that none of them buys.
    for (std::string_view message : {CityMapFrame::kSpeedUpMsg, CityMapFrame::kBuyNewRouteMsg, CityMapFrame::kNewRouteMsg}) {
        SCOPED_TRACE(message);
        Controller().speedUpKind = 0;
        Post(message);
        EXPECT_EQ(Controller().speedUpKind, model::CompanyController::kSpeedUpNewRoute);
        EXPECT_EQ(Company().cash, cash);
        EXPECT_EQ(Company().newRouteId, kThird);
    }
}

TEST_F(CityMapTest, ARouteWithoutOpeningTimeOpensAtPurchase) {
    // The cast reaches the shared record itself, where any later reader would see the zero. The
    // old value is therefore kept and put back right after the purchase, before the checks.
    auto& second = const_cast<config::RouteConfig&>(*config::ConfigDatabase::Shared().GetRoute(kSecond));
    const int32_t seconds = second.openSeconds;
    second.openSeconds = 0;
    User().bNewRoute = true;
    Company().cash = 50000;
    OpenMap();
    Post(CityMapFrame::kBuyNewRouteMsg);
    second.openSeconds = seconds;
    // 0 stands for no opening under way: the route skipped that state and is already among the
    // company's routes, at the full price.
    EXPECT_EQ(Company().newRouteId, 0);
    EXPECT_NE(Controller().FindRoute(kSecond), nullptr);
    EXPECT_EQ(Company().cash, 50000 - PriceOf(kSecond));
}

TEST_F(CityMapTest, ARefusedPurchaseSpendsNothing) {
    struct Case {
        const char* name;
        int32_t level;
        int64_t cash;
        std::string toast;
    };
    // An empty toast text means that the toast is not checked. The second row is one coin below
    // the price, so a comparison that let an equal or nearly equal sum through would show.
    const Case cases[] = {
        {"company level too low for the third route", 1, 50000,
         services::TextUtil::Format(Text("citymap.need_level"), {2, 1})},
        {"too few coins", 2, PriceOf(kThird) - 1, ""},
    };
    // Once is enough for both cases: a refused purchase leaves the routes alone, so the third
    // stays the next one to buy.
    AddRoute(kSecond);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Company().currentLevel = c.level;
        Company().cash = c.cash;
        OpenMap();
        Post(CityMapFrame::kBuyNewRouteMsg);
        EXPECT_EQ(Company().newRouteId, 0);
        EXPECT_EQ(Company().cash, c.cash);
        EXPECT_EQ(Controller().FindRoute(kThird), nullptr);
        if (!c.toast.empty()) {
            EXPECT_EQ(ToastText(), c.toast);
        }
        gui->CloseFrame(FrameIdTable::CityMap, true);
        Step(2);
    }
}

TEST_F(CityMapTest, ACityMarkTapOpensTheBoardOfAnOwnedCityAndTellsOfAnotherOnly) {
    OpenMap();
    // The message's number is the id of the tapped city.
    Post(CityMapFrame::kClickMarkMsg, 2);
    EXPECT_EQ(ToastText(), services::TextUtil::Format(Text("citymap.not_connected"),
                                                      {config::ConfigDatabase::Shared().GetCity(2)->GetName()}));
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::CityBoard));
    // The owned home city, before and after the city detail is unlocked.
    User().bCityDetail = false;
    // Owning the city is not enough for its board: bCityDetail must be set too, though the tap is
    // still recorded.
    Post(CityMapFrame::kClickMarkMsg, 1);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::CityBoard));
    User().bCityDetail = true;
    Post(CityMapFrame::kClickMarkMsg, 1);
    // Further steps for the change of frames, since the board takes the map's place.
    Step(5);
    EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::CityBoard));
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::CityMap));
    // Each tap selects its city on the world map, whatever else it does: city 2 unconnected, then
    // city 1 with the detail locked and unlocked.
    EXPECT_EQ(host.selected, (std::vector<int32_t>{2, 1, 1}));
}

}  // namespace
}  // namespace city_test
