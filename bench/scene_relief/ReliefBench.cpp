// One height-map tile of 251 x 251 vertices against a 51 x 51 relief grid, side by side:
// the time per vertex ("per_vertex", seconds) should stay within 1.5x between the two.

#include <benchmark/benchmark.h>

#include "engine/render/Image.h"
#include "engine/view3d/Mesh.h"
#include "scene/relief/ReliefMesh.h"
#include "scene/relief/ReliefPictures.h"
#include "scene/relief/ScalarKalmanFilter.h"

namespace {

void Report(benchmark::State& state, size_t vertices) {
    // The rate flag multiplies the vertex count by the iterations and divides by the measured
    // time; the invert flag then turns vertices per second into seconds per vertex. With 2601
    // vertices, 1000 iterations in 2.601 s report 1e-6.
    state.counters["per_vertex"] = benchmark::Counter(static_cast<double>(vertices),
                                                      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_HeightmapTile251(benchmark::State& state) {
    // The picture is made once, ahead of the loop, so its cost stays out of the timing.
    const engine::Image heights = scene::relief_pictures::Heights(251, 251);
    size_t vertices = 0;
    for (auto _ : state) {
        // A new filter per iteration keeps whatever one build leaves in it from reaching the next;
        // its construction is timed too.
        scene::ScalarKalmanFilter filter(scene::kReliefProcessNoise, scene::kReliefMeasurementNoise);
        const engine::Mesh tile = scene::HeightmapTiles::BuildTile(heights, 0, 0, filter);
        vertices = tile.vertices.size();
        benchmark::DoNotOptimize(tile.normals.data());
    }
    Report(state, vertices);
}
BENCHMARK(BM_HeightmapTile251);

void BM_HeightmapTile51(benchmark::State& state) {
    const engine::Image heights = scene::relief_pictures::Heights(51, 51);
    size_t vertices = 0;
    for (auto _ : state) {
        scene::ScalarKalmanFilter filter(scene::kReliefProcessNoise, scene::kReliefMeasurementNoise);
        const engine::Mesh tile = scene::BuildReliefMesh(heights, 51, 51, {0, 0, 0}, {20.4f, 20.4f, 0}, 0,
                                                         scene::HeightmapTiles::kZScale, filter);
        // Taken from the mesh itself, so the figure divides by what was really built.
        vertices = tile.vertices.size();
        benchmark::DoNotOptimize(tile.normals.data());
    }
    Report(state, vertices);
}
BENCHMARK(BM_HeightmapTile51);

}  // namespace
