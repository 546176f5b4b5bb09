// The login-side screens drawn by the software renderer into an offscreen canvas and
// probed: the login screen (sky, the current language's logo, its title letters, the
// version), the loading screen in its light and dark looks, and the real-name entry
// with what the player typed. With AIRPORT_SCREENSHOT_DIR set, each picture is also
// written there as a PNG for a look by eye.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/render/CanvasTexture.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/UiRenderer.h"
#include "net/login/LoadingTipFrame.h"
#include "net/login/RealNameFrame.h"
#include "net/login/RealNameWrapper.h"
#include "net/support/LoginFrameFixture.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "support/ScreenshotCanvas.h"

namespace net_test {
namespace {

using engine::Rgba8;
using ui::FrameIdTable;

// Opens login-side frames, draws the UI into an offscreen canvas, reads the pixels back and probes
// single points or counts matching pixels in a box. Probes are given in UI units and turned into
// pixel positions in one place, so layout numbers can be used directly. Text and pictures are
// checked by pixel counts against limits and not by comparing whole images, which tolerates small
// differences in how glyphs are drawn. A test must open and step its frame before drawing, because
// a picture shows only the state at that moment.
struct Box {
    float x0, y0, x1, y1;  // UI units, (0, 0) at the centre, y up
};

class LoginScreensScreenshotTest : public LoginFrameTest {
protected:
    void SetUp() override {
        LoginFrameTest::SetUp();
        std::string error;
        canvas = testing_support::OpenScreenshotCanvas(&error);
        ASSERT_NE(canvas, nullptr) << error;
    }
    // The facts hook is cleared here, so this happens even when a test stops early at a failed
    // assertion. The canvas goes before the cached textures are invalidated, so the next test's
    // canvas starts without textures made for this one.
    void TearDown() override {
        net::LoadingTipFrame::factsSource = nullptr;
        canvas.reset();
        engine::CanvasTexture::InvalidateAll();
        LoginFrameTest::TearDown();
    }
    // Clearing to black first means that pixels the UI does not cover read as black and not as the
    // previous picture. Saving is optional, and its result does not affect the test.
    engine::Image Draw(const std::string& name) {
        canvas->Clear(engine::Color::Black());
        engine::UiRenderer::Draw(*canvas);
        engine::Image image = canvas->ReadPixels();
        if (const char* dir = std::getenv("AIRPORT_SCREENSHOT_DIR"))
            engine::SavePng(image, std::string(dir) + "/" + name + ".png", nullptr);
        return image;
    }
    // The UI centre lands on pixel (640, 360) and y is flipped, as for a 1280 by 720 picture:
    // (-600, 320) reads pixel (40, 40). Usable y runs from -359 to 360, since -360 would give row
    // 720.
    static Rgba8 At(const engine::Image& img, float x, float y) {
        return img.At(static_cast<int>(640 + x), static_cast<int>(360 - y));
    }
    // Each channel has to be within the tolerance by itself; a close average is not enough.
    static bool Near(Rgba8 p, int r, int g, int b, int tolerance = 12) {
        return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
    }
    // Pixels of a box that pass a test.
    static int Count(const engine::Image& img, Box box, const std::function<bool(Rgba8)>& test) {
        // Takes one sample per UI unit, with the upper edges left out, so a box 120 wide and 120
        // high gives 14400 samples.
        int n = 0;
        for (float y = box.y0; y < box.y1; y += 1)
            for (float x = box.x0; x < box.x1; x += 1) n += test(At(img, x, y));
        return n;
    }
    static bool White(Rgba8 p) { return p.r > 230 && p.g > 230 && p.b > 230; }
    static bool Dark(Rgba8 p) { return p.r + p.g + p.b < 240; }

    std::unique_ptr<engine::SdlCanvas> canvas;
};

TEST_F(LoginScreensScreenshotTest, LoginScreen) {
    Open(FrameIdTable::Login);
    engine::Image img = Draw("login_screen");
    EXPECT_TRUE(Near(At(img, -600, 320), 143, 199, 242)) << "the sky";
    EXPECT_TRUE(Near(At(img, 0, -340), 107, 168, 97)) << "the ground";
    // This box holds 580 by 150, or 87000, samples, so the navy limit below asks for a little
    // under half of it.
    const Box logo{-290, 55, 290, 205};
    // Navy and orange are far apart in red, 33 against 237, so even with a tolerance of 20 no
    // pixel can count as both.
    auto navy = [](Rgba8 p) { return Near(p, 33, 84, 158, 20); };
    auto orange = [](Rgba8 p) { return Near(p, 237, 140, 56, 20); };
    EXPECT_GT(Count(img, logo, navy), 40000) << "language 2's logo fills its panel";
    EXPECT_EQ(Count(img, logo, orange), 0) << "language 1's logo stays hidden";
    EXPECT_GT(Count(img, {-180, 125, 260, 180}, White), 800) << "the title's letters";
    EXPECT_GT(Count(img, {500, -355, 620, -325}, Dark), 40) << "the version";
    EXPECT_GT(Count(img, {-620, -350, -460, -310}, White), 60) << "the age button's label";
}

TEST_F(LoginScreensScreenshotTest, LoadingTipsLightAndDark) {
    struct Case {
        const char* name;
        net::LoadingFacts facts;
        int r, g, b;
        bool whiteTip;
    };
    const Case cases[] = {
        {"loading_dark", {5, 2, 3}, 0, 0, 0, true},
        {"loading_light", {5, 2, 7}, 255, 242, 229, false},
    };
    for (const Case& c : cases) {
        net::LoadingTipFrame::factsSource = [&] { return c.facts; };
        Open(FrameIdTable::LoadingTip);
        engine::Image img = Draw(c.name);
        // Two opposite corners are probed with a tight tolerance, to show that the background
        // reaches across the whole screen.
        EXPECT_TRUE(Near(At(img, -620, 340), c.r, c.g, c.b, 3)) << c.name;
        EXPECT_TRUE(Near(At(img, 620, -340), c.r, c.g, c.b, 3)) << c.name;
        const Box tipBand{-500, -285, 500, -235};
        // The light background has red 255, so on it a red value below 150 is enough to pick out
        // the tip's letters.
        if (c.whiteTip) EXPECT_GT(Count(img, tipBand, White), 300) << c.name << ": white tip on black";
        else EXPECT_GT(Count(img, tipBand, [](Rgba8 p) { return p.r < 150; }), 300) << c.name << ": dark tip on light";
        EXPECT_GT(Count(img, {-60, 0, 60, 120}, [](Rgba8 p) { return Near(p, 242, 140, 64, 30); }), 1500)
            << c.name << ": the plane";
        gui->CloseFrame(FrameIdTable::LoadingTip);
        Steps(2);
    }
}

TEST_F(LoginScreensScreenshotTest, RealNameEntry) {
    net::RealNameFrame* frame = net::RealNameFrame::AddTo(*gui);
    ASSERT_NE(frame, nullptr);
    Open(net::RealNameFrame::kFrameId);
    auto* view = frame->Root()->GetComponent<net::RealNameWrapper>();
    // Only the number is filled in, so one picture shows both a filled and an empty input.
    view->idInput.Get()->SetValue("11010519491231002X");
    // Stepped so that the input's shown text is up to date before the picture is taken.
    Steps(2);
    engine::Image img = Draw("real_name_entry");
    EXPECT_TRUE(Near(At(img, -300, 190), 33, 84, 158, 20)) << "the header";
    EXPECT_GT(Count(img, {-200, 175, 200, 205}, White), 200) << "the caption";
    EXPECT_TRUE(White(At(img, -380, -200))) << "the window";
    EXPECT_LT(At(img, -600, 300).r, 10) << "the dimmed screen behind";
    EXPECT_GT(Count(img, {-140, -75, 260, -45}, Dark), 300) << "the typed identity number";
    // An upper limit and not zero, which leaves room for a few dark pixels in an otherwise empty
    // input.
    EXPECT_LT(Count(img, {-140, 5, 260, 35}, Dark), 40) << "the empty name input";
    EXPECT_GT(Count(img, {-110, -180, 110, -150}, White), 100) << "the confirm button's label";
}

}  // namespace
}  // namespace net_test
