// The UI drawn by the SDL software renderer into an offscreen canvas: a few pixels of
// fixed scenes are probed (draw order across panels, clipping, text) instead of
// comparing whole images.

#include <gtest/gtest.h>

#include <cstdlib>

#include "UiTestSupport.h"
#include "engine/input/UiBehaviours.h"
#include "engine/render/CanvasTexture.h"
#include "engine/scene/Templates.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/UiRenderer.h"
#include "support/EngineFixture.h"
#include "support/ScreenshotCanvas.h"

namespace engine {
namespace {

using namespace ui_test;

// Compares each colour channel on its own and ignores alpha. With the default tolerance 249 still
// matches 255, but 248 does not.
bool Near(Rgba8 a, Rgba8 b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class UiScreenshotTest : public testing_support::EngineTest {
protected:
    // A failed assertion here skips the test body, so the tests can use the canvas without
    // checking it. TearDown still runs, and resetting an empty pointer does nothing.
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        canvas = testing_support::OpenScreenshotCanvas(&error);
        ASSERT_NE(canvas, nullptr) << error;
    }
    // Every test opens a new canvas, so textures cached while drawing on the old one must not be
    // carried over.
    void TearDown() override {
        canvas.reset();
        CanvasTexture::InvalidateAll();
        EngineTest::TearDown();
    }
    // Clearing to black first lets a probe of {0, 0, 0} mean that nothing was drawn there, and
    // keeps an earlier picture from showing through.
    Image Draw() {
        canvas->Clear(Color::Black());
        UiRenderer::Draw(*canvas);
        return canvas->ReadPixels();
    }
    // Pixel of a UI point on the 1280 x 720 canvas.
    static Rgba8 At(const Image& img, float x, float y) { return img.At(static_cast<int>(640 + x), static_cast<int>(360 - y)); }

    std::unique_ptr<SdlCanvas> canvas;
};

TEST_F(UiScreenshotTest, PanelsClipsAndDepthsLandOnThePixels) {
    GameObject* root = MakeRoot();
    AddSprite(*Child(*root, "Red", {-300, 0, 0}), 0)->SetColor(Color::Red());
    AddSprite(*Child(*root, "Blue", {0, 200, 0}), 100)->SetColor({0, 0, 1, 1});
    GameObject* top = Child(*root, "Top");
    AddPanel(*top, 5);
    // Half the size of the blue box and on the same centre: it covers x -25 to 25, so the probe at
    // x 40 still finds blue, which reaches to 50.
    AddSprite(*Child(*top, "Yellow", {0, 200, 0}), 0, 50, 50)->SetColor({1, 1, 0, 1});
    GameObject* clipped = Child(*root, "Clipped", {200, 0, 0});
    Panel* panel = AddPanel(*clipped, 1);
    panel->SetClipping(Clipping::Clip);
    panel->SetClipRegion({0, 0}, {100, 100});
    // Unclipped, the green box would span x 50 to 350 and y -150 to 150. The probes at (200, 120)
    // and (320, 0) lie inside that but outside the clip of 150 to 250 by -50 to 50, so only
    // clipping can make them black.
    AddSprite(*Child(*clipped, "Green"), 0, 300, 300)->SetColor({0, 1, 0, 1});

    Image img = Draw();
    EXPECT_TRUE(Near(At(img, -300, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(img, -300, 70), {0, 0, 0, 255}));      // outside the red box
    EXPECT_TRUE(Near(At(img, 0, 200), {255, 255, 0, 255}));    // the higher panel wins over depth 100
    EXPECT_TRUE(Near(At(img, 40, 200), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(img, 200, 0), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(img, 200, 120), {0, 0, 0, 255}));      // clipped away
    EXPECT_TRUE(Near(At(img, 320, 0), {0, 0, 0, 255}));
}

TEST_F(UiScreenshotTest, LabelTextIsDrawnInsideItsBox) {
    GameObject* root = MakeRoot();
    auto* label = Child(*root, "Label", {0, -200, 0})->AddComponent<Label>();
    label->SetFontSize(40);
    label->SetText("Hello");
    Image img = Draw();
    Rect box = label->RootRect();
    int lit = 0, outside = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            if (img.At(x, y).r < 128) continue;
            // The inverse of At: pixel (640, 360) is the UI origin, and y turns over because image
            // rows run downwards.
            Vec2 ui{x - 640.0f, 360.0f - y};
            // Two units of slack on each side allow for glyph edges that spill slightly over the
            // box.
            bool inside = ui.x >= box.x - 2 && ui.x <= box.XMax() + 2 && ui.y >= box.y - 2 && ui.y <= box.YMax() + 2;
            (inside ? lit : outside) += 1;
        }
    // Without a minimum of lit pixels, an empty picture would pass the check for stray ones.
    EXPECT_GT(lit, 200);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(box.width, 80);
}

TEST_F(UiScreenshotTest, GalleryDrawsItsDialogOverADimmedScreen) {
    RegisterUiBehaviours();
    ASSERT_TRUE(Levels::LoadNow("gallery"));
    // Gives the level half a hundred frames less twenty to settle before the picture is taken.
    StepFrames(30);
    Image img = Draw();
    // These probes use loose limits, not exact colours: the window must be bright and the backdrop
    // dark, which holds only if the dim lies between the two.
    Rgba8 window = At(img, 200, -245);  // the dialog's window, above the dim
    EXPECT_GT(window.r, 200);
    EXPECT_GT(window.g, 200);
    Rgba8 backdrop = At(img, -630, -100);  // the background, under the dim
    EXPECT_LT(backdrop.r, 40);
    EXPECT_LT(backdrop.b, 60);
}

}  // namespace
}  // namespace engine
