// The dialogs test level drawn by the SDL software renderer offscreen: a few pixels of
// each dialog kind, the toasts, the busy overlay and the price in red are probed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "CommonUiFixture.h"
#include "engine/render/CanvasTexture.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRenderer.h"
#include "ui/common/DialogShowcase.h"
#include "support/ScreenshotCanvas.h"

namespace ui_test {
namespace {

using engine::Rgba8;
using ui::UIUtil;

class DialogScreenshotTest : public CommonUiTest {
protected:
    void SetUp() override {
        CommonUiTest::SetUp();
        std::string error;
        canvas = testing_support::OpenScreenshotCanvas(&error);
        ASSERT_NE(canvas, nullptr) << error;
        ASSERT_TRUE(engine::Levels::LoadNow("dialogs_test"));
        StepFrames(60);
    }
    void TearDown() override {
        canvas.reset();
        engine::CanvasTexture::InvalidateAll();
        CommonUiTest::TearDown();
    }
    engine::Image Draw() {
        canvas->Clear(engine::Color::Black());
        engine::UiRenderer::Draw(*canvas);
        return canvas->ReadPixels();
    }
    static Rgba8 At(const engine::Image& img, float x, float y) { return testing_support::UiPixel(img, x, y); }
    template <typename Test>
    static int Count(const engine::Image& img, engine::Rect r, Test test) {
        return testing_support::CountUiPixels(img, r, test);
    }
    static bool Reddish(Rgba8 p) { return p.r > 100 && p.r > 3 * p.g && p.r > 3 * p.b; }
    static bool Light(Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
    static bool Dark(Rgba8 p) { return p.r < 60 && p.g < 60 && p.b < 70; }
    engine::Rect LabelRect(const char* path) {
        engine::GameObject* object = engine::GameObject::Find("UI Root")->FindChild(path);
        return object->GetComponent<engine::Label>()->RootRect();
    }

    std::unique_ptr<engine::SdlCanvas> canvas;
};

TEST_F(DialogScreenshotTest, TheLevelShowsTheCostDialogBothToastsAndARedPrice) {
    ASSERT_TRUE(UIUtil::Registry().cmnDlgWrapper.IsOpen());
    engine::Image img = Draw();
    EXPECT_TRUE(Light(At(img, -200, 60)));  // the dialog's window
    // The dim over the backdrop: darker than the backdrop's own blue.
    Rgba8 dimmed = At(img, -600, -300);
    EXPECT_LT(dimmed.b, 150);
    EXPECT_GT(dimmed.b, 80);
    // The coin price the player cannot pay is red; the mana price is not.
    EXPECT_GT(Count(img, LabelRect("Desk/CoinPrice500/Count"), Reddish), 40);
    EXPECT_EQ(Count(img, LabelRect("Kitchen/ManaPrice20/Count"), Reddish), 0);
    // The toast's dark box below the dialog and the yellow completion toast on top.
    EXPECT_TRUE(Dark(At(img, -220, -190)));
    Rgba8 achievement = At(img, 150, 285);
    EXPECT_GT(achievement.r, 180);
    EXPECT_GT(achievement.g, 150);
    EXPECT_LT(achievement.b, 110);
    // The cost dialog's labels: both costs written.
    auto ink = [](Rgba8 p) { return p.r < 120 && p.g < 120; };
    EXPECT_GT(Count(img, LabelRect("CostDialog/Cost/Coin"), ink), 20);
    EXPECT_GT(Count(img, LabelRect("CostDialog/Cost/Mana"), ink), 20);
}

TEST_F(DialogScreenshotTest, TheBusyOverlayCoversEverythingWithItsBox) {
    UIUtil::ShowNetWorking("ui.busy.connecting");
    StepFrames(2);
    engine::Image img = Draw();
    Rgba8 box = At(img, -140, -40);
    EXPECT_TRUE(Dark(box)) << int(box.r) << "," << int(box.g) << "," << int(box.b);
    // The overlay's text is drawn in its box.
    EXPECT_GT(Count(img, LabelRect("BusyOverlay/Text"), Light), 40);
    // Under the overlay's dim the dialog is darker than before.
    EXPECT_FALSE(Light(At(img, -200, 60)));
}

TEST_F(DialogScreenshotTest, EveryOtherDialogKindDrawsItsWindow) {
    struct Case {
        const char* kind;
        const char* root;
        engine::Vec2 windowPoint;
    };
    for (const Case& c : {Case{"common", "CommonDialog", {-200, 60}}, Case{"two", "CommonDialog", {-200, 60}},
                          Case{"maid", "MaidDialog", {200, 70}}, Case{"countdown", "CountDownDialog", {-180, 60}}}) {
        SCOPED_TRACE(c.kind);
        UIUtil::CloseCommonDialog();
        UIUtil::CloseCountDownDialog();
        StepFrames(20);
        ui::DialogShowcase::ShowDialogKind(c.kind);
        StepFrames(20);
        engine::Image img = Draw();
        EXPECT_TRUE(Light(At(img, c.windowPoint.x, c.windowPoint.y)));
        EXPECT_NE(engine::GameObject::Find("UI Root")->FindChild(c.root), nullptr);
    }
    // The count-down's seconds are orange.
    engine::Image img = Draw();
    auto orange = [](Rgba8 p) { return p.r > 180 && p.g > 80 && p.g < 160 && p.b < 90; };
    EXPECT_GT(Count(img, LabelRect("CountDownDialog/CountDown"), orange), 20);
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

TEST_F(DialogScreenshotTest, EscapedOutsideTextShowsItsTagsAsTypedAndRecoloursNothing) {
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    auto make = [&](const char* name, float y, std::string text, bool tags) {
        auto* label = engine::GameObject::Create(name, root)->AddComponent<engine::Label>();
        label->transform().SetLocalPosition({0, y, 0});
        label->SetFontSize(28);
        label->SetSupportEncoding(tags);
        label->SetText(std::move(text));
        label->SetDepth(50);
        return label;
    };
    const std::string mailTitle = "[ff0000]Free coins";
    engine::Label* escaped = make("Escaped", -300, UIUtil::EscapeMarkup(mailTitle), true);
    engine::Label* literal = make("Literal", -260, mailTitle, false);
    UIUtil::CloseCommonDialog();
    StepFrames(20);
    engine::Image img = Draw();
    EXPECT_EQ(Count(img, escaped->RootRect(), Reddish), 0);
    EXPECT_NEAR(escaped->PrintedSize().x, literal->PrintedSize().x, 1.0f);
    EXPECT_GT(Count(img, escaped->RootRect(), Light), 60);
}

}  // namespace
}  // namespace ui_test
