// The staff list's view made from its template by its frame, on a company built in code:
// one item per kept employee however often it re-sorts, and the recruit's candidate
// shown once, when its three seconds are up.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "model/records/PBViewEmployee.h"
#include "services/localization/Localization.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"
#include "ui/screens/staff/StaffListFrame.h"
#include "ui/screens/staff/StaffListView.h"

namespace {

using model::PBViewEmployee;
using staff::StaffListFrame;
using staff::StaffListView;

// Lets the loader build the real view from its template, where the frame test uses a recorder.
// Messages are bypassed: the tests set the frame's fields, call the view directly and count time
// in steps.
class StaffListViewTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        engine::UiRoot::SetScreenSize(1280, 720);
        ui::RegisterCommonUiBehaviours();
        ui::RegisterFrameworkBehaviours();
        ui::UIUtil::ResetDialogs();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        StaffListView::Register();
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        ui::UiServices::SetHost(&host);
        ui::UiServices::SetCompany(&Controller());
        // The loader finds the template by frame id, so it is registered under the id that the
        // frame gets below, and before the frame opens.
        gui->Loader().RegisterTemplate(ui::FrameIdTable::StaffList, std::string(StaffListView::kFrameTableTemplate));
        frame = static_cast<StaffListFrame*>(gui->AddFrame(std::make_unique<StaffListFrame>(ui::FrameIdTable::StaffList)));
        // Two pilots and one attendant: after one of each is hired, exactly one person is left
        // over to be listed behind the staff.
        for (int id : {company_test::kPilot, company_test::kPilot2}) AddPerson(id, PBViewEmployee::kPilot).bCanSearch = true;
        AddPerson(company_test::kAttendant, PBViewEmployee::kAttendant).bCanSearch = true;
        BuildConfig();
    }
    void TearDown() override {
        gui.reset();
        ui::UIUtil::ResetDialogs();
        ui::UiServices::SetCompany(nullptr);
        ui::UiServices::SetHost(nullptr);
        CompanyTest::TearDown();
    }
    // Moves the engine on by a sixtieth of a second and then updates the manager, so 60 steps make
    // one second.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Instance().Step(1.0f / 60.0f);
            gui->Update();
        }
    }
    // Null while the frame has no root, which lets the tests stop at an assertion.
    StaffListView* View() {
        engine::GameObject* root = frame->Root();
        return root ? root->GetComponent<StaffListView>() : nullptr;
    }

    ui_test::TestHost host;
    services::Localization texts;
    std::unique_ptr<ui::GuiManager> gui;
    StaffListFrame* frame = nullptr;
};

TEST_F(StaffListViewTest, ResortingTwiceKeepsOneItemPerEmployeeAndNotHiredPeopleComeAfter) {
    Hire(company_test::kPilot, PBViewEmployee::kPilot);
    Hire(company_test::kAttendant, PBViewEmployee::kAttendant);
    gui->OpenFrame(ui::FrameIdTable::StaffList);
    Step(3);
    StaffListView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ItemObjects().size(), 2u);
    frame->showNotGot = true;
    // Sorting twice in a row would leave four staff items instead of two if a pass added to the
    // earlier ones.
    view->ResortStaffList();
    view->ResortStaffList();
    EXPECT_EQ(view->staffItems.size(), 2u);
    EXPECT_EQ(view->keptStaff.size(), 2u);
    const std::vector<engine::GameObject*> items = view->ItemObjects();
    ASSERT_EQ(items.size(), 3u);  // the one pilot not hired comes last
    // Items are numbered from 0 across both groups, so the third one, the pilot not hired, ends in
    // 2.
    EXPECT_EQ(items.back()->Name(), std::string(StaffListView::kItemNamePrefix) + "2");
}

TEST_F(StaffListViewTest, TheCandidateShowsOnceWhenTheThreeSecondsAreUp) {
    gui->OpenFrame(ui::FrameIdTable::StaffList);
    Step(3);
    StaffListView* view = View();
    ASSERT_NE(view, nullptr);
    frame->recruitKind = PBViewEmployee::kPilot;
    // Starts the countdown directly, without price or message, so the kind has to be set
    // beforehand.
    view->ShowRecruitProgress();
    // 170 steps are 2.83 seconds, still short of three; the 15 that follow bring the total to 185,
    // or 3.08 seconds.
    Step(170);  // 2.8 s
    EXPECT_TRUE(view->recruiting);
    EXPECT_EQ(frame->recruitedCharacterId, 0);
    Step(15);
    EXPECT_FALSE(view->recruiting);
    const int32_t candidate = frame->recruitedCharacterId;
    EXPECT_GT(candidate, 0);
    EXPECT_TRUE(view->recruitResult.Get()->ActiveSelf());
    // Put back to 0 so that another pick during the next second would show.
    frame->recruitedCharacterId = 0;
    Step(60);
    EXPECT_EQ(frame->recruitedCharacterId, 0);  // no second pick
}

}  // namespace
