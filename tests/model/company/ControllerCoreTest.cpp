// The registry, the one-shot data-change notification and the shared lookups.

#include <gtest/gtest.h>

#include "model/company/CompanyFixture.h"

namespace company_test {
namespace {

using model::CompanyController;
using model::ControllerRegistry;
using model::ControllerSetup;

using ControllerCoreTest = CompanyTest;

TEST_F(ControllerCoreTest, TheFirstRegistrationWinsAndKeepsItsRecords) {
    // The odd balance marks the record: if the second registration replaced the controller, the
    // cash would be back at 0.
    Company().SetCash(4321);
    ControllerSetup::RegisterGameControllers(registry);
    auto* again = dynamic_cast<CompanyController*>(registry.GetController(ControllerRegistry::kCompanyControllerId));
    EXPECT_EQ(again, &Controller());
    EXPECT_EQ(Company().cash, 4321);
    EXPECT_EQ(clock.Company(), &Controller());
    EXPECT_EQ(model::ModelServices::User(), &User());

    // A null controller must not disturb the list, so the auxiliary controller is still found
    // afterwards.
    registry.AddController(nullptr);  // ignored
    EXPECT_NE(registry.GetController(ControllerRegistry::kAuxControllerId), nullptr);
}

// The clock and the model services hold their own pointers to the controller's data, so removal
// has to clear those along with the registry entries.
TEST_F(ControllerCoreTest, AfterRemovalNothingIsFoundAndNothingPointsAtTheController) {
    ControllerSetup::RemoveGameControllers(registry);
    EXPECT_EQ(registry.GetController(ControllerRegistry::kCompanyControllerId), nullptr);
    EXPECT_EQ(registry.GetController(ControllerRegistry::kAuxControllerId), nullptr);
    EXPECT_EQ(clock.Company(), nullptr);
    EXPECT_EQ(model::ModelServices::User(), nullptr);
    EXPECT_EQ(model::ModelServices::LiveCompany(), nullptr);

    // The next login gets a fresh controller with fresh records.
    ControllerSetup::RegisterGameControllers(registry);
    // The lookup goes through the registry because Controller() still returns the pointer taken in
    // SetUp, which is from before the removal.
    auto* fresh = dynamic_cast<CompanyController*>(registry.GetController(ControllerRegistry::kCompanyControllerId));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Company().cash, 0);
    EXPECT_EQ(clock.Company(), fresh);
}

TEST_F(ControllerCoreTest, ANewPlayerRecordIsWhatTheModelSees) {
    auto user = std::make_unique<model::PBViewUser>();  // no company: it gets an empty one
    // Taken before the move, since the unique_ptr is empty afterwards. The object itself stays
    // where it is, so the addresses can be compared.
    model::PBViewUser* raw = user.get();
    Controller().SetUser(std::move(user));
    EXPECT_EQ(&User(), raw);
    EXPECT_EQ(model::ModelServices::User(), raw);
    ASSERT_NE(raw->myCompany, nullptr);
    // Accepting null would leave User() and Company() with nothing to refer to, so the current
    // record stays.
    Controller().SetUser(nullptr);  // ignored
    EXPECT_EQ(&User(), raw);
}

TEST_F(ControllerCoreTest, DataChangedRunsEachHandlerOnceInOrder) {
    std::vector<std::string> calls;
    Controller().AddDataChanged([&] { calls.push_back("first"); });
    Controller().AddDataChanged([&] {
        calls.push_back("second");
        // Added while the handlers run: it waits for the next change.
        Controller().AddDataChanged([&] { calls.push_back("later"); });
    });
    // An empty function is not stored and yields 0, so 0 does not stand for a registered handler.
    EXPECT_EQ(Controller().AddDataChanged({}), 0);

    // A raise runs the handlers present when it starts and uses them up. The one added from inside
    // is therefore left for the second raise, and the third finds none.
    Controller().RaiseDataChanged();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    Controller().RaiseDataChanged();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "later"}));
    Controller().RaiseDataChanged();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ControllerCoreTest, DataChangedFollowsBalanceStoresUntilCleared) {
    int runs = 0;
    Controller().AddDataChanged([&] { ++runs; });
    Controller().EarnCash(10, config::CoinIncomeReason::Gift);
    EXPECT_EQ(runs, 1);
    Controller().EarnCash(10, config::CoinIncomeReason::Gift);
    EXPECT_EQ(runs, 1);  // one-shot

    Controller().AddDataChanged([&] { ++runs; });
    // Adds 100 so that a failed removal would show clearly, as 102 instead of 2.
    const int32_t removed = Controller().AddDataChanged([&] { runs += 100; });
    Controller().RemoveDataChanged(removed);
    Controller().AddDiamonds(5, config::DiamondChangeReason::FreeClaim);
    EXPECT_EQ(runs, 2);

    Controller().AddDataChanged([&] { ++runs; });
    // Clearing drops the waiting handler, so the diamond store that follows, which would have run
    // it, leaves the count at 2.
    Controller().ClearDataChanged();
    Controller().SpendDiamonds(1);
    EXPECT_EQ(runs, 2);
}

TEST_F(ControllerCoreTest, FindRouteGivesTheFirstOwnedRouteOfTheType) {
    // Two routes share the type. Comparing addresses shows that the earlier one in the list is
    // returned, which equal values could not tell apart.
    model::PBRoute& first = AddRoute(kRoute);
    AddRoute(kRoute);
    EXPECT_EQ(Controller().FindRoute(kRoute), &first);
    EXPECT_EQ(Controller().FindRoute(kRoute2), nullptr);

    Hire(kPilot, model::PBViewEmployee::kPilot);
    EXPECT_TRUE(Controller().IsCharacterEmployed(kPilot));
    EXPECT_FALSE(Controller().IsCharacterEmployed(kPilot2));
}

TEST_F(ControllerCoreTest, TheClockRecordFollowsTheMinuteSteps) {
    EXPECT_EQ(Controller().ClockRecordMinutes(), 0);  // no record yet
    // Nothing of this step is kept for later: once a record is set, the next step reads back as 2
    // minutes and 12345 ticks.
    Controller().StoreClockMinute(1, 99);              // ignored without a record
    Controller().SetGameTime(std::make_unique<model::GameTime>());
    Controller().StoreClockMinute(2, 12345);
    EXPECT_EQ(Controller().ClockRecordMinutes(), 2);
    EXPECT_EQ(Controller().ClockRecordLocalTicks(), 12345);
    Controller().SetOfflineBenefitMark(777);
    EXPECT_EQ(User().tickNotGetOfflineBenifit, 777);
}

TEST_F(ControllerCoreTest, ElapsedSecondsStayWithin32Bits) {
    Advance(90);
    // The start is given in ticks and the result in whole seconds: 90 seconds back gives 90, and
    // 15,000,000 ticks give 1.
    EXPECT_EQ(Controller().ElapsedSecondsSince(Now() - 90 * engine::DateTime::kTicksPerSecond), 90);
    EXPECT_EQ(Controller().ElapsedSecondsSince(Now() - 15'000'000), 1);  // 1.5 s truncated
    EXPECT_EQ(Controller().ElapsedSecondsSince(0), INT32_MAX);           // an old save's 0
    // Subtracting INT64_MIN from the current ticks does not fit 64 bits, so the limit has to hold
    // for the difference too and not just for the final conversion. A start far in the future
    // gives the negative limit instead.
    EXPECT_EQ(Controller().ElapsedSecondsSince(INT64_MIN), INT32_MAX);
    EXPECT_EQ(Controller().ElapsedSecondsSince(INT64_MAX), INT32_MIN);
}

}  // namespace
}  // namespace company_test
