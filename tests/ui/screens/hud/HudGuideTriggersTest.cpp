// The main HUD's tutorial triggers: which guide starts when the HUD shows, by the
// company's level, its first two routes and the guides already done.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "config/FixedIds.h"
#include "model/records/PBContainerObject.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewEmployee.h"
#include "ui/screens/hud/HudFixture.h"

namespace hud_testing {
namespace {

// The company the trigger reads, set up by hand.
struct CompanyState {
    int32_t level = 1;
    bool pilot = false;
    bool hostess = false;
    int active = 0;       // active flights of the first route
    int takeOffs = 0;     // take-offs of the first route
    int secondRoute = -1; // -1 none, else its active flights
    bool hourlyIncome = false;
    std::vector<int32_t> done;
    int64_t cash = 1000;
};

struct Case {
    const char* name;
    CompanyState setup;
    int32_t guide;  // 0: none starts
};

// GoogleTest finds this overload by argument lookup and prints the case's name on a failure, where
// it would otherwise dump the struct's bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class HudGuideTriggersTest : public HudTest, public ::testing::WithParamInterface<Case> {
protected:
    // Finds the route of this type or appends a blank one. Routes are held through unique_ptr, so
    // the reference survives later growth of allRoutes and ends only when that route is erased.
    model::PBRoute& Route(int32_t type) {
        if (model::PBRoute* route = Company().FindRoute(type)) return *route;
        auto route = std::make_unique<model::PBRoute>();
        route->type = type;
        Company().allRoutes.push_back(std::move(route));
        return *Company().allRoutes.back();
    }
    // Appends a new employee on each call without looking for the id. The pointer the route keeps
    // stays good when a second hire grows the list, because the list holds pointers to the
    // employees.
    model::PBViewEmployee& Hire(int32_t id, int32_t type) {
        auto employee = std::make_unique<model::PBViewEmployee>();
        employee->characterId = id;
        employee->type = type;
        Company().allEmployees.push_back(std::move(employee));
        return *Company().allEmployees.back();
    }
    // Replaces the route's flights with max(active, 1) of them, so a route with nothing flying
    // still has one idle flight to carry the take-off count. With active 2 and takeOffs 1 it makes
    // two activated flights counting 1 and 0, so the route's total stays 1.
    void Flights(model::PBRoute& route, int active, int takeOffs) {
        route.flights.clear();
        for (int i = 0; i < std::max(active, 1); ++i) {
            auto flight = std::make_unique<model::PBFlight>();
            flight->routeType = route.type;
            flight->bActivated = i < active;
            flight->totalTakeOffCount = i == 0 ? takeOffs : 0;
            route.flights.push_back(std::move(flight));
        }
    }
    // Writes the case over the company that the new game set up. It has to run before Open(),
    // since the HUD picks its guide from this state as it shows.
    void Apply(const CompanyState& s) {
        Company().currentLevel = s.level;
        Company().SetCash(s.cash);
        model::PBRoute& first = Route(config::ids::kFirstRoute);
        first.pilot = s.pilot ? &Hire(9001, model::PBViewEmployee::kPilot) : nullptr;
        first.hostress = s.hostess ? &Hire(9002, model::PBViewEmployee::kAttendant) : nullptr;
        first.currentCrewIdx = 0;
        Flights(first, s.active, s.takeOffs);
        // An existing second route is dropped first, so that -1 really means none. 0 then adds the
        // route with a single idle flight, and 1 adds it with one active flight.
        std::erase_if(Company().allRoutes, [](const auto& r) { return r->type == config::ids::kSecondRoute; });
        if (s.secondRoute >= 0) Flights(Route(config::ids::kSecondRoute), s.secondRoute, 0);
        // Set both ways, so the case does not depend on what a new game already owns.
        if (!s.hourlyIncome) Company().allObjects.erase(config::ids::kHourlyIncomeObject);
        else if (!Company().FindObject(config::ids::kHourlyIncomeObject, 1)) Controller().AddObject(config::ids::kHourlyIncomeObject, 1);
        for (int32_t id : s.done) MarkGuideDone(id);
    }
};

TEST_P(HudGuideTriggersTest, TheHudStartsTheGuideOfTheCompanysState) {
    const Case& c = GetParam();
    Apply(c.setup);
    Open();
    // The current id is read only while a guide runs; otherwise the left side is 0, the value of
    // the cases that expect none.
    EXPECT_EQ(Guides().IsGuiding() ? Guides().CurrentGuideId() : 0, c.guide) << c.name;
}

CompanyState Level(int32_t level) {
    CompanyState s;
    s.level = level;
    return s;
}

// Several rows differ from a neighbour in one fact. Level 1 with two active flights and one
// take-off starts 51006, and the same state with 51006 done starts 51003; level 3 starts nothing
// until 52008 is done, then 51004.
const Case kCases[] = {
    {"no crew, no flight", Level(1), 50001},
    {"a pilot only", [] { CompanyState s = Level(1); s.pilot = true; return s; }(), 50002},
    {"pilot and hostess", [] { CompanyState s = Level(1); s.pilot = s.hostess = true; return s; }(), 50003},
    {"a hostess only: the take-off rows, none fits", [] { CompanyState s = Level(1); s.hostess = true; return s; }(), 0},
    {"flying once with one flight", [] { CompanyState s = Level(1); s.pilot = s.hostess = true; s.active = 1; s.takeOffs = 1; return s; }(), 51002},
    {"flying once with two flights", [] { CompanyState s = Level(1); s.active = 2; s.takeOffs = 1; return s; }(), 51006},
    {"two flights, the second-flight guide done", [] { CompanyState s = Level(1); s.active = 2; s.takeOffs = 1; s.done = {51006}; return s; }(), 51003},
    {"a second route flying", [] { CompanyState s = Level(1); s.active = 1; s.takeOffs = 3; s.secondRoute = 1; return s; }(), 51009},
    {"a second route idle", [] { CompanyState s = Level(1); s.active = 1; s.takeOffs = 3; s.secondRoute = 0; return s; }(), 51006},
    {"level 2 without the hourly income", Level(2), 51005},
    {"level 2 with it", [] { CompanyState s = Level(2); s.hourlyIncome = true; return s; }(), 0},
    {"level 2, second route idle", [] { CompanyState s = Level(2); s.secondRoute = 0; return s; }(), 51011},
    {"level 3 before its guide", Level(3), 0},
    {"level 3 after its guide", [] { CompanyState s = Level(3); s.done = {52008}; return s; }(), 51004},
    {"level 4 before its guide", Level(4), 0},
    {"level 4 after its guide", [] { CompanyState s = Level(4); s.done = {52007}; return s; }(), 51010},
};

// Test names are built from the index because GoogleTest accepts only letters, digits and
// underscores there, and the case names contain spaces and commas.
INSTANTIATE_TEST_SUITE_P(Table, HudGuideTriggersTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

// Level 4's guide has the player buy the desk's upgrade: a company short of coins gets
// exactly enough.
struct DeskCash {
    int64_t before;
    int64_t after;
};

class HudDeskGuideTest : public HudTest, public ::testing::WithParamInterface<DeskCash> {};

// 30 and 49 coins both become 100 while 50 stays 50, so the raise applies below 50 and leaves a
// company with that much alone.
TEST_P(HudDeskGuideTest, ShortCashIsRaisedToAHundredAndOtherwiseLeftAlone) {
    Company().currentLevel = 4;
    // At level 4, 51010 starts only once 52007 is done, as the table above shows.
    MarkGuideDone(52007);
    Company().SetCash(GetParam().before);
    model::PBContainerObject* desk = Company().FindObject(config::ids::kCheckInDesk, 1);
    ASSERT_NE(desk, nullptr);
    desk->children[config::ids::kQueuePlaces] = 1;
    Open();
    EXPECT_EQ(Company().cash, GetParam().after);
    EXPECT_EQ(Guides().CurrentGuideId(), 51010);
}

INSTANTIATE_TEST_SUITE_P(Cash, HudDeskGuideTest, ::testing::Values(DeskCash{30, 100}, DeskCash{49, 100}, DeskCash{50, 50}),
                         [](const ::testing::TestParamInfo<DeskCash>& info) { return "From" + std::to_string(info.param.before); });

}  // namespace
}  // namespace hud_testing
