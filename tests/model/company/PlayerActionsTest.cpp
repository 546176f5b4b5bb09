// The small operations screens and the login flow change the records through: flights
// switched on and off, a new character's balance, the acceleration refill, the fold bar,
// advert counters and the food-storage flag. A refused call changes nothing.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/BalanceTables.h"
#include "model/company/CompanyFixture.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"

namespace company_test {
namespace {

// Calls the small record-changing actions directly and compares the records before and after. The
// fixture configures one route but does not add it to the company, so a test decides whether a
// route is owned. Refused calls are checked by their result and by the values they must leave
// alone.
class PlayerActionsTest : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        AddRouteConfig(kRoute);
        BuildConfig();
    }
    // Three flights on the route, activated as given.
    static void GiveFlights(model::PBRoute& route, const std::vector<bool>& active) {
        // The route owns its flights through unique pointers, so each one is moved into the list.
        // List order is what the flags are matched against.
        for (bool on : active) {
            auto flight = std::make_unique<model::PBFlight>();
            flight->bActivated = on;
            route.flights.push_back(std::move(flight));
        }
    }
    static std::vector<bool> Flags(const model::PBRoute& route) {
        std::vector<bool> flags;
        for (const auto& flight : route.flights) flags.push_back(flight->bActivated);
        return flags;
    }
};

TEST_F(PlayerActionsTest, FlightsSwitchByTheirFlagsOnlyOnAnOwnedRoute) {
    model::PBRoute& route = AddRoute(kRoute);
    GiveFlights(route, {true, false, true});
    struct Case {
        const char* name;
        std::vector<bool> flags;
        bool changed;
        std::vector<bool> after;
    };
    // The rows build on one another: each starts from the flags the row before it left. The third
    // row turns {false, false, true} into {true, true, false}, and its fourth flag has no flight
    // to go to.
    const Case cases[] = {
        {"same flags change nothing", {true, false, true}, false, {true, false, true}},
        {"a short list leaves the rest", {false}, true, {false, false, true}},
        {"a long list stops at the last flight", {true, true, false, true}, true, {true, true, false}},
        {"no flags", {}, false, {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result tells whether any flag really changed, not whether the call was accepted, so
        // equal or empty flags give false.
        EXPECT_EQ(Controller().SetFlightsActive(route, c.flags), c.changed);
        EXPECT_EQ(Flags(route), c.after);
    }

    model::PBRoute stranger;  // not in the company's list
    GiveFlights(stranger, {false, false});
    // Both requested flags differ from the current ones, so the false result comes from the route
    // not being owned and not from a lack of change.
    EXPECT_FALSE(Controller().SetFlightsActive(stranger, {true, true}));
    EXPECT_EQ(Flags(stranger), (std::vector<bool>{false, false}));
}

TEST_F(PlayerActionsTest, ANewCharacterSetsDiamondsAndCashAndClearsDebtUnlessAnAmountIsNegative) {
    User().mana = 7;
    Company().cash = 55;
    Company().debt = 30;
    // Here the cash amount is valid and only the diamonds are negative; the next call is the
    // reverse. Both amounts must be checked before either is written, or half of a refused balance
    // would stay behind.
    EXPECT_FALSE(Controller().ApplyNewCharacter(-1, 100));
    EXPECT_FALSE(Controller().ApplyNewCharacter(10, -100));
    EXPECT_EQ(User().mana, 7);
    EXPECT_EQ(Company().cash, 55);
    EXPECT_EQ(Company().debt, 30);

    EXPECT_TRUE(Controller().ApplyNewCharacter(10, 5000));
    // The amounts replace the old balance and are not added to it: 7 becomes 10, not 17.
    EXPECT_EQ(User().mana, 10);
    EXPECT_EQ(Company().cash, 5000);
    EXPECT_EQ(Company().debt, 0);
}

TEST_F(PlayerActionsTest, AccelerationRefillsToTheMaximumAndTheFoldBarIsRemembered) {
    User().accelerationPowerLeft = 0.5f;
    Controller().RestoreAccelerationPower();
    // Exact comparison works because the refill ends on the maximum itself, whatever was left
    // before.
    EXPECT_EQ(User().accelerationPowerLeft, static_cast<float>(config::BalanceTables::AccelPowerMax));

    // Both values are tried, so a setter that ignores its argument cannot pass.
    for (bool expanded : {true, false}) {
        SCOPED_TRACE(expanded);
        Controller().SetFoldBarExpanded(expanded);
        EXPECT_EQ(User().mainUIFoldBarExpanded, expanded);
    }
}

TEST_F(PlayerActionsTest, AdvertCountersAndTheLowStorageFlagChangeThroughTheRecords) {
    User().skipAdTicket = 1;
    EXPECT_TRUE(User().UseSkipAdTicket());
    EXPECT_EQ(User().skipAdTicket, 0);
    EXPECT_FALSE(User().UseSkipAdTicket());  // none left: stays at zero
    EXPECT_EQ(User().skipAdTicket, 0);

    User().advTimesToday = 2;
    User().advTimesTotal = 9;
    // One advert moves the daily and the lifetime counter together.
    User().CountAdvertWatched();
    EXPECT_EQ(User().advTimesToday, 3);
    EXPECT_EQ(User().advTimesTotal, 10);

    Company().foodLowStorage = 0;
    Company().MarkFoodLowStorage();
    EXPECT_EQ(Company().foodLowStorage, 1);
}

}  // namespace
}  // namespace company_test
