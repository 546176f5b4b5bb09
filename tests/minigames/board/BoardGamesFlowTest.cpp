// The city board's four games in the running game, played by the mouse through the hit
// test: the wheel's top prize doubled by a (simulated) advert and given once when the
// advert is closed early, the promotion making the board's route hot for two days, the
// escape game won and lost (one penalty), and the card game ending on its twelfth flip and
// paying by its pairs. The board itself stands in by its two links (its route and its
// continuation), and each game is opened by its frame id as a board tile opens it.
// Offscreen screenshots of the four games, probed by pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/scene/Transform.h"
#include "minigames/board/CardGameFrame.h"
#include "minigames/board/CardGameItem.h"
#include "minigames/board/CardGameWrapper.h"
#include "minigames/board/EscapeGameFrame.h"
#include "minigames/board/EscapeGameWrapper.h"
#include "minigames/board/LotteryFrame.h"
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

using engine::Rgba8;
using ui::FrameIdTable;

// A pixel of the image in mouse coordinates (y up from the bottom).
Rgba8 At(const engine::Image& image, engine::Vec2 at) {
    const int px = std::clamp(static_cast<int>(at.x), 0, image.Width() - 1);
    const int py = std::clamp(static_cast<int>(720 - at.y), 0, image.Height() - 1);
    return image.At(px, py);
}
bool Near(Rgba8 p, int r, int g, int b, int tolerance = 40) {
    return std::abs(p.r - r) < tolerance && std::abs(p.g - g) < tolerance && std::abs(p.b - b) < tolerance;
}

class BoardGamesFlowTest : public testing_support::WholeGameTest {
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
        ASSERT_TRUE(FramesUntil([id] { return Gui().IsTopFrame(id); }, 60)) << id;
        Frames(30);  // the window grows in
    }
    void Click(int32_t frame, std::string_view name, int answerFrames = 10) {
        engine::GameObject* object = InFrame(frame, name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(AnswersHitTest(*object)) << name << " does not take the mouse";
        MouseClick(*object, answerFrames);
    }
    static engine::Vec2 ScreenPoint(const engine::GameObject& object) {
        const engine::Vec3 p = ui::UIUtil::GetWidgetUIPosition(object);
        return {p.x + kScreenWidth / 2.0f, p.y + kScreenHeight / 2.0f};
    }
    template <typename View>
    static View* ViewOf(int32_t id) {
        ui::UiFrame* frame = Gui().GetFrame(id);
        return frame && frame->Root() ? frame->Root()->GetComponent<View>() : nullptr;
    }
    // The wheel on its guaranteed spin (a training book from level 4 on), its doubling
    // offer taken by the mouse; the advert then runs as the platform's presenter says.
    void SpinForABook(bool screenshot) {
        Company().currentLevel = std::max(Company().currentLevel, 4);
        User().lotteryTotalTimes = 0;
        User().skipAdTicket = 0;
        OpenGame(FrameIdTable::Lottery);
        Click(FrameIdTable::Lottery, "Start");
        auto* wheel = dynamic_cast<board::LotteryFrame*>(Gui().GetFrame(FrameIdTable::Lottery));
        ASSERT_NE(wheel, nullptr);
        ASSERT_TRUE(wheel->spinning);
        ASSERT_TRUE(wheel->slotIndex == 0 || wheel->slotIndex == 4) << wheel->slotIndex;
        ASSERT_TRUE(FramesUntil([] { return ui::UIUtil::IsShowDoubleGetDialogVisible(); }, 400)) << "no doubling offer";
        Frames(30);
        if (screenshot) Screenshot("board_lottery_offer");
        engine::GameObject* button = InDialog(ui::UIUtil::Registry().doubleDlgWrapper, "Double");
        ASSERT_NE(button, nullptr);
        MouseClick(*button, 10);
        ASSERT_TRUE(FramesUntilInRealTime([wheel] { return wheel->finished; }, 30)) << "the prize never came";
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
    SpinForABook(true);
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
    engine::platform::Platform::Instance().SetAdvertPresenter(
        [](const engine::platform::AdvertShowing&, std::function<void(engine::platform::AdvertOutcome)> finish) {
            finish(engine::platform::AdvertOutcome::ClosedEarly);
        });
    SpinForABook(false);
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
    auto* escape = dynamic_cast<board::EscapeGameFrame*>(Gui().GetFrame(FrameIdTable::EscapeGame));
    auto* track = ViewOf<board::EscapeGameWrapper>(FrameIdTable::EscapeGame);
    ASSERT_TRUE(escape && track);
    track->moveSpeed = 60;  // a unit a frame
    Click(FrameIdTable::EscapeGame, "Go", 0);
    ASSERT_TRUE(FramesUntil([escape] { return escape->Status() == board::EscapeGameFrame::kMoving; }, 5));
    const float target = static_cast<float>(track->safeAreaPos) - 4;  // the click takes a few frames
    ASSERT_TRUE(FramesUntil([track, target] { return track->CarX() >= target; }, 900));
    Click(FrameIdTable::EscapeGame, "Go", 0);
    ASSERT_TRUE(FramesUntil([escape] { return escape->Status() == board::EscapeGameFrame::kOver; }, 120));
    EXPECT_TRUE(escape->bSuccess) << "car " << track->CarX() << " zone " << track->safeAreaPos;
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
    escape = dynamic_cast<board::EscapeGameFrame*>(Gui().GetFrame(FrameIdTable::EscapeGame));
    track = ViewOf<board::EscapeGameWrapper>(FrameIdTable::EscapeGame);
    Click(FrameIdTable::EscapeGame, "Go", 0);
    ASSERT_TRUE(FramesUntil([track] { return track->moveSign < 0; }, 300)) << "the car turns at the far end";
    Click(FrameIdTable::EscapeGame, "Go", 0);
    ASSERT_TRUE(FramesUntil([escape] { return escape->Status() == board::EscapeGameFrame::kOver; }, 120));
    EXPECT_FALSE(escape->bSuccess);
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
    auto* cards = dynamic_cast<board::CardGameFrame*>(Gui().GetFrame(FrameIdTable::CardGame));
    auto* table = ViewOf<board::CardGameWrapper>(FrameIdTable::CardGame);
    ASSERT_TRUE(cards && table);
    auto cardOf = [table](int picture, int n) -> engine::GameObject* {
        int seen = 0;
        for (const auto& card : table->cardList)
            if (card->Data() == 12001 + picture && seen++ == n) return &card->gameObject();
        return nullptr;
    };
    const std::vector<std::pair<int, int>> flips = {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {1, 1}, {1, 0}, {3, 0}, {4, 0},
                                                    {3, 1}, {3, 0}, {5, 0}, {4, 1}};
    // 0 pair, 1-2 miss, 1 pair, 3-4 miss, 3 pair, 5-4 miss: three pairs in twelve flips.
    for (size_t i = 0; i < flips.size(); ++i) {
        engine::GameObject* card = cardOf(flips[i].first, flips[i].second);
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(AnswersHitTest(*card)) << "card " << i;
        MouseClick(*card, 2);
        if (i == 5) {
            // Two pairs up in gold, the cards not yet turned on blue.
            const engine::Image shot = Screenshot("board_cards_playing");
            EXPECT_TRUE(Near(At(shot, ScreenPoint(*cardOf(0, 0)) + engine::Vec2{0, 55}), 253, 200, 73)) << "face up";
            EXPECT_TRUE(Near(At(shot, ScreenPoint(*cardOf(5, 1)) + engine::Vec2{0, 55}), 75, 104, 255)) << "face down";
        }
        if (cards->isWaitingFlipBack && i + 1 < flips.size()) Frames(70);
    }
    EXPECT_EQ(cards->flipsLeft, 0);
    EXPECT_EQ(cards->pairsFound, 3);
    ASSERT_TRUE(FramesUntil([table] { return table->getBtnGo.Get() && table->getBtnGo->ActiveInHierarchy(); }, 400));
    Frames(10);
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
