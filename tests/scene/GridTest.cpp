// The logic grid: cell indexes and conversions at the edges, placing and removing a
// building, blocking, the building's cell lists and its nearest free cell.

#include "engine/scene/GameObject.h"
#include "scene/SceneFixture.h"
#include "scene/movement/GridBuilding.h"
#include "scene/movement/GridMap.h"

namespace scene_test {
namespace {

using scene::GridBuilding;
using scene::GridMap;
using scene::GridPoint;

class GridTest : public SceneTest {
protected:
    GridMap& Grid() {
        if (!grid_) grid_ = engine::GameObject::Create("LogicGrid")->AddComponent<GridMap>();
        return *grid_;
    }
    GridBuilding& Building(int sizeX, int sizeY) {
        auto* object = engine::GameObject::Create("Building");
        auto* b = new GridBuilding();
        b->SizeX = sizeX;
        b->SizeY = sizeY;
        object->AddBehaviour(std::unique_ptr<engine::Behaviour>(b));
        return *b;
    }
    int NearCount(int x, int z) { return Grid().CellAt(x, z)->nearBuildingCount; }

    engine::Ref<GridMap> grid_;
};

TEST_F(GridTest, CellIndexAndConversionsAtTheEdges) {
    GridMap& grid = Grid();
    ASSERT_EQ(grid.FineWidth(), 100);
    EXPECT_EQ(grid.CellIndex(99, 99), 100 * 100 - 1);
    EXPECT_EQ(grid.CellIndex(0, 0), 0);
    EXPECT_EQ(grid.CellIndex(3, 7), 7 + 3 * 100);
    EXPECT_EQ(grid.CellIndex(100, 0), -1);
    EXPECT_EQ(grid.CellIndex(-1, 0), -1);
    EXPECT_EQ(grid.CellIndex(0, 100), -1);
    EXPECT_TRUE(grid.IsBlocked(-1, 5));  // off the grid counts as blocked
    EXPECT_EQ(grid.BuildingAt(100, 100), nullptr);

    EXPECT_EQ(GridMap::WorldToLogicCell({-50, 0, -50}).x, 0);
    EXPECT_EQ(GridMap::WorldToLogicCell({-50.5f, 0, 0}).x, -1);
    EXPECT_EQ(GridMap::WorldToLogicCell({49.99f, 0, 0}).x, 99);
    engine::Vec3 centre = GridMap::FineCellCenter(0, 0);
    EXPECT_FLOAT_EQ(centre.x, -49.5f);
    EXPECT_FLOAT_EQ(centre.z, -49.5f);
}

TEST_F(GridTest, PlaceThenRemoveRestoresEveryCount) {
    GridMap& grid = Grid();
    GridBuilding& b = Building(2, 2);
    grid.MarkBuilding(&b.gameObject(), {10, 10}, {2, 2}, true);
    EXPECT_TRUE(grid.CellAt(10, 10)->occupied);
    EXPECT_TRUE(grid.CellAt(11, 11)->occupied);
    EXPECT_FALSE(grid.CellAt(12, 12)->occupied);
    EXPECT_EQ(grid.BuildingAt(11, 10), &b.gameObject());
    EXPECT_EQ(b.GridsOccupied.size(), 4u);
    // Within two cells of all four building cells, within two of only one, out of reach.
    EXPECT_EQ(NearCount(10, 10), 4);
    EXPECT_EQ(NearCount(8, 8), 1);
    EXPECT_EQ(NearCount(7, 7), 0);
    EXPECT_FALSE(grid.IsAreaFree({10, 10}, {1, 1}));
    EXPECT_TRUE(grid.IsAreaFree({12, 12}, {2, 2}));
    EXPECT_FALSE(grid.IsAreaTakenByOther(&b.gameObject(), {10, 10}, {2, 2}));
    GridBuilding& other = Building(1, 1);
    EXPECT_TRUE(grid.IsAreaTakenByOther(&other.gameObject(), {11, 11}, {1, 1}));

    grid.MarkBuilding(&b.gameObject(), {10, 10}, {2, 2}, false);
    for (const auto& cell : grid.Cells()) {
        ASSERT_EQ(cell.nearBuildingCount, 0) << cell.coordinate.x << ", " << cell.coordinate.z;
        ASSERT_FALSE(cell.occupied);
    }
    EXPECT_EQ(grid.BuildingAt(10, 10), nullptr);
}

TEST_F(GridTest, MarkingRefusesMissingObjectsNegativePositionsAndEmptySizes) {
    GridMap& grid = Grid();
    GridBuilding& b = Building(1, 1);
    grid.MarkBuilding(nullptr, {1, 1}, {1, 1}, true);
    grid.MarkBuilding(&b.gameObject(), {-1, 1}, {1, 1}, true);
    grid.MarkBuilding(&b.gameObject(), {1, 1}, {0, 0}, true);
    for (const auto& cell : grid.Cells()) ASSERT_FALSE(cell.occupied);
    // An area that runs off the grid is not free; one on its last cells is.
    EXPECT_FALSE(grid.IsAreaFree({99, 0}, {2, 1}));
    EXPECT_TRUE(grid.IsAreaFree({98, 0}, {2, 1}));
    EXPECT_TRUE(grid.IsAreaTakenByOther(nullptr, {1, 1}, {1, 1}));
    EXPECT_TRUE(grid.IsAreaTakenByOther(&b.gameObject(), {100, 0}, {1, 1}));
}

TEST_F(GridTest, PlacingAndBlockingTheSameAreaCoverTheSameCells) {
    GridMap& grid = Grid();
    GridBuilding& b = Building(3, 3);
    grid.MarkBuilding(&b.gameObject(), {20, 30}, {3, 3}, true);
    grid.MarkBlocked(&b.gameObject(), {21, 31}, {1, 1}, true);
    for (const auto& cell : grid.Cells()) {
        if (cell.blocked) {
            ASSERT_TRUE(cell.occupied) << "blocked outside the building";
        }
    }
    EXPECT_EQ(b.GridsOccupied.size(), 9u);
    ASSERT_EQ(b.GridsBlocked.size(), 1u);
    EXPECT_EQ(b.GridsBlocked[0], (GridPoint{21, 31}));
    EXPECT_EQ(b.GridUnblocked.size(), 8u);
    // Wander cells start at the free corner and run along both axes.
    ASSERT_EQ(b.GridForWander.size(), static_cast<size_t>(b.WanderCount()));
    EXPECT_EQ(b.GridForWander[0], (GridPoint{20, 30}));
    EXPECT_EQ(b.GridForWander[1], (GridPoint{21, 30}));
    EXPECT_EQ(b.GridForWander[2], (GridPoint{20, 31}));
    grid.MarkBlocked(&b.gameObject(), {21, 31}, {1, 1}, false);
    EXPECT_FALSE(grid.IsBlocked(21, 31));
}

TEST_F(GridTest, BuildingListCapacitiesFollowTheSize) {
    struct Case {
        int sizeX, sizeY, occupied, blocked, free, wander;
    };
    for (Case c : {Case{2, 2, 16, 4, 12, 7}, Case{5, 5, 100, 64, 36, 19}, Case{6, 1, 24, 0, 24, 23},
                   Case{1, 1, 4, 4, 0, 3}}) {
        GridBuilding& b = Building(c.sizeX, c.sizeY);
        EXPECT_EQ(b.OccupiedCount(), c.occupied) << c.sizeX << "x" << c.sizeY;
        EXPECT_EQ(b.BlockedCount(), c.blocked) << c.sizeX << "x" << c.sizeY;
        EXPECT_EQ(b.FreeCount(), c.free) << c.sizeX << "x" << c.sizeY;
        EXPECT_EQ(b.WanderCount(), c.wander) << c.sizeX << "x" << c.sizeY;
    }
}

TEST_F(GridTest, NearestFreeCellWithItsFallbackRingAndNone) {
    GridMap& grid = Grid();
    GridBuilding& b = Building(2, 2);
    grid.MarkBuilding(&b.gameObject(), {10, 10}, {2, 2}, true);
    // A free cell of the building is its own answer.
    EXPECT_EQ(b.NearestFreeCell({11, 10}), (GridPoint{11, 10}));
    // A blocked target gives the nearest free building cell.
    grid.MarkBlocked(&b.gameObject(), {11, 11}, {1, 1}, true);
    EXPECT_EQ(b.NearestFreeCell({11, 11}), (GridPoint{10, 11}));  // the first of two at 1
    // All cells blocked: the nearest free neighbour of the building's cells.
    grid.MarkBlocked(&b.gameObject(), {10, 10}, {2, 2}, true);
    EXPECT_EQ(b.NearestFreeCell({13, 11}), (GridPoint{12, 11}));
    // Blocked all around as well: none.
    grid.MarkBlocked(&b.gameObject(), {9, 9}, {4, 4}, true);
    EXPECT_EQ(b.NearestFreeCell({13, 11}), (GridPoint{-1, -1}));
}

TEST_F(GridTest, BlockerMarksItsAreaOnceOnItsFirstFrame) {
    Grid();
    auto* object = engine::GameObject::Create("Blocker");
    object->transform().SetPosition({0.5f, 0, 0.5f});
    auto* blocker = object->AddComponent<scene::GridBlocker>();
    blocker->size = {1, 1};
    auto* idle = engine::GameObject::Create("Idle")->AddComponent<scene::GridBlocker>();
    idle->bBlock = false;
    StepFrames(1);
    EXPECT_TRUE(blocker->Initialized());
    EXPECT_EQ(blocker->logicPos, (GridPoint{50, 50}));
    EXPECT_TRUE(Grid().IsBlocked(50, 50));
    EXPECT_TRUE(idle->Initialized());
    EXPECT_FALSE(Grid().IsBlocked(49, 49));  // the idle one at the origin blocked nothing
    EXPECT_EQ(idle->logicPos, (GridPoint{49, 49}));
}

}  // namespace
}  // namespace scene_test
