// The city board in the running game, by the mouse through the hit tests: from the world
// map the player taps the first route's city and its board opens over the board world;
// a tap on go spends one energy, the die plays its recorded throw, the token walks round
// past tile 0 and the move raises the route's exploration; holding go throws on by itself
// until the energy runs out. The board is drawn offscreen and probed by pixels. On the
// 24-tile ring of the level a move that reaches the first threshold unlocks a spot for
// 2 diamonds and gives no tile reward, and the tile reward is cash 95 times in 100.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/CityBoardFlowFixture.h"
#include "config/FixedIds.h"
#include "engine/base/Random.h"
#include "engine/pathfinding/BezierPath.h"
#include "engine/scene/GameObject.h"
#include "model/company/Kitchen.h"
#include "scene/AirplaneMovers.h"
#include "support/WholeGame.h"

namespace {

using city_testing::CityBoardFlowTest;
using engine::Rgba8;
using ui::FrameIdTable;

TEST_F(CityBoardFlowTest, GoThrowsTheDieTheTokenWrapsAndHoldingGoThrowsUntilEnergyRunsOut) {
    BootToTheAirport(false);
    SkipGuides();
    model::ModelServices::User()->bCityDetail = true;
    model::ModelServices::User()->bNewRoute = true;
    for (auto& flight : First().flights) flight->bActivated = true;
    // The token stands on tile 20: the first route's first throw (a six) walks it past 0.
    First().currentCityTile = 20;
    First().exploration = 0;

    OpenTheBoardFromTheWorldMap();
    if (HasFatalFailure()) return;
    // Ten energy, the next point far off.
    Company().energy = 10;
    Company().energyRecoverStartTick = Controller().NowTicks();
    Frames(2);
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::CityMap));
    ASSERT_TRUE(scene::AirportSceneManager::Instance()->cityBoardRoot->ActiveSelf());
    ASSERT_EQ(Board().tiles.size(), 24u);
    EXPECT_EQ(Board().currentPlayerTile, 20);
    city::CityBoardWrapper* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->lb_energy->GetComponent<engine::Label>()->Text(), "10/" + std::to_string(Controller().GetMaxEnergy()));

    // ---- the board and its screen, offscreen ----
    engine::Image shot = Screenshot("city_board");
    engine::GameObject* go = InFrame(FrameIdTable::CityBoard, "DiceButton");
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(Near(Pixel(shot, ScreenCentre(*AimedWidget(*go)) + engine::Vec2{-70, 30}), view->goBtnColor));
    // The token in red on tile 20, tile 6 (the lottery) in gold, the grass in the middle.
    const engine::Vec3 tokenTop = Board().player->transform().Position() + engine::Vec3{0, 1.2f, 0};
    EXPECT_TRUE(Near(Pixel(shot, OnScreen(BoardCamera(), tokenTop)), {0.9f, 0.25f, 0.2f, 1}, 60));
    const engine::Vec3 lottery = Board().FindTile(6)->transform->transform().Position() + engine::Vec3{0.7f, 0.1f, 0.7f};
    EXPECT_TRUE(Near(Pixel(shot, OnScreen(BoardCamera(), lottery)), {0.98f, 0.85f, 0.35f, 1}, 60));
    const engine::Vec3 centre = Board().transform().Position() + engine::Vec3{3, 0, -3};
    EXPECT_TRUE(Near(Pixel(shot, OnScreen(BoardCamera(), centre)), {0.55f, 0.75f, 0.45f, 1}, 60));

    // ---- a tap on go ----
    const int64_t cash = Company().cash;
    MouseClick(*go, 2);
    EXPECT_EQ(Company().energy, 9);
    EXPECT_TRUE(Die().isPlaying);
    EXPECT_TRUE(Die().gameObject().ActiveSelf());
    EXPECT_EQ(Board().pathTiles, (std::vector<int32_t>{21, 22, 23, 0, 1, 2}));
    const engine::Vec3 dieAt = Die().transform().LocalPosition();
    Frames(5);
    EXPECT_NE(Die().transform().LocalPosition().y, dieAt.y);  // it falls
    ASSERT_TRUE(FramesUntil([] { return !Die().isPlaying; }, 120));
    EXPECT_FALSE(Die().gameObject().ActiveSelf());
    // The walk: the route keeps where it ends from the start; the token reaches tile 0 ...
    ASSERT_TRUE(FramesUntil([] { return Board().player->currentTile && Board().player->currentTile->idx == 0; }, 120));
    EXPECT_EQ(First().currentCityTile, 2);
    // ... and stops on tile 2, a plain one: exploration 1, and the plain reward in cash.
    ASSERT_TRUE(FramesUntil([] { return !Board().moving; }, 200));
    EXPECT_EQ(Board().currentPlayerTile, 2);
    EXPECT_EQ(First().exploration, 1);
    EXPECT_GE(Company().cash, cash);
    const engine::Vec3 stand = Board().FindTile(2)->transform->transform().Position();
    EXPECT_NEAR(Board().player->transform().Position().x, stand.x, 1e-3f);
    EXPECT_NEAR(Board().player->transform().Position().z, stand.z, 1e-3f);
    Frames(70);  // the reward's second

    // ---- holding go: throws on its own until the energy is spent ----
    Company().energy = 3;
    First().exploration = 6;  // past the first route's fixed throws
    const engine::Vec2 at = ScreenCentre(*AimedWidget(*go));
    engine::RawInput::Instance().OnMouseMove(at);
    Frame();
    engine::RawInput::Instance().OnMouseButton(0, true);
    Frames(60);  // one second: not yet
    EXPECT_TRUE(Frame().isHoldingGo);
    EXPECT_FALSE(Board().bAutoMove);
    EXPECT_EQ(Company().energy, 3);
    Frames(40);
    EXPECT_TRUE(Board().bAutoMove);
    EXPECT_EQ(Company().energy, 2);
    engine::RawInput::Instance().OnMouseButton(0, false);
    Frames(5);
    EXPECT_TRUE(Board().bAutoMove);  // the release's click does not stop it
    EXPECT_TRUE(view->lb_autoMove->ActiveSelf());
    for (int i = 0; i < 200 && (Company().energy > 0 || Board().moving || Board().bAutoMove); ++i) {
        Frames(10);
        CloseWhatTheTileOpened();
    }
    EXPECT_EQ(Company().energy, 0);
    EXPECT_FALSE(Board().moving);
    EXPECT_EQ(First().exploration, 9);
    // Out of energy: automatic mode ends and the energy offer shows.
    Frames(80);
    CloseWhatTheTileOpened();
    EXPECT_FALSE(Board().bAutoMove);
    EXPECT_FALSE(view->lb_autoMove->ActiveSelf());
    EXPECT_TRUE(view->adv2EngeryGroup->ActiveSelf());
    Screenshot("city_board_out_of_energy");

    // ---- a tap on an unlocked spot of the board shows it ----
    MouseClick(*view->adv2EngeryGroup->FindChild("Close"), 20);
    ASSERT_GE(First().GetExplorationLevel(), 1);
    MouseClickAt(OnScreen(BoardCamera(), Board().spotMeshRenderers[0]->transform().Position() + engine::Vec3{0, 0.5f, 0}), 10);
    EXPECT_TRUE(view->SpotDetailGroup->ActiveSelf());
    MouseClick(*view->SpotDetailGroup->FindChild("Close"), 10);

    // ---- the back button: the city map again, the board world gone ----
    MouseClick(*InFrame(FrameIdTable::CityBoard, "Back"), 10);
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::CityBoard));
    EXPECT_TRUE(Gui().IsFrameOpen(FrameIdTable::CityMap));
    EXPECT_FALSE(scene::AirportSceneManager::Instance()->cityBoardRoot->ActiveSelf());
}

TEST_F(CityBoardFlowTest, OnTheRingASpotUnlocksForTwoDiamondsAndTheTileRewardIsMostlyCash) {
    BootToTheAirport(false);
    SkipGuides();
    ui::ScreenLinks::cityBoardCityId = 1;
    ui::ScreenLinks::cityBoardRouteType = config::ids::kFirstRoute;
    First().currentCityTile = 0;
    First().exploration = 2;  // one move short of the first spot
    Company().energy = 5;
    Gui().OpenFrame(FrameIdTable::CityBoard);
    Frames(10);
    ASSERT_TRUE(scene::AirportSceneManager::Instance()->cityBoardRoot->ActiveSelf());
    ASSERT_EQ(Board().tiles.size(), 24u);
    for (int32_t i = 0; i < 24; ++i) EXPECT_NE(Board().FindTile(i), nullptr) << i;
    EXPECT_TRUE(Board().spotPictures[0].empty());

    // The throw for exploration 2 is a five: tile 5, a plain tile.
    const int32_t mana = model::ModelServices::User()->mana;
    const int64_t cash = Company().cash;
    MouseClick(*InFrame(FrameIdTable::CityBoard, "DiceButton"), 2);
    ASSERT_TRUE(FramesUntil([] { return !Board().moving; }, 400));
    Frames(80);
    EXPECT_EQ(Board().currentPlayerTile, 5);
    EXPECT_EQ(First().exploration, 3);
    EXPECT_EQ(First().GetExplorationLevel(), 1);
    EXPECT_EQ(model::ModelServices::User()->mana, mana + 2);
    EXPECT_EQ(Company().cash, cash);  // the spot instead of the tile reward
    EXPECT_TRUE(View()->SpotDetailGroup->ActiveSelf());
    EXPECT_FALSE(Board().spotPictures[0].empty());
    Screenshot("city_board_spot");
    MouseClick(*View()->SpotDetailGroup->FindChild("Close"), 10);
    EXPECT_FALSE(View()->SpotDetailGroup->ActiveSelf());
    EXPECT_EQ(model::ModelServices::User()->mana, mana + 2);  // once

    // The tile reward, seeded: with a food on a route, 95 in 100 are cash.
    First().foodIds[0] = 1001;
    model::FoodStorage storage = Controller().Storage();
    engine::Random::Shared().Seed(7);
    int food = 0;
    constexpr int kRewards = 400;
    for (int i = 0; i < kRewards; ++i) {
        Frame().GiveTileReward();
        if (const int32_t stock = storage.GetFoodStock(1001); stock > 0) {
            ++food;
            storage.TakeFoodFromStorage(1001, stock);
        }
    }
    EXPECT_GT(food, kRewards * 2 / 100);
    EXPECT_LT(food, kRewards * 9 / 100);
    // Without food on any route it is always cash.
    First().foodIds[0] = 0;
    for (int i = 0; i < 50; ++i) Frame().GiveTileReward();
    EXPECT_EQ(storage.GetFoodStock(1001), 0);
}
}  // namespace
namespace {
// The sequence played in the window: the lottery, then a build on tile 8 that leaves 30
// coins, then a held throw onto the hotel plot 13 that also unlocks the first spot: the
// offer shows and the spot waits for it.
TEST_F(CityBoardFlowTest, ALotteryABuildAndAHeldThrowOntoAPlotWithASpotShowTheOfferFirst) {
    BootToTheAirport(false);
    SkipGuides();
    model::ModelServices::User()->bCityDetail = true;
    model::ModelServices::User()->bNewRoute = true;
    for (auto& flight : First().flights) flight->bActivated = true;
    OpenTheBoardFromTheWorldMap();
    if (HasFatalFailure()) return;
    engine::GameObject* go = InFrame(FrameIdTable::CityBoard, "DiceButton");
    MouseClick(*go, 2);
    ASSERT_TRUE(FramesUntil([] { return !Board().moving; }, 400));
    Frames(10);
    ASSERT_TRUE(Gui().IsFrameOpen(FrameIdTable::Lottery));
    MouseClick(*Gui().GetFrame(FrameIdTable::Lottery)->Root()->FindChild("Window/Close"), 10);
    ASSERT_FALSE(Gui().IsFrameOpen(FrameIdTable::Lottery));
    MouseClick(*go, 2);
    ASSERT_TRUE(FramesUntil([] { return !Board().moving; }, 400));
    Frames(10);
    ASSERT_TRUE(View()->investDetailGroup->ActiveSelf());
    Company().cash = 730;
    MouseClick(*View()->investDetailGroup->FindChild("Confirm"), 30);
    EXPECT_EQ(Company().cash, 30);
    const engine::Vec2 at = ScreenCentre(*AimedWidget(*go));
    engine::RawInput::Instance().OnMouseMove(at);
    Frame();
    engine::RawInput::Instance().OnMouseButton(0, true);
    Frames(130);
    engine::RawInput::Instance().OnMouseButton(0, false);
    ASSERT_TRUE(FramesUntil([] { return !Board().moving; }, 400));
    Frames(60);  // the offer stays open however long the player looks at it
    EXPECT_EQ(Board().currentPlayerTile, 13);
    EXPECT_TRUE(View()->investDetailGroup->ActiveSelf());
    EXPECT_FALSE(View()->SpotDetailGroup->ActiveSelf());
    EXPECT_TRUE(Frame().hasPendingSpot);
}

// The board's airplane flies in over the board along its inbound path, then away along the
// outbound one, from the moment the board is dressed for a city.
TEST_F(CityBoardFlowTest, TheAirplaneFliesInOverTheBoardAndAwayAgain) {
    BootToTheAirport(false);
    SkipGuides();
    ui::ScreenLinks::cityBoardCityId = 1;
    ui::ScreenLinks::cityBoardRouteType = config::ids::kFirstRoute;
    Gui().OpenFrame(FrameIdTable::CityBoard);
    Frames(2);
    scene::RunwayAirplane* plane = Board().airPlaneBhv.Get();
    ASSERT_NE(plane, nullptr);
    engine::GameObject* in = engine::GameObject::Find("BoardFlightIn", true);
    engine::GameObject* out = engine::GameObject::Find("BoardFlightOut", true);
    ASSERT_TRUE(in && out);
    const engine::BezierPath& inPath = in->GetComponent<engine::PathCreator>()->path;
    const engine::BezierPath& outPath = out->GetComponent<engine::PathCreator>()->path;
    auto onPath = [](const engine::BezierPath& path, engine::Vec3 p) {
        const engine::Vec3 q = path.GetPointAtDistance(path.GetClosestDistanceAlongPath(p), engine::EndOfPathInstruction::Stop);
        return std::abs(q.x - p.x) + std::abs(q.y - p.y) + std::abs(q.z - p.z) < 0.05f;
    };
    auto where = [&] { return plane->transform().Position(); };
    const engine::Vec3 start = where();
    Frames(60);
    const engine::Vec3 inbound = where();
    EXPECT_TRUE(onPath(inPath, inbound));
    EXPECT_GT(inbound.x, start.x);  // it comes in from the left
    EXPECT_LT(inbound.x, -700.0f);
    // Over the board and past its middle it goes on along the outbound path.
    ASSERT_TRUE(FramesUntil([&] { return where().x > -699.0f; }, 1200));
    Frames(30);
    EXPECT_TRUE(onPath(outPath, where()));
    EXPECT_FALSE(onPath(inPath, where()));
    EXPECT_GT(where().x, -699.0f);
}
}  // namespace
