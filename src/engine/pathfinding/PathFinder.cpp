#include "engine/pathfinding/PathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kDiagonal = 1.41421356f;
// Step directions: four straight ones, then the diagonals, each with its two side steps.
constexpr int kStepX[8] = {1, -1, 0, 0, 1, -1, 1, -1};
constexpr int kStepZ[8] = {0, 0, 1, -1, 1, 1, -1, -1};
constexpr int kSideA[8] = {0, 0, 0, 0, 0, 1, 0, 1};
constexpr int kSideB[8] = {0, 0, 0, 0, 2, 2, 3, 3};

std::string CellText(GridCell c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.z) + ")"; }

std::string PointText(Vec3 p) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.z));
    return buffer;
}

// Lower priority first out of std::*_heap: a larger f, or on equal f a smaller g (so the
// search prefers nodes nearer the target and expands fewer of the equally good ones).
struct LaterEntry {
    template <typename E>
    bool operator()(const E& a, const E& b) const {
        return a.f > b.f || (a.f == b.f && a.g < b.g);
    }
};

}  // namespace

const char* ToString(PathStatus status) {
    switch (status) {
        case PathStatus::NotSearched: return "not searched";
        case PathStatus::Found: return "found";
        case PathStatus::NoStart: return "no walkable cell near the start";
        case PathStatus::NoTarget: return "no walkable cell near the target";
        case PathStatus::Unreachable: return "target unreachable";
        case PathStatus::BudgetExhausted: return "node budget exhausted";
    }
    return "unknown";
}

std::string Path::Describe() const {
    if (Found()) {
        char cost_text[32];
        std::snprintf(cost_text, sizeof cost_text, "%.2f", static_cast<double>(cost));
        return "path found: " + std::to_string(points.size()) + " points from " + CellText(startCell) + " to " +
               CellText(endCell) + ", cost " + cost_text + (viaField ? " (distance field)" : "");
    }
    if (status == PathStatus::NoStart || status == PathStatus::NoTarget || status == PathStatus::NotSearched)
        return std::string("no path from ") + PointText(from) + " to " + PointText(to) + ": " + ToString(status);
    return "no path from " + CellText(startCell) + " to " + CellText(endCell) + ": " + ToString(status) +
           (status == PathStatus::BudgetExhausted ? " after " + std::to_string(expanded) + " nodes" : "");
}

float Path::Length() const {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Vec3::Distance(points[i - 1], points[i]);
    return length;
}

PathFinder::PathFinder(const GridGraph& graph) : graph_(graph) {
    const int w = graph_.PaddedWidth();
    for (int k = 0; k < 8; ++k) {
        neighbour_[k] = kStepX[k] + kStepZ[k] * w;
        stepLength_[k] = (k < 4 ? 1.0f : kDiagonal) * graph_.CellSize();
    }
    fields_.reserve(kMaxFields);
}

void PathFinder::Prepare() {
    const size_t count = static_cast<size_t>(graph_.PaddedCount());
    if (nodes_.size() == count) return;
    nodes_.assign(count, NodeState{0, -1, 0, 0});
    stamp_ = 0;
    heap_.reserve(count * 2);
    cells_.reserve(count);
}

uint32_t PathFinder::NextStamp() {
    if (++stamp_ == 0) {
        // After four billion searches the stamps start over from a clean slate.
        for (auto& n : nodes_) n.seen = n.closed = 0;
        stamp_ = 1;
    }
    return stamp_;
}

bool PathFinder::Snap(Vec3 world, float maxDistance, GridCell& cell) const {
    auto found = graph_.NearestWalkable(world, maxDistance);
    if (!found) return false;
    cell = *found;
    return true;
}

PathStatus PathFinder::Fail(Path& out, PathStatus status) const {
    out.status = status;
    out.points.clear();
    return status;
}

void PathFinder::PushHeap(HeapEntry e) {
    heap_.push_back(e);
    std::push_heap(heap_.begin(), heap_.end(), LaterEntry{});
}

PathFinder::HeapEntry PathFinder::PopHeap() {
    std::pop_heap(heap_.begin(), heap_.end(), LaterEntry{});
    HeapEntry e = heap_.back();
    heap_.pop_back();
    return e;
}

PathStatus PathFinder::FindPath(Vec3 from, Vec3 to, Path& out, const PathQuery& query) {
    out.points.clear();
    out.from = from;
    out.to = to;
    out.cost = 0;
    out.expanded = 0;
    out.viaField = false;
    out.startCell = out.endCell = GridCell{};
    Prepare();
    if (!Snap(from, query.maxSnapDistance, out.startCell)) return Fail(out, PathStatus::NoStart);
    const int32_t start = graph_.PaddedIndex(out.startCell);

    PathStatus status;
    Field* field = query.allowField ? FindField(graph_.CellAt(to)) : nullptr;
    if (field) {
        if (field->version != graph_.Version()) BuildField(*field);
        if (field->goal < 0) return Fail(out, PathStatus::NoTarget);
        out.endCell = graph_.CellOfPadded(field->goal);
        out.viaField = true;
        status = FollowField(*field, start, out);
    } else {
        if (!Snap(to, query.maxSnapDistance, out.endCell)) return Fail(out, PathStatus::NoTarget);
        if (!graph_.Connected(out.startCell, out.endCell)) return Fail(out, PathStatus::Unreachable);
        status = AStar(start, graph_.PaddedIndex(out.endCell), query, out);
    }
    if (status != PathStatus::Found) return Fail(out, status);
    EmitPoints(from, to, out);
    out.status = PathStatus::Found;
    return PathStatus::Found;
}

PathStatus PathFinder::AStar(int32_t start, int32_t goal, const PathQuery& query, Path& out) {
    const uint32_t stamp = NextStamp();
    const uint8_t* walkable = graph_.PaddedWalkable();
    const float* cost = graph_.PaddedCost();
    const int w = graph_.PaddedWidth();
    const int goalX = goal % w, goalZ = goal / w;
    const float cell = graph_.CellSize();
    // Octile distance: admissible because no step costs less than its length.
    auto heuristic = [&](int x, int z) {
        const int dx = std::abs(x - goalX), dz = std::abs(z - goalZ);
        const int lo = std::min(dx, dz), hi = std::max(dx, dz);
        return (static_cast<float>(hi - lo) + kDiagonal * static_cast<float>(lo)) * cell;
    };

    heap_.clear();
    nodes_[static_cast<size_t>(start)] = NodeState{0, -1, stamp, 0};
    PushHeap({heuristic(start % w, start / w), 0, start});
    int expanded = 0;
    while (!heap_.empty()) {
        const HeapEntry e = PopHeap();
        NodeState& node = nodes_[static_cast<size_t>(e.node)];
        if (node.closed == stamp) continue;  // an older, longer entry for a node already done
        node.closed = stamp;
        ++expanded;
        if (e.node == goal) {
            out.expanded = expanded;
            out.cost = node.g;
            cells_.clear();
            for (int32_t at = goal; at >= 0; at = nodes_[static_cast<size_t>(at)].parent) cells_.push_back(at);
            std::reverse(cells_.begin(), cells_.end());
            return PathStatus::Found;
        }
        if (query.maxNodes > 0 && expanded >= query.maxNodes) {
            out.expanded = expanded;
            return PathStatus::BudgetExhausted;
        }
        const int x = e.node % w, z = e.node / w;
        bool open[4];
        for (int k = 0; k < 8; ++k) {
            const int32_t m = e.node + neighbour_[k];
            const bool free = walkable[m] != 0;
            if (k < 4) open[k] = free;
            else if (!free || !open[kSideA[k]] || !open[kSideB[k]]) continue;
            if (!free) continue;
            const float g = e.g + stepLength_[k] * cost[m];
            NodeState& next = nodes_[static_cast<size_t>(m)];
            if (next.seen == stamp && (next.closed == stamp || g >= next.g)) continue;
            next.g = g;
            next.parent = e.node;
            next.seen = stamp;
            PushHeap({g + heuristic(x + kStepX[k], z + kStepZ[k]), g, m});
        }
    }
    out.expanded = expanded;
    return PathStatus::Unreachable;
}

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
    field.version = graph_.Version();
    field.distance.assign(static_cast<size_t>(graph_.PaddedCount()), kInfinity);
    GridCell goalCell;
    const Vec3 goalPoint = graph_.CellCenter(field.key);
    if (!Snap(goalPoint, PathQuery{}.maxSnapDistance, goalCell)) {
        field.goal = -1;
        return;
    }
    field.goal = graph_.PaddedIndex(goalCell);
    // Dijkstra outwards from the goal. Stepping from m onto n costs the step's length
    // times n's cost, so reaching the goal from m through n costs that plus n's distance.
    const uint8_t* walkable = graph_.PaddedWalkable();
    const float* cost = graph_.PaddedCost();
    float* distance = field.distance.data();
    heap_.clear();
    distance[field.goal] = 0;
    PushHeap({0, 0, field.goal});
    while (!heap_.empty()) {
        const HeapEntry e = PopHeap();
        if (e.g > distance[e.node]) continue;
        const float stepCost = cost[e.node];
        bool open[4];
        for (int k = 0; k < 8; ++k) {
            const int32_t m = e.node + neighbour_[k];
            const bool free = walkable[m] != 0;
            if (k < 4) open[k] = free;
            else if (!free || !open[kSideA[k]] || !open[kSideB[k]]) continue;
            if (!free) continue;
            const float d = e.g + stepLength_[k] * stepCost;
            if (d >= distance[m]) continue;
            distance[m] = d;
            PushHeap({d, d, m});
        }
    }
}

PathStatus PathFinder::FollowField(Field& field, int32_t start, Path& out) {
    const float* distance = field.distance.data();
    if (!(distance[start] < kInfinity)) return PathStatus::Unreachable;
    const uint8_t* walkable = graph_.PaddedWalkable();
    const float* cost = graph_.PaddedCost();
    out.cost = distance[start];
    cells_.clear();
    cells_.push_back(start);
    int32_t at = start;
    // Each step goes downhill, so the walk ends at the goal within the cell count.
    for (int guard = graph_.PaddedCount(); at != field.goal && guard > 0; --guard) {
        int32_t best = -1;
        float bestTotal = kInfinity;
        bool open[4];
        for (int k = 0; k < 8; ++k) {
            const int32_t m = at + neighbour_[k];
            const bool free = walkable[m] != 0;
            if (k < 4) open[k] = free;
            else if (!free || !open[kSideA[k]] || !open[kSideB[k]]) continue;
            if (!free) continue;
            const float total = stepLength_[k] * cost[m] + distance[m];
            if (total < bestTotal) {
                bestTotal = total;
                best = m;
            }
        }
        if (best < 0 || !(distance[best] < distance[at])) return PathStatus::Unreachable;
        at = best;
        cells_.push_back(at);
    }
    return at == field.goal ? PathStatus::Found : PathStatus::Unreachable;
}

void PathFinder::EmitPoints(Vec3 from, Vec3 to, Path& out) {
    auto centre = [this](int32_t padded) { return graph_.CellCenter(graph_.CellOfPadded(padded)); };
    auto& points = out.points;
    const bool startExact = graph_.CellAt(from) == out.startCell;
    const bool endExact = graph_.CellAt(to) == out.endCell;
    const size_t n = cells_.size();
    points.push_back(from);
    if (!startExact) points.push_back(centre(cells_[0]));
    // The cells next to an exact start or end stay, so the off-centre first and last
    // segments keep to their own cells; elsewhere only the turns are kept.
    for (size_t i = 1; i + 1 < n; ++i) {
        const bool turn = cells_[i] - cells_[i - 1] != cells_[i + 1] - cells_[i];
        if (turn || (i == 1 && startExact) || (i + 2 == n && endExact)) points.push_back(centre(cells_[i]));
    }
    const Vec3 end = endExact ? to : centre(cells_[n - 1]);
    if (!(points.back() == end)) points.push_back(end);
    if (points.size() == 1) points.push_back(end);
}

}  // namespace engine
