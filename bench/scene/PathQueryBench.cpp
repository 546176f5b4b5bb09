// Path queries of the passengers' motor: the engine's A* and its distance fields on the
// airport's 100 x 100 grid (the facilities' footprints blocked) and on a 256 x 256 grid
// with wall segments, beside Boost Graph's astar_search on the same eight-way graph with
// the same step costs, in the same run. Each benchmark reports heap allocations per
// query after warm-up. Target: at least 3x faster than Boost per query and no
// allocation per query.

#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <cmath>
#include <random>
#include <vector>

#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathFinder.h"
#include "support/CountingAllocator.h"

namespace {

using engine::GridCell;
using engine::GridGraph;
using engine::Vec3;

// Facility footprints of the airport's level rows (desks, gates, belts, benches, shops).
std::vector<engine::BlockerBox> AirportBoxes() {
    std::vector<engine::BlockerBox> boxes;
    for (int i = 0; i < 6; ++i) {
        // Six columns, 5 units apart, from x = -15 to x = 10.
        float x = -15.0f + 5.0f * static_cast<float>(i);
        boxes.push_back({{x, 0.5f, 8}, {3, 1, 1}});     // check-in desks
        boxes.push_back({{x, 0.5f, 2}, {3.4f, 1, 1}});  // baggage belts
        boxes.push_back({{x, 0.5f, -10}, {2.4f, 1, 1}});  // boarding gates
    }
    for (float x : {-10.0f, 0.0f, 10.0f}) boxes.push_back({{x, 0.5f, -2}, {2.6f, 1, 1.2f}});  // security
    for (float x : {-12.0f, 0.0f, 12.0f}) boxes.push_back({{x, 0.5f, -6}, {3, 1, 2}});        // benches
    for (float x : {-8.0f, 8.0f}) {
        boxes.push_back({{x, 0.5f, -4}, {2.5f, 1, 2}});   // shops, first hall
        boxes.push_back({{x, 0.5f, -22}, {2.5f, 1, 2}});  // shops, second hall
    }
    return boxes;
}

GridGraph MakeAirport() {
    // 100 cells of size 1 starting at -50 put the world origin in the middle of the grid, with the
    // boxes well inside.
    GridGraph g({{-50, 0, -50}, 1.0f, 100, 100});
    auto boxes = AirportBoxes();
    g.Rescan(boxes);
    return g;
}

GridGraph MakeLarge() {
    GridGraph g({{0, 0, 0}, 1.0f, 256, 256});
    // A fixed seed gives the same walls on each run with the same standard library, so timings can
    // be compared.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> pos(0, 255), len(10, 60), dir(0, 1);
    for (int i = 0; i < 400; ++i) {
        int x = pos(random), z = pos(random), n = len(random);
        bool horizontal = dir(random) == 0;
        for (int k = 0; k < n; ++k) {
            GridCell c = horizontal ? GridCell{x + k, z} : GridCell{x, z + k};
            // A segment may run over the border: one starting at 250 with length 20 reaches 269,
            // and the cells from 256 on are skipped.
            if (g.Contains(c)) g.SetForbidden(c, true);
        }
    }
    // The walls are forbidden cells, not boxes, so no blocker list is passed.
    g.Rescan();
    return g;
}

// Start and end points of walkable cells in the same connected part.
std::vector<std::pair<Vec3, Vec3>> MakeQueries(const GridGraph& g, int count, uint32_t seed) {
    // The same grid, count and seed give the same list, which is how the engine and Boost get
    // identical queries.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> x(0, g.Width() - 1), z(0, g.Height() - 1);
    std::vector<std::pair<Vec3, Vec3>> out;
    // Ends only when enough pairs have passed the test, so the grid must have walkable, connected
    // cells. Rejected draws do not count, and a pair may repeat.
    while (static_cast<int>(out.size()) < count) {
        GridCell a{x(random), z(random)}, b{x(random), z(random)};
        if (!g.IsWalkable(a) || !g.IsWalkable(b) || !g.Connected(a, b)) continue;
        out.push_back({g.CellCenter(a), g.CellCenter(b)});
    }
    return out;
}

// The same graph for Boost: a vertex per cell, an edge per eight-way step the engine
// allows (no corner cutting), weighted by step length times the cost of the entered cell.
struct BoostGrid {
    using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                        boost::property<boost::edge_weight_t, float>>;
    using Vertex = boost::graph_traits<Graph>::vertex_descriptor;
    // Directed, because a step's weight depends on the cell it enters, so the two directions
    // between neighbours may differ.
    Graph graph;
    int width = 0;
    std::vector<Vertex> predecessors;
    std::vector<float> distances;

    // Blocked cells get a vertex too, merely without edges. That keeps the vertex number
    // computable from the cell, with no lookup table.
    explicit BoostGrid(const GridGraph& g) : graph(static_cast<size_t>(g.CellCount())), width(g.Width()) {
        // The first four directions are straight and the last four diagonal; the tests on k >= 4
        // below depend on this order.
        static constexpr int dx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
        static constexpr int dz[8] = {0, 0, 1, -1, 1, -1, 1, -1};
        for (int z = 0; z < g.Height(); ++z) {
            for (int x = 0; x < g.Width(); ++x) {
                if (!g.IsWalkable({x, z})) continue;
                for (int k = 0; k < 8; ++k) {
                    GridCell n{x + dx[k], z + dz[k]};
                    // At the border n lies outside the grid, such as x = -1 next to x = 0, so this
                    // relies on IsWalkable answering false there.
                    if (!g.IsWalkable(n)) continue;
                    // A diagonal needs both cells beside it: going from (4, 4) to (5, 5) requires
                    // (5, 4) and (4, 5) to be walkable.
                    if (k >= 4 && (!g.IsWalkable({x + dx[k], z}) || !g.IsWalkable({x, z + dz[k]}))) continue;
                    float step = (k >= 4 ? std::sqrt(2.0f) : 1.0f) * g.CellSize() * g.Cost(n);
                    boost::add_edge(Index({x, z}), Index(n), step, graph);
                }
            }
        }
        // Sized once and reused by the queries. astar_search sets both arrays anew for the whole
        // graph when it starts, so nothing carries over from the query before.
        predecessors.resize(boost::num_vertices(graph));
        distances.resize(boost::num_vertices(graph));
    }
    // Row by row: at width 100 the cell (3, 2) becomes 203. Octile undoes this with the remainder
    // and quotient by width, so the two must change together.
    size_t Index(GridCell c) const { return static_cast<size_t>(c.z * width + c.x); }

    // Thrown to leave the search at the goal, as astar_search offers no other way to stop early.
    struct Found {};
    struct GoalVisitor : boost::default_astar_visitor {
        Vertex goal;
        explicit GoalVisitor(Vertex g) : goal(g) {}
        // Called when a vertex is taken off the queue, not when it is first seen; stopping at
        // first sight could return a longer path.
        void examine_vertex(Vertex u, const Graph&) {
            if (u == goal) throw Found{};
        }
    };
    struct Octile : boost::astar_heuristic<Graph, float> {
        int width;
        Vertex goal;
        Octile(int w, Vertex g) : width(w), goal(g) {}
        float operator()(Vertex v) const {
            float ax = static_cast<float>(static_cast<int>(v) % width), az = static_cast<float>(static_cast<int>(v) / width);
            float bx = static_cast<float>(static_cast<int>(goal) % width), bz = static_cast<float>(static_cast<int>(goal) / width);
            float dx = std::fabs(ax - bx), dz = std::fabs(az - bz);
            // Length of the shortest eight-way route on an empty grid, counted in cells: 5 across
            // and 2 down give 5 + 0.414 * 2 = 5.83, two diagonals and three straight steps. It
            // does not overestimate as long as cell size times cost is at least 1.
            return std::max(dx, dz) + (std::sqrt(2.0f) - 1.0f) * std::min(dx, dz);
        }
    };
    // Returns the path's cost, 0 when both cells are the same, or -1 when the search runs out of
    // vertices before reaching the goal.
    float Query(GridCell from, GridCell to) {
        Vertex s = Index(from), t = Index(to);
        try {
            boost::astar_search(graph, s, Octile(width, t),
                                boost::predecessor_map(predecessors.data()).distance_map(distances.data()).visitor(GoalVisitor(t)));
        } catch (const Found&) {
            return distances[t];
        }
        return -1;
    }
};

void RunEngine(benchmark::State& state, const GridGraph& graph, bool fields) {
    engine::PathFinder finder(graph);
    auto queries = MakeQueries(graph, 64, 7);
    // Each query's end point is registered before the first search, so the field runs have their
    // destinations known from the warm-up on.
    if (fields)
        for (auto& q : queries) finder.AddFixedDestination(q.second);
    engine::Path path;
    engine::PathQuery query;
    query.allowField = fields;
    // Runs the full query set through the same finder and path object that are measured, so
    // first-time buffer growth falls before the allocation scope opens.
    for (auto& q : queries) finder.FindPath(q.first, q.second, path, query);  // warm-up
    size_t i = 0;
    bench::AllocationScope allocations;
    for (auto _ : state) {
        // Cycles through the 64 queries; iteration 64 starts again at the first.
        auto& q = queries[i++ % queries.size()];
        benchmark::DoNotOptimize(finder.FindPath(q.first, q.second, path, query));
    }
    state.counters["allocs/query"] = benchmark::Counter(static_cast<double>(allocations.Count()) /
                                                        static_cast<double>(state.iterations()));
}

void RunBoost(benchmark::State& state, const GridGraph& graph) {
    // Built before the loop and the allocation scope, so making the graph is neither timed nor
    // counted.
    BoostGrid boostGrid(graph);
    auto queries = MakeQueries(graph, 64, 7);
    size_t i = 0;
    // What astar_search allocates for its own working data in a query is counted here, as is
    // anything thrown to end it.
    bench::AllocationScope allocations;
    for (auto _ : state) {
        auto& q = queries[i++ % queries.size()];
        benchmark::DoNotOptimize(boostGrid.Query(graph.CellAt(q.first), graph.CellAt(q.second)));
    }
    state.counters["allocs/query"] = benchmark::Counter(static_cast<double>(allocations.Count()) /
                                                        static_cast<double>(state.iterations()));
}

const GridGraph& Airport() {
    // Built on first use and then shared, since the library may call a benchmark function several
    // times while it settles the iteration count.
    static GridGraph g = MakeAirport();
    return g;
}
const GridGraph& Large() {
    static GridGraph g = MakeLarge();
    return g;
}

void BM_AirportAStar(benchmark::State& s) { RunEngine(s, Airport(), false); }
void BM_AirportField(benchmark::State& s) { RunEngine(s, Airport(), true); }
void BM_AirportBoost(benchmark::State& s) { RunBoost(s, Airport()); }
void BM_Large256AStar(benchmark::State& s) { RunEngine(s, Large(), false); }
void BM_Large256Field(benchmark::State& s) { RunEngine(s, Large(), true); }
void BM_Large256Boost(benchmark::State& s) { RunBoost(s, Large()); }

// Registered grid by grid, so the engine's two figures stand next to the Boost figure they are
// compared with.
BENCHMARK(BM_AirportAStar);
BENCHMARK(BM_AirportField);
BENCHMARK(BM_AirportBoost);
BENCHMARK(BM_Large256AStar);
BENCHMARK(BM_Large256Field);
BENCHMARK(BM_Large256Boost);

}  // namespace
