// The diamond hire of a staff shop avatar: paid only when the hire goes through.

#include <gtest/gtest.h>

#include "model/company/CompanyFixture.h"
#include "model/records/PBViewEmployee.h"
#include "model/records/PBViewUser.h"
#include "ui/common/items/RecruitAvatarItem.h"

namespace {

using company_test::kPilot;
using Result = ui::RecruitAvatarItem::HireResult;

// Drives RecruitAvatarItem::Hire through its four outcomes against one company and checks two
// things beside the result: whether a diamond charge is pending and whether the staff grew. The
// person is registered before BuildConfig, so an id that was never registered is not hireable
// however many diamonds there are.
class RecruitAvatarItemTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        AddPerson(kPilot, model::PBViewEmployee::kPilot);
        BuildConfig();
    }
};

TEST_F(RecruitAvatarItemTest, DiamondsAreTakenOnlyForAHireThatHappens) {
    struct Case {
        const char* name;
        int32_t mana;
        int32_t person;
        bool employedBefore;
        Result result;
        bool charged;
    } cases[] = {
        {"hired", 200, kPilot, false, Result::Hired, true},
        {"149 diamonds", 149, kPilot, false, Result::NoDiamonds, false},
        {"no record", 500, 99999, false, Result::NotHireable, false},
        {"already hired", 500, kPilot, true, Result::AlreadyHired, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one company, so the pilot hired by the first case would still be
        // employed in the second.
        Company().allEmployees.clear();
        if (c.employedBefore) Hire(kPilot, model::PBViewEmployee::kPilot);
        User().mana = c.mana;
        User().manaDelta2Confirm = 0;
        // Counted after the optional earlier hire: the already-hired case starts at 1 and must
        // stay at 1.
        const size_t employees = Company().allEmployees.size();
        EXPECT_EQ(ui::RecruitAvatarItem::Hire(Controller(), c.person), c.result);
        EXPECT_EQ(User().manaDelta2Confirm != 0, c.charged);
        EXPECT_EQ(Company().allEmployees.size(), employees + (c.result == Result::Hired ? 1 : 0));
    }
}

}  // namespace
