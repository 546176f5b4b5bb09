/*
 * Drives a follower across a 20 by 10 grid in fixed frames and checks where it walks, when it
 * reports arrival and how it plans again after a change. The fixture supplies the grid, the walker
 * and a callback that counts arrivals. A test calls MoveTo, which plans at once, then steps the
 * engine so that the follower moves the walker's transform. WalkUntilArrived ties this together:
 * it steps, checks the cell underfoot and stops once the callback has raised the count. The count
 * therefore has to be zero before such a walk starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GridMaps.h"
#include "engine/base/Log.h"
#include "engine/pathfinding/PathFollower.h"
#include "engine/pathfinding/PathGrid.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// One frame at this speed covers 4 / 60, about 0.067 units, which is the basis for the frame
// counts used in the tests.
constexpr float kSpeed = 4.0f;

class PathFollowerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        grid = GameObject::Create("Grid")->AddComponent<PathGrid>();
        GridGraphSettings s;
        s.origin = {0, 0, 0};
        s.width = 20;
        s.height = 10;
        grid->SetSettings(s);
        walker = GameObject::Create("Walker");
        walker->transform().SetPosition({2.5f, 0, 2.5f});
        follower = walker->AddComponent<PathFollower>();
        follower->speed = kSpeed;
        // Counting arrivals instead of setting a flag lets a test notice a second report for the
        // same target.
        follower->onTargetReached = [this] { ++arrivals; };
    }
    void TearDown() override {
        // The pause over all followers is static, so it would outlive a test that stopped while
        // paused and freeze the walkers of the next one.
        PathFollower::SetAllPaused(false);
        EngineTest::TearDown();
    }

    // A wall across x = 10 with a way round at z 8 and 9.
    void BuildWall() {
        // Rows 0 to 7 of the ten are closed.
        for (int z = 0; z < 8; ++z) grid->Graph().SetForbidden({10, z}, true);
    }
    Vec3 Pos() const { return walker->transform().Position(); }
    // Steps until the target is reached; every frame the walker must stand on a walkable cell.
    int WalkUntilArrived(int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            StepFrames(1, kFrame);
            const GridCell cell = grid->Graph().CellAt(Pos());
            EXPECT_TRUE(grid->Graph().IsWalkable(cell)) << "frame " << frame << " on " << path_test::Text(cell);
            if (arrivals > 0) return frame;
        }
        return -1;
    }

    PathGrid* grid = nullptr;
    GameObject* walker = nullptr;
    PathFollower* follower = nullptr;
    int arrivals = 0;
};

TEST_F(PathFollowerTest, WalksRoundTheWallAndReportsArrivalOnce) {
    BuildWall();
    const Vec3 target{17.5f, 0, 2.5f};
    follower->MoveTo(target);
    ASSERT_TRUE(follower->HasPath()) << follower->CurrentPath().Describe();
    const float length = follower->CurrentPath().Length();
    // Going through the centre of cell (10, 8) takes about 10 units up and 9.2 down again, 19.2
    // together.
    EXPECT_GT(length, 18.0f);  // round the wall (15 straight through it)

    const int frames = WalkUntilArrived(2000);
    ASSERT_GT(frames, 0);
    // The walk ends reachDistance short of the target, so that part is taken off before dividing
    // by the distance per frame. A slowdown at corners would show here as extra frames.
    EXPECT_NEAR(static_cast<float>(frames), (length - follower->reachDistance) / (kSpeed * kFrame), 2.0f);
    EXPECT_LE(Vec3::Distance(Pos(), target), follower->reachDistance + 1e-4f);
    EXPECT_TRUE(follower->ReachedEndOfPath());

    // Another second at the target must not raise the count again.
    StepFrames(60, kFrame);
    EXPECT_EQ(arrivals, 1);

    // A new MoveTo plans anew and reports its own arrival.
    arrivals = 0;
    follower->MoveTo({2.5f, 0, 2.5f});
    // The end flag has to drop inside MoveTo itself, since no frame has run since the call.
    EXPECT_FALSE(follower->ReachedEndOfPath());
    ASSERT_GT(WalkUntilArrived(2000), 0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LE(Vec3::Distance(Pos(), {2.5f, 0, 2.5f}), follower->reachDistance + 1e-4f);
}

TEST_F(PathFollowerTest, PauseHoldsTheFollowerInPlace) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer. The shared signature
        // lets a static call and a member call stand in one table.
        void (*pause)(PathFollower&, bool);
    };
    const Case cases[] = {
        {"all followers (the game clock)", [](PathFollower&, bool on) { PathFollower::SetAllPaused(on); }},
        {"this follower", [](PathFollower& f, bool on) { f.SetPaused(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the walker at the target, so both the place and the count are put
        // back.
        walker->transform().SetPosition({2.5f, 0, 2.5f});
        arrivals = 0;
        follower->MoveTo({8.5f, 0, 2.5f});
        StepFrames(10, kFrame);
        const Vec3 held = Pos();
        EXPECT_GT(held.x, 2.5f);
        c.pause(*follower, true);
        // Unpaused, 200 frames would cover about 13 units, more than twice the 6 to the target, so
        // a pause that leaked would also show as an arrival.
        StepFrames(200, kFrame);
        EXPECT_EQ(Pos(), held);
        EXPECT_EQ(arrivals, 0);
        c.pause(*follower, false);
        EXPECT_GT(WalkUntilArrived(200), 0);
        EXPECT_EQ(arrivals, 1);
    }
}

TEST_F(PathFollowerTest, TeleportClearsThePathAndPlansFromTheNewPlace) {
    BuildWall();
    follower->MoveTo({17.5f, 0, 2.5f});
    StepFrames(10, kFrame);
    ASSERT_TRUE(follower->HasPath());

    // Without clearing, the path stays.
    follower->Teleport({3.5f, 0, 3.5f}, false);
    EXPECT_TRUE(follower->HasPath());

    const Vec3 jump{2.5f, 0, 8.5f};
    follower->Teleport(jump);
    EXPECT_FALSE(follower->HasPath());
    EXPECT_EQ(Pos(), jump);
    // No new MoveTo is given: the follower has kept its target and plans again during this frame,
    // with the new place as the first point.
    StepFrames(1, kFrame);
    ASSERT_TRUE(follower->HasPath());
    EXPECT_EQ(follower->CurrentPath().points.front(), jump);
    EXPECT_GT(WalkUntilArrived(2000), 0);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(PathFollowerTest, SpeedAndItsMultiplierSetTheDistanceWalked) {
    // Thirty frames cover 2 units at multiplier 1 and 8 at multiplier 4. Both stay well short of
    // the 19 to the target, so arrival does not cut the distance measured.
    for (float multiplier : {1.0f, 4.0f}) {
        SCOPED_TRACE(multiplier);
        walker->transform().SetPosition({0.5f, 0, 5.5f});
        follower->speedMultiplier = multiplier;
        follower->MoveTo({19.5f, 0, 5.5f});
        StepFrames(30, kFrame);
        EXPECT_NEAR(Pos().x - 0.5f, kSpeed * multiplier * 30 * kFrame, 1e-3f);
        EXPECT_NEAR(follower->Velocity().x, kSpeed * multiplier, 1e-2f);
    }
}

TEST_F(PathFollowerTest, TurnsToFaceTheWayItWalksUnlessRotationIsOff) {
    // With a turning speed of zero the walker faces its way at once instead of turning gradually.
    follower->rotationSpeed = 0;
    follower->MoveTo({2.5f, 0, 9.5f});
    StepFrames(5, kFrame);
    EXPECT_NEAR(walker->transform().Forward().z, 1.0f, 1e-3f);
    follower->Teleport({2.5f, 0, 5.5f});
    follower->MoveTo({19.5f, 0, 5.5f});
    StepFrames(5, kFrame);
    EXPECT_NEAR(walker->transform().Forward().x, 1.0f, 1e-3f);

    // A limited turning speed turns part of the way in one frame.
    follower->rotationSpeed = 90;
    follower->Teleport({10.5f, 0, 5.5f});
    follower->MoveTo({10.5f, 0, 0.5f});
    StepFrames(1, kFrame);
    // The walker faced +x and now has to turn 90 degrees towards -z. At 90 degrees per second one
    // frame gives 1.5 of them.
    EXPECT_NEAR(Vec3::Angle(walker->transform().Forward(), {1, 0, 0}), 90 * kFrame, 0.05f);

    follower->enableRotation = false;
    const Quat before = walker->transform().Rotation();
    follower->Teleport({10.5f, 0, 5.5f});
    follower->MoveTo({0.5f, 0, 5.5f});
    StepFrames(5, kFrame);
    // Proves that the walker moved, as an unchanged rotation would mean nothing if it had stood
    // still.
    EXPECT_LT(Pos().x, 10.5f);
    EXPECT_EQ(walker->transform().Rotation(), before);
}

// A walker facing its way does not turn again every frame; whatever turns it (itself or
// its holder) in the middle of a straight stretch is turned back the next frame.
TEST_F(PathFollowerTest, SomethingElseTurningAStraightWalkerIsTurnedBack) {
    follower->rotationSpeed = 0;
    follower->MoveTo({19.5f, 0, 2.5f});
    StepFrames(5, kFrame);
    ASSERT_NEAR(walker->transform().Forward().x, 1.0f, 1e-3f);

    walker->transform().SetRotation(Quat::Euler({0, 180, 0}));
    StepFrames(1, kFrame);
    EXPECT_NEAR(walker->transform().Forward().x, 1.0f, 1e-3f);

    GameObject* holder = GameObject::Create("Holder");
    walker->transform().SetParent(&holder->transform());
    StepFrames(1, kFrame);
    holder->transform().SetRotation(Quat::Euler({0, 90, 0}));
    StepFrames(1, kFrame);
    // Turning the holder also carries the walker round the holder's position, so the way may no
    // longer be +x. It is read from the velocity, with the height left out.
    const Vec3 way = follower->Velocity();
    EXPECT_NEAR(Vec3::Angle(walker->transform().Forward(), Vec3{way.x, 0, way.z}), 0.0f, 0.05f);
}

TEST_F(PathFollowerTest, CanMoveOffKeepsThePathButStandsStill) {
    follower->MoveTo({12.5f, 0, 2.5f});
    // Switched off after MoveTo, so the path is already planned and must survive the wait.
    follower->canMove = false;
    StepFrames(30, kFrame);
    EXPECT_EQ(Pos(), (Vec3{2.5f, 0, 2.5f}));
    EXPECT_TRUE(follower->HasPath());
    follower->canMove = true;
    EXPECT_GT(WalkUntilArrived(400), 0);
}

TEST_F(PathFollowerTest, ReplansAroundABlockerAddedOnTheWay) {
    walker->transform().SetPosition({2.5f, 0, 5.5f});
    follower->MoveTo({17.5f, 0, 5.5f});
    StepFrames(10, kFrame);
    // A crate across the way, leaving rows 0 and 9 free.
    GameObject* crate = GameObject::Create("Crate");
    crate->transform().SetPosition({10.5f, 0, 5.0f});
    // Eight units deep around z 5, the crate reaches from z 1 to z 9 and closes rows 1 to 8.
    crate->AddComponent<PathBlocker>()->size = {1, 1, 8};
    PathGrid::RescanAll();
    ASSERT_FALSE(grid->Graph().IsWalkable({10, 5}));
    ASSERT_GT(WalkUntilArrived(3000), 0);
    EXPECT_EQ(arrivals, 1);
    // After ten frames about 14.3 units remained in a straight line, so a path longer than 15 has
    // to be a detour.
    EXPECT_GT(follower->CurrentPath().Length(), 15.0f);
}

TEST_F(PathFollowerTest, AnUnreachableTargetIsLoggedAndRetriedWhenTheGridOpens) {
    LogCapture log;
    // Closes the eight cells around (15, 4) and leaves the target's own cell open, so the target
    // is walkable but cut off.
    for (int x = 14; x <= 16; ++x)
        for (int z = 3; z <= 5; ++z)
            if (x != 15 || z != 4) grid->Graph().SetForbidden({x, z}, true);
    follower->MoveTo({15.5f, 0, 4.5f});
    EXPECT_EQ(follower->LastPlanStatus(), PathStatus::Unreachable);
    EXPECT_TRUE(log.Contains("'Walker'"));
    EXPECT_TRUE(log.Contains("target unreachable"));
    StepFrames(60, kFrame);
    EXPECT_EQ(Pos(), (Vec3{2.5f, 0, 2.5f}));
    EXPECT_EQ(arrivals, 0);

    // One gap in the ring is enough. The follower must find it by itself, as MoveTo is not called
    // again.
    grid->Graph().SetForbidden({14, 4}, false);
    EXPECT_GT(WalkUntilArrived(2000), 0);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(PathFollowerTest, WithoutAGridItSaysSo) {
    LogCapture log;
    // Removed at once, not at the end of the frame, so that MoveTo already finds no grid.
    DestroyImmediate(&grid->gameObject());
    follower->MoveTo({5, 0, 5});
    EXPECT_FALSE(follower->HasPath());
    EXPECT_TRUE(log.Contains("no path grid"));
    StepFrames(5, kFrame);
    EXPECT_EQ(arrivals, 0);
}

TEST_F(PathFollowerTest, LevelDataBuildsGridsBlockersAndFollowers) {
    // With the fixture's grid gone, the active grid can be no other than the one built from the
    // level data.
    DestroyImmediate(&grid->gameObject());
    // The type names in the level data have to be registered before Build looks them up.
    RegisterPathfindingBehaviours();
    const Json level = Json::parse(R"({
        "name": "Floor",
        "children": [
            {"name": "Grid", "behaviours": [{"type": "PathGrid",
                "fields": {"origin": [0, 0, 0], "cellSize": 0.5, "width": 40, "height": 20}}]},
            {"name": "Desk", "position": [10, 0, 5],
             "behaviours": [{"type": "PathBlocker", "fields": {"center": [0, 0.5, 0], "size": [1, 1, 10]}}]},
            {"name": "Porter", "position": [2, 0, 5],
             "behaviours": [{"type": "PathFollower", "fields": {"speed": 6, "reachDistance": 0.3}}]}
        ]})");
    GameObject* floor = Templates::Build(level);
    ASSERT_NE(floor, nullptr);
    StepFrames(1, kFrame);
    PathGrid* built = PathGrid::Active();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->Graph().Width(), 40);
    EXPECT_FLOAT_EQ(built->Graph().CellSize(), 0.5f);
    EXPECT_FALSE(built->Graph().IsWalkable(built->Graph().CellAt({10, 0, 5})));

    auto* porter = floor->FindChild("Porter")->GetComponent<PathFollower>();
    ASSERT_NE(porter, nullptr);
    EXPECT_FLOAT_EQ(porter->speed, 6);
    EXPECT_FLOAT_EQ(porter->reachDistance, 0.3f);
    // The desk spans the whole height: no way across.
    porter->MoveTo({18, 0, 5});
    // The desk is 10 deep around z 5 and so covers z 0 to 10, exactly the 20 rows of 0.5.
    EXPECT_EQ(porter->LastPlanStatus(), PathStatus::Unreachable);
}

}  // namespace
}  // namespace engine
