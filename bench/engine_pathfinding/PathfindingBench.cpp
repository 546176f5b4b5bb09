// Path queries on two grids: the airport floor (100 x 100 cells of 1 unit with desks,
// lanes, shops and hall walls) and a 256 x 256 grid with rectangular obstacles and long
// walls. The same start/target pairs are answered by our A*, by our distance fields and,
// when Boost is installed, by Boost Graph's astar_search on an adjacency list built from
// the same cells, edges and weights, in the same run. Targets: at least 3x faster per
// query than Boost, and no heap allocation per query once warm.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathFinder.h"
#include "engine/pathfinding/PathFollower.h"
#include "engine/pathfinding/PathGrid.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/CountingAllocator.h"

#ifdef AIRPORT_HAVE_BOOST_GRAPH
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <boost/property_map/property_map.hpp>
#endif

namespace {

using namespace engine;

constexpr int kQueries = 256;
constexpr int kFixedDestinations = 12;

// --- The two grids.

GridGraph AirportGrid() {
    GridGraphSettings s;
    s.origin = {-50, 0, -50};
    s.width = s.height = 100;
    GridGraph g(s);
    auto box = [&](float x, float z, float w, float d) { g.AddBlocker({{x, 0.5f, z}, {w, 1, d}, 0}); };
    // Check-in hall: two rows of desks.
    for (int i = 0; i < 8; ++i) {
        box(-35.0f + static_cast<float>(i) * 9.0f, -30, 5, 1.5f);
        box(-35.0f + static_cast<float>(i) * 9.0f, -22, 5, 1.5f);
    }
    // The wall between check-in and security, with four doors.
    for (float x : {-40.0f, -15.0f, 10.0f, 35.0f}) box(x, -12, 18, 1);
    // Security lanes: long thin barriers.
    for (int i = 0; i < 10; ++i) box(-27.0f + static_cast<float>(i) * 6.0f, -2, 1, 10);
    // The wall between security and the waiting hall, with gaps at the lanes' ends.
    box(-40, 8, 18, 1);
    box(40, 8, 18, 1);
    // Waiting hall: bench rows and shops.
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 6; ++i) box(-30.0f + static_cast<float>(i) * 12.0f, 16.0f + static_cast<float>(r) * 5.0f, 8, 1);
    for (float x : {-42.0f, 42.0f}) box(x, 25, 10, 10);
    // Gates along the far side, each a boarding desk with a barrier.
    for (int i = 0; i < 8; ++i) {
        const float x = -42.0f + static_cast<float>(i) * 12.0f;
        box(x, 38, 4, 2);
        box(x + 3.5f, 42, 1, 8);
    }
    g.Rescan();
    return g;
}

GridGraph ObstacleGrid() {
    GridGraphSettings s;
    s.origin = {0, 0, 0};
    s.width = s.height = 256;
    GridGraph g(s);
    std::mt19937 random(2024);
    std::uniform_real_distribution<float> pos(0, 256), size(2, 14);
    for (int i = 0; i < 420; ++i) g.AddBlocker({{pos(random), 0.5f, pos(random)}, {size(random), 1, size(random)}, 0});
    // Long walls with a few gaps force detours.
    for (int w = 0; w < 6; ++w) {
        const float at = 36.0f + static_cast<float>(w) * 36.0f;
        const bool alongX = w % 2 == 0;
        for (int part = 0; part < 4; ++part) {
            const float centre = 32.0f + static_cast<float>(part) * 64.0f;
            if (alongX) g.AddBlocker({{centre, 0.5f, at}, {56, 1, 1}, 0});
            else g.AddBlocker({{at, 0.5f, centre}, {1, 1, 56}, 0});
        }
    }
    g.Rescan();
    return g;
}

struct Query {
    GridCell from, to;
};

// Start/target pairs of walkable, joined cells (both sides then find a path).
std::vector<Query> MakeQueries(const GridGraph& g, uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> x(0, g.Width() - 1), z(0, g.Height() - 1);
    std::vector<Query> queries;
    while (static_cast<int>(queries.size()) < kQueries) {
        const GridCell a{x(random), z(random)}, b{x(random), z(random)};
        if (g.Connected(a, b) && !(a == b)) queries.push_back({a, b});
    }
    return queries;
}

struct Setup {
    GridGraph graph;
    std::vector<Query> queries;
};

Setup& Airport() {
    static Setup s{AirportGrid(), {}};
    if (s.queries.empty()) s.queries = MakeQueries(s.graph, 1);
    return s;
}

Setup& Obstacles() {
    static Setup s{ObstacleGrid(), {}};
    if (s.queries.empty()) s.queries = MakeQueries(s.graph, 2);
    return s;
}

Setup& Pick(const benchmark::State& state) { return state.range(0) == 0 ? Airport() : Obstacles(); }

void Label(benchmark::State& state) { state.SetLabel(state.range(0) == 0 ? "airport 100x100" : "obstacles 256x256"); }

// --- Our side.

// A* searches; range(1) 1 over jump points (the default on grids without costly
// cells), 0 over every cell.
void BM_OurAStar(benchmark::State& state) {
    Log::SetStderr(false);
    Setup& s = Pick(state);
    PathFinder finder(s.graph);
    Path path;
    PathQuery query;
    query.jumpPoints = state.range(1) != 0;
    for (const auto& q : s.queries) finder.FindPath(s.graph.CellCenter(q.from), s.graph.CellCenter(q.to), path, query);
    size_t i = 0;
    int64_t allocations = 0, expanded = 0, failures = 0;
    for (auto _ : state) {
        const Query& q = s.queries[i++ % s.queries.size()];
        bench::AllocationScope scope;
        const PathStatus status = finder.FindPath(s.graph.CellCenter(q.from), s.graph.CellCenter(q.to), path, query);
        allocations += scope.Count();
        expanded += path.expanded;
        failures += status == PathStatus::Found ? 0 : 1;
        benchmark::DoNotOptimize(path.points.data());
    }
    state.counters["allocs_per_query"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["nodes_per_query"] = benchmark::Counter(static_cast<double>(expanded), benchmark::Counter::kAvgIterations);
    state.counters["failures"] = static_cast<double>(failures);
    Label(state);
    state.SetLabel(std::string(state.range(0) == 0 ? "airport 100x100" : "obstacles 256x256") +
                   (query.jumpPoints ? ", jump points" : ", every cell"));
}

// Queries to a few fixed destinations (queue points, gates) after their fields exist.
void BM_OurDistanceField(benchmark::State& state) {
    Log::SetStderr(false);
    Setup& s = Pick(state);
    PathFinder finder(s.graph);
    for (int d = 0; d < kFixedDestinations; ++d) finder.AddFixedDestination(s.graph.CellCenter(s.queries[static_cast<size_t>(d)].to));
    Path path;
    auto target = [&](size_t i) { return s.graph.CellCenter(s.queries[i % kFixedDestinations].to); };
    for (size_t i = 0; i < s.queries.size(); ++i) finder.FindPath(s.graph.CellCenter(s.queries[i].from), target(i), path);
    size_t i = 0;
    int64_t allocations = 0, failures = 0;
    for (auto _ : state) {
        const size_t n = i++ % s.queries.size();
        bench::AllocationScope scope;
        const PathStatus status = finder.FindPath(s.graph.CellCenter(s.queries[n].from), target(n), path);
        allocations += scope.Count();
        failures += status == PathStatus::Found && path.viaField ? 0 : 1;
        benchmark::DoNotOptimize(path.points.data());
    }
    state.counters["allocs_per_query"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["failures"] = static_cast<double>(failures);
    state.counters["field_builds"] = static_cast<double>(finder.FieldBuildCount());
    Label(state);
}

// Building one distance field over the whole grid (once per destination and rescan).
void BM_OurFieldBuild(benchmark::State& state) {
    Log::SetStderr(false);
    Setup& s = Pick(state);
    GridGraph graph = s.graph;  // a copy whose version can be raised without touching the shared one
    PathFinder finder(graph);
    const Vec3 destination = graph.CellCenter(s.queries[0].to);
    finder.AddFixedDestination(destination);
    Path path;
    const Vec3 from = graph.CellCenter(s.queries[0].from);
    for (auto _ : state) {
        graph.SetCost(s.queries[0].to, 1.0f);  // raises the version: the next query rebuilds
        finder.FindPath(from, destination, path);
        benchmark::DoNotOptimize(path.points.data());
    }
    state.counters["field_builds"] = static_cast<double>(finder.FieldBuildCount());
    Label(state);
}

// A frame of the airport with 300 walkers, each sent to a new target when it arrives
// (so plans happen every frame): frame cost and allocations once warm.
void BM_FollowersFrame(benchmark::State& state) {
    Log::SetStderr(false);
    Engine::Instance().Reset();
    Setup& s = Airport();
    auto* grid = GameObject::Create("Grid")->AddComponent<PathGrid>();
    grid->SetSettings(s.graph.Settings());
    // The same furniture, as painted cells of the scene's grid.
    for (int z = 0; z < s.graph.Height(); ++z)
        for (int x = 0; x < s.graph.Width(); ++x)
            if (!s.graph.IsWalkable({x, z})) grid->Graph().SetForbidden({x, z}, true);
    constexpr int kWalkers = 300;
    size_t next = 0;
    int64_t plans = 0;
    for (int i = 0; i < kWalkers; ++i) {
        const Query& first = s.queries[static_cast<size_t>(i) % s.queries.size()];
        GameObject* walker = GameObject::Create("Walker");
        walker->transform().SetPosition(s.graph.CellCenter(first.from));
        auto* f = walker->AddComponent<PathFollower>();
        f->speed = 3;
        f->onTargetReached = [&, f] {
            ++plans;
            f->MoveTo(s.graph.CellCenter(s.queries[next++ % s.queries.size()].to));
        };
        f->MoveTo(s.graph.CellCenter(first.to));
    }
    Engine::Instance().StepFrames(600, 1.0f / 60.0f);
    int64_t allocations = 0;
    plans = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        Engine::Instance().Step(1.0f / 60.0f);
        allocations += scope.Count();
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["plans_per_frame"] = benchmark::Counter(static_cast<double>(plans), benchmark::Counter::kAvgIterations);
    state.SetLabel("airport 100x100, 300 walkers");
    Engine::Instance().Reset();
}

#ifdef AIRPORT_HAVE_BOOST_GRAPH

// --- Boost Graph on the same cells: one vertex per cell, an edge per allowed step
// (eight-way, no corner cutting), weighted by the step's length times the entered cell's
// cost, and the same octile heuristic.

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, float>>;
using BoostVertex = boost::graph_traits<BoostGraph>::vertex_descriptor;

struct BoostSide {
    BoostGraph graph;
    int width = 0;
    float cellSize = 1;
};

BoostSide BuildBoost(const GridGraph& g) {
    BoostSide side{BoostGraph(static_cast<size_t>(g.CellCount())), g.Width(), g.CellSize()};
    auto id = [&](GridCell c) { return static_cast<BoostVertex>(c.z * g.Width() + c.x); };
    for (int z = 0; z < g.Height(); ++z) {
        for (int x = 0; x < g.Width(); ++x) {
            const GridCell c{x, z};
            if (!g.IsWalkable(c)) continue;
            for (int dz = -1; dz <= 1; ++dz) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const GridCell n{x + dx, z + dz};
                    if ((!dx && !dz) || !g.IsWalkable(n)) continue;
                    if (dx && dz && (!g.IsWalkable({x + dx, z}) || !g.IsWalkable({x, z + dz}))) continue;
                    const float length = (dx && dz ? 1.41421356f : 1.0f) * g.CellSize();
                    boost::add_edge(id(c), id(n), length * g.Cost(n), side.graph);
                }
            }
        }
    }
    return side;
}

struct FoundGoal {};

class OctileHeuristic : public boost::astar_heuristic<BoostGraph, float> {
public:
    OctileHeuristic(BoostVertex goal, int width, float cellSize)
        : goalX_(static_cast<int>(goal) % width), goalZ_(static_cast<int>(goal) / width), width_(width), cellSize_(cellSize) {}
    float operator()(BoostVertex v) const {
        const int dx = std::abs(static_cast<int>(v) % width_ - goalX_), dz = std::abs(static_cast<int>(v) / width_ - goalZ_);
        const int lo = std::min(dx, dz), hi = std::max(dx, dz);
        return (static_cast<float>(hi - lo) + 1.41421356f * static_cast<float>(lo)) * cellSize_;
    }

private:
    int goalX_, goalZ_, width_;
    float cellSize_;
};

class GoalVisitor : public boost::default_astar_visitor {
public:
    explicit GoalVisitor(BoostVertex goal, int64_t* examined) : goal_(goal), examined_(examined) {}
    void examine_vertex(BoostVertex v, const BoostGraph&) {
        ++*examined_;
        if (v == goal_) throw FoundGoal{};
    }

private:
    BoostVertex goal_;
    int64_t* examined_;
};

struct BoostQuery {
    std::vector<BoostVertex> predecessor;
    std::vector<float> distance;
    std::vector<BoostVertex> route;
};

// One query the way Boost's documentation does it; false when the goal was not reached.
bool BoostAStar(BoostSide& side, BoostQuery& q, BoostVertex from, BoostVertex to, int64_t* examined, float* cost) {
    try {
        boost::astar_search(side.graph, from, OctileHeuristic(to, side.width, side.cellSize),
                            boost::predecessor_map(boost::make_iterator_property_map(q.predecessor.begin(),
                                                                                     boost::get(boost::vertex_index, side.graph)))
                                .distance_map(boost::make_iterator_property_map(q.distance.begin(),
                                                                                boost::get(boost::vertex_index, side.graph)))
                                .visitor(GoalVisitor(to, examined)));
    } catch (const FoundGoal&) {
        q.route.clear();
        for (BoostVertex v = to; v != from; v = q.predecessor[v]) q.route.push_back(v);
        q.route.push_back(from);
        *cost = q.distance[to];
        return true;
    }
    return false;
}

BoostSide& BoostFor(const benchmark::State& state) {
    static BoostSide airport = BuildBoost(Airport().graph);
    static BoostSide obstacles = BuildBoost(Obstacles().graph);
    return state.range(0) == 0 ? airport : obstacles;
}

void BM_BoostAStar(benchmark::State& state) {
    Setup& s = Pick(state);
    BoostSide& side = BoostFor(state);
    BoostQuery q;
    q.predecessor.resize(boost::num_vertices(side.graph));
    q.distance.resize(boost::num_vertices(side.graph));
    auto vertex = [&](GridCell c) { return static_cast<BoostVertex>(c.z * side.width + c.x); };
    // Both sides must agree on every cost.
    PathFinder finder(s.graph);
    Path path;
    int64_t examined = 0, mismatches = 0, allocations = 0;
    for (const auto& query : s.queries) {
        float cost = 0;
        const bool found = BoostAStar(side, q, vertex(query.from), vertex(query.to), &examined, &cost);
        finder.FindPath(s.graph.CellCenter(query.from), s.graph.CellCenter(query.to), path);
        if (!found || !path.Found() || std::fabs(cost - path.cost) > 1e-3f * std::max(1.0f, cost)) ++mismatches;
    }
    examined = 0;
    size_t i = 0;
    for (auto _ : state) {
        const Query& query = s.queries[i++ % s.queries.size()];
        float cost = 0;
        bench::AllocationScope scope;
        BoostAStar(side, q, vertex(query.from), vertex(query.to), &examined, &cost);
        allocations += scope.Count();
        benchmark::DoNotOptimize(q.route.data());
    }
    state.counters["allocs_per_query"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["nodes_per_query"] = benchmark::Counter(static_cast<double>(examined), benchmark::Counter::kAvgIterations);
    state.counters["cost_mismatches"] = static_cast<double>(mismatches);
    Label(state);
}

BENCHMARK(BM_BoostAStar)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

#endif

BENCHMARK(BM_OurAStar)->Args({0, 1})->Args({1, 1})->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurDistanceField)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurFieldBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FollowersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
