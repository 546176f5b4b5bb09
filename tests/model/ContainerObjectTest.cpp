/*
 * Checks which routes a facility serves and what it reports about its children and flights.
 * Objects are built by hand and asked directly, while routes, gates and level rows come from the
 * configuration and flights from the company, so those must be set up before the question is
 * asked.
 */
#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "model/ModelFixture.h"
#include "model/records/PBContainerObject.h"

namespace model_test {
namespace {

using model::PBContainerObject;
namespace ids = config::ids;

class ContainerObjectTest : public ModelTest {
protected:
    // The object is a free-standing value that is never placed in the company; lookups by type and
    // level still find its configuration row.
    static PBContainerObject Object(int type, int level, std::vector<int32_t> routes = {}) {
        PBContainerObject object;
        object.type = type;
        object.level = level;
        object.paramList = std::move(routes);
        return object;
    }
};

TEST_F(ContainerObjectTest, ServesRouteByListOrByTheGatesOfItsLevelRow) {
    AddRouteConfig(kRoute).gateNumber = 2;
    AddRouteConfig(kRoute2).gateNumber = 3;
    // Gate 2 is in this list and gate 3 is not, so the shop serves kRoute but not kRoute2.
    AddLevel(ids::kFirstShop, 1).paramList = {1, 2};
    AddLevel(ids::kBaggageBelt, 1).paramList = {1, 2, 3};
    BuildConfig();

    // A baggage belt serves the routes of its own list, whatever its level row says.
    const PBContainerObject belt = Object(ids::kBaggageBelt, 1, {kRoute2});
    EXPECT_FALSE(belt.ServesRoute(kRoute));
    EXPECT_TRUE(belt.ServesRoute(kRoute2));
    // An empty list on a belt means no route, not every route.
    EXPECT_FALSE(Object(ids::kBaggageBelt, 1).ServesRoute(kRoute2));

    // A shop serves the routes whose gate its level row lists.
    const PBContainerObject shop = Object(ids::kFirstShop, 1, {kRoute2});
    EXPECT_TRUE(shop.ServesRoute(kRoute));
    EXPECT_FALSE(shop.ServesRoute(kRoute2));
    EXPECT_FALSE(Object(ids::kFirstShop, 5).ServesRoute(kRoute));  // no row for level 5
    EXPECT_FALSE(shop.ServesRoute(29999));                         // no such route
}

TEST_F(ContainerObjectTest, ChildLevelsAndServedRoutes) {
    AddRouteConfig(kRoute);
    BuildConfig();
    PBContainerObject desk = Object(ids::kCheckInDesk, 1);
    EXPECT_EQ(desk.GetChildLevel(ids::kQueuePlaces), 0);
    desk.children[ids::kQueuePlaces] = 2;
    EXPECT_EQ(desk.GetChildLevel(ids::kQueuePlaces), 2);

    // An empty list gives no value at all, which callers must tell apart from an empty result.
    EXPECT_FALSE(desk.GetServedRouteIds().has_value());
    // 29999 has no configuration row and is dropped from the answer without disturbing the other
    // entry.
    desk.paramList = {29999, kRoute};
    EXPECT_EQ(desk.GetServedRouteIds(), std::vector<int32_t>{kRoute});

    model::PBRoute& route = AddRoute(kRoute);
    AddFlight(route, 8).name = "AP1";
    // This flight is not activated, so only the eight o'clock one gets a line.
    AddFlight(route, 12).bActivated = false;
    const auto lines = desk.GetServedFlightLines();
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 1u);
    // rfind from position 0 tests for a prefix; what follows the name and time is left open.
    EXPECT_EQ(lines->front().rfind("AP1 08:00", 0), 0u);
}

}  // namespace
}  // namespace model_test
