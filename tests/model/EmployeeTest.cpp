/*
 * Checks an employee's mood, skills, couple bonus, training, fallbacks and sort order. Most tests
 * write people and skill rows, build the configuration, hire the employee and then read derived
 * values, which combine the saved record with its row and, for conditional skills, with the route
 * the employee is assigned to. Changing that assignment between two reads shows which values
 * depend on it.
 */
#include <gtest/gtest.h>

#include "model/ModelFixture.h"
#include "model/records/PBViewEmployee.h"

namespace model_test {
namespace {

using model::PBViewEmployee;
using model::SkillEffect;

TEST(EmployeeMood, LevelsFollowTheMoodBands) {
    struct Case {
        int mood;
        int level;
    };
    // Both edges of each band are listed: 15 and up is level 3, 8 to 14 level 2, 2 to 7 level 1,
    // and below that 0.
    for (const Case c : {Case{15, 3}, Case{14, 2}, Case{8, 2}, Case{7, 1}, Case{2, 1}, Case{1, 0}, Case{0, 0}}) {
        EXPECT_EQ(PBViewEmployee::MoodLevelOf(c.mood), c.level) << "mood " << c.mood;
    }
}

class EmployeeTest : public ModelTest {};

TEST_F(EmployeeTest, ChangeMoodRaisesTheEventOnlyWhenTheLevelChanges) {
    PBViewEmployee& e = Hire(kPilotId, 0, 8);
    int raised = 0;
    e.OnMoodLevelChange.Add(this, [&] { ++raised; });

    e.ChangeMood(-1);  // 8 -> 7 crosses from level 2 to 1
    EXPECT_EQ(e.curMood, 7);
    EXPECT_EQ(raised, 1);

    // Writing the field directly bypasses the event, so the count still stands at 1 before the
    // next change.
    e.curMood = 9;
    e.ChangeMood(-1);  // 9 -> 8 stays at level 2
    EXPECT_EQ(raised, 1);
}

TEST_F(EmployeeTest, ChangeMoodStaysBetweenZeroAndTheMaximumWithItsSkill) {
    AddPerson(kPilotId, 0).skills = {501};
    // The fraction matters: the skill value is truncated, not rounded, when it joins the maximum.
    AddSkill(501, SkillEffect::MaxMood, 4.7f);
    BuildConfig();
    PBViewEmployee& e = Hire(kPilotId, 0, 10, 20);

    // 10 - 100 would be -90; the mood stops at 0.
    e.ChangeMood(-100);
    EXPECT_EQ(e.curMood, 0);
    // The refill goes past the cap and is cut to it, and the cap is the raised 24, not the hired
    // 20.
    e.ChangeMood(PBViewEmployee::kRefillMood);
    EXPECT_EQ(e.GetMaxMood(), 24);  // 20 + truncated 4.7
    EXPECT_EQ(e.curMood, 24);
}

TEST_F(EmployeeTest, LastMatchingSkillWinsAndSkillsOfOtherKindsOrUnboundAreSkipped) {
    AddPerson(kPilotId, 0, 30).skills = {601, 602, 603, 604};
    AddSkill(601, SkillEffect::FlyingPower, 5);
    AddSkill(602, SkillEffect::FlyingPower, 9);
    AddSkill(603, SkillEffect::ServicePower, 50);
    AddSkill(604, SkillEffect::FlyingPower, 70).routeBound = false;
    BuildConfig();
    PBViewEmployee& e = Hire(kPilotId, 0);
    e.trainAddOn = 5;

    EXPECT_FLOAT_EQ(e.GetSkillValue(SkillEffect::FlyingPower), 9.0f);  // not 5 + 9, and 604 is skipped
    // Skill, base power from the row and training add up to 44.
    EXPECT_EQ(e.GetFlyingPower(), 9 + 30 + 5);
}

TEST_F(EmployeeTest, RouteConditionsNeedTheEmployeesRoute) {
    AddRouteConfig(kRoute);
    AddPerson(kPilotId, 0).skills = {701, 702};
    // The number after the skill value selects the condition and the list holds its operands, here
    // an airplane level and below a route id.
    AddSkill(701, SkillEffect::FlyingPower, 3, 6, {1});       // airplane level 1
    AddSkill(702, SkillEffect::DailyRecovery, 2, 2, {kRoute});  // this route
    BuildConfig();
    PBViewEmployee& e = Hire(kPilotId, 0);

    EXPECT_FLOAT_EQ(e.GetSkillValue(SkillEffect::FlyingPower), 0.0f);
    // This is the base recovery alone, since the skill's route condition cannot hold for someone
    // without a route. Once assigned, the skill adds its 2 and the result is 4.
    EXPECT_EQ(e.GetDailyRecovery(), 2);
    EXPECT_FALSE(e.IsOnActiveCrew());
    EXPECT_FALSE(e.IsCoupleBonusActive());

    model::PBRoute& route = AddRoute(kRoute);
    route.SetPilot(e, 0);
    EXPECT_FLOAT_EQ(e.GetSkillValue(SkillEffect::FlyingPower), 3.0f);
    EXPECT_EQ(e.GetDailyRecovery(), 4);
    EXPECT_TRUE(e.IsOnActiveCrew());
    // The pilot sits in crew pair 0, so making pair 1 current takes them off active duty though
    // they remain on the route.
    route.currentCrewIdx = 1;
    EXPECT_FALSE(e.IsOnActiveCrew());
}

TEST_F(EmployeeTest, CoupleBonusNeedsThePartnerInTheSameCrewPair) {
    AddRouteConfig(kRoute);
    config::PeopleConfig& pilotRow = AddPerson(kPilotId, 0, 10);
    pilotRow.coupleId = kAttendantId;
    pilotRow.coupleEffectParam = 7;
    AddPerson(kAttendantId, 1);
    BuildConfig();
    model::PBRoute& route = AddRoute(kRoute);
    PBViewEmployee& pilot = Hire(kPilotId, 0);
    PBViewEmployee& partner = Hire(kAttendantId, 1);

    // Both partners are now on the same route but in different pairs, which is not enough for the
    // bonus.
    route.SetPilot(pilot, 0);
    route.SetAttendant(partner, 1);
    EXPECT_FALSE(pilot.IsCoupleBonusActive());
    EXPECT_EQ(pilot.GetFlyingPower(), 10);

    // The partner leaves pair 1 before joining pair 0, so they never hold two places. The bonus
    // then lifts the power from 10 to 10 + 7.
    route.RemoveAttendant(partner, 1);
    route.SetAttendant(partner, 0);
    EXPECT_TRUE(pilot.IsCoupleBonusActive());
    EXPECT_EQ(pilot.GetFlyingPower(), 17);
}

TEST_F(EmployeeTest, TrainingCostsGrowAndStopAtTheTopLevel) {
    PBViewEmployee& e = Hire(kPilotId, 0);
    // Indexed by level - 1: going from level 1 to 2 costs 1, from 5 to 6 costs 8.
    const int costs[] = {1, 2, 4, 6, 8};
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(e.level, level);
        EXPECT_EQ(e.GetTrainCost(), costs[level - 1]) << "level " << level;
        e.Train();
    }
    EXPECT_EQ(e.level, 6);
    EXPECT_EQ(e.trainAddOn, 25);
    // Level 6 is the top. Further training must leave both the level and the add-on of 25 as they
    // are.
    e.Train();
    EXPECT_EQ(e.level, 6);
    EXPECT_EQ(e.trainAddOn, 25);
}

TEST_F(EmployeeTest, MissingCharacterRowFallsBackToTheSavedName) {
    // No people row exists for 999, so anything taken from a row counts as 0 and only saved values
    // remain, such as the salary add-on of 50.
    PBViewEmployee& e = Hire(999, 0);
    e.eName = "Ada";
    e.salaryAddOn = 50;
    EXPECT_EQ(e.GetDisplayName(), "Ada");
    EXPECT_EQ(e.GetFlyingPower(), 0);
    EXPECT_EQ(e.GetSalary(), 50);
    EXPECT_EQ(e.GetRaiseAmount(), 100);
}

TEST_F(EmployeeTest, ComparatorsPutEmptyEntriesLastAndOrderByTheirKeys) {
    AddPerson(1, 0).quality = 2;
    AddPerson(2, 0).quality = 1;
    BuildConfig();
    PBViewEmployee& high = Hire(1, 0);
    PBViewEmployee& low = Hire(2, 0);
    // Character id 0 marks an empty entry.
    PBViewEmployee& empty = Hire(0, 0);
    low.routeId = kRoute;

    // A negative result puts the first argument ahead, a positive one behind.
    EXPECT_GT(PBViewEmployee::CompareForCrewChoice(empty, high), 0);
    EXPECT_LT(PBViewEmployee::CompareForCrewChoice(high, low), 0);  // unassigned first
    EXPECT_LT(PBViewEmployee::CompareAssignedFirst(low, high), 0);
    EXPECT_LT(PBViewEmployee::CompareByQualityAsc(low, high), 0);
    EXPECT_GT(PBViewEmployee::CompareByQualityDesc(low, high), 0);
    // Equal levels keep level from deciding the comparisons below. The names refer to quality, not
    // mood: the employee called low has the better mood.
    high.level = 3;
    low.level = 3;
    high.curMood = 2;
    low.curMood = 20;
    EXPECT_LT(PBViewEmployee::CompareByMoodDesc(low, high), 0);
    EXPECT_LT(PBViewEmployee::CompareByMoodAsc(high, low), 0);
    EXPECT_LT(PBViewEmployee::CompareByLevelAsc(high, low), 0);  // equal level: quality high first
}

}  // namespace
}  // namespace model_test
