// Frames drawn by the software renderer into an offscreen canvas: three stand-in frames
// opened one after another, and two stacked, probed at a few pixels (the header in the
// frame's own colour, the window body, the title text, the screen around the window).

#include <gtest/gtest.h>

#include <cstdlib>

#include "FrameworkFixture.h"
#include "engine/render/CanvasTexture.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/UiRenderer.h"
#include "services/localization/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/HintFrame.h"
#include "ui/framework/widgets/PlaceholderFrameView.h"
#include "support/ScreenshotCanvas.h"

namespace {

using engine::Rgba8;
using ui::FrameIdTable;

class FrameScreenshotTest : public ui_testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        std::string error;
        canvas = testing_support::OpenScreenshotCanvas(&error);
        ASSERT_NE(canvas, nullptr) << error;
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        gui->Start();
    }
    void TearDown() override {
        canvas.reset();
        engine::CanvasTexture::InvalidateAll();
        services::Localization::SetShared(nullptr);
        FrameworkTest::TearDown();
    }
    // Opens a frame and lets its window grow to full size.
    void Show(int32_t id) {
        gui->OpenFrame(id);
        for (int i = 0; i < 8; ++i) Step(0.05f);
    }
    void Hide(int32_t id) {
        gui->CloseFrame(id);
        for (int i = 0; i < 8; ++i) Step(0.05f);
    }
    engine::Image Draw() {
        canvas->Clear(engine::Color::Black());
        engine::UiRenderer::Draw(*canvas);
        return canvas->ReadPixels();
    }
    static Rgba8 At(const engine::Image& img, float x, float y) { return img.At(static_cast<int>(640 + x), static_cast<int>(360 - y)); }
    engine::Color AccentOf(int32_t id) {
        return gui->GetFrame(id)->Root()->GetComponent<ui::PlaceholderFrameView>()->accent;
    }
    // Close to the colour, allowing for the header's shading.
    static bool Tinted(Rgba8 pixel, engine::Color c) {
        const int tolerance = 45;
        return std::abs(pixel.r - static_cast<int>(c.r * 255)) <= tolerance && std::abs(pixel.g - static_cast<int>(c.g * 255)) <= tolerance &&
               std::abs(pixel.b - static_cast<int>(c.b * 255)) <= tolerance;
    }
    static int Distance(Rgba8 p, engine::Color c) {
        return std::abs(p.r - static_cast<int>(c.r * 255)) + std::abs(p.g - static_cast<int>(c.g * 255)) +
               std::abs(p.b - static_cast<int>(c.b * 255));
    }
    // Lit text pixels in a band of the header around the centre.
    static int WhitePixelsInTitle(const engine::Image& img) {
        int lit = 0;
        for (int y = 165; y <= 187; ++y)
            for (int x = -120; x <= 120; ++x) {
                Rgba8 p = At(img, static_cast<float>(x), static_cast<float>(y));
                lit += p.r > 235 && p.g > 235 && p.b > 235;
            }
        return lit;
    }

    std::unique_ptr<engine::SdlCanvas> canvas;
    services::Localization texts{2};
};

TEST_F(FrameScreenshotTest, ThreeFramesEachShowTheirWindowInTheirOwnColour) {
    for (int32_t id : {FrameIdTable::MainHud, FrameIdTable::ItemShop, FrameIdTable::Mail}) {
        Show(id);
        engine::Image img = Draw();
        engine::Color accent = AccentOf(id);
        EXPECT_TRUE(Tinted(At(img, -250, 176), accent)) << id;   // the header
        Rgba8 body = At(img, 0, -50);                              // the light window body
        EXPECT_GT(body.r, 200) << id;
        EXPECT_GT(body.b, 200) << id;
        EXPECT_GT(WhitePixelsInTitle(img), 40) << id;             // the title's letters
        Rgba8 close = At(img, 318, 190);                           // the red close button
        EXPECT_GT(close.r, 180) << id;
        EXPECT_LT(close.g, 120) << id;
        Rgba8 outside = At(img, -500, 0);                          // the screen around the window
        EXPECT_LT(outside.r + outside.g + outside.b, 30) << id;
        Hide(id);
    }
    engine::Image empty = Draw();
    EXPECT_LT(At(empty, 0, -50).r, 20);  // every window gone
}

TEST_F(FrameScreenshotTest, TheFrameOpenedLastIsDrawnOnTop) {
    Show(FrameIdTable::RouteList);
    Show(FrameIdTable::StaffList);
    engine::Image img = Draw();
    Rgba8 header = At(img, -250, 176);
    EXPECT_TRUE(Tinted(header, AccentOf(FrameIdTable::StaffList)));
    EXPECT_LT(Distance(header, AccentOf(FrameIdTable::StaffList)), Distance(header, AccentOf(FrameIdTable::RouteList)));
}

TEST_F(FrameScreenshotTest, TheHintMaskDimsAllButItsTargetAndWritesTheHintBesideIt) {
    // A light screen with a green button right of the centre.
    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", gui->UiRootObject());
    backdrop->AddComponent<engine::Panel>()->SetDepth(5);
    auto* sheet = backdrop->AddComponent<engine::Sprite>();
    sheet->Set("ui_common", "white");
    sheet->SetDimensions(1280, 720);
    sheet->SetColor({0.85f, 0.85f, 0.85f, 1});
    engine::GameObject* button = engine::GameObject::Create("Button", backdrop);
    button->transform().SetLocalPosition({300, 100, 0});
    auto* face = button->AddComponent<engine::Sprite>();
    face->Set("ui_common", "white");
    face->SetDimensions(140, 70);
    face->SetColor({0.2f, 0.8f, 0.3f, 1});
    face->SetDepth(1);

    ui::HintFrame* hint = ui::HintFrame::Of(gui.get());
    ASSERT_NE(hint, nullptr);
    hint->ShowHint(button->transform(), "Tap the green button");
    for (int i = 0; i < 14; ++i) Step(0.05f);
    engine::Image img = Draw();

    const Rgba8 lit = At(img, 300, 100);  // the button through the hole, undimmed
    EXPECT_GT(lit.g, 180);
    EXPECT_LT(lit.r, 90);
    const Rgba8 litEdge = At(img, 300 + 74, 100);  // the hole's margin shows the light screen
    EXPECT_GT(litEdge.r, 190);
    const Rgba8 dimmed = At(img, -500, -300);  // far from the hole: the light screen dimmed
    EXPECT_LT(dimmed.r, 110);
    EXPECT_GT(dimmed.r, 30);
    const Rgba8 pastMargin = At(img, 300 + 100, 100);
    EXPECT_LT(pastMargin.r, 110);
    // The hint's letters on the left of the button, on the dimmed screen.
    int letters = 0;
    for (int y = 85; y <= 115; ++y)
        for (int x = -150; x <= 230; ++x) {
            const Rgba8 p = At(img, static_cast<float>(x), static_cast<float>(y));
            letters += p.r > 170 && p.g > 160;
        }
    EXPECT_GT(letters, 40);
}

}  // namespace
