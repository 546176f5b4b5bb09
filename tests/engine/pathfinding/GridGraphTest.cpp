/*
 * Checks a grid of walkable cells: the mapping between world points and cells, limits on settings
 * and costs, and which cells are blocked. Blocker boxes are kept by the graph and count from the
 * next Rescan, whereas SetForbidden acts at once and outlasts rescans; both raise the version
 * number. The nearest-cell and connectivity cases use maps drawn as text through MakeMap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "GridMaps.h"
#include "engine/base/Log.h"
#include "engine/pathfinding/GridGraph.h"

namespace engine {
namespace {

// With the default size the grid spans x from -5 to 0 and z from -4 to 0, 10 by 8 cells of 0.5.
GridGraphSettings Small(int width = 10, int height = 8) {
    GridGraphSettings s;
    s.origin = {-5, 0, -4};
    s.cellSize = 0.5f;
    s.width = width;
    s.height = height;
    return s;
}

TEST(GridGraphTest, CellsAndCentresFollowTheOriginAndCellSize) {
    GridGraph g(Small());
    EXPECT_EQ(g.CellAt({-5, 0, -4}), (GridCell{0, 0}));
    EXPECT_EQ(g.CellAt({-4.76f, 0, -3.51f}), (GridCell{0, 0}));
    EXPECT_EQ(g.CellAt({-4.5f, 0, -3.5f}), (GridCell{1, 1}));
    // 0.01 left of the origin is cell -0.02, which has to round down to -1; cutting off the
    // fraction would put the point in column 0.
    EXPECT_EQ(g.CellAt({-5.01f, 0, 0}).x, -1);
    EXPECT_EQ(g.CellCenter({0, 0}), (Vec3{-4.75f, 0, -3.75f}));
    EXPECT_EQ(g.CellCenter({9, 7}), (Vec3{-0.25f, 0, -0.25f}));
    EXPECT_TRUE(g.IsWalkable({9, 7}));
    EXPECT_FALSE(g.IsWalkable({10, 7}));
    EXPECT_FALSE(g.IsWalkable({-1, 0}));
    // A point far off, or not a number, lands off the grid instead of overflowing.
    EXPECT_FALSE(g.Contains(g.CellAt({1e30f, 0, 0})));
    EXPECT_FALSE(g.Contains(g.CellAt({std::numeric_limits<float>::quiet_NaN(), 0, 0})));
}

TEST(GridGraphTest, OutOfRangeSettingsAndCostsAreClamped) {
    // Set up before the graph, whose constructor logs the warning looked for below.
    LogCapture log;
    GridGraphSettings bad;
    bad.width = 0;
    bad.height = 100000;
    bad.cellSize = -1;
    GridGraph g(bad);
    EXPECT_EQ(g.Width(), 1);
    EXPECT_EQ(g.Height(), GridGraph::kMaxSide);
    EXPECT_GE(g.CellSize(), GridGraph::kMinCellSize);
    EXPECT_TRUE(log.Contains("out of range"));

    GridGraph costs(Small());
    costs.SetCost({1, 1}, 0.2f);
    EXPECT_FLOAT_EQ(costs.Cost({1, 1}), 1.0f);
    costs.SetCost({1, 1}, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(costs.Cost({1, 1}), 1.0f);
    costs.SetCost({1, 1}, std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(costs.Cost({1, 1}), GridGraph::kMaxCost);
}

TEST(GridGraphTest, BlockersApplyAtRescanAndForbiddenCellsAtOnce) {
    GridGraph g(Small());
    const uint64_t v0 = g.Version();
    // Covers the centres of cells 2..3 along x and 1..2 along z.
    const int id = g.AddBlocker({{-3.5f, 5, -3.0f}, {0.8f, 1, 0.8f}, 0});
    // Across x the box runs from -3.9 to -3.1, over the centres -3.75 and -3.25 of cells 2 and 3.
    // Its centre lies at y = 5, and it blocks them all the same once scanned.
    EXPECT_TRUE(g.IsWalkable({2, 1}));
    g.Rescan();
    EXPECT_GT(g.Version(), v0);
    for (int x = 1; x <= 4; ++x)
        for (int z = 0; z <= 3; ++z)
            EXPECT_EQ(g.IsWalkable({x, z}), !(x >= 2 && x <= 3 && z >= 1 && z <= 2)) << x << ", " << z;

    const uint64_t v1 = g.Version();
    g.SetForbidden({7, 7}, true);
    EXPECT_FALSE(g.IsWalkable({7, 7}));
    EXPECT_TRUE(g.IsForbidden({7, 7}));
    EXPECT_GT(g.Version(), v1);

    // A rescan keeps forbidden cells; a removed blocker frees its cells.
    EXPECT_TRUE(g.RemoveBlocker(id));
    EXPECT_FALSE(g.RemoveBlocker(id));
    g.Rescan();
    EXPECT_TRUE(g.IsWalkable({2, 1}));
    EXPECT_FALSE(g.IsWalkable({7, 7}));

    // Boxes given to one scan only count for that scan.
    const BlockerBox once{{-4.75f, 0, -3.75f}, {0.5f, 1, 0.5f}, 0};
    g.Rescan({&once, 1});
    EXPECT_FALSE(g.IsWalkable({0, 0}));
    g.Rescan();
    EXPECT_TRUE(g.IsWalkable({0, 0}));
}

TEST(GridGraphTest, TurnedBoxesBlockAlongTheirOwnAxes) {
    GridGraphSettings s;
    s.origin = {0, 0, 0};
    s.width = s.height = 12;
    GridGraph g(s);
    // A long thin box turned 45 degrees about y, centred between four cells.
    const BlockerBox box{{6, 0, 6}, {6.0f, 1, 0.5f}, 45};
    g.AddBlocker(box);
    g.Rescan();
    const Quat turn = Quat::Euler({0, 45, 0});
    for (float along : {-2.5f, -1.0f, 0.5f, 2.5f}) {
        const Vec3 onAxis = box.center + turn * Vec3{along, 0, 0};
        const GridCell cell = g.CellAt(onAxis);
        const Vec3 c = g.CellCenter(cell);
        // Only the cells whose centres lie on the box's axis are taken.
        const Vec3 local = turn.Inverse() * (c - box.center);
        // Seen along the box's axes, a cell is blocked when its centre is within half the length,
        // 3, and half the width, 0.25, of the box's centre.
        EXPECT_EQ(g.IsWalkable(cell), std::fabs(local.z) > 0.25f || std::fabs(local.x) > 3.0f)
            << path_test::Text(cell);
    }
    const Vec3 across = box.center + turn * Vec3{0, 0, 2.0f};
    EXPECT_TRUE(g.IsWalkable(g.CellAt(across)));
    int blocked = 0;
    for (int x = 0; x < 12; ++x)
        for (int z = 0; z < 12; ++z) blocked += g.IsWalkable({x, z}) ? 0 : 1;
    // With unit cells the centres on the diagonal are about 1.41 apart, at 0.71 and 2.12 either
    // side of the middle, and the next at 3.54 is past the end: four cells.
    EXPECT_GE(blocked, 4);
    EXPECT_LE(blocked, 6);
}

TEST(GridGraphTest, NearestWalkableCell) {
    auto map = path_test::MakeMap({
        ".....",
        ".###.",
        ".###.",
        ".###.",
    });
    const GridGraph& g = map.graph;
    struct Case {
        const char* name;
        Vec3 point;
        float maxDistance;
        std::optional<GridCell> expected;
    };
    // From (2.4, 1.2) the free row z = 0 is 0.2 away, and from (3.7, 2.6) the right column 0.3.
    // From (2.5, 2.5) every free cell is more than 1 away. The point at x = -3 is 3 from the grid,
    // within its limit of 4.
    const Case cases[] = {
        {"own cell when walkable", {0.5f, 0, 0.5f}, 0, GridCell{0, 0}},
        {"inside the block, nearest edge", {2.4f, 0, 1.2f}, 5, GridCell{2, 0}},
        {"inside the block, nearer the right side", {3.7f, 0, 2.6f}, 5, GridCell{4, 2}},
        {"too far for the limit", {2.5f, 0, 2.5f}, 1.0f, std::nullopt},
        {"off the grid, the edge cell next to it", {-3.0f, 0, 2.5f}, 4, GridCell{0, 2}},
        {"far off the grid", {-30.0f, 0, 2.5f}, 4, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = g.NearestWalkable(c.point, c.maxDistance);
        // Stops on a mismatch, so that c.expected surely holds a cell when found does.
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (found) {
            EXPECT_EQ(*found, *c.expected) << path_test::Text(*found);
        }
    }
}

TEST(GridGraphTest, ConnectedPartsFollowChanges) {
    auto map = path_test::MakeMap({
        "..#..",
        "..#..",
        ".....",
    });
    GridGraph& g = map.graph;
    EXPECT_TRUE(g.Connected({0, 0}, {4, 0}));
    // This cell is the only way round the wall, and closing it parts the two sides without a
    // rescan.
    g.SetForbidden({2, 2}, true);
    EXPECT_FALSE(g.Connected({0, 0}, {4, 0}));
    EXPECT_FALSE(g.Connected({0, 0}, {2, 0}));  // a blocked cell joins nothing
    g.SetForbidden({2, 2}, false);
    EXPECT_TRUE(g.Connected({0, 0}, {4, 2}));
}

}  // namespace
}  // namespace engine
