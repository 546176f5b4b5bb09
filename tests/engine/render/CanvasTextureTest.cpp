// An image's texture is uploaded once per canvas, for the two canvases last drawn on,
// and again after the image changes.

#include <gtest/gtest.h>

#include "engine/render/CanvasTexture.h"
#include "engine/render/RecordingCanvas.h"

namespace engine {
namespace {

TEST(CanvasTextureTest, TwoCanvasesDrawnInTurnUploadOnceEach) {
    const Image image(4, 4, Rgba8{255, 0, 0, 255});
    CanvasTexture texture;
    RecordingCanvas window, offscreen;
    const TextureId onWindow = texture.Get(window, image), onOffscreen = texture.Get(offscreen, image);
    ASSERT_NE(onWindow, 0);
    ASSERT_NE(onOffscreen, 0);
    for (int frame = 0; frame < 5; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(texture.Get(window, image), onWindow);
        EXPECT_EQ(texture.Get(offscreen, image), onOffscreen);
    }
    EXPECT_EQ(window.TexturesCreated(), 1);
    EXPECT_EQ(offscreen.TexturesCreated(), 1);

    // A changed image is uploaded again on each canvas, replacing the old texture there.
    texture.MarkChanged();
    EXPECT_NE(texture.Get(window, image), 0);
    EXPECT_NE(texture.Get(offscreen, image), 0);
    EXPECT_EQ(texture.Get(window, image), texture.Get(window, image));
    EXPECT_EQ(window.TexturesCreated(), 2);
    EXPECT_EQ(offscreen.TexturesCreated(), 2);
    EXPECT_EQ(window.LiveTextures(), 1);
    EXPECT_EQ(offscreen.LiveTextures(), 1);

    // A third canvas takes the place of the one drawn on longest ago.
    RecordingCanvas third;
    EXPECT_NE(texture.Get(window, image), 0);
    EXPECT_NE(texture.Get(third, image), 0);
    EXPECT_EQ(third.TexturesCreated(), 1);
    texture.Get(window, image);
    EXPECT_EQ(window.TexturesCreated(), 2) << "the window kept its texture";
    texture.Get(offscreen, image);
    EXPECT_EQ(offscreen.TexturesCreated(), 3) << "the offscreen canvas had lost its place";
}

TEST(CanvasTextureTest, AGoneCanvasIsNeverAskedToDestroy) {
    const Image image(2, 2, Rgba8{0, 0, 255, 255});
    CanvasTexture texture;
    RecordingCanvas survivor;
    {
        RecordingCanvas gone;
        EXPECT_NE(texture.Get(gone, image), 0);
    }  // its destructor invalidates every cached texture
    EXPECT_NE(texture.Get(survivor, image), 0);
    EXPECT_EQ(survivor.TexturesCreated(), 1);
    texture.MarkChanged();
    EXPECT_NE(texture.Get(survivor, image), 0);
    EXPECT_EQ(survivor.LiveTextures(), 1);
}

}  // namespace
}  // namespace engine
