// Recruiting draws (scripted first hires, the insisting draw, the pity count, the draw
// that always ends), the recruit kinds' prices and what a duplicate hire gives.

#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "engine/base/Random.h"
#include "model/company/CompanyFixture.h"

namespace company_test {
namespace {

using model::PBViewEmployee;

// Sets up a tier-0 pool of two pilots and checks who is drawn, what it costs and what is saved.
// Scripted candidates sit in tier 1, so a tier-0 request that returns one can only have got it
// from the script. Tests steer the remaining draws with scripted random numbers, the pity count
// and the size of the staff. Picking a candidate does not hire anyone, so a test can repeat a draw
// against the same staff.
constexpr int kA = 11101;  // tier-0 searchable pilots, in pool order
constexpr int kB = 11102;

class RecruitTest : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        for (int id : {kA, kB}) {
            config::PeopleConfig& person = AddPerson(id, PBViewEmployee::kPilot);
            person.quality = 0;
            person.bCanSearch = true;
        }
        for (int id : config::ids::kScriptedPilots) AddPerson(id, PBViewEmployee::kPilot).quality = 1;
        for (int id : config::ids::kScriptedAttendants) AddPerson(id, PBViewEmployee::kAttendant).quality = 1;
        // The cases own up to four routes, kRoute to kRoute + 3, and each needs its configuration.
        for (int i = 0; i < 4; ++i) AddRouteConfig(kRoute + i);
        BuildConfig();
    }
    // Staff that are not candidates of tier 0.
    void Fillers(int count) {
        // These ids lie outside the pilot pool, so they enlarge the staff without using up a
        // candidate.
        for (int i = 0; i < count; ++i) Hire(13000 + i, PBViewEmployee::kAttendant);
    }
};

TEST_F(RecruitTest, TheFirstRoutesDrawTheirScriptedCandidates) {
    struct Case {
        int routes;
        bool attendant;
        int pilotsOwned;
        int expected;
    };
    // With three routes the pilots already owned decide as well: one pilot still gives 11002, the
    // candidate of the second route, and two give 11021. The attendant rows change with the routes
    // alone.
    const Case cases[] = {
        {1, false, 0, 11010}, {2, false, 0, 11002}, {3, false, 1, 11002}, {3, false, 2, 11021},
        {1, true, 0, 12029},  {2, true, 0, 12009},  {3, true, 0, 12025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Routes and staff both steer the script, so leftovers from the previous case would change
        // the pick.
        Company().allRoutes.clear();
        Company().allEmployees.clear();
        for (int r = 0; r < c.routes; ++r) AddRoute(kRoute + r);
        for (int p = 0; p < c.pilotsOwned; ++p) Hire(kA + p, PBViewEmployee::kPilot);
        const config::PeopleConfig* pick = Controller().PickRecruitCandidate(c.attendant, 0, false, false);
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(pick->id, c.expected);
    }
    // A free draw skips the script.
    Company().allRoutes.clear();
    Company().allEmployees.clear();
    AddRoute(kRoute);
    // With the script skipped, the draw falls back to the tier-0 pool, which holds just these two.
    const config::PeopleConfig* free = Controller().PickRecruitCandidate(false, 0, true, false);
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(free->id == kA || free->id == kB);
}

TEST_F(RecruitTest, AfterThreeDrawsOfEmployedCharactersTheNextInsistsOnANewOne) {
    Fillers(20);  // a large staff: no insisting without the pity count
    Hire(kA, PBViewEmployee::kPilot);
    // One draw below the limit: index 0 gives the employed kA, which is still accepted and raises
    // the count from 2 to 3.
    User().pseudoRandom_recruitTimes = 2;
    engine::Random::Shared().ScriptInts({0});  // kA
    const config::PeopleConfig* pick = Controller().PickRecruitCandidate(false, 0, false, false);
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->id, kA);
    EXPECT_EQ(User().pseudoRandom_recruitTimes, 3);

    for (int i = 0; i < 10; ++i) {
        // Finding a new character resets the count to 0, so it is set to 3 again for each round.
        // Since kB is picked but not hired, it stays the one new candidate in all ten rounds.
        User().pseudoRandom_recruitTimes = 3;
        engine::Random::Shared().ScriptInts({0, 0, 0});  // kA, however often it is drawn
        pick = Controller().PickRecruitCandidate(false, 0, false, false);
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(pick->id, kB);
        EXPECT_EQ(User().pseudoRandom_recruitTimes, 0);
    }
}

TEST_F(RecruitTest, TheDrawAlwaysEnds) {
    // Everyone of the tier employed, a small company below level 5: a single pick.
    Company().currentLevel = 3;
    Hire(kA, PBViewEmployee::kPilot);
    Hire(kB, PBViewEmployee::kPilot);
    Fillers(3);
    const config::PeopleConfig* pick = Controller().PickRecruitCandidate(false, 0, false, false);
    ASSERT_NE(pick, nullptr);
    // The last argument accepts new characters only, so with the whole tier employed the answer is
    // null and not a repeated one.
    EXPECT_EQ(Controller().PickRecruitCandidate(false, 0, false, true), nullptr);

    // A save that lists a character twice counts one more owned than there are: the
    // insisting draw finds nobody new and still ends.
    Hire(kA, PBViewEmployee::kPilot);
    // The owned count is now three against a pool of two. Comparing counts alone could suggest
    // somebody is left to find, so the search must not run until it succeeds.
    pick = Controller().PickRecruitCandidate(false, 0, true, false);
    ASSERT_NE(pick, nullptr);
    EXPECT_TRUE(Controller().IsCharacterEmployed(pick->id));
}

TEST_F(RecruitTest, RecruitPricesFollowTheLevelTheRoutesAndTheStaff) {
    struct Case {
        int level;
        int routes;
        int staff;
        int price;
    };
    // The second and third case differ by one route, and that alone ends the free draws at level
    // 3. A staff of two pays 200 where six pay 300.
    for (const Case c : {Case{5, 1, 6, 300}, Case{3, 3, 6, 0}, Case{3, 4, 6, 300}, Case{6, 0, 2, 200}}) {
        Company().currentLevel = c.level;
        Company().allRoutes.clear();
        Company().allEmployees.clear();
        for (int r = 0; r < c.routes; ++r) AddRoute(kRoute + r);
        Fillers(c.staff);
        EXPECT_EQ(Controller().GetRecruitPrice(), c.price) << c.level << " " << c.routes << " " << c.staff;
    }
}

TEST_F(RecruitTest, RecruitKindsArePaidByCoinsOrDiamondsAndFreeDrawsSaveNothing) {
    config::PeopleConfig& star = AddPerson(12100, PBViewEmployee::kAttendant);
    star.quality = 2;
    star.bCanSearch = true;
    BuildConfig();
    Fillers(6);
    Company().currentLevel = 5;  // a coin draw costs 300
    // One coin short: the call returns null, offers coins and does not count as a draw.
    Company().cash = 299;
    EXPECT_EQ(Controller().Recruit(PBViewEmployee::kPilot, 0, false, false), nullptr);
    EXPECT_EQ(ui.coinOffers.size(), 1u);
    EXPECT_EQ(User().recruitTimesToday, 0);

    Company().cash = 300;
    EXPECT_NE(Controller().Recruit(PBViewEmployee::kPilot, 0, false, false), nullptr);
    EXPECT_EQ(Company().cash, 0);
    EXPECT_EQ(Today().miscCost, 300);
    EXPECT_EQ(saves.Count("user"), 2);  // the cash, then the draw

    // Emptied so that the free draw below can be shown to write nothing, although it still raises
    // the daily count to 2.
    saves.writes.clear();
    User().mana = 0;
    EXPECT_NE(Controller().Recruit(PBViewEmployee::kAttendant, 2, true, false), nullptr);
    EXPECT_EQ(User().mana, 0);
    EXPECT_TRUE(saves.writes.empty());
    EXPECT_EQ(User().recruitTimesToday, 2);

    EXPECT_EQ(Controller().Recruit(PBViewEmployee::kAttendant, 1, false, false), nullptr);  // no diamonds
    // A draw of kind 2 costs 30 diamonds, leaving 10.
    User().mana = 40;
    EXPECT_NE(Controller().Recruit(PBViewEmployee::kAttendant, 2, false, false), nullptr);
    EXPECT_EQ(User().mana, 10);
    EXPECT_EQ(Controller().Recruit(PBViewEmployee::kPilot, 7, false, false), nullptr);
    // Three calls returned a character, yet the count reads 4, so it must not be taken for the
    // number of hires.
    EXPECT_EQ(User().recruitTimesToday, 4);
}

TEST_F(RecruitTest, ADuplicateHireGivesEnergyOrTrainingBooks) {
    Company().energy = 40;
    Controller().CompensateDuplicateHire(0, PBViewEmployee::kPilot);
    // 40 is the level a refill restores, and the compensation goes 5 beyond it.
    EXPECT_EQ(Company().energy, 45);  // not capped
    Controller().CompensateDuplicateHire(1, PBViewEmployee::kAttendant);
    EXPECT_EQ(Company().trainBook2Count, 1);
    Controller().CompensateDuplicateHire(2, PBViewEmployee::kPilot);
    EXPECT_EQ(Company().trainBook1Count, 3);
}

}  // namespace
}  // namespace company_test
