/*
 * Turns the brightness of image pixels into a grid mesh with heights, texture coordinates,
 * triangles, bounds and normals. BuildReliefMesh makes one grid between two corners;
 * HeightmapTiles cuts a large image into tiles of fixed size. Both pass each height through a
 * filter owned by the caller, whose state runs on from sample to sample, so the building order is
 * part of the result.
 */
#include "scene/relief/ReliefMesh.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "scene/relief/ScalarKalmanFilter.h"

namespace scene {

namespace {

// Two triangles per grid cell of a columns x rows grid (vertex j + k x columns).
void AddGridTriangles(engine::Mesh& mesh, int columns, int rows) {
    // A single row or column has vertices but no cell to fill.
    if (columns < 2 || rows < 2) return;
    mesh.triangles.reserve(static_cast<size_t>(columns - 1) * static_cast<size_t>(rows - 1) * 6);
    for (int j = 0; j + 1 < columns; ++j)
        for (int k = 0; k + 1 < rows; ++k) {
            const int32_t v = j + k * columns;
            // Both triangles run the same way round, so their normals agree. With 3 columns, cell
            // 0 gives 0, 1, 3 and 3, 1, 4.
            mesh.triangles.insert(mesh.triangles.end(), {v, v + 1, v + columns, v + columns, v + 1, v + columns + 1});
        }
}

void Finish(engine::Mesh& mesh) {
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
}

}  // namespace

float LumaOf(const engine::Image& image, int x, int y) {
    const engine::Rgba8 p = image.At(x, y);
    return (0.299f * p.r + 0.587f * p.g + 0.114f * p.b) / 255.0f;
}

engine::Mesh BuildReliefMesh(const engine::Image& depth, int width, int height, engine::Vec3 lower, engine::Vec3 upper,
                             int skip, float zScale, ScalarKalmanFilter& filter) {
    engine::Mesh mesh;
    // A skip of 1 takes every second pixel: a width of 101 gives 50 columns, reading pixels 0 to
    // 98. A negative skip counts as 0.
    const int step = std::max(skip, 0) + 1;
    const int columns = std::max(width, 0) / step;
    const int rows = std::max(height, 0) / step;
    if (columns < 1 || rows < 1) return mesh;
    const size_t count = static_cast<size_t>(columns) * static_cast<size_t>(rows);
    mesh.vertices.resize(count);
    mesh.uv.resize(count);
    // Divided by the number of columns, not of gaps, so the last column stops one step short of
    // the upper corner: from 0 to 100 with 50 columns, x ends at 98. The UVs end at 0.98 in the
    // same way.
    const float dx = (upper.x - lower.x) / static_cast<float>(columns);
    const float dy = (upper.y - lower.y) / static_cast<float>(rows);
    for (int j = 0; j < columns; ++j)
        for (int k = 0; k < rows; ++k) {
            // The filter sees one column from k = 0 upwards, then the next. Swapping the loops
            // would smooth along the rows and change the heights.
            const auto h = static_cast<float>(filter.FilterSample(LumaOf(depth, j * step, k * step) * zScale));
            const size_t v = static_cast<size_t>(j) + static_cast<size_t>(k) * static_cast<size_t>(columns);
            mesh.vertices[v] = {lower.x + dx * static_cast<float>(j), lower.y + dy * static_cast<float>(k), lower.z + h};
            mesh.uv[v] = {static_cast<float>(j) / static_cast<float>(columns), static_cast<float>(k) / static_cast<float>(rows)};
        }
    AddGridTriangles(mesh, columns, rows);
    // The normals depend on the triangles, so this comes after they are added.
    Finish(mesh);
    return mesh;
}

engine::Mesh HeightmapTiles::BuildTile(const engine::Image& heights, int i, int j, ScalarKalmanFilter& filter) {
    engine::Mesh mesh;
    constexpr int n = kTileVertices;
    mesh.vertices.resize(static_cast<size_t>(n) * n);
    mesh.uv.resize(mesh.vertices.size());
    // x runs from 100 i to 100 (i + 1) + 10 (exclusive) in 251 steps; y likewise.
    const float stepX = (kTileWidth + kTileOverlap) / static_cast<float>(n);
    const float stepY = (kTileDepth + kTileOverlap) / static_cast<float>(n);
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            // The last sample, at a = 250, reads the pixel with which the next tile starts: 250
            // for tile 0, which is a = 0 of tile 1.
            const auto h = static_cast<float>(
                filter.FilterSample(LumaOf(heights, kTilePixels * i + a, kTilePixels * j + b) * kZScale));
            const size_t v = static_cast<size_t>(a) + static_cast<size_t>(b) * n;
            mesh.vertices[v] = {kTileWidth * static_cast<float>(i) + stepX * static_cast<float>(a),
                                kTileDepth * static_cast<float>(j) + stepY * static_cast<float>(b), h};
            mesh.uv[v] = {static_cast<float>(a) / n, static_cast<float>(b) / n};
        }
    AddGridTriangles(mesh, n, n);
    Finish(mesh);
    return mesh;
}

std::vector<engine::Mesh> HeightmapTiles::BuildAll(const engine::Image& heights) {
    // The division drops the remainder: an image of 600 x 250 pixels gives 2 tiles across and 1
    // down.
    const auto [across, down] = TileCount(heights.Width(), heights.Height());
    std::vector<engine::Mesh> tiles;
    tiles.reserve(static_cast<size_t>(std::max(across, 0) * std::max(down, 0)));
    // The filter carries over from one tile to the next, so a tile made here can differ from the
    // same tile built alone with a fresh filter.
    ScalarKalmanFilter filter(kReliefProcessNoise, kReliefMeasurementNoise);
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < down; ++j) tiles.push_back(BuildTile(heights, i, j, filter));
    return tiles;
}

}  // namespace scene
