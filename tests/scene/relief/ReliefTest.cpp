// The relief avatars: the height filter, the relief mesh of a depth image, the height-map
// tiles and the avatar loader that paints a picture only for a new id.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/view3d/Mesh.h"
#include "engine/view3d/MeshRenderer.h"
#include "scene/relief/AvatarLoader.h"
#include "scene/relief/ReliefMesh.h"
#include "scene/relief/ScalarKalmanFilter.h"
#include "support/EngineFixture.h"

namespace {

using scene::ScalarKalmanFilter;

TEST(ScalarKalmanFilterTest, AConstantInputIsAFixedPointFromTheFirstStep) {
    ScalarKalmanFilter filter(scene::kReliefProcessNoise, scene::kReliefMeasurementNoise);
    for (int i = 0; i < 50; ++i) EXPECT_DOUBLE_EQ(filter.FilterSample(10), 10) << i;
    // A step moves the estimate part of the way, never past the measurement.
    const double moved = filter.FilterSample(20);
    EXPECT_GT(moved, 10);
    EXPECT_LT(moved, 20);
}

TEST(ReliefMeshTest, TheGridSamplesEveryStepthPixelWithTwoTrianglesPerCell) {
    struct Case {
        int width, height, skip, columns, rows;
    } cases[] = {{600, 300, 5, 100, 50}, {7, 5, 0, 7, 5}, {5, 5, 9, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " skip " + std::to_string(c.skip));
        const engine::Image depth(c.width, c.height, {255, 255, 255, 255});
        ScalarKalmanFilter filter(scene::kReliefProcessNoise, scene::kReliefMeasurementNoise);
        const engine::Mesh mesh = scene::BuildReliefMesh(depth, c.width, c.height, {-30, -15, 0}, {30, 15, 0}, c.skip, 50, filter);
        EXPECT_EQ(mesh.vertices.size(), static_cast<size_t>(c.columns * c.rows));
        EXPECT_EQ(mesh.uv.size(), mesh.vertices.size());
        EXPECT_EQ(mesh.normals.size(), mesh.vertices.size());
        const int cells = c.columns > 1 && c.rows > 1 ? (c.columns - 1) * (c.rows - 1) : 0;
        EXPECT_EQ(mesh.TriangleCount(), static_cast<size_t>(cells * 2));
        if (mesh.vertices.empty()) continue;
        // White is luma 1: every height is zScale; the corners are the lower one and one
        // step short of the upper one.
        EXPECT_FLOAT_EQ(mesh.vertices.front().z, 50);
        EXPECT_FLOAT_EQ(mesh.vertices.front().x, -30);
        EXPECT_FLOAT_EQ(mesh.boundsMax.z, 50);
        EXPECT_LT(mesh.vertices.back().x, 30);
    }
}

TEST(ReliefMeshTest, HeightImagesGiveOneTileFor250PixelsEachWay) {
    struct Case {
        int width, height, across, down;
    } cases[] = {{600, 400, 2, 1}, {200, 200, 0, 0}, {250, 500, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(scene::HeightmapTiles::TileCount(c.width, c.height), std::make_pair(c.across, c.down));
    }
    const std::vector<engine::Mesh> tiles = scene::HeightmapTiles::BuildAll(engine::Image(600, 400, {0, 0, 0, 255}));
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[1].vertices.size(), 251u * 251u);
    EXPECT_EQ(tiles[1].TriangleCount(), 250u * 250u * 2u);
    // The second tile starts 100 units along and reaches 10 units past its end.
    EXPECT_FLOAT_EQ(tiles[1].boundsMin.x, 100);
    EXPECT_LT(tiles[1].boundsMax.x, 210);
    EXPECT_GT(tiles[1].boundsMax.x, 209);
}

class AvatarLoaderTest : public testing_support::EngineTest {};

TEST_F(AvatarLoaderTest, TheSameIdTwicePaintsOnePicture) {
    auto* loader = engine::GameObject::Create("Avatar")->AddComponent<scene::AvatarLoader>();
    EXPECT_EQ(loader->shownId, -1);
    loader->SetAvatar(11001);
    loader->SetAvatar(11001);
    EXPECT_EQ(loader->picturesLoaded, 1);
    EXPECT_EQ(loader->shownId, 11001);
    ASSERT_NE(loader->rnd.Get(), nullptr);
    EXPECT_EQ(loader->rnd->texture, loader->picture);
    EXPECT_EQ(loader->secondPicture, nullptr);
    loader->SetShown(false);
    loader->SetAvatar(11002);
    loader->SetAvatar(11001);
    EXPECT_EQ(loader->picturesLoaded, 3);
    EXPECT_TRUE(loader->IsShown());
}

}  // namespace
