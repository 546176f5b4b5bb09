// The staff screens in the running game, by the mouse through the hit test: from the
// HUD's Staff button the player filters and sorts the list, recruits for cash (the
// three-second search, then the candidate's card), hires, opens the new employee's
// detail with its picture, trains with books and raises the salary; then puts the
// employee on a route from the route detail and opens its detail from there. Screens are
// drawn offscreen and written as PNGs.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Image.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "model/records/PBViewUser.h"
#include "scene/AirportSceneManager.h"
#include "scene/relief/AvatarLoader.h"
#include "support/WholeGame.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/CommonDialog.h"
#include "ui/screens/routes/RouteDetailView.h"
#include "ui/screens/staff/StaffDetailFrame.h"
#include "ui/screens/staff/StaffListFrame.h"

namespace {

using ui::FrameIdTable;

constexpr int32_t kFirstRoute = 20001;
// The search shows its candidate after three seconds; a little more to be sure.
constexpr int kSearchFrames = 3 * 60 + 20;

class StaffFlowTest : public testing_support::WholeGameTest {
protected:
    static model::CompanyController& Controller() { return *ui::UiServices::Company(); }
    static staff::StaffListFrame& List() { return *staff::StaffListFrame::Instance(); }

    // A click on a named object of an open frame, which must answer the mouse there.
    void ClickIn(int32_t frameId, std::string_view name, int answerFrames = 10) {
        engine::GameObject* object = InFrame(frameId, name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->ActiveInHierarchy()) << name;
        Frame();
        ASSERT_TRUE(AnswersHitTest(*object)) << name << " does not answer the mouse";
        MouseClick(*object, answerFrames);
    }
    static engine::GameObject* DialogButton(std::string_view name) {
        ui::CommonDialog* dialog = ui::UIUtil::Registry().cmnDlgWrapper.View<ui::CommonDialog>();
        engine::GameObject* two = dialog ? Named(dialog->gameObject(), "Two") : nullptr;
        return two ? Named(*two, name) : nullptr;
    }
    void ConfirmDialog() {
        engine::GameObject* confirm = DialogButton("Confirm");
        ASSERT_NE(confirm, nullptr);
        MouseClick(*confirm, 20);
    }
    // The NPC lines on screen are read a click on the box at a time (the first click on a
    // line being typed shows it whole) until the box closes.
    void CloseLines() {
        for (int clicks = 0; clicks < 20 && Gui().IsFrameOpen(FrameIdTable::Dialogue); ++clicks) {
            engine::GameObject* box = InFrame(FrameIdTable::Dialogue, "Box");
            ASSERT_NE(box, nullptr);
            MouseClick(*box, 20);
        }
        ASSERT_FALSE(Gui().IsFrameOpen(FrameIdTable::Dialogue)) << "the NPC box did not close";
    }
    // Pixels of the image inside a rectangle (y down) that differ from `background` by more
    // than a little.
    static int PixelsUnlike(const engine::Image& image, int x0, int y0, int x1, int y1, engine::Rgba8 background) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const engine::Rgba8 p = image.At(x, y);
                if (std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) > 60) ++count;
            }
        return count;
    }
};

TEST_F(StaffFlowTest, FromTheHudThePlayerRecruitsHiresTrainsAndAssignsAnEmployee) {
    BootToTheAirport(false);
    SkipGuides();
    Controller().ApplyUnlocks();
    ASSERT_TRUE(Controller().User().bStaff);
    Company().cash = 100000;

    // The HUD opens the list on every type.
    UnfoldHud();
    MouseClick(*InFrame(FrameIdTable::MainHud, "Staff"), 30);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::StaffList); }, 60));
    EXPECT_EQ(List().typeFilter, staff::StaffListFrame::kTypeFilterAll);
    EXPECT_FALSE(List().selectMode);

    // Pilots only, sorted by level.
    ClickIn(FrameIdTable::StaffList, "Filter0");
    EXPECT_EQ(List().typeFilter, 0);
    ClickIn(FrameIdTable::StaffList, "SortButton");
    ClickIn(FrameIdTable::StaffList, "Sort2");
    EXPECT_EQ(List().sortType, 2);
    ClickIn(FrameIdTable::StaffList, "SortButton");
    EXPECT_FALSE(InFrame(FrameIdTable::StaffList, "SortSettings")->ActiveSelf());
    Screenshot("staff_list_page");

    // A cash recruit: the search runs three seconds, then the candidate's card shows.
    const int64_t cashBefore = Company().cash;
    const int32_t price = Controller().GetRecruitPrice();
    ClickIn(FrameIdTable::StaffList, "Recruit");
    ClickIn(FrameIdTable::StaffList, "Option0", 5);
    EXPECT_TRUE(InFrame(FrameIdTable::StaffList, "Progress")->ActiveInHierarchy());
    EXPECT_FALSE(InFrame(FrameIdTable::StaffList, "Card")->ActiveSelf());
    Frames(kSearchFrames);
    EXPECT_TRUE(InFrame(FrameIdTable::StaffList, "Card")->ActiveInHierarchy());
    const int32_t candidate = List().recruitedCharacterId;
    ASSERT_GT(candidate, 0);
    EXPECT_EQ(Company().cash, cashBefore - price);
    Screenshot("staff_recruit_card");

    ClickIn(FrameIdTable::StaffList, "Hire", 20);
    ASSERT_TRUE(Controller().IsCharacterEmployed(candidate));
    CloseLines();
    ASSERT_TRUE(Gui().IsTopFrame(FrameIdTable::StaffList));
    EXPECT_FALSE(InFrame(FrameIdTable::StaffList, "RecruitResult")->ActiveSelf());
    model::PBViewEmployee& employee = *Controller().FindEmployee(candidate);
    const int32_t salaryBefore = employee.GetSalary();

    // The new pilot's item opens the detail, with the relief picture beside it.
    ClickIn(FrameIdTable::StaffList, "Staff0", 30);
    ASSERT_TRUE(Gui().IsFrameOpen(FrameIdTable::StaffDetail));
    EXPECT_EQ(staff::StaffDetailFrame::Instance()->shownEmployee, candidate);
    scene::AirportSceneManager* sceneManager = scene::AirportSceneManager::Instance();
    ASSERT_NE(sceneManager, nullptr);
    ASSERT_NE(sceneManager->DepthAnimCreator(), nullptr);
    EXPECT_EQ(sceneManager->DepthAnimCreator()->shownId, candidate);
    EXPECT_TRUE(sceneManager->DepthAnimCreator()->IsShown());
    Frames(20);
    const engine::Image detail = Screenshot("staff_detail");
    // The picture stands left of the window, on the dimmed airport: the figure's dark
    // outline and the quality colour differ from the plain dimmed ground around them.
    const engine::Rgba8 corner = detail.At(20, 700);
    EXPECT_GT(PixelsUnlike(detail, 100, 200, 380, 560, corner), 2000);

    // Training with books: one book at level 1.
    Controller().AddTrainBooks(5, 1);
    ClickIn(FrameIdTable::StaffDetail, "Train", 20);
    ConfirmDialog();
    CloseLines();
    ASSERT_TRUE(Gui().IsTopFrame(FrameIdTable::StaffDetail));
    EXPECT_EQ(employee.level, 2);
    EXPECT_EQ(Company().trainBook1Count, 4);

    // A raise.
    ClickIn(FrameIdTable::StaffDetail, "Raise", 20);
    ConfirmDialog();
    CloseLines();
    EXPECT_EQ(employee.GetSalary(), salaryBefore + 2 * model::PBViewEmployee::kRaiseAmount);
    Screenshot("staff_detail_trained");

    // Closing the detail comes back to the list, whose item shows the new level.
    ClickIn(FrameIdTable::StaffDetail, "Close", 20);
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::StaffDetail));
    EXPECT_TRUE(Gui().IsTopFrame(FrameIdTable::StaffList));
    ClickIn(FrameIdTable::StaffList, "TabBonds", 20);
    EXPECT_TRUE(InFrame(FrameIdTable::StaffList, "Bonds")->ActiveSelf());
    Screenshot("staff_bond_page");
    ClickIn(FrameIdTable::StaffList, "TabStaff", 20);
    ClickIn(FrameIdTable::StaffList, "Close", 30);
    ASSERT_TRUE(FramesUntil([] { return AtAirport(); }, 120));

    // The route detail puts the employee into its pilot slot through its choice list, and
    // opens the employee's detail from the crew card.
    UnfoldHud();
    MouseClick(*InFrame(FrameIdTable::MainHud, "Routes"), 30);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::RouteList); }, 60));
    MouseClick(*InFrame(FrameIdTable::RouteList, "RouteRow1"), 30);
    ASSERT_TRUE(Gui().IsTopFrame(FrameIdTable::RouteDetail));
    ClickIn(FrameIdTable::RouteDetail, "Assign", 20);
    auto* routeView = Gui().GetFrame(FrameIdTable::RouteDetail)->Root()->GetComponent<routes::RouteDetailView>();
    ASSERT_NE(routeView, nullptr);
    ASSERT_FALSE(routeView->crewChoiceItems.empty());
    MouseClick(*routeView->crewChoiceItems.front().Get(), 10);
    ClickIn(FrameIdTable::RouteDetail, "Confirm", 20);
    model::PBRoute* route = Company().FindRoute(kFirstRoute);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->pilot, &employee);
    ClickIn(FrameIdTable::RouteDetail, "PhotoBack", 30);
    ASSERT_TRUE(Gui().IsFrameOpen(FrameIdTable::StaffDetail));
    EXPECT_EQ(staff::StaffDetailFrame::Instance()->shownEmployee, candidate);
    Screenshot("staff_detail_from_route");
    ClickIn(FrameIdTable::StaffDetail, "Close", 20);
    EXPECT_TRUE(Gui().IsTopFrame(FrameIdTable::RouteDetail));
}

}  // namespace
