// The transition cover: its square size for narrow and wide screens, the rectangle it
// starts on, an opening and a closing tween with what each leaves behind (the scene
// cover under the main camera, the transition frame).

#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextureWidget.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/MeshRenderer.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/widgets/TextureRectTween.h"

namespace {

using ui::TextureRectTween;

// Builds a transition cover under the UI root, plays it over stepped frames and reads the
// texture's clip rectangle: width 1 is closed, width 0 is open. The scene cover and the transition
// frame are checked beside it, since the tween switches the one and closes the other. Camera and
// cover have to exist before the first step, which applies the starting state.
class TextureRectTweenTest : public ui_testing::FrameworkTest {
protected:
    void TearDown() override {
        // The screen size is static, so a test's own size would otherwise leak into the tests that
        // run after it.
        engine::Camera::SetScreenSize(1280, 720);
        FrameworkTest::TearDown();
    }
    TextureRectTween* MakeCover(bool darkScreen) {
        engine::GameObject* object = engine::GameObject::Create("Cover");
        object->transform().SetParent(&gui->UiRootObject()->transform(), false);
        texture = object->AddComponent<engine::TextureWidget>();
        auto* tween = object->AddComponent<TextureRectTween>();
        tween->duration = 0.5f;
        // Forward runs from the full rectangle to an empty one at the centre, which opens the
        // screen; backward closes it.
        tween->rect_start = {0, 0, 1, 1};
        tween->rect_end = {0.5f, 0.5f, 0, 0};
        tween->darkScreen = darkScreen;
        return tween;
    }
    engine::MeshRenderer* MakeSceneCover() {
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->AddComponent<engine::Camera>();
        // The cover is set up to be found by this tag and by the name of the camera's child.
        camera->SetTag("MainCamera");
        engine::GameObject* cover = engine::GameObject::Create(std::string(TextureRectTween::kSceneCoverName));
        cover->transform().SetParent(&camera->transform(), false);
        return cover->AddComponent<engine::MeshRenderer>();
    }
    engine::TextureWidget* texture = nullptr;
};

TEST_F(TextureRectTweenTest, TheCoverIsASquareWiderThanTheScreen) {
    EXPECT_EQ(TextureRectTween::CoverSide(1080), 1536);
    // 1920 + 400 = 2320. The narrow screen gets 1536, more than 1080 + 400 = 1480.
    EXPECT_EQ(TextureRectTween::CoverSide(1920), 2320);
    // Has to come before MakeCover: the size is read below without a step, so it is fixed as the
    // cover is made.
    engine::Camera::SetScreenSize(1920, 1080);
    MakeCover(false);
    EXPECT_EQ(texture->Width(), 2320);
    EXPECT_EQ(texture->Height(), 2320);
    EXPECT_TRUE(texture->HasTexture());  // a flat sheet when the template gives no art
}

TEST_F(TextureRectTweenTest, ClosingShowsTheSceneCoverAndOpeningHidesItAndClosesTheTransitionFrame) {
    engine::MeshRenderer* sceneCover = MakeSceneCover();
    TextureRectTween* tween = MakeCover(false);
    Step(0.05f);
    EXPECT_TRUE(tween->Applied());
    EXPECT_EQ(texture->ClipMode(), engine::TextureClip::Inside);
    EXPECT_FLOAT_EQ(texture->ClipRect().width, 0.0f);  // starts open: nothing drawn
    EXPECT_FALSE(sceneCover->Enabled());

    tween->PlayBackward(false);
    Step(0.25f);
    EXPECT_TRUE(tween->IsPlaying());
    // 0.25 s of 0.5 s is half way from width 0 to width 1.
    EXPECT_NEAR(texture->ClipRect().width, 0.5f, 1e-4f);
    for (int i = 0; i < 4; ++i) Step(0.1f);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_FLOAT_EQ(texture->ClipRect().width, 1.0f);
    EXPECT_TRUE(sceneCover->Enabled());  // closed: the scene's own cover shows

    gui->AddFrame(std::make_unique<ui_testing::ProbeFrame>(ui::FrameIdTable::ScreenFade, log));
    // The template is registered before OpenFrame so that the frame has a view to open with.
    gui->Loader().RegisterTemplate(ui::FrameIdTable::ScreenFade, kProbeTemplate);
    gui->OpenFrame(ui::FrameIdTable::ScreenFade);
    Step(0.01f);
    tween->PlayForward(true);
    for (int i = 0; i < 6; ++i) Step(0.1f);
    EXPECT_FLOAT_EQ(texture->ClipRect().width, 0.0f);
    EXPECT_FALSE(sceneCover->Enabled());
    // The frame's closing is checked one step after the tween has ended.
    Step(0.01f);
    EXPECT_FALSE(gui->IsFrameOpen(ui::FrameIdTable::ScreenFade));
}

TEST_F(TextureRectTweenTest, ADarkScreenStartsClosed) {
    MakeCover(true);
    Step(0.05f);
    // No play call was made: darkScreen alone selects the closed rectangle as the start.
    EXPECT_FLOAT_EQ(texture->ClipRect().width, 1.0f);
}

}  // namespace
