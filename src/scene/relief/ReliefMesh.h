#pragma once
// Relief meshes from grey-scale images: a grid whose heights are the pixels' luma
// (smoothed by one Kalman filter fed in building order) over a picture, for the staff
// screens' avatar and for height-map terrain tiles.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/view3d/Mesh.h"

namespace engine {
class Image;
}

namespace scene {

struct ScalarKalmanFilter;

// The relief filters' noises.
inline constexpr double kReliefProcessNoise = 5;
inline constexpr double kReliefMeasurementNoise = 20;

// Luma of a pixel, 0 to 1.
float LumaOf(const engine::Image& image, int x, int y);

// A grid of (width div (skip + 1)) x (height div (skip + 1)) vertices over the depth
// image between the two corners, the heights added to the lower corner's z; UVs from
// 0 to just below 1; two triangles per cell. An image smaller than the sizes given
// reads its missing pixels as black.
engine::Mesh BuildReliefMesh(const engine::Image& depth, int width, int height, engine::Vec3 lower, engine::Vec3 upper,
                             int skip, float zScale, ScalarKalmanFilter& filter);

// Terrain tiles of a height image: one tile of 251 x 251 vertices per 250 x 250 pixels.
struct HeightmapTiles {
    static constexpr int kTilePixels = 250;
    static constexpr int kTileVertices = kTilePixels + 1;
    static constexpr float kTileWidth = 100;
    static constexpr float kTileDepth = 100;
    static constexpr float kTileOverlap = 10;
    static constexpr float kZScale = 10;

    // Tiles across and down.
    static std::pair<int, int> TileCount(int width, int height) { return {width / kTilePixels, height / kTilePixels}; }
    // Tile (i, j); pixels beyond the image read as black.
    static engine::Mesh BuildTile(const engine::Image& heights, int i, int j, ScalarKalmanFilter& filter);
    // Every tile in building order (i outer, j inner), one filter over them all.
    static std::vector<engine::Mesh> BuildAll(const engine::Image& heights);
};

}  // namespace scene
