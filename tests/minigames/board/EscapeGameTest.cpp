// The board's escape game: the difficulty by company level, a stop judged strictly
// inside the zone (both edges lose), the one penalty of a lost game when the frame
// closes (also on the button during the result, also below zero), and a game closed
// before its end costing nothing.

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Sprite.h"
#include "minigames/board/BoardGamesFixture.h"
#include "minigames/board/EscapeGameWrapper.h"

namespace board_testing {
namespace {

using board::EscapeGameFrame;
using board::EscapeGameWrapper;
using ui::FrameIdTable;

// Drives the escape game with a single message, kCloseMsg, whose effect depends on the status: it
// starts the car, stops it, does nothing while the stop is judged, and closes the frame during the
// result. The speed, zone and car are read from the view, the status and outcome from the frame.
// Since the zone's place is drawn at random, the tests work out their stopping points from it
// after opening. Cash and boardContinued are compared around the closing, because that is when a
// lost game is charged and the board moves on.
class EscapeGameTest : public BoardGamesTest {
protected:
    EscapeGameFrame* Game() { return FrameOf<EscapeGameFrame>(FrameIdTable::EscapeGame); }
    EscapeGameWrapper* View() { return ViewOf<EscapeGameWrapper>(FrameIdTable::EscapeGame); }
    // Starts the car, parks it at x and stops it there; the judging takes a second.
    void StopAt(float x) {
        // Opening sets the speed, so this has to come after it. With the speed at zero no frame
        // can carry the car away from x between the start and the stop.
        View()->moveSpeed = 0;
        Post(EscapeGameFrame::kCloseMsg);
        ASSERT_EQ(Game()->Status(), EscapeGameFrame::kMoving);
        View()->carGo->transform().SetLocalPosition({x, 0, 0});
        Post(EscapeGameFrame::kCloseMsg);
        ASSERT_EQ(Game()->Status(), EscapeGameFrame::kJudging);
        EXPECT_TRUE(Game()->bChecking);
        EXPECT_EQ(TextOf(View()->lb_btnGo), Text(EscapeGameWrapper::kCheckingKey));
        Post(EscapeGameFrame::kCloseMsg);  // ignored while judging
        EXPECT_EQ(Game()->Status(), EscapeGameFrame::kJudging);
        // Just past the second of judging, so that the result has only begun and its own closing
        // is still ahead for the caller.
        Seconds(1.05f);
        ASSERT_EQ(Game()->Status(), EscapeGameFrame::kOver);
    }
};

TEST_F(EscapeGameTest, CompaniesUpToLevelFourAlwaysPlayTheEasiestGame) {
    struct Case {
        int32_t level, draw, difficulty, speed, width;
    };
    // Levels 1 and 4 script a draw of 2 and must still get difficulty 0, while level 5 gets the 2
    // it drew. Each step of difficulty adds 100 to the speed and takes 20 off the zone: 400 and
    // 80, 500 and 60, 600 and 40.
    const Case cases[] = {{1, 2, 0, 400, 80}, {4, 2, 0, 400, 80}, {5, 2, 2, 600, 40}, {7, 1, 1, 500, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Company().currentLevel = c.level;
        engine::Random::Shared().ScriptInts({c.draw});
        Open(FrameIdTable::EscapeGame);
        // Cleared straight after opening, so that a scripted number left unused cannot steer a
        // later draw or the next case.
        engine::Random::Shared().ClearScript();
        EXPECT_EQ(Game()->Difficulty(), c.difficulty);
        EXPECT_EQ(View()->moveSpeed, static_cast<float>(c.speed));
        EXPECT_EQ(View()->safeAreaRange, c.width);
        const int32_t w = View()->sp_safeArea->GetComponent<engine::Sprite>()->Width();
        EXPECT_EQ(w, c.width);
        // The centre keeps at least a full width from the left end and more than one from the
        // right. For a width of 80 the left edge is then 40 or more from the track's end, so the
        // whole zone can be reached.
        EXPECT_GE(View()->safeAreaPos, View()->carXMin + w);
        EXPECT_LT(View()->safeAreaPos, View()->carXMax - w);
        EXPECT_EQ(View()->CarX(), static_cast<float>(View()->carXMin));
        gui->CloseFrame(FrameIdTable::EscapeGame, true);
        Step(2);
    }
}

TEST_F(EscapeGameTest, AStopStrictlyInsideTheZoneWinsAndALostGameCostsOnePenaltyOnClose) {
    struct Case {
        const char* name;
        // With a zone 80 wide, -0.5 is 40 units left of the centre, right on the edge, and loses;
        // -0.49 is 39.2 units and wins.
        float offset;  // from the zone's centre, in zone widths
        bool wins;
    };
    const Case cases[] = {
        {"on the left edge", -0.5f, false}, {"on the right edge", 0.5f, false}, {"in the middle", 0, true},
        {"just inside the left edge", -0.49f, true}, {"outside", 1.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Company().cash = 1000;
        const int before = boardContinued;
        Open(FrameIdTable::EscapeGame);
        // Read after opening, since both the zone's place and its width belong to the game just
        // opened. Half of 80, 60 or 40 is a whole number, so the edge cases land on the edge
        // without rounding.
        const float x = static_cast<float>(View()->safeAreaPos) + c.offset * static_cast<float>(View()->safeAreaRange);
        StopAt(x);
        EXPECT_EQ(Game()->bSuccess, c.wins);
        EXPECT_EQ(TextOf(View()->lb_btnGo),
                  Text(c.wins ? EscapeGameWrapper::kSuccessKey : EscapeGameWrapper::kFailureKey));
        // The outcome is known here but not yet charged, so the charge belongs to the closing and
        // not to the judging.
        EXPECT_EQ(Company().cash, 1000) << "nothing before the frame closes";
        Seconds(1.1f);
        EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::EscapeGame)) << "the result closes by itself";
        EXPECT_EQ(Company().cash, c.wins ? 1000 : 1000 - kMoneyUnit);
        EXPECT_EQ(boardContinued, before + 1);
    }
}

TEST_F(EscapeGameTest, TheButtonDuringTheResultClosesAtOnceWithOnePenaltyEvenBelowZero) {
    Company().cash = 50;
    Open(FrameIdTable::EscapeGame);
    // The right end loses wherever the zone was drawn, because its centre stays more than a width
    // away from that end.
    StopAt(static_cast<float>(View()->carXMax));
    ASSERT_FALSE(Game()->bSuccess);
    Post(EscapeGameFrame::kCloseMsg);
    Step(2);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::EscapeGame));
    EXPECT_EQ(Company().cash, 50 - kMoneyUnit) << "the penalty is spent without the debt rules";
    // Long enough for the result's own closing to have come due. Having been closed by the button
    // already, the game must not charge or continue the board a second time.
    Seconds(2.0f);
    EXPECT_EQ(Company().cash, 50 - kMoneyUnit) << "once";
    EXPECT_EQ(boardContinued, 1);
}

TEST_F(EscapeGameTest, AGameClosedBeforeItsEndCostsNothing) {
    // Neither a game not yet started nor one with the car under way has a result, so closing it is
    // no loss, yet the board must still continue.
    for (bool started : {false, true}) {
        SCOPED_TRACE(started ? "while the car moves" : "before the start");
        Company().cash = 1000;
        const int before = boardContinued;
        Open(FrameIdTable::EscapeGame);
        if (started) {
            Post(EscapeGameFrame::kCloseMsg);
            Seconds(0.5f);
            EXPECT_GT(View()->CarX(), static_cast<float>(View()->carXMin)) << "the car moves";
            EXPECT_EQ(TextOf(View()->lb_btnGo), Text(EscapeGameWrapper::kStopKey));
        }
        gui->CloseFrame(FrameIdTable::EscapeGame);
        Step(3);
        EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::EscapeGame));
        EXPECT_EQ(Company().cash, 1000);
        EXPECT_EQ(boardContinued, before + 1);
    }
}

TEST_F(EscapeGameTest, TheCarTurnsAtBothEndsOfTheTrack) {
    Open(FrameIdTable::EscapeGame);
    Post(EscapeGameFrame::kCloseMsg);
    // 600 units at 400 a second: at the right end after 1.5 s, back at the left after 3 s.
    Seconds(1.7f);
    EXPECT_EQ(View()->moveSign, -1.0f);
    EXPECT_LE(View()->CarX(), static_cast<float>(View()->carXMax));
    Seconds(1.6f);
    EXPECT_EQ(View()->moveSign, 1.0f);
    EXPECT_GE(View()->CarX(), static_cast<float>(View()->carXMin));
}

}  // namespace
}  // namespace board_testing
