// The city board's four games in the running game, played by the mouse through the hit
// test: the wheel's top prize doubled by a (simulated) advert and given once when the
// advert is closed early, the promotion making the board's route hot for two days, the
// escape game won and lost (one penalty), and the card game ending on its twelfth flip and
// paying by its pairs. The board itself stands in by its two links (its route and its
// continuation), and each game is opened by its frame id as a board tile opens it.
// Offscreen screenshots of the four games, probed by pixels.

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/scene/Transform.h"
#include "minigames/board/BoardGamesPlay.h"
#include "minigames/board/PromotionFrame.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewUser.h"
#include "support/WholeGame.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UIUtil.h"

namespace {

using board_testing::At;
using board_testing::Near;
using ui::FrameIdTable;

class BoardGamesFlowTest : public board_testing::BoardGamesPlay<testing_support::WholeGameTest> {
protected:
    void TearDown() override {
        ui::ScreenLinks::SetCityBoardContinuer({});
        ui::ScreenLinks::cityBoardRouteType = 0;
        engine::platform::Platform::Instance().SetAdvertPresenter({});
        WholeGameTest::TearDown();
    }
    static model::PBViewUser& User() { return *model::ModelServices::User(); }
    static model::CompanyController& Controller() {
        return *dynamic_cast<model::CompanyController*>(&model::ModelServices::Company());
    }
    // The board opens one of its games, as its tile does.
    void OpenGame(int32_t id) {
        Gui().OpenFrame(id);
        WaitForGame(id);
    }
    void OpenTheWheelAndSpinForABook(bool screenshot) {
        MakeTheNextSpinABook();
        OpenGame(FrameIdTable::Lottery);
        if (HasFatalFailure()) return;
        SpinForABook(screenshot);
    }

    int continued = 0;
};

TEST_F(BoardGamesFlowTest, TheFourGamesOfTheBoardPlayedByTheMouse) {
    BootToTheAirport(false);
    if (HasFatalFailure()) return;
    SkipGuides();
    ASSERT_FALSE(Company().allRoutes.empty());
    model::PBRoute& route = *Company().allRoutes.front();
    ASSERT_FALSE(route.flights.empty());
    route.flights.front()->bActivated = true;  // the route earns: the money rewards are not 0
    const int32_t unit = Controller().MiniGameMoneyReward(1);
    ASSERT_GT(unit, 0);
    const int32_t routeType = route.type;
    ui::ScreenLinks::cityBoardRouteType = routeType;
    ui::ScreenLinks::SetCityBoardContinuer([this] { ++continued; });
    Company().cash = 1000000;
    Frames(60);

    // ---- the wheel: its top prize doubled by the advert, then given once after an early close
    const int32_t books = Company().trainBook1Count + Company().trainBook2Count;
    OpenTheWheelAndSpinForABook(true);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Company().trainBook1Count + Company().trainBook2Count - books, 2) << "doubled";
    {
        const engine::Image shot = Screenshot("board_lottery");
        // The wheel's red rim and its pale face around the hub.
        engine::GameObject* wheel = InFrame(FrameIdTable::Lottery, "Wheel");
        ASSERT_NE(wheel, nullptr);
        const engine::Vec2 centre = ScreenPoint(*wheel);
        EXPECT_TRUE(Near(At(shot, {centre.x + 192, centre.y}), 0xc9, 0x58, 0x4f)) << "rim";
        EXPECT_TRUE(Near(At(shot, {centre.x, centre.y + 40}), 0xff, 0xf4, 0xe0, 60)) << "face";
    }
    // The prize given, the wheel closes by itself (with the reward popup the book opened).
    ASSERT_TRUE(FramesUntil([] { return !Gui().IsFrameOpen(FrameIdTable::Lottery); }, 120));
    Frames(30);
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::PendingClose));
    EXPECT_EQ(continued, 1);
    AdvertsCloseEarly();
    OpenTheWheelAndSpinForABook(false);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Company().trainBook1Count + Company().trainBook2Count - books, 3) << "the single prize";
    EXPECT_EQ(User().lotteryTotalTimes, 1);
    ASSERT_TRUE(FramesUntil([] { return !Gui().IsFrameOpen(FrameIdTable::Lottery); }, 120));
    engine::platform::Platform::Instance().SetAdvertPresenter({});
    Frames(30);
    EXPECT_EQ(continued, 2);

    // ---- the promotion: paid, two seconds, the route hot for two days
    route.hotnessStatus = 0;
    OpenGame(FrameIdTable::Promotion);
    auto* promotion = dynamic_cast<board::PromotionFrame*>(Gui().GetFrame(FrameIdTable::Promotion));
    ASSERT_NE(promotion, nullptr);
    {
        const engine::Image shot = Screenshot("board_promotion");
        engine::GameObject* start = InFrame(FrameIdTable::Promotion, "Start");
        ASSERT_NE(start, nullptr);
        EXPECT_TRUE(Near(At(shot, ScreenPoint(*start) + engine::Vec2{-110, 0}), 0x2a, 0x9d, 0x50)) << "green start button";
    }
    const int64_t cash = Company().cash;
    const int32_t cost = promotion->cost;
    Click(FrameIdTable::Promotion, "Start");
    EXPECT_EQ(Company().cash, cash - cost);
    EXPECT_TRUE(promotion->running);
    ASSERT_TRUE(FramesUntil([] { return !Gui().IsFrameOpen(FrameIdTable::Promotion); }, 200));
    EXPECT_EQ(route.hotnessStatus, model::PBRoute::kHot);
    EXPECT_EQ(route.GetHotnessDaysLeft(), 2);
    Frames(20);
    EXPECT_EQ(continued, 3);
    if (ui::UIUtil::IsNewRouteDoneDialogVisible()) {
        Screenshot("board_promotion_result");
        ui::UIUtil::CloseNewRouteDoneDialog();
        Frames(30);
    }

    // ---- the escape game: a slow car stopped in the zone wins; stopped at the far end it loses
    OpenGame(FrameIdTable::EscapeGame);
    StopTheCar(true);
    if (HasFatalFailure()) return;
    {
        const engine::Image shot = Screenshot("board_escape_won");
        engine::GameObject* zone = InFrame(FrameIdTable::EscapeGame, "Safe");
        ASSERT_NE(zone, nullptr);
        const engine::Vec2 z = ScreenPoint(*zone);
        EXPECT_GT(At(shot, {z.x, z.y - 30}).g, 150) << "the green zone";
    }
    const int64_t beforeEscapes = Company().cash;
    ASSERT_TRUE(FramesUntil([] { return !Gui().IsFrameOpen(FrameIdTable::EscapeGame); }, 120));
    EXPECT_EQ(Company().cash, beforeEscapes) << "a win costs nothing";
    Frames(20);
    EXPECT_EQ(continued, 4);

    OpenGame(FrameIdTable::EscapeGame);
    StopTheCar(false);
    if (HasFatalFailure()) return;
    Screenshot("board_escape_lost");
    // The button during the result second closes at once, with one penalty.
    Click(FrameIdTable::EscapeGame, "Go", 10);
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::EscapeGame));
    EXPECT_EQ(Company().cash, beforeEscapes - unit);
    Frames(120);
    EXPECT_EQ(Company().cash, beforeEscapes - unit) << "once";
    EXPECT_EQ(continued, 5);

    // ---- the card game: three pairs and three misses, paid by its pairs
    OpenGame(FrameIdTable::CardGame);
    FlipForThreePairs([this](size_t i) {
        if (i != 5) return;
        // Two pairs up in gold, the cards not yet turned on blue.
        const engine::Image shot = Screenshot("board_cards_playing");
        EXPECT_TRUE(Near(At(shot, ScreenPoint(*CardOf(0, 0)) + engine::Vec2{0, 55}), 253, 200, 73)) << "face up";
        EXPECT_TRUE(Near(At(shot, ScreenPoint(*CardOf(5, 1)) + engine::Vec2{0, 55}), 75, 104, 255)) << "face down";
    });
    if (HasFatalFailure()) return;
    {
        const engine::Image shot = Screenshot("board_cards_result");
        engine::GameObject* collect = InFrame(FrameIdTable::CardGame, "Collect");
        ASSERT_NE(collect, nullptr);
        EXPECT_TRUE(Near(At(shot, ScreenPoint(*collect) + engine::Vec2{-100, 0}), 0x2a, 0x9d, 0x50)) << "collect button";
    }
    const int64_t beforeCards = Company().cash;
    Click(FrameIdTable::CardGame, "Collect");
    EXPECT_EQ(Company().cash - beforeCards, 3 * unit);
    ASSERT_TRUE(FramesUntil([] { return !Gui().IsFrameOpen(FrameIdTable::CardGame); }, 200));
    Frames(10);
    EXPECT_EQ(continued, 6);
}

}  // namespace
