#pragma once
// Path queries on a GridGraph: A* with eight-way steps for one-off targets (over jump
// points while no cell costs extra), and a cached distance field for each fixed
// destination (queue points, gates) that answers any start in time proportional to the
// path. A diagonal step never cuts a corner: both side cells must be walkable. After the
// first queries have sized the buffers, a query allocates nothing (node states carry a
// search stamp instead of being cleared).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/pathfinding/GridGraph.h"

namespace engine {

enum class PathStatus {
    NotSearched,
    Found,
    NoStart,          // no walkable cell near the start point
    NoTarget,         // no walkable cell near the target point
    Unreachable,      // start and target lie in parts of the grid that do not join
    BudgetExhausted,  // the search expanded its node budget without reaching the target
};

const char* ToString(PathStatus status);

// A query's answer. `points` runs from the start point through the turning points of
// the route (cell centres) to the end point, which is the target itself when its cell is
// walkable, else the centre of the walkable cell the target was moved to. Straight runs
// are merged, so every segment follows one of the eight step directions, except the
// first and the last, which stay within the start and end cells and their neighbours.
struct Path {
    PathStatus status = PathStatus::NotSearched;
    std::vector<Vec3> points;
    Vec3 from, to;              // the points asked for
    GridCell startCell, endCell;  // the walkable cells the search ran between
    float cost = 0;       // world length weighted by the cell costs, along cell centres
    int expanded = 0;     // nodes the search expanded (0 for a distance-field answer)
    bool viaField = false;  // answered by a distance field

    bool Found() const { return status == PathStatus::Found; }
    // One readable line: "path found: 5 points from (1, 1) to (8, 3), cost 9.41" or
    // "no path from (1, 1) to (8, 3): target unreachable".
    std::string Describe() const;
    // World length along the points.
    float Length() const;
};

struct PathQuery {
    // Most nodes an A* search may expand; 0 means no limit. (Over jump points, a node
    // is a jump point.)
    int maxNodes = 0;
    // On a grid without costly cells, search over jump points: A* that skips along
    // straight and diagonal runs, with routes of the same cost and far fewer nodes.
    bool jumpPoints = true;
    // How far (world units) a start or target in a blocked cell is moved to a walkable one.
    float maxSnapDistance = 8.0f;
    // Use a distance field when the target is a fixed destination.
    bool allowField = true;
};

class PathFinder {
public:
    // Distance fields kept at most; AddFixedDestination refuses more (they are then
    // answered by A*).
    static constexpr size_t kMaxFields = 128;

    explicit PathFinder(const GridGraph& graph);
    const GridGraph& Graph() const { return graph_; }

    // Fills `out` (its buffers are reused) and returns its status.
    PathStatus FindPath(Vec3 from, Vec3 to, Path& out, const PathQuery& query = {});

    // Fixed destinations get a distance field, built on first use and rebuilt when the
    // graph has changed since. Re-adding one keeps its field. False when full.
    bool AddFixedDestination(Vec3 world);
    bool RemoveFixedDestination(Vec3 world);
    void ClearFixedDestinations();
    bool IsFixedDestination(Vec3 world) const { return FindField(graph_.CellAt(world)) != nullptr; }
    size_t FixedDestinationCount() const { return fields_.size(); }
    // Distance fields built so far (tests and benchmarks watch reuse with it).
    int64_t FieldBuildCount() const { return fieldBuilds_; }

private:
    // A* adds step costs in whole units (a straight step over a cell of cost 1 is
    // kStraightUnits), so routes of equal length tie exactly and the tie-break can keep
    // the search narrow; float sums would differ in their last bits and fan it out.
    static constexpr uint64_t kStraightUnits = 10000;
    static constexpr uint64_t kDiagonalUnits = 14142;

    // Hot per-node search state (16 bytes); the parent links live apart, since only
    // improved nodes write them and only the found route reads them.
    struct NodeState {
        uint64_t g;       // in units
        uint32_t seen;    // search stamp when g and the parent were set
        uint32_t closed;  // search stamp when the node was expanded
    };
    // The open list is a 4-ary heap on one 64-bit key: for A*, f in units with a
    // tie-breaker below; for distance fields, the distance's float bits (non-negative
    // floats order like their bits).
    struct HeapEntry {
        uint64_t key;
        int32_t node;
        uint16_t x, z;  // the node's padded coordinates (A* only), saving a division per pop
    };
    struct Field {
        GridCell key;        // the cell of the destination as added
        int32_t goal = -1;   // padded index of the walkable cell the field leads to
        uint64_t version = 0;  // graph version it was built for (0: never built)
        std::vector<float> distance;  // per padded cell; infinity where unreachable
    };

    bool Snap(Vec3 world, float maxDistance, GridCell& cell) const;
    PathStatus Fail(Path& out, PathStatus status) const;
    void Prepare();
    uint32_t NextStamp();
    template <bool kUniform>
    PathStatus AStar(int32_t start, int32_t goal, const PathQuery& query, Path& out);
    PathStatus JumpPointSearch(int32_t start, int32_t goal, const PathQuery& query, Path& out);
    // From `from`, runs in direction `step` to the next jump point (the goal, or a cell
    // where the search must branch); -1 when the run hits a wall. `length` gets the
    // number of steps taken.
    int32_t Jump(int32_t from, int step, int32_t goal, int& length) const;
    int32_t JumpStraight(int32_t from, int step, int32_t goal, int& length) const;
    // Fills `cells_` with every cell from the start to `goal` along the parent links of
    // jump points (each link is one straight or diagonal run).
    void ExpandJumps(int32_t goal);
    PathStatus FollowField(Field& field, int32_t start, Path& out);
    void BuildField(Field& field);
    Field* FindField(GridCell key);
    const Field* FindField(GridCell key) const;
    static uint64_t Key(float priority, uint32_t tieBreak);
    // A* key: f in units above, and below it the larger g first.
    static uint64_t SearchKey(uint64_t f, uint64_t g);
    static float PriorityOf(uint64_t key);
    void PushHeap(uint64_t key, int32_t node, int x = 0, int z = 0);
    HeapEntry PopHeap();
    // The world cost along the padded cells in `cells_`.
    float CostAlongCells() const;
    // Turns the padded cells in `cells_` (start first) into the points of `out`.
    void EmitPoints(Vec3 from, Vec3 to, Path& out);

    const GridGraph& graph_;
    int neighbour_[8];
    float stepLength_[8];
    float stepUnits_[8];
    uint64_t unitSteps_[8];
    std::vector<NodeState> nodes_;
    std::vector<int32_t> parents_;
    std::vector<HeapEntry> heap_;
    std::vector<int32_t> cells_;
    std::vector<int32_t> jumps_;
    std::vector<Field> fields_;
    uint32_t stamp_ = 0;
    int64_t fieldBuilds_ = 0;
};

}  // namespace engine
