/*
 * Checks path search over grid maps: the status, cost and points of each route, against values
 * worked out by hand and against a separate Dijkstra search. A finder is bound to one graph;
 * FindPath fills the caller's Path and returns its status, and a PathQuery sets the node budget,
 * the snap distance and the search mode. The last cases cover distance fields, which are built for
 * a fixed destination, shared by all starts and rebuilt after the grid changes, by comparing their
 * answers with an ordinary search.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "GridMaps.h"
#include "engine/pathfinding/PathFinder.h"

namespace engine {
namespace {

using path_test::KeepsToWalkableCells;
using path_test::MakeMap;

constexpr float kRoot2 = 1.41421356f;

// An independent, plain Dijkstra over the same step rules, to check the finder's costs.
float ReferenceCost(const GridGraph& g, GridCell from, GridCell to) {
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> best(static_cast<size_t>(g.CellCount()), inf);
    auto index = [&](GridCell c) { return static_cast<size_t>(c.z * g.Width() + c.x); };
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    best[index(from)] = 0;
    open.push({0.0f, static_cast<int>(index(from))});
    while (!open.empty()) {
        auto [d, i] = open.top();
        open.pop();
        const GridCell c{i % g.Width(), i / g.Width()};
        // A cell that gets cheaper is pushed again instead of being changed in the queue, so its
        // older, dearer entries are skipped here.
        if (d > best[static_cast<size_t>(i)]) continue;
        // Step costs are positive, so the cost of a cell is final when it is first taken from the
        // queue.
        if (c == to) return d;
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (!dx && !dz) continue;
                const GridCell n{c.x + dx, c.z + dz};
                if (!g.IsWalkable(n)) continue;
                if (dx && dz && (!g.IsWalkable({c.x + dx, c.z}) || !g.IsWalkable({c.x, c.z + dz}))) continue;
                // A step is charged at the cost of the cell it enters, so a diagonal into a cell
                // of cost 3 is about 4.24 and the cost of the start cell never counts.
                const float step = (dx && dz ? kRoot2 : 1.0f) * g.Cost(n);
                if (d + step < best[index(n)]) {
                    best[index(n)] = d + step;
                    open.push({d + step, static_cast<int>(index(n))});
                }
            }
        }
    }
    return inf;
}

struct MapCase {
    const char* name;
    std::vector<std::string> rows;
    PathStatus status;
    float cost;  // negative: not checked by hand (the reference still is)
};

// Straight through the costly row would be 3 x 5 + 1 = 16; going round by the row below takes two
// diagonal and two straight steps, about 4.83. The pillar's corners bar every diagonal, so the way
// from (0, 0) to (4, 3) is 4 + 3 = 7 straight steps.
const MapCase kMapCases[] = {
    {"open row", {"S.....T"}, PathStatus::Found, 6.0f},
    {"one diagonal step", {"S.", ".T"}, PathStatus::Found, kRoot2},
    {"corner squeeze is not a way through", {"S#", "#T"}, PathStatus::Unreachable, -1},
    {"wall with a gap",
     {"S..#...",
      "...#...",
      ".......",
      "...#..T"},
     PathStatus::Found, -1},
    {"walled-in target",
     {"S....",
      "..###",
      "..#T#",
      "..###"},
     PathStatus::Unreachable, -1},
    {"costly cells are walked around",
     {"S~~~T",
      "....."},
     PathStatus::Found, 2.0f + 2.0f * kRoot2},
    {"corners of a pillar are not cut",
     {"S....",
      ".###.",
      ".###.",
      "....T"},
     PathStatus::Found, 7.0f},
};

TEST(PathFinderTest, MapsGiveTheExpectedRoutesAndFailures) {
    for (const auto& c : kMapCases) {
        SCOPED_TRACE(c.name);
        auto map = MakeMap(c.rows);
        PathFinder finder(map.graph);
        Path path;
        EXPECT_EQ(finder.FindPath(map.start, map.target, path), c.status) << path.Describe();
        EXPECT_EQ(path.status, c.status);
        if (c.status != PathStatus::Found) {
            EXPECT_TRUE(path.points.empty());
            EXPECT_NE(path.Describe().find(ToString(c.status)), std::string::npos) << path.Describe();
            continue;
        }
        EXPECT_TRUE(KeepsToWalkableCells(map.graph, path));
        ASSERT_GE(path.points.size(), 2u);
        EXPECT_EQ(path.points.front(), map.start);
        EXPECT_EQ(path.points.back(), map.target);
        const float reference = ReferenceCost(map.graph, path.startCell, path.endCell);
        EXPECT_NEAR(path.cost, reference, 1e-4f);
        if (c.cost >= 0) {
            EXPECT_NEAR(path.cost, c.cost, 1e-4f);
        }
        for (Vec3 p : path.points) EXPECT_LE(map.graph.Cost(map.graph.CellAt(p)), 1.0f) << path_test::Text(p);
    }
}

// The check the path tests rely on must itself catch a bad path.
TEST(PathFinderTest, CrossingCheckNamesTheForbiddenCellOrCutCorner) {
    auto map = MakeMap({"S#T", "..#"});
    Path through;
    through.status = PathStatus::Found;
    through.points = {{0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}};
    auto result = KeepsToWalkableCells(map.graph, through);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("crosses forbidden cell (1, 0)"), std::string::npos) << result.message();

    Path cut;
    cut.status = PathStatus::Found;
    cut.points = {{1.5f, 0, 1.5f}, {2.5f, 0, 0.5f}};
    map.graph.SetForbidden({2, 1}, false);
    map.graph.SetForbidden({2, 0}, false);
    // With (2, 1) opened, this is the only side cell still shut, and one is enough to make the
    // diagonal a cut corner.
    map.graph.SetForbidden({1, 0}, true);  // one side of the corner (1,1) -> (2,0)
    result = KeepsToWalkableCells(map.graph, cut);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("cuts the corner"), std::string::npos) << result.message();
}

TEST(PathFinderTest, RandomMapsAgreeWithTheReferenceAndKeepOffForbiddenCells) {
    struct Setting {
        const char* name;
        float forbiddenShare;
        float costlyShare;  // share of cells that cost 3 (any makes the search plain A*)
        bool jumpPoints;
    };
    const Setting settings[] = {
        {"costly cells, A*", 0.3f, 0.1f, true},
        {"uniform, jump points", 0.3f, 0, true},
        {"uniform and open, jump points", 0.08f, 0, true},
        {"uniform, plain A*", 0.3f, 0, false},
    };
    for (const auto& setting : settings) {
        SCOPED_TRACE(setting.name);
        // The same seed for each setting. The two uniform settings with a share of 0.3 thus get
        // the same grid and the same pairs, one solved with jump points and one without.
        std::mt19937 random(7);
        GridGraphSettings s;
        s.origin = {0, 0, 0};
        s.width = 40;
        s.height = 30;
        GridGraph graph(s);
        std::uniform_real_distribution<float> unit(0, 1);
        for (int z = 0; z < s.height; ++z) {
            for (int x = 0; x < s.width; ++x) {
                // One draw decides both kinds: with shares of 0.3 and 0.1, a roll under 0.3
                // forbids the cell and one from 0.3 up to 0.4 makes it costly.
                const float roll = unit(random);
                if (roll < setting.forbiddenShare) graph.SetForbidden({x, z}, true);
                else if (roll < setting.forbiddenShare + setting.costlyShare) graph.SetCost({x, z}, 3.0f);
            }
        }
        PathFinder finder(graph);
        PathQuery query;
        query.jumpPoints = setting.jumpPoints;
        std::uniform_int_distribution<int> px(0, s.width - 1), pz(0, s.height - 1);
        int found = 0, unreachable = 0;
        Path path;
        for (int i = 0; i < 300; ++i) {
            GridCell a{px(random), pz(random)}, b{px(random), pz(random)};
            // The finder would move a blocked end to a walkable cell, and its cost would no longer
            // belong to the pair the reference solved.
            if (!graph.IsWalkable(a) || !graph.IsWalkable(b)) continue;
            const float reference = ReferenceCost(graph, a, b);
            const PathStatus status = finder.FindPath(graph.CellCenter(a), graph.CellCenter(b), path, query);
            SCOPED_TRACE(path_test::Text(a) + " to " + path_test::Text(b));
            if (std::isinf(reference)) {
                EXPECT_EQ(status, PathStatus::Unreachable);
                ++unreachable;
                continue;
            }
            ASSERT_EQ(status, PathStatus::Found) << path.Describe();
            EXPECT_NEAR(path.cost, reference, 1e-3f);
            // On uniform grids the cost is the length walked. Cells of cost 3 push the cost above
            // the length, so there the tolerance is widened to the cost itself.
            EXPECT_NEAR(path.Length(), path.cost, setting.costlyShare > 0 ? path.cost : 1e-3f);
            EXPECT_TRUE(KeepsToWalkableCells(graph, path));
            ++found;
        }
        EXPECT_GT(found, 40);
        if (setting.forbiddenShare > 0.2f) {
            EXPECT_GT(unreachable, 0);
        }
    }
}

TEST(PathFinderTest, NodeBudgetStopsALongSearch) {
    auto map = MakeMap({
        "S.........",
        "#########.",
        "..........",
        ".#########",
        ".........T",
    });
    PathFinder finder(map.graph);
    Path path;
    for (bool jumpPoints : {true, false}) {
        SCOPED_TRACE(jumpPoints ? "jump points" : "plain A*");
        PathQuery tight;
        tight.jumpPoints = jumpPoints;
        tight.maxNodes = 3;
        EXPECT_EQ(finder.FindPath(map.start, map.target, path, tight), PathStatus::BudgetExhausted);
        EXPECT_EQ(path.expanded, 3);
        EXPECT_TRUE(path.points.empty());
        EXPECT_NE(path.Describe().find("node budget exhausted after 3 nodes"), std::string::npos) << path.Describe();

        PathQuery enough = tight;
        enough.maxNodes = 200;
        EXPECT_EQ(finder.FindPath(map.start, map.target, path, enough), PathStatus::Found);
        EXPECT_TRUE(KeepsToWalkableCells(map.graph, path));
        EXPECT_LE(path.expanded, 200);
    }
}

TEST(PathFinderTest, BlockedEndsAreMovedToTheNearestWalkableCellOrFail) {
    auto map = MakeMap({
        "S....",
        ".....",
        "...##",
        "...##",
    });
    PathFinder finder(map.graph);
    Path path;
    // A target inside the block ends at the walkable cell nearest to it.
    const Vec3 inside{4.4f, 0, 3.1f};
    ASSERT_EQ(finder.FindPath(map.start, inside, path), PathStatus::Found) << path.Describe();
    EXPECT_EQ(path.endCell, (GridCell{4, 1}));
    EXPECT_EQ(path.points.back(), map.graph.CellCenter({4, 1}));
    EXPECT_TRUE(KeepsToWalkableCells(map.graph, path));

    PathQuery near;
    // Less than the 1.1 to the nearest free cell, so the same target now fails.
    near.maxSnapDistance = 0.5f;
    EXPECT_EQ(finder.FindPath(map.start, inside, path, near), PathStatus::NoTarget);
    EXPECT_EQ(finder.FindPath({-30, 0, -30}, map.start, path, near), PathStatus::NoStart);
    EXPECT_NE(path.Describe().find("no walkable cell near the start"), std::string::npos) << path.Describe();
}

TEST(PathFinderTest, StartAndTargetInOneCell) {
    auto map = MakeMap({"...", "..."});
    PathFinder finder(map.graph);
    Path path;
    // Both points are in cell (1, 1), so no step is paid for, yet the path keeps the two exact
    // points.
    ASSERT_EQ(finder.FindPath({1.2f, 0, 1.2f}, {1.8f, 0, 1.7f}, path), PathStatus::Found);
    ASSERT_EQ(path.points.size(), 2u);
    EXPECT_EQ(path.points[0], (Vec3{1.2f, 0, 1.2f}));
    EXPECT_EQ(path.points[1], (Vec3{1.8f, 0, 1.7f}));
    EXPECT_FLOAT_EQ(path.cost, 0);
}

// --- Distance fields for fixed destinations.

class DistanceFieldTest : public testing::Test {
protected:
    path_test::GridMap map = MakeMap({
        "S.........",
        "..........",
        "....#.....",
        "....#.....",
        "....#....T",
    });
    // Declared after map because members are set up in order and the finder is bound to that
    // graph; later changes to map.graph reach it.
    PathFinder finder{map.graph};
    Path path;
    Path direct;

    // Solves the same query twice, first with fields turned off and then by default, and wants
    // equal costs. The target must be a fixed destination by then, or viaField stays false. The
    // field's answer is left in path for the caller.
    void ExpectSameAsAStar(Vec3 from) {
        PathQuery astar;
        astar.allowField = false;
        ASSERT_EQ(finder.FindPath(from, map.target, direct, astar), PathStatus::Found);
        ASSERT_EQ(finder.FindPath(from, map.target, path), PathStatus::Found) << path.Describe();
        EXPECT_TRUE(path.viaField);
        EXPECT_NEAR(path.cost, direct.cost, 1e-4f);
        EXPECT_EQ(path.points.back(), map.target);
        EXPECT_TRUE(KeepsToWalkableCells(map.graph, path));
    }
};

TEST_F(DistanceFieldTest, OneFieldAnswersEveryStart) {
    ASSERT_TRUE(finder.AddFixedDestination(map.target));
    EXPECT_TRUE(finder.IsFixedDestination(map.target));
    for (int x = 0; x < 10; x += 3)
        for (int z = 0; z < 5; z += 2)
            if (map.graph.IsWalkable({x, z})) ExpectSameAsAStar(map.graph.CellCenter({x, z}));
    EXPECT_EQ(finder.FieldBuildCount(), 1);
    EXPECT_EQ(path.expanded, 0);
}

TEST_F(DistanceFieldTest, ChangesToTheGridRebuildTheField) {
    finder.AddFixedDestination(map.target);
    ExpectSameAsAStar(map.start);
    // The field is built by the first query, not by AddFixedDestination, as the removal case below
    // shows with a count of zero.
    EXPECT_EQ(finder.FieldBuildCount(), 1);

    // A forbidden cell on the way applies at once.
    map.graph.SetForbidden({5, 1}, true);
    map.graph.SetForbidden({4, 1}, true);
    ExpectSameAsAStar(map.start);
    // Two cells changed, but the rebuild waits for the next query and so happens once.
    EXPECT_EQ(finder.FieldBuildCount(), 2);

    // A blocker box applies with the rescan; the field follows it.
    map.graph.AddBlocker({{7.5f, 0, 2.0f}, {1.0f, 1, 4.0f}, 0});
    // The box is only noted so far; the grid is unchanged and the field still holds.
    ExpectSameAsAStar(map.start);
    EXPECT_EQ(finder.FieldBuildCount(), 2);
    map.graph.Rescan();
    ExpectSameAsAStar(map.start);
    EXPECT_EQ(finder.FieldBuildCount(), 3);
    // The box covers z from 0 to 4, so the centres of rows 0 to 3 are blocked and row 4, centred
    // at 4.5, stays open as a way past.
    EXPECT_FALSE(map.graph.IsWalkable({7, 3}));
    EXPECT_TRUE(map.graph.IsWalkable({7, 4}));

    // Closing the way completely: the field says so.
    map.graph.AddBlocker({{4.5f, 0, 0.5f}, {1.0f, 1, 1.0f}, 0});
    // This box takes (4, 0), the last open cell in column 4: (4, 1) is forbidden and the wall
    // holds the rest.
    map.graph.Rescan();
    EXPECT_EQ(finder.FindPath(map.start, map.target, path), PathStatus::Unreachable) << path.Describe();
    EXPECT_EQ(finder.FieldBuildCount(), 4);
}

TEST_F(DistanceFieldTest, RemovedDestinationsGoBackToAStar) {
    finder.AddFixedDestination(map.target);
    finder.AddFixedDestination(map.target);  // once only
    EXPECT_EQ(finder.FixedDestinationCount(), 1u);
    EXPECT_TRUE(finder.RemoveFixedDestination(map.target));
    ASSERT_EQ(finder.FindPath(map.start, map.target, path), PathStatus::Found);
    EXPECT_FALSE(path.viaField);
    EXPECT_GT(path.expanded, 0);
    // Removed before any query, the destination never had a field built.
    EXPECT_EQ(finder.FieldBuildCount(), 0);
}

}  // namespace
}  // namespace engine
