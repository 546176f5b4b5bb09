/*
 * Answers path queries on a grid in one of three ways, each of which leaves a run of padded cell
 * indices in cells_ for EmitPoints to turn into world points. A query snaps its start, then looks
 * for a distance field keyed by the target's cell. A field is rebuilt if the graph version has
 * moved on, then followed downhill; without one, the target is snapped, connectivity is checked,
 * and A* or a jump point search runs. These share nodes_, parents_ and heap_, so two queries on
 * one object must not overlap. Prepare has to size the arrays before a search touches them.
 */
#include "engine/pathfinding/PathFinder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kDiagonal = 1.41421356f;

// The longest result, two 11-character integers with punctuation and the terminator, takes 27
// bytes, so it fits the buffer.
std::string CellText(GridCell c) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "(%d, %d)", c.x, c.z);
    return buffer;
}

// Leaves out y, since the grid spans x and z. Text too long for the buffer is cut short but still
// terminated.
std::string PointText(Vec3 p) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.z));
    return buffer;
}

}  // namespace

// Returns string literals, so the caller may keep the pointer and must not free it.
const char* ToString(PathStatus status) {
    switch (status) {
        case PathStatus::NotSearched: return "not searched";
        case PathStatus::Found: return "found";
        case PathStatus::NoStart: return "no walkable cell near the start";
        case PathStatus::NoTarget: return "no walkable cell near the target";
        case PathStatus::Unreachable: return "target unreachable";
        case PathStatus::BudgetExhausted: return "node budget exhausted";
    }
    // Reached only by a value that matches no enumerator. As the switch has no default label, a
    // compiler can warn when a new status is left out.
    return "unknown";
}

std::string Path::Describe() const {
    std::string text;
    if (Found()) {
        char costText[32];
        std::snprintf(costText, sizeof costText, "%.2f", static_cast<double>(cost));
        text += "path found: ";
        text += std::to_string(points.size());
        text += " points from ";
        text += CellText(startCell);
        text += " to ";
        text += CellText(endCell);
        text += ", cost ";
        text += costText;
        if (viaField) text += " (distance field)";
        return text;
    }
    // These two statuses are set only after both ends were snapped, so both cells hold real
    // values. For the others at least one cell may still be the default, and the requested points
    // are printed instead.
    const bool cellsKnown = status == PathStatus::Unreachable || status == PathStatus::BudgetExhausted;
    text += "no path from ";
    text += cellsKnown ? CellText(startCell) : PointText(from);
    text += " to ";
    text += cellsKnown ? CellText(endCell) : PointText(to);
    text += ": ";
    text += ToString(status);
    if (status == PathStatus::BudgetExhausted) {
        text += " after ";
        text += std::to_string(expanded);
        text += " nodes";
    }
    return text;
}

// Measures the emitted points, not the cell centres that cost is summed over, and ignores cell
// costs, so the two differ even on a uniform grid. Fewer than two points give 0.
float Path::Length() const {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Vec3::Distance(points[i - 1], points[i]);
    return length;
}

// Keeps a reference to the graph, which must outlive this object. The step tables are filled once,
// so they hold for the row width and cell size the graph has now. Steps 0 to 3 are straight and 4
// to 7 diagonal, an order that the k < 4 tests and StepIndex rely on.
PathFinder::PathFinder(const GridGraph& graph) : graph_(graph) {
    for (int k = 0; k < 8; ++k) {
        neighbour_[k] = graph_.StepOffset(k);
        stepLength_[k] = (k < 4 ? 1.0f : kDiagonal) * graph_.CellSize();
        // Kept as a float (about 14142.14 for a diagonal) because it is multiplied by a cell cost
        // before rounding; unitSteps_ holds the whole-number step for uniform grids.
        stepUnits_[k] = k < 4 ? static_cast<float>(kStraightUnits) : static_cast<float>(kStraightUnits) * kDiagonal;
        unitSteps_[k] = k < 4 ? kStraightUnits : kDiagonalUnits;
    }
    fields_.reserve(kMaxFields);
}

void PathFinder::Prepare() {
    const size_t count = static_cast<size_t>(graph_.PaddedCount());
    // An unchanged cell count keeps the old node states; their stamps already mark them as stale.
    if (nodes_.size() == count) return;
    nodes_.assign(count, NodeState{0, 0, 0});
    parents_.assign(count, -1);
    // Fresh nodes carry stamp 0 and NextStamp hands out 1 first, so 0 safely means "not seen in
    // any search".
    stamp_ = 0;
    // A cell can be pushed again whenever a shorter route to it turns up, so the heap may hold
    // more entries than there are cells.
    heap_.reserve(count * 2);
    cells_.reserve(count);
    jumps_.reserve(count);
}

uint32_t PathFinder::NextStamp() {
    // The counter wraps from 4294967295 to 0, and 0 is reserved for untouched nodes. Without the
    // reset, marks from very old searches would match new stamps.
    if (++stamp_ == 0) {
        // After four billion searches the stamps start over from a clean slate.
        for (auto& n : nodes_) n.seen = n.closed = 0;
        stamp_ = 1;
    }
    return stamp_;
}

// Leaves `cell` as it was when nothing walkable lies within the distance.
bool PathFinder::Snap(Vec3 world, float maxDistance, GridCell& cell) const {
    auto found = graph_.NearestWalkable(world, maxDistance);
    if (!found) return false;
    cell = *found;
    return true;
}

// Clears the points but keeps the cells and the expanded count, which Describe prints for a failed
// query.
PathStatus PathFinder::Fail(Path& out, PathStatus status) const {
    out.status = status;
    out.points.clear();
    return status;
}

// Puts the float's bits in the upper half so that integer comparison orders by priority first.
// This holds for non-negative values only: a negative float has its top bit set and would sort
// last.
uint64_t PathFinder::Key(float priority, uint32_t tieBreak) {
    return (static_cast<uint64_t>(std::bit_cast<uint32_t>(priority)) << 32) | tieBreak;
}

// Packs f into the upper 40 bits and an inverted g into the lower 24, so the smallest key has the
// least f and, among equals, the largest g. With equal f, g = 20000 gives a tie value of 16777215
// - 32 and g = 10000 gives 16777215 - 16, so the node further along pops first. Both parts are
// clamped, since an overflow would spill into the other field or wrap round.
uint64_t PathFinder::SearchKey(uint64_t f, uint64_t g) {
    constexpr uint64_t kTieBits = 24, kTieMax = (uint64_t{1} << kTieBits) - 1;
    constexpr uint64_t kFMax = (uint64_t{1} << (64 - kTieBits)) - 1;
    // g to a sixteenth of a cell is fine enough to order equal-f nodes.
    const uint64_t tie = kTieMax - std::min(g / (kStraightUnits / 16), kTieMax);
    return (std::min(f, kFMax) << kTieBits) | tie;
}

float PathFinder::PriorityOf(uint64_t key) { return std::bit_cast<float>(static_cast<uint32_t>(key >> 32)); }

// Moves larger parents down into the gap and writes the new entry once, at its final place. The
// coordinates are stored in 16 bits, so they must lie between 0 and 65535.
void PathFinder::PushHeap(uint64_t key, int32_t node, int x, int z) {
    size_t i = heap_.size();
    heap_.push_back({});
    // Taken after push_back, which may have moved the storage.
    HeapEntry* h = heap_.data();
    while (i > 0) {
        // The children of i sit at 4i + 1 to 4i + 4: entries 5 to 8 all have parent 1.
        const size_t parent = (i - 1) / 4;
        if (h[parent].key <= key) break;
        h[i] = h[parent];
        i = parent;
    }
    h[i] = {key, node, static_cast<uint16_t>(x), static_cast<uint16_t>(z)};
}

// Needs a non-empty heap. The last entry is taken off the end and sifted down from the root, with
// smaller children moving up into the gap.
PathFinder::HeapEntry PathFinder::PopHeap() {
    HeapEntry* h = heap_.data();
    const HeapEntry top = h[0];
    const HeapEntry last = heap_.back();
    heap_.pop_back();
    const size_t n = heap_.size();
    if (n == 0) return top;
    size_t i = 0;
    for (;;) {
        const size_t first = 4 * i + 1;
        if (first >= n) break;
        // The smallest of up to four children, chosen without branches on the keys.
        size_t best = first;
        uint64_t bestKey = h[first].key;
        const size_t end = std::min(first + 4, n);
        for (size_t c = first + 1; c < end; ++c) {
            const uint64_t k = h[c].key;
            const bool smaller = k < bestKey;
            bestKey = smaller ? k : bestKey;
            best = smaller ? c : best;
        }
        // The last entry belongs here once no child is smaller; stopping on equality saves
        // needless moves.
        if (bestKey >= last.key) break;
        h[i] = h[best];
        i = best;
    }
    h[i] = last;
    return top;
}

PathStatus PathFinder::FindPath(Vec3 from, Vec3 to, Path& out, const PathQuery& query) {
    // The caller may pass in an old Path, so what an earlier answer left there is reset before any
    // early return.
    out.points.clear();
    out.from = from;
    out.to = to;
    out.cost = 0;
    out.expanded = 0;
    out.viaField = false;
    out.startCell = out.endCell = GridCell{};
    Prepare();
    // The start is checked first, so when neither end can be snapped the answer is NoStart.
    if (!Snap(from, query.maxSnapDistance, out.startCell)) return Fail(out, PathStatus::NoStart);
    const int32_t start = graph_.PaddedIndex(out.startCell);

    PathStatus status;
    // Looked up by the target's own cell, before snapping, because that is the key
    // AddFixedDestination stores. Any target point in that cell shares the field.
    Field* field = query.allowField ? FindField(graph_.CellAt(to)) : nullptr;
    if (field) {
        if (field->version != graph_.Version()) BuildField(*field);
        // A goal of -1 is a remembered result: the build found no walkable cell, and it is not
        // tried again until the graph version changes.
        if (field->goal < 0) return Fail(out, PathStatus::NoTarget);
        out.endCell = graph_.CellOfPadded(field->goal);
        out.viaField = true;
        status = FollowField(*field, start, out);
    } else {
        if (!Snap(to, query.maxSnapDistance, out.endCell)) return Fail(out, PathStatus::NoTarget);
        // Without this test a search for an unreachable target would expand the whole region
        // around the start before giving up.
        if (!graph_.Connected(out.startCell, out.endCell)) return Fail(out, PathStatus::Unreachable);
        const int32_t goal = graph_.PaddedIndex(out.endCell);
        // Jump points skip over cells without reading their costs, so they are used only when the
        // graph has no extra costs.
        if (graph_.HasCosts()) status = AStar<false>(start, goal, query, out);
        else if (query.jumpPoints) status = JumpPointSearch(start, goal, query, out);
        else status = AStar<true>(start, goal, query, out);
    }
    if (status != PathStatus::Found) return Fail(out, status);
    EmitPoints(from, to, out);
    out.status = PathStatus::Found;
    return PathStatus::Found;
}

// With kUniform the step costs come from a whole-number table; otherwise they are scaled by the
// cost of the cell entered. Improved nodes are pushed again rather than updated in the heap, and
// outdated entries are dropped when popped.
template <bool kUniform>
PathStatus PathFinder::AStar(int32_t start, int32_t goal, const PathQuery& query, Path& out) {
    const uint32_t stamp = NextStamp();
    const uint16_t* moves = graph_.PaddedMoves();
    const float* cost = graph_.PaddedCost();
    (void)cost;  // unused on uniform grids
    const int w = graph_.PaddedWidth();
    const int goalX = goal % w, goalZ = goal / w;
    // Octile distance in units: a lower bound, since no step costs less than its length.
    auto heuristic = [&](int x, int z) -> uint64_t {
        const int dx = std::abs(x - goalX), dz = std::abs(z - goalZ);
        const int lo = std::min(dx, dz), hi = std::max(dx, dz);
        // For dx = 5 and dz = 2 this is 3 straight and 2 diagonal steps: 30000 + 28284 = 58284
        // units.
        return static_cast<uint64_t>(hi - lo) * kStraightUnits + static_cast<uint64_t>(lo) * kDiagonalUnits;
    };

    heap_.clear();
    nodes_[static_cast<size_t>(start)] = NodeState{0, stamp, 0};
    parents_[static_cast<size_t>(start)] = -1;
    PushHeap(SearchKey(heuristic(start % w, start / w), 0), start, start % w, start / w);
    int expanded = 0;
    while (!heap_.empty()) {
        const HeapEntry e = PopHeap();
        NodeState& node = nodes_[static_cast<size_t>(e.node)];
        if (node.closed == stamp) continue;  // an older, longer entry for a node already done
        node.closed = stamp;
        ++expanded;
        // Tested on popping, not on pushing: the first time the goal is reached may be by a longer
        // route that a later push improves.
        if (e.node == goal) {
            out.expanded = expanded;
            cells_.clear();
            // The start's parent is -1, which ends the walk; the cells come out goal first and are
            // then reversed.
            for (int32_t at = goal; at >= 0; at = parents_[static_cast<size_t>(at)]) cells_.push_back(at);
            std::reverse(cells_.begin(), cells_.end());
            out.cost = CostAlongCells();
            return PathStatus::Found;
        }
        // Comes after the goal test, so a goal popped as the very last node of the budget still
        // counts as found.
        if (query.maxNodes > 0 && expanded >= query.maxNodes) {
            out.expanded = expanded;
            return PathStatus::BudgetExhausted;
        }
        const uint64_t nodeG = node.g;
        // The mask drops the stop bits stored above the eight step bits; clearing the lowest set
        // bit each round visits only the permitted steps.
        for (unsigned allowed = moves[e.node] & GridGraph::kStepBits; allowed != 0; allowed &= allowed - 1) {
            const int k = std::countr_zero(allowed);
            const int32_t m = e.node + neighbour_[k];
            // A costly step is rounded from at least the unit step, so the heuristic stays
            // a lower bound (at most kMaxCost x kDiagonalUnits: it fits an int32).
            uint64_t g = nodeG;
            if constexpr (kUniform) g += unitSteps_[k];
            else g += static_cast<uint32_t>(static_cast<int32_t>(stepUnits_[k] * cost[m] + 0.5f));
            NodeState& next = nodes_[static_cast<size_t>(m)];
            // g and closed mean something only if seen carries this search's stamp. An equal g is
            // refused too, which avoids duplicate entries for ties.
            if (next.seen == stamp && (next.closed == stamp || g >= next.g)) continue;
            next.g = g;
            next.seen = stamp;
            parents_[static_cast<size_t>(m)] = e.node;
            const int mx = e.x + GridGraph::kStepX[k], mz = e.z + GridGraph::kStepZ[k];
            PushHeap(SearchKey(g + heuristic(mx, mz), g), m, mx, mz);
        }
    }
    out.expanded = expanded;
    return PathStatus::Unreachable;
}

namespace {

// Straight step indices, and the step index of each direction (dx, dz) in [-1, 1].
constexpr int kStepPlusX = 0, kStepMinusX = 1, kStepPlusZ = 2, kStepMinusZ = 3;
// Must agree with the graph's step numbering; (1, -1) gives 6. The direction (0, 0) has no index
// of its own and falls through to kStepMinusX, so callers must pass a real direction.
constexpr int StepIndex(int dx, int dz) {
    if (dz == 0) return dx > 0 ? kStepPlusX : kStepMinusX;
    if (dx == 0) return dz > 0 ? kStepPlusZ : kStepMinusZ;
    if (dz > 0) return dx > 0 ? 4 : 5;
    return dx > 0 ? 6 : 7;
}

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

// Follows one straight direction using the move masks alone. There is no bounds check, so the
// masks must refuse the step at the grid's edge. `length` is meaningful only when a cell is
// returned.
int32_t PathFinder::JumpStraight(int32_t from, int step, int32_t goal, int& length) const {
    const uint16_t* moves = graph_.PaddedMoves();
    const int32_t forward = neighbour_[step];
    const unsigned stop = 1u << (GridGraph::kStopBit + step);
    int32_t at = from;
    for (length = 0;;) {
        if (!(moves[at] >> step & 1u)) return -1;
        at += forward;
        ++length;
        // A side that opens here, after being closed one cell back, is a way the run
        // alone would not try: the search must branch at this cell.
        if ((moves[at] & stop) || at == goal) return at;
    }
}

// A diagonal run scans both of its straight parts from each cell it reaches. If either scan finds
// a jump point, the search has to be able to turn here, so this cell becomes a jump point itself.
int32_t PathFinder::Jump(int32_t from, int step, int32_t goal, int& length) const {
    if (step < 4) return JumpStraight(from, step, goal, length);
    const uint16_t* moves = graph_.PaddedMoves();
    const int32_t forward = neighbour_[step];
    const int alongX = StepIndex(GridGraph::kStepX[step], 0), alongZ = StepIndex(0, GridGraph::kStepZ[step]);
    int32_t at = from;
    // The straight scans only answer whether something lies that way; their lengths must not
    // overwrite the diagonal's own count.
    int ignored = 0;
    for (length = 0;;) {
        // The step mask already refuses a diagonal that would cut a corner.
        if (!(moves[at] >> step & 1u)) return -1;
        at += forward;
        ++length;
        if (at == goal) return at;
        if (JumpStraight(at, alongX, goal, ignored) >= 0 || JumpStraight(at, alongZ, goal, ignored) >= 0) return at;
    }
}

// Works like AStar, but neighbours are the ends of whole runs, so parent links can span many cells
// and the route needs ExpandJumps before it can be costed or emitted.
PathStatus PathFinder::JumpPointSearch(int32_t start, int32_t goal, const PathQuery& query, Path& out) {
    const uint32_t stamp = NextStamp();
    const uint16_t* moves = graph_.PaddedMoves();
    const int w = graph_.PaddedWidth();
    const int goalX = goal % w, goalZ = goal / w;
    auto octile = [](int dx, int dz) -> uint64_t {
        dx = std::abs(dx);
        dz = std::abs(dz);
        const int lo = std::min(dx, dz), hi = std::max(dx, dz);
        return static_cast<uint64_t>(hi - lo) * kStraightUnits + static_cast<uint64_t>(lo) * kDiagonalUnits;
    };

    heap_.clear();
    nodes_[static_cast<size_t>(start)] = NodeState{0, stamp, 0};
    parents_[static_cast<size_t>(start)] = -1;
    PushHeap(SearchKey(octile(start % w - goalX, start / w - goalZ), 0), start, start % w, start / w);
    int expanded = 0;
    while (!heap_.empty()) {
        const HeapEntry e = PopHeap();
        NodeState& node = nodes_[static_cast<size_t>(e.node)];
        if (node.closed == stamp) continue;
        node.closed = stamp;
        ++expanded;
        if (e.node == goal) {
            out.expanded = expanded;
            ExpandJumps(goal);
            out.cost = CostAlongCells();
            return PathStatus::Found;
        }
        if (query.maxNodes > 0 && expanded >= query.maxNodes) {
            out.expanded = expanded;
            return PathStatus::BudgetExhausted;
        }
        // Directions worth trying: all from the start; after a diagonal run, on along it
        // and along its two straight parts; after a straight run, on along it, both
        // sides across it, and the two diagonals between.
        unsigned candidates = 0xFF;
        const int32_t parent = parents_[static_cast<size_t>(e.node)];
        if (parent >= 0) {
            // A link is one straight or diagonal run, so the signs of the offset give its
            // direction whatever its length.
            const int dx = Sign(e.x - parent % w), dz = Sign(e.z - parent / w);
            if (dx && dz) {
                // Arriving along (1, 1) leaves bits 4, 0 and 2, a mask of 0x15.
                candidates = 1u << StepIndex(dx, dz) | 1u << StepIndex(dx, 0) | 1u << StepIndex(0, dz);
            } else if (dx) {
                candidates = 1u << StepIndex(dx, 0) | 1u << kStepPlusZ | 1u << kStepMinusZ | 1u << StepIndex(dx, 1) |
                             1u << StepIndex(dx, -1);
            } else {
                candidates = 1u << StepIndex(0, dz) | 1u << kStepPlusX | 1u << kStepMinusX | 1u << StepIndex(1, dz) |
                             1u << StepIndex(-1, dz);
            }
        }
        const uint64_t nodeG = node.g;
        for (unsigned allowed = candidates & moves[e.node]; allowed != 0; allowed &= allowed - 1) {
            const int k = std::countr_zero(allowed);
            int length = 0;
            const int32_t jump = Jump(e.node, k, goal, length);
            if (jump < 0) continue;
            // Every cell costs the same here, so a run is its step cost times its length: three
            // diagonal steps add 42426.
            const uint64_t g = nodeG + (k < 4 ? kStraightUnits : kDiagonalUnits) * static_cast<uint64_t>(length);
            NodeState& next = nodes_[static_cast<size_t>(jump)];
            if (next.seen == stamp && (next.closed == stamp || g >= next.g)) continue;
            next.g = g;
            next.seen = stamp;
            parents_[static_cast<size_t>(jump)] = e.node;
            const int jx = e.x + GridGraph::kStepX[k] * length, jz = e.z + GridGraph::kStepZ[k] * length;
            PushHeap(SearchKey(g + octile(jx - goalX, jz - goalZ), g), jump, jx, jz);
        }
    }
    out.expanded = expanded;
    return PathStatus::Unreachable;
}

// jumps_ is collected goal first, so it is read from the back to fill cells_ in walking order.
// When start and goal are the same cell the loop does not run and cells_ holds that one cell.
void PathFinder::ExpandJumps(int32_t goal) {
    jumps_.clear();
    for (int32_t at = goal; at >= 0; at = parents_[static_cast<size_t>(at)]) jumps_.push_back(at);
    const int w = graph_.PaddedWidth();
    cells_.clear();
    cells_.push_back(jumps_.back());
    for (size_t i = jumps_.size() - 1; i > 0; --i) {
        const int32_t from = jumps_[i], to = jumps_[i - 1];
        const int32_t step = neighbour_[StepIndex(Sign(to % w - from % w), Sign(to / w - from / w))];
        // Adds the cells after `from` up to and including `to`, so a jump point shared by two runs
        // appears once. On a row width of 10, going from 12 to 45 adds 23, 34 and 45.
        for (int32_t at = from; at != to;) cells_.push_back(at += step);
    }
}

// The pointer refers into fields_ and must not be kept across adding, removing or clearing
// destinations.
PathFinder::Field* PathFinder::FindField(GridCell key) {
    for (auto& f : fields_)
        if (f.key == key) return &f;
    return nullptr;
}

const PathFinder::Field* PathFinder::FindField(GridCell key) const {
    for (const auto& f : fields_)
        if (f.key == key) return &f;
    return nullptr;
}

// Only records the cell; the field is built by the first query that uses it. The duplicate test
// comes before the limit, so re-adding a known destination succeeds even when the list is full.
bool PathFinder::AddFixedDestination(Vec3 world) {
    const GridCell key = graph_.CellAt(world);
    if (FindField(key)) return true;
    if (fields_.size() >= kMaxFields) return false;
    Field field;
    field.key = key;
    fields_.push_back(std::move(field));
    return true;
}

bool PathFinder::RemoveFixedDestination(Vec3 world) {
    const GridCell key = graph_.CellAt(world);
    return std::erase_if(fields_, [key](const Field& f) { return f.key == key; }) > 0;
}

void PathFinder::ClearFixedDestinations() { fields_.clear(); }

void PathFinder::BuildField(Field& field) {
    ++fieldBuilds_;
    // Set before the snap can fail, so that a failed build also counts as current for this graph
    // version.
    field.version = graph_.Version();
    field.distance.assign(static_cast<size_t>(graph_.PaddedCount()), kInfinity);
    GridCell goalCell;
    const Vec3 goalPoint = graph_.CellCenter(field.key);
    // Uses the default snap distance from the centre of the key cell, since one field serves
    // queries with differing limits and target points.
    if (!Snap(goalPoint, PathQuery{}.maxSnapDistance, goalCell)) {
        field.goal = -1;
        return;
    }
    field.goal = graph_.PaddedIndex(goalCell);
    // Dijkstra outwards from the goal. Stepping from m onto n costs the step's length
    // times n's cost, so reaching the goal from m through n costs that plus n's distance.
    const uint16_t* moves = graph_.PaddedMoves();
    const float* cost = graph_.PaddedCost();
    float* distance = field.distance.data();
    heap_.clear();
    distance[field.goal] = 0;
    PushHeap(Key(0, 0), field.goal);
    while (!heap_.empty()) {
        const HeapEntry e = PopHeap();
        const float reached = PriorityOf(e.key);
        // A cell is pushed again when its distance drops, leaving the older entry behind. The key
        // returns the exact float that was stored, so the newest entry compares equal and passes.
        if (reached > distance[e.node]) continue;
        const float stepCost = cost[e.node];
        // Steps are allowed both ways alike, so the steps out of a cell are the steps into it.
        const unsigned allowed = moves[e.node] & GridGraph::kStepBits;
        for (int k = 0; k < 8; ++k) {
            if (!(allowed >> k & 1u)) continue;
            const int32_t m = e.node + neighbour_[k];
            // With cell size 1 and a goal cell of cost 3, the straight neighbour gets distance 3.
            // If that neighbour costs 1, the cell beyond it gets 4, which matches walking in: 1,
            // then 3.
            const float d = reached + stepLength_[k] * stepCost;
            if (d >= distance[m]) continue;
            distance[m] = d;
            PushHeap(Key(d, 0), m);
        }
    }
}

// Needs a field built for the current graph. The start's distance is already the full route cost;
// the walk only recovers the cells, and starting on the goal leaves a single cell.
PathStatus PathFinder::FollowField(Field& field, int32_t start, Path& out) {
    const float* distance = field.distance.data();
    if (!(distance[start] < kInfinity)) return PathStatus::Unreachable;
    const uint16_t* moves = graph_.PaddedMoves();
    const float* cost = graph_.PaddedCost();
    out.cost = distance[start];
    cells_.clear();
    cells_.push_back(start);
    int32_t at = start;
    // Each step goes downhill, so the walk ends at the goal within the cell count.
    for (int guard = graph_.PaddedCount(); at != field.goal && guard > 0; --guard) {
        int32_t best = -1;
        float bestTotal = kInfinity;
        const unsigned allowed = moves[at] & GridGraph::kStepBits;
        for (int k = 0; k < 8; ++k) {
            if (!(allowed >> k & 1u)) continue;
            const int32_t m = at + neighbour_[k];
            // Chooses by step cost plus remaining distance, not by distance alone. With unit
            // steps, a cell of cost 5 at distance 2 totals 7 and loses to one of cost 1 at
            // distance 3, which totals 4.
            const float total = stepLength_[k] * cost[m] + distance[m];
            if (total < bestTotal) {
                bestTotal = total;
                best = m;
            }
        }
        // Insisting on a strictly smaller distance keeps the walk from circling among cells whose
        // rounded sums tie.
        if (best < 0 || !(distance[best] < distance[at])) return PathStatus::Unreachable;
        at = best;
        cells_.push_back(at);
    }
    return at == field.goal ? PathStatus::Found : PathStatus::Unreachable;
}

// Charges the cost of the cell entered, so the start cell is free, the same convention the
// distance fields follow. With cell size 1, a straight step onto cost 1 and a diagonal onto cost 2
// total about 3.83.
float PathFinder::CostAlongCells() const {
    const float* cost = graph_.PaddedCost();
    const int w = graph_.PaddedWidth();
    float total = 0;
    for (size_t i = 1; i < cells_.size(); ++i) {
        const int step = cells_[i] - cells_[i - 1];
        // Neighbouring cells in a row differ by 1 and in a column by the row width; any other
        // difference is a diagonal. Entries 0 and 4 of stepLength_ stand for the two kinds.
        const bool straight = step == 1 || step == -1 || step == w || step == -w;
        total += stepLength_[straight ? 0 : 4] * cost[cells_[i]];
    }
    return total;
}

namespace {
// Least room reserved when a points buffer has to grow, so short paths don't cause repeated small
// growth.
constexpr size_t kMinPathRoom = 32;
}  // namespace

// Needs cells_ to hold at least one cell and out.points to be empty. An end counts as exact when
// its point lies in the cell the search used, meaning it was not moved by snapping.
void PathFinder::EmitPoints(Vec3 from, Vec3 to, Path& out) {
    auto centre = [this](int32_t padded) { return graph_.CellCenter(graph_.CellOfPadded(padded)); };
    auto& points = out.points;
    const bool startExact = graph_.CellAt(from) == out.startCell;
    const bool endExact = graph_.CellAt(to) == out.endCell;
    const size_t n = cells_.size();
    // The cells next to an exact start or end stay, so the off-centre first and last
    // segments keep to their own cells; elsewhere only the turns are kept.
    auto kept = [&](size_t i) {
        const bool turn = cells_[i] - cells_[i - 1] != cells_[i + 1] - cells_[i];
        return turn || (i == 1 && startExact) || (i + 2 == n && endExact);
    };
    // A follower's path keeps its room from one search to the next; room is made once
    // for all the points (and for some more), not point by point.
    size_t needed = points.size() + 4;
    // Written as i + 1 < n because n - 1 compared with care for small n is easy to get wrong in
    // unsigned arithmetic; one or two cells simply skip the loop.
    for (size_t i = 1; i + 1 < n; ++i) needed += kept(i) ? 1 : 0;
    if (points.capacity() < needed) points.reserve(std::max(needed, kMinPathRoom));
    points.push_back(from);
    // A start that was moved needs the centre of its walkable cell as a second point; an exact
    // start heads straight for the next kept cell.
    if (!startExact) points.push_back(centre(cells_[0]));
    for (size_t i = 1; i + 1 < n; ++i)
        if (kept(i)) points.push_back(centre(cells_[i]));
    const Vec3 end = endExact ? to : centre(cells_[n - 1]);
    // Skips a zero-length last segment when the end coincides with the point before it.
    if (!(points.back() == end)) points.push_back(end);
    // When start and end are the same point, the end is repeated so that a found path has at least
    // two points.
    if (points.size() == 1) points.push_back(end);
}

}  // namespace engine
