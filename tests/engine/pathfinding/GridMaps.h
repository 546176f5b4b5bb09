#pragma once
// Small purpose-made grids for path tests, drawn as text (first line z = 0, first column
// x = 0, cells of 1 unit from the world origin):
//   '.' walkable   '#' forbidden   '~' walkable at cost 5   'S' start   'T' target
// and a check that a path keeps off every forbidden cell and never cuts a corner.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathFinder.h"

namespace path_test {

using engine::GridCell;
using engine::GridGraph;
using engine::Vec3;

constexpr float kSwampCost = 5.0f;

struct GridMap {
    GridGraph graph;
    Vec3 start;
    Vec3 target;
};

inline engine::GridGraphSettings MapSettings(const std::vector<std::string>& rows) {
    engine::GridGraphSettings s;
    s.origin = {0, 0, 0};
    s.cellSize = 1;
    s.width = rows.empty() ? 1 : static_cast<int>(rows[0].size());
    s.height = static_cast<int>(rows.size());
    return s;
}

inline GridMap MakeMap(const std::vector<std::string>& rows) {
    GridMap map{GridGraph(MapSettings(rows)), {}, {}};
    for (int z = 0; z < static_cast<int>(rows.size()); ++z) {
        for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(z)].size()); ++x) {
            const char c = rows[static_cast<size_t>(z)][static_cast<size_t>(x)];
            const GridCell cell{x, z};
            if (c == '#') map.graph.SetForbidden(cell, true);
            if (c == '~') map.graph.SetCost(cell, kSwampCost);
            if (c == 'S') map.start = map.graph.CellCenter(cell);
            if (c == 'T') map.target = map.graph.CellCenter(cell);
        }
    }
    return map;
}

inline std::string Text(Vec3 p) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.z));
    return buffer;
}

inline std::string Text(GridCell c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.z) + ")"; }

// Fails, naming the segment and the cell, when any segment of the path enters a cell
// that is not walkable or passes a corner whose side cells are not both walkable.
inline testing::AssertionResult KeepsToWalkableCells(const GridGraph& graph, const engine::Path& path) {
    if (!path.Found()) return testing::AssertionFailure() << "no path: " << path.Describe();
    for (size_t i = 1; i < path.points.size(); ++i) {
        const Vec3 a = path.points[i - 1], b = path.points[i];
        const float length = Vec3::Distance(a, b);
        const int samples = std::max(1, static_cast<int>(std::ceil(length / graph.CellSize() * 200)));
        const auto describe = [&] { return "segment " + std::to_string(i) + " from " + Text(a) + " to " + Text(b); };
        GridCell previous = graph.CellAt(a);
        if (!graph.IsWalkable(previous))
            return testing::AssertionFailure() << describe() << " starts in forbidden cell " << Text(previous);
        // Samples sit off the exact cell corners, so a line through a corner shows up as a
        // diagonal jump between two cells; the end point comes last.
        for (int s = 0; s <= samples; ++s) {
            const float t = s < samples ? (static_cast<float>(s) + 0.37f) / static_cast<float>(samples) : 1.0f;
            const GridCell cell = graph.CellAt(Vec3::Lerp(a, b, t));
            if (!graph.IsWalkable(cell))
                return testing::AssertionFailure() << describe() << " crosses forbidden cell " << Text(cell);
            if (cell.x != previous.x && cell.z != previous.z) {
                const GridCell sideA{cell.x, previous.z}, sideB{previous.x, cell.z};
                if (!graph.IsWalkable(sideA) || !graph.IsWalkable(sideB))
                    return testing::AssertionFailure() << describe() << " cuts the corner between " << Text(previous)
                                                       << " and " << Text(cell);
            }
            previous = cell;
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace path_test
