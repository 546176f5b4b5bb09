// The gallery level's page of lists and widgets drawn offscreen by the software renderer
// and probed at a few pixels: the list's first section header and a row, the first page of
// the page view, the strip's centre item, the current poster, and the tilted picture
// whose near edge is drawn taller than its far edge.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/CanvasTexture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Templates.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiRoot.h"
#include "support/EngineFixture.h"
#include "support/ScreenshotCanvas.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"

namespace {

using engine::Rgba8;

class GalleryScreenshotTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        canvas = testing_support::OpenScreenshotCanvas(&error);
        ASSERT_NE(canvas, nullptr) << error;
        engine::UiRoot::SetScreenSize(1280, 720);
        ui::RegisterFrameworkBehaviours();
    }
    void TearDown() override {
        canvas.reset();
        engine::CanvasTexture::InvalidateAll();
        EngineTest::TearDown();
    }
    engine::Image Draw() {
        canvas->Clear(engine::Color::Black());
        engine::UiRenderer::Draw(*canvas);
        return canvas->ReadPixels();
    }
    static Rgba8 At(const engine::Image& img, float x, float y) { return img.At(static_cast<int>(640 + x), static_cast<int>(360 - y)); }
    static bool Near(Rgba8 p, int r, int g, int b, int tolerance = 40) {
        return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
    }
    // Pixels of a column that are brighter than the page's dark backdrop.
    static int LitHeight(const engine::Image& img, float x) {
        int lit = 0;
        for (int y = -195; y <= 15; ++y) {
            Rgba8 p = At(img, x, static_cast<float>(y));
            lit += p.r + p.g + p.b > 300;
        }
        return lit;
    }

    std::unique_ptr<engine::SdlCanvas> canvas;
};

TEST_F(GalleryScreenshotTest, TheWidgetPageShowsItsListsPostersAndTiltedPicture) {
    ASSERT_TRUE(engine::Levels::LoadNow("gallery"));
    StepFrames(60);
    engine::Image img = Draw();
    testing_support::SaveScreenshot(img, "gallery_widgets", TempDir());
    EXPECT_TRUE(Near(At(img, -350, 188), 0xf0, 0xa0, 0x20)) << "the first section header";
    Rgba8 row = At(img, -340, 120);
    EXPECT_GT(row.r + row.g + row.b, 660) << "a white row";
    EXPECT_TRUE(Near(At(img, 20, 205), 92, 140, 230)) << "page 1";
    Rgba8 centre = At(img, -25, -40);
    EXPECT_GT(centre.r + centre.g + centre.b, 650) << "the strip's centre item";
    EXPECT_TRUE(Near(At(img, 570, 115), 0xe0, 0x68, 0x4a)) << "the first poster";
    const int flatLeft = LitHeight(img, 300 - 60), flatRight = LitHeight(img, 300 + 60);
    EXPECT_NEAR(flatLeft, flatRight, 3);
    const int tiltLeft = LitHeight(img, 510 - 35), tiltRight = LitHeight(img, 510 + 35);
    EXPECT_GT(std::abs(tiltLeft - tiltRight), 30) << tiltLeft << " " << tiltRight;
}

}  // namespace
