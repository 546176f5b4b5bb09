// The board world as the airport scene shows it, in the running game: the board's two
// airplanes are made once, the runway one handed to the board and flown along the
// runway paths, the landing one along its own path; the board's opening tweens play
// each time it is shown; and a company level-up while the board is open without the
// HUD switches its automatic move off.

#include <gtest/gtest.h>

#include "app/CityBoardFlowFixture.h"
#include "config/FixedIds.h"
#include "engine/pathfinding/BezierPath.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "scene/AirplaneMovers.h"
#include "scene/AirportSceneManager.h"
#include "scene/CityBoardMap.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UiHost.h"
#include "ui/screens/city/CityBoardFrame.h"
#include "ui/screens/city/CityBoardWrapper.h"

namespace {

using ui::FrameIdTable;

class CityBoardSceneTest : public city_testing::CityBoardFlowTest {
protected:
    void SetUp() override {
        CityBoardFlowTest::SetUp();
        BootToTheAirport(false);
        SkipGuides();
        if (HasFatalFailure()) return;
        city_testing::ReadyTheFirstRoutesBoard();
    }
    static scene::AirportSceneManager& Manager() { return *scene::AirportSceneManager::Instance(); }
    void OpenBoard() {
        Gui().OpenFrame(FrameIdTable::CityBoard);
        Frames(10);
    }
    void CloseBoard() {
        Post(city::CityBoardFrame::kCloseMsg);
        Frames(5);
    }
    void Post(std::string_view name) {
        ui::GuiManager::OfUiRoot()->Post(std::make_unique<ui::GuiDataMessage>(name));
        Frames(2);
    }
    static bool OnPath(const engine::PathCreator& creator, engine::Vec3 p) {
        const engine::BezierPath& path = creator.path;
        const engine::Vec3 q =
            path.GetPointAtDistance(path.GetClosestDistanceAlongPath(p), engine::EndOfPathInstruction::Stop);
        return engine::Vec3::Distance(p, q) < 0.05f;
    }
};

TEST_F(CityBoardSceneTest, TheBoardsAirplanesAreMadeOnceAndFlyTheirPaths) {
    scene::AirportSceneManager& manager = Manager();
    EXPECT_FALSE(manager.runwayAirplane);
    OpenBoard();
    engine::GameObject* runway = manager.runwayAirplane.Get();
    engine::GameObject* landing = manager.landingAirplane.Get();
    ASSERT_NE(runway, nullptr);
    ASSERT_NE(landing, nullptr);
    EXPECT_EQ(runway->Parent(), manager.runwayGroup.Get());
    EXPECT_EQ(landing->Parent(), manager.landingGroup.Get());

    // The runway airplane is prepared and handed to the board, which started it.
    auto* mover = runway->GetComponent<scene::RunwayAirplane>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(Board().airPlaneBhv.Get(), mover);
    EXPECT_EQ(mover->pathCreatorIn.Get(), manager.runwayPathCreatorIn.Get());
    EXPECT_EQ(mover->pathCreatorOut.Get(), manager.runwayPathCreatorOut.Get());
    EXPECT_FLOAT_EQ(mover->interval, scene::AirportSceneManager::kBoardRunwayInterval);
    EXPECT_EQ(mover->endOfPathInstruction, engine::EndOfPathInstruction::Stop);
    EXPECT_TRUE(mover->Cycling());
    EXPECT_TRUE(OnPath(*manager.runwayPathCreatorIn, runway->transform().Position()));

    // The landing airplane flies its path at two units a second.
    auto* follower = landing->GetComponent<scene::PathMover>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->pathCreator.Get(), manager.landingPath.Get());
    EXPECT_FLOAT_EQ(follower->speed, scene::AirportSceneManager::kLandingSpeed);
    const float before = follower->Distance();
    Frames(60);
    EXPECT_NEAR(follower->Distance() - before, 2.0f, 0.1f);
    EXPECT_TRUE(OnPath(*manager.landingPath, landing->transform().Position()));

    // Shown again, the board keeps the airplanes it has.
    CloseBoard();
    EXPECT_FALSE(manager.cityBoardRoot->ActiveSelf());
    OpenBoard();
    EXPECT_EQ(manager.runwayAirplane.Get(), runway);
    EXPECT_EQ(manager.landingAirplane.Get(), landing);
    EXPECT_EQ(manager.runwayGroup->transform().ChildCount(), 1);
    EXPECT_EQ(manager.landingGroup->transform().ChildCount(), 2);  // the path and the airplane
}

TEST_F(CityBoardSceneTest, TheBoardsOpeningTweensPlayEachTimeItIsShown) {
    OpenBoard();
    engine::GameObject* board = Manager().cityBoardRoot->FindChild(scene::AirportSceneManager::kBoardTweenChild);
    ASSERT_NE(board, nullptr);
    engine::GameObject* ground = board->FindChild(scene::AirportSceneManager::kBoardTweenGrandchild);
    ASSERT_NE(ground, nullptr);
    auto* boardTween = board->GetComponent<engine::TweenScale>();
    auto* groundTween = ground->GetComponent<engine::TweenScale>();
    ASSERT_TRUE(boardTween && groundTween);
    Frames(60);
    EXPECT_FLOAT_EQ(boardTween->Factor(), 1);
    EXPECT_FLOAT_EQ(groundTween->Factor(), 1);
    EXPECT_FLOAT_EQ(ground->transform().LocalScale().x, 1);
    CloseBoard();
    OpenBoard();
    // A few frames in, both run again from their start.
    EXPECT_LT(groundTween->Factor(), 1);
    EXPECT_LT(ground->transform().LocalScale().x, 1);
    Frames(60);
    EXPECT_FLOAT_EQ(boardTween->Factor(), 1);
    EXPECT_FLOAT_EQ(ground->transform().LocalScale().x, 1);
}

TEST_F(CityBoardSceneTest, ALevelUpWithTheBoardOpenAndNoHudEndsItsAutomaticMove) {
    OpenBoard();
    Gui().CloseFrame(FrameIdTable::MainHud);
    Frames(2);
    ASSERT_FALSE(Gui().IsFrameOpen(FrameIdTable::MainHud));
    ASSERT_TRUE(Gui().IsFrameOpen(FrameIdTable::CityBoard));
    Post(city::CityBoardFrame::kHoldGoBtn);
    ASSERT_TRUE(FramesUntil([] { return Board().bAutoMove; }, 150));
    city::CityBoardWrapper* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->lb_autoMove->ActiveSelf());

    // What the company's level-up asks of the screens once it has levelled up.
    model::ModelServices::Ui().RefreshAfterLevelUp();
    EXPECT_FALSE(Board().bAutoMove);
    EXPECT_FALSE(view->lb_autoMove->ActiveSelf());
    // The move under way ends, and no further throw follows it.
    ASSERT_TRUE(FramesUntil([] { return !Board().moving; }, 600));
    const int32_t energy = Company().energy;
    Frames(120);
    EXPECT_FALSE(Board().moving);
    EXPECT_EQ(Company().energy, energy);
}

}  // namespace
