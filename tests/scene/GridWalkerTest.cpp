// The grid walker on a 20 x 20 grid with a wall: it walks round the wall on free cells
// along a path without loops, faces the way it moves, stands still while the game clock
// is paused and arrives on its target; and the mover's free cell near a building.

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "scene/SceneFixture.h"
#include "scene/movement/GridBuilding.h"
#include "scene/movement/GridMap.h"
#include "scene/movement/GridMover.h"

namespace scene_test {
namespace {

using scene::GridBuilding;
using scene::GridMap;
using scene::GridPoint;
using scene::GridWalker;

class GridWalkerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        savedStart_ = {GridMap::StartX, GridMap::StartY};
        GridMap::StartX = 0;
        GridMap::StartY = 0;
        auto grid = std::make_unique<GridMap>();
        grid->logicWidth = 20;
        grid->logicHeight = 20;
        grid_ = grid.get();
        engine::GameObject::Create(std::string(GridMap::kObjectName))->AddBehaviour(std::move(grid));
        // The wall: x = 10 from z = 0 to 14; the way round is over z = 15.
        wall_ = engine::GameObject::Create("Wall");
        grid_->MarkBlocked(wall_, {10, 0}, {1, 15}, true);
    }
    void TearDown() override {
        GridMap::StartX = savedStart_.first;
        GridMap::StartY = savedStart_.second;
        SceneTest::TearDown();
    }
    GridWalker& MakeWalker(GridPoint cell) {
        auto* object = engine::GameObject::Create("Walker");
        object->transform().SetPosition({cell.x + 0.5f, 0, cell.z + 0.5f});
        auto* walker = object->AddComponent<GridWalker>();
        walker->speed = 5;
        return *walker;
    }
    bool Blocked(GridPoint c) const { return grid_->IsBlocked(c.x, c.z); }

    GridMap* grid_ = nullptr;
    engine::GameObject* wall_ = nullptr;
    std::pair<float, float> savedStart_;
};

TEST_F(GridWalkerTest, WalksRoundTheWallOnFreeCellsFacingItsWayAndHoldsWhilePaused) {
    GridWalker& walker = MakeWalker({5, 5});
    engine::GameObject* goal = engine::GameObject::Create("Goal");
    goal->transform().SetPosition({15.5f, 0, 5.5f});
    ASSERT_TRUE(walker.SetTarget(goal));
    EXPECT_EQ(walker.DestGrid, (GridPoint{15, 5}));

    std::vector<GridPoint> path;
    std::vector<GridPoint> visited;
    int facedUp = 0, facedDown = 0;
    bool pausedOnce = false;
    for (int frame = 0; frame < 3000 && !walker.bArrived; ++frame) {
        StepFrames(1);
        if (path.empty() && walker.PathReady()) path = walker.Path();
        if (visited.empty() || !(visited.back() == walker.CurGrid)) visited.push_back(walker.CurGrid);
        // Straight stretches beside the wall: up at x = 9, down at x = 11.
        const GridPoint at = walker.CurGrid;
        const engine::Vec3 forward = walker.transform().Forward();
        if (at.z >= 10 && at.z <= 13 && at.x == 9) {
            ++facedUp;
            EXPECT_GT(forward.z, 0.9f) << "at " << at.x << "," << at.z;
        }
        if (at.z >= 11 && at.z <= 13 && at.x == 11) {
            ++facedDown;
            EXPECT_LT(forward.z, -0.9f) << "at " << at.x << "," << at.z;
        }
        if (!pausedOnce && at.x == 11) {
            pausedOnce = true;
            const engine::Vec3 before = walker.transform().Position();
            clock.SetPaused(true);
            StepFrames(60);
            EXPECT_EQ(walker.transform().Position(), before) << "the walker moved while the clock was paused";
            clock.SetPaused(false);
            StepFrames(10);
            EXPECT_NE(walker.transform().Position(), before) << "the walker did not go on after the pause";
        }
    }
    {
        std::string trace;
        for (GridPoint c : path) trace += " " + std::to_string(c.x) + "," + std::to_string(c.z);
        std::string walked;
        for (GridPoint c : visited) walked += " " + std::to_string(c.x) + "," + std::to_string(c.z);
        const engine::Vec3 p = walker.transform().Position();
        ASSERT_TRUE(walker.bArrived) << "path" << trace << "\nwalked" << walked << "\nat " << p.x << "," << p.z
                                     << " left " << walker.PathLength() << " last " << walker.bEnterLastGrid;
    }
    EXPECT_FALSE(walker.o_Target);
    EXPECT_LT(engine::Vec3::Distance(walker.transform().Position(), goal->transform().Position()), 0.1f);
    EXPECT_TRUE(pausedOnce);
    EXPECT_GT(facedUp, 0);
    EXPECT_GT(facedDown, 0);

    // The path: free cells, each next to the one before, none twice, ending at the goal.
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), (GridPoint{15, 5}));
    std::set<std::pair<int, int>> seen;
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_FALSE(Blocked(path[i])) << path[i].x << "," << path[i].z;
        EXPECT_TRUE(seen.insert({path[i].x, path[i].z}).second) << "loop at " << path[i].x << "," << path[i].z;
        if (i > 0) {
            EXPECT_LE(std::abs(path[i].x - path[i - 1].x), 1);
            EXPECT_LE(std::abs(path[i].z - path[i - 1].z), 1);
        }
    }
    // Shortcuts made it shorter than the 32 single steps round the wall.
    EXPECT_LT(path.size(), 32u);
    for (GridPoint c : visited) EXPECT_FALSE(Blocked(c)) << "stood on " << c.x << "," << c.z;
    // The walker's count went with it.
    EXPECT_EQ(grid_->CellAt(15, 5)->walkerCount, 1);
    EXPECT_EQ(grid_->CellAt(5, 5)->walkerCount, 0);
}

TEST_F(GridWalkerTest, NoTargetMeansNoWalkAndAPathIsOnlyCellsOnTheGrid) {
    GridWalker& walker = MakeWalker({2, 2});
    const engine::Vec3 start = walker.transform().Position();
    StepFrames(60);
    EXPECT_EQ(walker.transform().Position(), start);
    EXPECT_FALSE(walker.SetTarget(nullptr));
    // A target off the grid is taken to the nearest cell on it.
    engine::GameObject* far = engine::GameObject::Create("Far");
    far->transform().SetPosition({-30, 0, 55});
    ASSERT_TRUE(walker.SetTarget(far));
    EXPECT_EQ(walker.DestGrid, (GridPoint{0, 19}));
}

TEST_F(GridWalkerTest, AFreeCellNearABuildingIsFreeAndNear) {
    auto* object = engine::GameObject::Create("Shop");
    auto building = std::make_unique<GridBuilding>();
    building->SizeX = 2;
    building->SizeY = 2;
    GridBuilding* shop = building.get();
    object->AddBehaviour(std::move(building));
    grid_->MarkBuilding(object, {3, 3}, {2, 2}, true);
    grid_->MarkBlocked(object, {3, 3}, {1, 1}, true);
    ASSERT_EQ(shop->GridUnblocked.size(), 3u);
    GridWalker& walker = MakeWalker({1, 1});
    for (int i = 0; i < 20; ++i) {
        const GridPoint cell = walker.RandomFreeCellNear(*shop, {3, 3});
        EXPECT_FALSE(Blocked(cell));
        EXPECT_TRUE(shop->Contains(cell.x, cell.z)) << cell.x << "," << cell.z;
    }
    // Without free cells of its own, a free neighbour of the cell: here beside the wall.
    GridBuilding* bench = engine::GameObject::Create("Bench")->AddComponent<GridBuilding>();
    const GridPoint beside = walker.RandomFreeCellNear(*bench, {10, 5});
    EXPECT_FALSE(Blocked(beside));
    EXPECT_LE(std::abs(beside.x - 10), 1);
    EXPECT_LE(std::abs(beside.z - 5), 1);
}

}  // namespace
}  // namespace scene_test
