// The city board's four games reached from the board, by the mouse through the hit tests:
// from the world map the player opens the first route's board, and fixed throws walk the
// token round the ring onto the lottery (tile 6), the escape game (12), the card game (18),
// the promotion (3), the lottery again and the escape game again. Each tile opens its game,
// the player plays it (the wheel doubled by an advert, then single when the advert is
// closed early; the escape game won, then lost with one penalty; twelve card flips paid by
// three pairs; the route hot for two days) and the board goes on after each close: the go
// button throws again, and a spot the move onto the game reached is given once it ends.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "app/CityBoardFlowFixture.h"
#include "config/WorldRecords.h"
#include "engine/base/Random.h"
#include "engine/platform/Platform.h"
#include "minigames/board/BoardGamesPlay.h"
#include "minigames/board/PromotionFrame.h"
#include "model/records/PBFlight.h"
#include "support/WholeGame.h"
#include "ui/common/UIUtil.h"

namespace {

using ui::FrameIdTable;

class CityBoardGamesFlowTest : public board_testing::BoardGamesPlay<city_testing::CityBoardFlowTest> {
protected:
    void TearDown() override {
        engine::Random::Shared().ClearScript();
        engine::platform::Platform::Instance().SetAdvertPresenter({});
        CityBoardFlowTest::TearDown();
    }
    // A tap on go with the die's next throw fixed; returns when the token stands on `tile`.
    void Throw(int points, int32_t tile) {
        engine::GameObject* go = InFrame(FrameIdTable::CityBoard, "DiceButton");
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(AnswersHitTest(*go)) << "go does not take the mouse";
        const int32_t energy = Company().energy;
        engine::Random::Shared().ScriptInts({points});
        MouseClick(*go, 2);
        ASSERT_EQ(Company().energy, energy - 1) << "no throw";
        ASSERT_TRUE(FramesUntil([] { return !Board().moving; }, 400));
        ASSERT_EQ(Board().currentPlayerTile, tile);
    }
    // A throw onto a game's tile: the tile opens the game. With `spotAt`, the move first
    // brings the exploration to that level step, so it also reaches a spot, which waits
    // for the game; otherwise the exploration is past every step.
    void ThrowOntoGame(int points, int32_t tile, int32_t game, int32_t spotAt = 0) {
        First().exploration = spotAt > 0 ? spotAt - 1 : kPastEveryStep;
        mana = model::ModelServices::User()->mana;
        Throw(points, tile);
        if (HasFatalFailure()) return;
        WaitForGame(game);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Frame().hasPendingSpot, spotAt > 0);
        EXPECT_FALSE(View()->SpotDetailGroup->ActiveSelf()) << "a spot shows over a game";
    }
    // The board went on after the game with the spot it kept: shown, its diamonds given
    // once; the player closes it.
    void ExpectTheKeptSpotGiven() {
        EXPECT_TRUE(View()->SpotDetailGroup->ActiveSelf()) << "the board did not go on";
        EXPECT_FALSE(Frame().hasPendingSpot);
        EXPECT_EQ(model::ModelServices::User()->mana, mana + 2);
        MouseClick(*View()->SpotDetailGroup->FindChild("Close"), 10);
        EXPECT_FALSE(View()->SpotDetailGroup->ActiveSelf());
        EXPECT_EQ(model::ModelServices::User()->mana, mana + 2);
    }

    static constexpr int32_t kPastEveryStep = 100;
    int32_t mana = 0;
    // The game closed, the board is the player's again.
    void BackOnTheBoard(int32_t game) {
        ASSERT_TRUE(FramesUntil([game] { return !Gui().IsFrameOpen(game); }, 200)) << game;
        Frames(30);
        if (ui::UIUtil::IsNewRouteDoneDialogVisible()) {
            ui::UIUtil::CloseNewRouteDoneDialog();
            Frames(30);
        }
        EXPECT_FALSE(Board().moving);
        EXPECT_TRUE(Frame().IsActive());
    }
};

TEST_F(CityBoardGamesFlowTest, ThrowsOntoTheFourGameTilesPlayEachGameAndTheBoardGoesOn) {
    BootToTheAirport(false);
    SkipGuides();
    model::ModelServices::User()->bCityDetail = true;
    model::ModelServices::User()->bNewRoute = true;
    for (auto& flight : First().flights) flight->bActivated = true;  // the route earns
    const config::RouteConfig* config = First().GetRouteConfig();
    ASSERT_NE(config, nullptr);
    ASSERT_FALSE(config->explorationSteps.empty());
    // The level steps whose moves reach a spot beside a game, past the first route's
    // fixed throws (its first six moves).
    const std::vector<int32_t>& steps = config->explorationSteps;
    ASSERT_GE(steps.size(), 3u);
    const int32_t step1 = steps[steps.size() - 3], step2 = steps[steps.size() - 2], step3 = steps.back();
    ASSERT_GE(step1 - 1, 6) << "the first route's fixed throws would play";
    ASSERT_LT(step3, kPastEveryStep);
    First().exploration = kPastEveryStep;
    First().currentCityTile = 0;
    First().hotnessStatus = 0;
    OpenTheBoardFromTheWorldMap();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Board().tiles.size(), 24u);
    ASSERT_EQ(Board().currentPlayerTile, 0);
    for (const auto& [tile, type] : std::initializer_list<std::pair<int32_t, int32_t>>{{6, 5}, {12, 6}, {3, 7}, {18, 8}}) {
        ASSERT_NE(Board().FindTile(tile), nullptr) << tile;
        EXPECT_EQ(Board().FindTile(tile)->type, type) << tile;
    }
    Company().energy = 20;
    Company().energyRecoverStartTick = Controller().NowTicks();
    Company().cash = 1000000;
    const int32_t unit = Controller().MiniGameMoneyReward(1);
    ASSERT_GT(unit, 0);

    // ---- tile 6: the wheel's guaranteed book, doubled by the advert ----
    const int32_t books = Company().trainBook1Count + Company().trainBook2Count;
    MakeTheNextSpinABook();
    ThrowOntoGame(6, 6, FrameIdTable::Lottery, step1);
    if (HasFatalFailure()) return;
    Screenshot("city_board_lottery");
    SpinForABook(false);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Company().trainBook1Count + Company().trainBook2Count - books, 2) << "doubled";
    BackOnTheBoard(FrameIdTable::Lottery);
    if (HasFatalFailure()) return;
    ExpectTheKeptSpotGiven();

    // ---- tile 12: the escape game won, at no cost ----
    ThrowOntoGame(6, 12, FrameIdTable::EscapeGame, step2);
    if (HasFatalFailure()) return;
    const int64_t beforeWin = Company().cash;
    StopTheCar(true);
    if (HasFatalFailure()) return;
    Screenshot("city_board_escape_won");
    BackOnTheBoard(FrameIdTable::EscapeGame);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Company().cash, beforeWin) << "a win costs nothing";
    ExpectTheKeptSpotGiven();

    // ---- tile 18: twelve flips, three pairs paid ----
    ThrowOntoGame(6, 18, FrameIdTable::CardGame, step3);
    if (HasFatalFailure()) return;
    FlipForThreePairs();
    if (HasFatalFailure()) return;
    Screenshot("city_board_cards");
    const int64_t beforeCards = Company().cash;
    Click(FrameIdTable::CardGame, "Collect");
    EXPECT_EQ(Company().cash - beforeCards, 3 * unit);
    BackOnTheBoard(FrameIdTable::CardGame);
    if (HasFatalFailure()) return;
    ExpectTheKeptSpotGiven();

    // ---- past tile 0 (a plain tile's reward) onto tile 3: the promotion ----
    First().exploration = kPastEveryStep;
    Throw(6, 0);
    if (HasFatalFailure()) return;
    Frames(80);  // the reward's second
    // The route's spots are all found: the exploration is set back before the first
    // spot's step, so this move reaches that spot again beside the game.
    ThrowOntoGame(3, 3, FrameIdTable::Promotion, step1);
    if (HasFatalFailure()) return;
    auto* promotion = dynamic_cast<board::PromotionFrame*>(Gui().GetFrame(FrameIdTable::Promotion));
    ASSERT_NE(promotion, nullptr);
    Screenshot("city_board_promotion");
    const int64_t beforePromotion = Company().cash;
    const int32_t cost = promotion->cost;
    Click(FrameIdTable::Promotion, "Start");
    EXPECT_EQ(Company().cash, beforePromotion - cost);
    BackOnTheBoard(FrameIdTable::Promotion);
    if (HasFatalFailure()) return;
    EXPECT_EQ(First().hotnessStatus, model::PBRoute::kHot) << "the board's route";
    EXPECT_EQ(First().GetHotnessDaysLeft(), 2);
    ExpectTheKeptSpotGiven();

    // ---- tile 6 again: the advert closed early gives the single book ----
    MakeTheNextSpinABook();
    AdvertsCloseEarly();
    ThrowOntoGame(3, 6, FrameIdTable::Lottery);
    if (HasFatalFailure()) return;
    SpinForABook(false);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Company().trainBook1Count + Company().trainBook2Count - books, 3) << "the single prize";
    BackOnTheBoard(FrameIdTable::Lottery);
    if (HasFatalFailure()) return;
    engine::platform::Platform::Instance().SetAdvertPresenter({});

    // ---- tile 12 again: the escape game lost, its penalty once ----
    ThrowOntoGame(6, 12, FrameIdTable::EscapeGame);
    if (HasFatalFailure()) return;
    const int64_t beforeLoss = Company().cash;
    StopTheCar(false);
    if (HasFatalFailure()) return;
    BackOnTheBoard(FrameIdTable::EscapeGame);
    if (HasFatalFailure()) return;
    Frames(120);
    EXPECT_EQ(Company().cash, beforeLoss - unit) << "one penalty";

    // The board still throws after the last game.
    First().exploration = kPastEveryStep;
    Throw(1, 13);
}

}  // namespace
