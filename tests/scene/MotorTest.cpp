// The passenger's motor on small purpose-made grids: the arrival report (once, one
// frame late, never during a tween), the game clock's pause and speed, and paths that
// keep out of forbidden cells.

#include "engine/pathfinding/PathGrid.h"
#include "scene/SceneFixture.h"
#include "scene/movement/PathFindingMotor.h"

namespace scene_test {
namespace {

using scene::PathFindingMotor;

// Drives a PathFindingMotor over a small PathGrid and judges it by what the passenger records: its
// position, its arrivals and its tween ends. Each test calls Grid first and Motor second, because
// Motor hands the stored grid to the motor it adds. MoveTo or TweenTo then gives the order, and
// StepFrames carries it out frame by frame. The fixture also keeps the forbidden cells, so that a
// test can compare them with the cells the passenger crosses.
class MotorTest : public SceneTest {
protected:
    // A 10 x 10 grid of 1-unit cells from (0, 0); rows of '#' are forbidden cells, row 0
    // first (z = 0), column 0 first (x = 0).
    engine::PathGrid& Grid(const std::vector<std::string>& rows = {}) {
        auto* g = engine::GameObject::Create("PathGraph")->AddComponent<engine::PathGrid>();
        engine::GridGraphSettings s;
        s.origin = {0, 0, 0};
        s.cellSize = 1;
        s.width = 10;
        s.height = 10;
        g->SetSettings(s);
        // Fewer rows than the grid's height are fine: the cells of the rows left out are not
        // marked forbidden.
        for (int z = 0; z < static_cast<int>(rows.size()); ++z)
            for (int x = 0; x < static_cast<int>(rows[z].size()); ++x)
                if (rows[z][x] == '#') {
                    // The row index becomes z and the column x, so a '#' at rows[4][8] forbids the
                    // cell (8, 4).
                    g->Graph().SetForbidden({x, z}, true);
                    forbidden.push_back({x, z});
                }
        grid = g;
        return *g;
    }
    PathFindingMotor& Motor(ProbePassenger& p) {
        auto* m = p.gameObject().AddComponent<PathFindingMotor>();
        m->SetGrid(grid.Get());
        m->charMgr = &p;
        return *m;
    }
    // Steps until the passenger is told it arrived; returns the frames it took (or -1).
    int FramesToArrival(ProbePassenger& p, int limit = 600) {
        // Counts from 1, the first frame stepped here. The arrival count is not cleared first, so
        // it must still be 0 when this is called.
        for (int i = 1; i <= limit; ++i) {
            StepFrames(1);
            if (p.arrivals > 0) return i;
        }
        return -1;
    }

    engine::Ref<engine::PathGrid> grid;
    std::vector<engine::GridCell> forbidden;
};

TEST_F(MotorTest, ArrivalIsReportedOnceAndOneFrameAfterTheTargetIsReached) {
    Grid();
    ProbePassenger& p = MakePassenger({0.5f, 0, 0.5f});
    PathFindingMotor& m = Motor(p);
    m.defaultSpeed = 3;
    m.MoveTo({4.5f, 0, 0.5f});
    bool reachedSeen = false;
    // The loop ends on the report, not on reaching the target, so the pending frame in between is
    // seen with the count still at 0. Four units at speed 3 take about 80 frames of the 200.
    for (int i = 0; i < 200 && p.arrivals == 0; ++i) {
        StepFrames(1);
        if (m.ArrivalPending()) {
            reachedSeen = true;
            EXPECT_EQ(p.arrivals, 0) << "reported in the frame the target was reached";
        }
    }
    EXPECT_TRUE(reachedSeen);
    EXPECT_EQ(p.arrivals, 1);
    // Further frames at the target must not raise the count again.
    StepFrames(30);
    EXPECT_EQ(p.arrivals, 1);
    EXPECT_FALSE(m.canMove);
    EXPECT_NEAR(p.transform().Position().x, 4.5f, 0.15f);
}

TEST_F(MotorTest, NoArrivalWhileATweenMovesTheCharacter) {
    Grid();
    ProbePassenger& p = MakePassenger({0.5f, 0, 0.5f});
    PathFindingMotor& m = Motor(p);
    m.MoveTo({2.5f, 0, 0.5f});
    p.bMovingByTween = true;  // a facility slides the passenger meanwhile
    StepFrames(120);
    EXPECT_EQ(p.arrivals, 0);
    // A target-reached report without a MoveTo under way is ignored too.
    p.bMovingByTween = false;
    m.onTargetReached = nullptr;
    StepFrames(5);
    EXPECT_EQ(p.arrivals, 0);
}

TEST_F(MotorTest, TweenEndIsReportedOnTheNextFrame) {
    Grid();
    ProbePassenger& p = MakePassenger({0.5f, 0, 0.5f});
    PathFindingMotor& m = Motor(p);
    m.TweenTo({3, 0, 0.5f}, 0.5f);
    EXPECT_TRUE(p.MovingByTween());
    // Half a second is about 30 frames; the rest leaves room for the report on the frame after the
    // tween's end.
    StepFrames(40);
    EXPECT_EQ(p.tweenEnds, 1);
    EXPECT_FALSE(p.MovingByTween());
}

TEST_F(MotorTest, PauseHoldsTheMoverAndFastTimeSpeedsItUp) {
    Grid();
    ProbePassenger& p = MakePassenger({0.5f, 0, 0.5f});
    PathFindingMotor& m = Motor(p);
    m.defaultSpeed = 1;
    m.MoveTo({9.5f, 0, 0.5f});
    StepFrames(30);
    // Measured once the walk is under way, so the checks compare distances covered and do not
    // depend on how it started.
    const float before = p.transform().Position().x;
    clock.SetPaused(true);
    StepFrames(60);
    EXPECT_FLOAT_EQ(p.transform().Position().x, before);
    clock.SetPaused(false);
    StepFrames(60);
    const float normalStep = p.transform().Position().x - before;
    EXPECT_NEAR(normalStep, 1.0f, 0.1f);
    clock.SetSpeed(services::GameClock::kSpeedFast);
    // The motor is told to take up the clock's new speed. Half a second then covers 2 units where
    // normal time covers 0.5. The passenger is only near x = 4 by the end, so the target at 9.5
    // does not cut the distance short.
    m.RefreshSpeed();
    const float fastFrom = p.transform().Position().x;
    StepFrames(30);
    EXPECT_NEAR(p.transform().Position().x - fastFrom, 2.0f, 0.15f);
}

TEST_F(MotorTest, PathsKeepOutOfForbiddenCells) {
    // A wall across the middle with one gap at x = 8.
    Grid({"..........", "..........", "..........", "..........", "########.#", "..........", "..........",
          "..........", "..........", ".........."});
    ProbePassenger& p = MakePassenger({1.5f, 0, 1.5f});
    PathFindingMotor& m = Motor(p);
    m.defaultSpeed = 6;
    m.MoveTo({1.5f, 0, 8.5f});
    ASSERT_TRUE(m.HasPath()) << m.CurrentPath().Describe();
    for (int i = 0; i < 600 && p.arrivals == 0; ++i) {
        StepFrames(1);
        engine::GridCell at = grid->Graph().CellAt(p.transform().Position());
        // Checked on every frame, so cutting a corner of the wall fails as well, even if the
        // planned path is right.
        for (engine::GridCell f : forbidden) ASSERT_FALSE(at == f) << "walked through (" << f.x << ", " << f.z << ")";
    }
    EXPECT_EQ(p.arrivals, 1);
    EXPECT_NEAR(p.transform().Position().z, 8.5f, 0.2f);
}

TEST_F(MotorTest, AWalledOffTargetHasNoPath) {
    // Row 4 is closed over its full width, which parts the start at z = 1.5 from the target at z =
    // 8.5.
    Grid({"..........", "..........", "..........", "..........", "##########"});
    ProbePassenger& p = MakePassenger({1.5f, 0, 1.5f});
    PathFindingMotor& m = Motor(p);
    m.MoveTo({1.5f, 0, 8.5f});
    EXPECT_FALSE(m.HasPath());
    EXPECT_EQ(m.LastPlanStatus(), engine::PathStatus::Unreachable);
    EXPECT_EQ(FramesToArrival(p, 60), -1);
}

}  // namespace
}  // namespace scene_test
