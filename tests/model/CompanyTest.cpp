/*
 * Checks how the company record judges progress, reviews, cash, staff and crew change requests.
 * The tests add configuration rows, call BuildConfig where the code under test reads them, then
 * drive one company through its public methods and compare results with the fixture's recorders
 * for sounds, refreshes, hooks and saves. Those recorders accumulate over a whole test, so an
 * expected count covers the failed attempts as well as the successful ones. The static helpers are
 * tested with plain numbers, mostly at the edges of their ranges.
 */
#include <gtest/gtest.h>

#include "config/FixedIds.h"
#include "model/ModelFixture.h"
#include "model/ModelTextKeys.h"
#include "model/records/PBViewCompany.h"

namespace model_test {
namespace {

using model::PBViewCompany;
using Kind = config::LevelRequirementKind;
namespace ids = config::ids;

class CompanyTest : public ModelTest {
protected:
    // Returns the row stored in the configuration, not the local one. Kinds and targets are
    // parallel lists: entry i of one belongs to entry i of the other, so they must have equal
    // length.
    config::CompanyLevelConfig& AddCompanyLevel(int level, std::vector<int32_t> kinds = {},
                                                std::vector<int32_t> targets = {}) {
        config::CompanyLevelConfig row;
        row.level = level;
        row.requirementKinds = std::move(kinds);
        row.requirementTargets = std::move(targets);
        row.open = true;
        Conf().allCompanyLevels.push_back(row);
        return Conf().allCompanyLevels.back();
    }
    // Dropping all routes first makes this route the only source of reviews, so the company rate
    // is exactly good / total. References to earlier routes must not be used after this call.
    void SetReviews(int good, int total) {
        Company().allRoutes.clear();
        model::PBRoute& route = AddRoute(kRoute);
        route.goodReviewCount = good;
        route.totalReviewCount = total;
    }
};

TEST_F(CompanyTest, TryLevelUpRisesOneStepWhenEveryRequirementIsMet) {
    AddCompanyLevel(1);
    // Both requirements must hold together: at least 1 route and a best day income of at least
    // 500.
    AddCompanyLevel(2, {Kind::RouteCount, Kind::HighestDayIncome}, {1, 500});
    AddCompanyLevel(3);
    BuildConfig();
    PBViewCompany& company = Company();

    EXPECT_TRUE(company.TryLevelUp());  // an empty requirement list is met at once
    EXPECT_EQ(company.currentLevel, 1);
    EXPECT_TRUE(ui.sounds.empty());     // no fanfare for the first level

    // Level 2 is now the target, and with no route yet its first requirement already fails.
    EXPECT_FALSE(company.TryLevelUp());
    AddRoute(kRoute);
    // The route count is met here, so income alone blocks the rise. 499 fails and 500 passes,
    // which pins the target as inclusive.
    company.highestDayIncome = 499;
    EXPECT_FALSE(company.TryLevelUp());
    company.highestDayIncome = 500;
    EXPECT_TRUE(company.TryLevelUp());
    EXPECT_EQ(company.currentLevel, 2);  // one step, though level 3 asks nothing
    EXPECT_EQ(ui.sounds, std::vector<std::string>{std::string(model::textkeys::kLevelUpSound)});
    // Hook, refresh and save each ran for both rises, the silent first one included, and for none
    // of the refused attempts.
    EXPECT_EQ(hooks.levelUps, 2);
    EXPECT_EQ(ui.levelUpRefreshes, 2);
    EXPECT_EQ(saves.user, 2);
}

// With no company level rows there is no next level to reach. The attempt must fail without a save
// or a hook, leaving the level at 0.
TEST_F(CompanyTest, TryLevelUpWithoutConfigurationChangesNothing) {
    BuildConfig();
    EXPECT_FALSE(Company().TryLevelUp());
    EXPECT_EQ(Company().currentLevel, 0);
    EXPECT_EQ(saves.user, 0);
    EXPECT_EQ(hooks.levelUps, 0);
}

TEST_F(CompanyTest, RequirementMeasures) {
    AddLevel(ids::kCheckInDesk, 3);
    AddLevel(ids::kBoardingGate, 2);
    AddLevel(ids::kQueuePlaces, 4, 6);   // capacity 6 from its first attribute
    BuildConfig();
    // Stores a facility under its type and hands back a plain pointer. The company's list owns the
    // object on the heap, so the pointer stays good when that list grows.
    auto place = [&](int type, int level) {
        auto object = std::make_unique<model::PBContainerObject>();
        object->type = type;
        object->level = level;
        Company().allObjects[type].push_back(std::move(object));
        return Company().allObjects[type].back().get();
    };
    place(ids::kCheckInDesk, 1);
    place(ids::kCheckInDesk, 3);
    place(ids::kBoardingGate, 2)->children[ids::kQueuePlaces] = 4;
    // The level 1 desk does not pull the result down: the better desk counts, and 5 / 2 is cut to
    // 2.
    EXPECT_EQ(Company().GetRequirementValue(Kind::KeyFacilityLevel), 2);  // floor((3 + 2) / 2)
    EXPECT_EQ(Company().GetRequirementValue(Kind::FacilityScore), 6);
    EXPECT_EQ(Company().GetRequirementValue(Kind::AverageServiceScore), 0);  // no routes
    // A kind without a measure yields 0 instead of failing.
    EXPECT_EQ(Company().GetRequirementValue(99), 0);
}

TEST_F(CompanyTest, GoodReviewRateAndItsPriceBonus) {
    struct Case {
        int good, total;
        float rate;
        int bonus;
    };
    // Fewer than 10 reviews count as no rate at all, so 9 good of 9 gives 0 while 5 of 10 gives
    // 0.5. The bonus climbs in steps: none at 0.59, 10 at 0.73, 20 at 0.9 and 25 only for the
    // perfect score here.
    const Case cases[] = {{9, 9, 0.0f, 0}, {5, 10, 0.5f, 0}, {59, 100, 0.59f, 0},
                          {73, 100, 0.73f, 10}, {9, 10, 0.9f, 20}, {10, 10, 1.0f, 25}};
    for (const Case& c : cases) {
        SetReviews(c.good, c.total);
        EXPECT_FLOAT_EQ(Company().GetGoodReviewRate(), c.rate) << c.good << "/" << c.total;
        EXPECT_EQ(Company().GetReviewPriceBonus(), c.bonus) << c.good << "/" << c.total;
    }
    // The loop's last case, 10 good of 10, is still in place, hence the expected rate of 1.0.
    int raised = 0;
    Company().OnReviewChange.Add(this, [&] { ++raised; });
    Company().UpdateGoodReviewRate();
    EXPECT_FLOAT_EQ(Company().currentGoodReviewRate, 1.0f);
    EXPECT_EQ(raised, 1);
}

TEST_F(CompanyTest, RatingKeysByBand) {
    namespace keys = model::textkeys;
    // The review count is judged before the rate, so a high rate of 0.9 does not help with 9
    // reviews.
    EXPECT_EQ(PBViewCompany::ReviewRatingKey(9, 0.9f), keys::kRatingTooFew);
    EXPECT_EQ(PBViewCompany::ReviewRatingKey(10, 0.0f), keys::kRatingDefault);
    EXPECT_EQ(PBViewCompany::ReviewRatingKey(10, 0.35f), keys::kRatingBands[0]);
    EXPECT_EQ(PBViewCompany::ReviewRatingKey(10, 0.5f), keys::kRatingBands[2]);
    EXPECT_EQ(PBViewCompany::ReviewRatingKey(10, 0.55f), keys::kRatingBands[3]);
    EXPECT_EQ(PBViewCompany::ReviewRatingKey(10, 0.85f), keys::kRatingBands[6]);
    // A perfect rate stays in the last band tested, the same as 0.85, and must not index past it.
    EXPECT_EQ(PBViewCompany::ReviewRatingKey(10, 1.0f), keys::kRatingBands[6]);
}

TEST(CompanySpeedUp, TenDiamondsPerStartedHalfHour) {
    // Time is rounded up to whole blocks of 1800 seconds at 10 each: 1801 starts a second block
    // and costs 20, 3601 a third and costs 30. Zero and negative times cost nothing.
    const std::pair<int, int> cases[] = {{0, 0}, {-5, 0}, {1, 10}, {1800, 10}, {1801, 20}, {3600, 20}, {3601, 30}};
    for (auto [seconds, cost] : cases) EXPECT_EQ(PBViewCompany::GetSpeedUpCost(seconds), cost) << seconds;
}

TEST_F(CompanyTest, CashIsStoredBeforeTheEventAndTheDisplayValueWraps) {
    // Starts at a value the test never sets, so an event that did not fire would show up.
    int64_t seen = -1;
    Company().OnCashChange.Add(this, [&] { seen = Company().cash; });
    Company().SetCash(1000);
    EXPECT_EQ(seen, 1000);
    // 2^31 is one more than a signed 32-bit value can hold. The full amount stays in the 64-bit
    // field; only the narrowed display value turns negative.
    Company().SetCash(int64_t{1} << 31);
    EXPECT_EQ(Company().GetCashInt(), INT32_MIN);
}

TEST_F(CompanyTest, CrewChangeRequests) {
    AddPerson(1, 0);
    AddPerson(2, 0);
    AddPerson(3, 1);
    BuildConfig();
    PBViewCompany& company = Company();
    company.AddCrewChange(1, kRoute, 0);
    company.AddCrewChange(3, kRoute, 0);  // an attendant does not compete with a pilot
    EXPECT_EQ(company.crewChangeInfo.size(), 2u);
    company.AddCrewChange(2, kRoute, 0);  // a second pilot for the same slot replaces the first
    ASSERT_EQ(company.crewChangeInfo.size(), 2u);
    // The replaced request is removed and the new one appended, so the list goes from 1, 3 to 3, 2
    // and stays in order of arrival.
    EXPECT_EQ(company.crewChangeInfo[0].characterId, 3);
    EXPECT_EQ(company.crewChangeInfo[1].characterId, 2);
    company.AddCrewChange(3, 0, 0);  // leaving never removes another request
    EXPECT_EQ(company.crewChangeInfo.size(), 3u);

    model::PBViewEmployee& pilot = Hire(2, 0);
    EXPECT_TRUE(company.HasCrewChange(pilot));
    EXPECT_EQ(company.GetCrewChangeRoute(pilot), kRoute);
    // Characters 3 and 2 both ask for crew slot 0 of this route. The lookup does not tell pilots
    // from attendants and returns whichever comes first.
    EXPECT_EQ(company.GetCrewChangeCharacter(AddRoute(kRoute), 0), 3);  // the earliest request for the slot
    EXPECT_TRUE(company.RemoveCrewChange(2));
    EXPECT_FALSE(company.RemoveCrewChange(2));
    // Only the removal that found something saved; the four added requests and the second removal
    // did not.
    EXPECT_EQ(saves.user, 1);
}

TEST_F(CompanyTest, StaffCounts) {
    AddPerson(1, 0).quality = 2;
    AddPerson(2, 0).quality = 2;
    // back() is the row of person 2 only at this point, so this line has to come before person 3
    // is added.
    Conf().peoples.back().bCanSearch = true;
    AddPerson(3, 1).quality = 1;
    BuildConfig();
    Hire(1, 0);
    Hire(2, 0);
    model::PBViewEmployee& attendant = Hire(3, 1);
    EXPECT_EQ(Company().GetPilotCount(), 2);
    EXPECT_EQ(Company().GetAttendantCount(), 1);
    EXPECT_EQ(Company().CountPilotsOfQuality(2, false), 2);
    // The flag narrows the count to pilots whose row has bCanSearch set, which leaves person 2
    // alone.
    EXPECT_EQ(Company().CountPilotsOfQuality(2, true), 1);
    EXPECT_EQ(Company().GetTotalSalary(), 300);
    EXPECT_FALSE(Company().LacksIdleCrewPair());
    // Both pilots are still free, but a pair needs one of each kind. Setting routeId directly is
    // enough, as the check goes by the employee and not by a route's crew.
    attendant.routeId = kRoute;
    EXPECT_TRUE(Company().LacksIdleCrewPair());
}

}  // namespace
}  // namespace model_test
