// The small scene utilities, the meshes' sprites and material animators, and the
// cameras' image effects.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Atlas.h"
#include "engine/render/FontWarmup.h"
#include "engine/render/RecordingCanvas.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/ScreenHeightAdapter.h"
#include "engine/ui/UiRoot.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/MeshRenderer.h"
#include "scene/SceneWidgets.h"
#include "scene/effects/MeshSprites.h"
#include "scene/effects/ScreenEffects.h"
#include "scene/util/SceneUtilities.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Checks small scene components by building objects, stepping frames of a chosen length and
// reading back what the components changed. Time-driven parts get exact steps, so the expected
// values can be worked out by hand. Image effects are mostly called directly with a source and a
// destination image, and their pixels are compared. Some tests change state shared beyond their
// own objects, such as the screen size, the font warmer and the high-quality switch, and set it
// again before they end. MeshSpriteTest builds on the same fixture and adds an atlas.
class SceneExtrasTest : public testing_support::EngineTest {};

// ---- utilities ------------------------------------------------------------------------

TEST_F(SceneExtrasTest, TheHeightAdapterKeepsTheDesignWidthOnTallerScreens) {
    struct Case {
        int sw, sh, expected;
    };
    // The height is the design width times the screen's ratio, but not less than the design
    // height. 720 x 2400 / 1080 gives 1600, and 1080 x 1920 gives exactly 1280. The wide screen
    // would give 405 and stays at 1280, as does a screen of size zero, which has no ratio.
    for (Case c : {Case{1080, 2400, 1600}, Case{1080, 1920, 1280}, Case{1920, 1080, 1280}, Case{0, 0, 1280}}) {
        SCOPED_TRACE(std::to_string(c.sw) + " x " + std::to_string(c.sh));
        EXPECT_EQ(engine::ScreenHeightAdapter::HeightFor(720, 1280, c.sw, c.sh), c.expected);
    }
    // On the UI root, when it is activated.
    engine::UiRoot::SetScreenSize(1080, 2400);
    GameObject* root = GameObject::Create("UiRoot");
    auto* ui = root->AddComponent<engine::UiRoot>();
    auto* adapter = root->AddComponent<engine::ScreenHeightAdapter>();
    adapter->ManualWidth = 720;
    adapter->ManualHeight = 1280;
    // The design size is set after the components were added, so the root is switched off and on
    // to make the adapter work with these values.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(ui->manualHeight, 1600);
    EXPECT_EQ(adapter->GetAppliedHeight(), 1600);
    engine::UiRoot::SetScreenSize(1280, 720);
}

TEST_F(SceneExtrasTest, AutoHideAndAutoDestroyCountTheirObjectsTime) {
    GameObject* bubble = GameObject::Create("Bubble");
    auto* hide = bubble->AddComponent<scene::AutoHide>();
    hide->delay = 1;
    // 0.9 s is still short of the delay; the next 0.1 s reaches it, and reaching it is enough to
    // hide.
    StepFrames(3, 0.3f);
    EXPECT_TRUE(bubble->ActiveSelf());
    StepFrames(1, 0.1f);  // 1.0 s exactly
    EXPECT_FALSE(bubble->ActiveSelf());
    StepFrames(10, 0.3f);
    EXPECT_NEAR(hide->Elapsed(), 1.0f, 1e-5f) << "a hidden object counts no time";
    hide->Show();
    EXPECT_TRUE(bubble->ActiveSelf());
    // Show must start the count afresh: another 0.9 s on top of the old 1.0 s would have hidden
    // the bubble at once.
    StepFrames(3, 0.3f);
    EXPECT_TRUE(bubble->ActiveSelf());

    GameObject* effect = GameObject::Create("Effect");
    effect->AddComponent<scene::AutoDestroy>();
    engine::Ref<GameObject> ref(effect);
    // The delay is left at its default, which the two checks place between 1.9 s and 2.1 s. The
    // Ref turns empty once the object is destroyed, so it can be tested where a plain pointer
    // could not.
    StepFrames(19, 0.1f);
    EXPECT_TRUE(ref);
    StepFrames(2, 0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(SceneExtrasTest, ASpeechBubbleFacesTheCameraAndFollowsOnlyWhenGivenAnOwner) {
    GameObject* camera = GameObject::Create("Camera");
    camera->transform().SetEulerAngles({30, 45, 0});
    GameObject* owner = GameObject::Create("Owner");
    owner->transform().SetPosition({4, 0, -2});
    GameObject* object = GameObject::Create("Bubble");
    object->transform().SetPosition({1, 3, 1});
    auto* bubble = object->AddComponent<scene::SpeechBubble>();
    bubble->cameraTrans = engine::Ref<GameObject>(camera);

    // With no owner the bubble keeps its own place and only turns, until its forward direction
    // equals the camera's.
    bubble->Say("Where is gate 3?", nullptr);
    StepFrames(1);
    EXPECT_NEAR(engine::Vec3::Distance(object->transform().Position(), {1, 3, 1}), 0, 1e-4f);
    EXPECT_NEAR(engine::Vec3::Distance(object->transform().Forward(), camera->transform().Forward()), 0, 1e-4f);

    bubble->Say("Found it", owner);
    // The owner moves after Say, so the expected place shows that the bubble reads the position
    // while following and does not keep the one from the call. It floats 2 units above the owner.
    owner->transform().SetPosition({6, 0, -2});
    StepFrames(1);
    EXPECT_NEAR(engine::Vec3::Distance(object->transform().Position(), {6, 2, -2}), 0, 1e-4f);
}

TEST_F(SceneExtrasTest, ADialogueBubbleShowsItsLineAndSpeakerAndPopsInAgain) {
    GameObject* object = GameObject::Create("WayBubble");
    GameObject* text = GameObject::Create("Text", object);
    text->AddComponent<engine::MeshRenderer>()->shape = engine::MeshRenderer::Shape::Billboard;
    text->AddComponent<scene::WorldTextLabel>();
    auto* pop = text->AddComponent<engine::TweenScale>();
    pop->from = {0.2f, 0.2f, 0.2f};
    pop->to = {1, 1, 1};
    pop->duration = 0.2f;
    GameObject* avatar = GameObject::Create("Avatar", object);
    avatar->AddComponent<engine::MeshRenderer>();
    avatar->AddComponent<scene::SpriteInfo>();
    auto* bubble = object->AddComponent<scene::DialogueBubble>();
    // Lets the 0.2 s pop run to its end. Only from full scale does the later drop below 0.5 prove
    // that the tween was started again.
    StepFrames(20);
    EXPECT_NEAR(text->transform().LocalScale().x, 1.0f, 1e-4f);
    bubble->ShowDialogue("Sunny here today!", "npc_3");
    // The test assigns neither the label nor the avatar field; the bubble has to find both among
    // its child objects.
    EXPECT_EQ(bubble->lb_dialog->Text(), "Sunny here today!");
    EXPECT_EQ(bubble->sp_avatar->SpriteName(), "npc_3");
    EXPECT_LT(text->transform().LocalScale().x, 0.5f);  // popping in from the start again
}

TEST_F(SceneExtrasTest, TheRunnerCallsItsCallbackWithItsObjectEachFrame) {
    GameObject* left = GameObject::Create("LeftBehind");
    auto* runner = left->AddComponent<scene::UpdateProcRunner>();
    // A frame without a callback must pass quietly.
    StepFrames(1);
    int calls = 0;
    // Adds 1 only when the object passed in is the runner's own, so a total of 3 proves both the
    // number of calls and their argument.
    runner->UpdateProc = [&](GameObject& o) { calls += &o == left; };
    StepFrames(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(SceneExtrasTest, ThePrewarmDoesItsWorkOnce) {
    // Whether the prewarm has run is kept outside this test's objects, so it is cleared before and
    // after.
    scene::FontPrewarm::ResetForTests();
    int warmed = 0;
    engine::FontWarmup::SetWarmer([&](std::string_view, int size) {
        ++warmed;
        EXPECT_EQ(size, 50);
        return engine::Vec2{512, 256};
    });
    EXPECT_TRUE(scene::FontPrewarm::Prewarm());
    EXPECT_FALSE(scene::FontPrewarm::Prewarm());
    EXPECT_EQ(warmed, 1);
    // A second instance gives way to the first.
    scene::FontPrewarm* first = scene::FontPrewarm::GetInstance();
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<scene::FontPrewarm>();
    // The duplicate takes its whole object with it, not just the component, hence a Ref to the
    // object.
    engine::Ref<GameObject> otherRef(other);
    StepFrames(1);
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(scene::FontPrewarm::GetInstance(), first);
    // The warmer holds a reference to the local counter, so it must be removed before this test
    // returns.
    engine::FontWarmup::SetWarmer({});
    scene::FontPrewarm::ResetForTests();
}

TEST_F(SceneExtrasTest, TheFindHelpersSearchTheWholeHierarchyTheObjectFirst) {
    GameObject* root = GameObject::Create("Panel");
    GameObject* a = GameObject::Create("ButtonA", root);
    GameObject* hidden = GameObject::Create("Panel", a);
    hidden->SetActive(false);
    GameObject::Create("ButtonB", root);
    // Two objects are called Panel. The starting object is tested before its children, so the root
    // wins here, while a search from ButtonA finds the inactive one.
    EXPECT_EQ(scene::SceneObjectUtil::FindChildByName(root, "Panel"), root);
    EXPECT_EQ(scene::SceneObjectUtil::FindChildByName(a, "Panel"), hidden);
    EXPECT_EQ(scene::SceneObjectUtil::FindChildByName(nullptr, "Panel"), nullptr);
    EXPECT_EQ(scene::SceneObjectUtil::FindChildrenNameContains(root, "Button").size(), 2u);
    hidden->AddComponent<engine::BoxCollider>();
    // The root matches the name too but has no collider, so the search must go on past it to the
    // inactive Panel that has one.
    EXPECT_NE(scene::SceneObjectUtil::FindComponentByName<engine::BoxCollider>(root, "Panel"), nullptr);
    // Only direct children count: the Panel below ButtonA is not among the two.
    EXPECT_EQ(scene::ChildObjectUtil::GetChildren(root).size(), 2u);
    scene::ChildObjectUtil::DestroyChildren(root);
    // The children are counted a frame later, when their destruction has taken effect.
    StepFrames(1);
    EXPECT_TRUE(root->transform().Children().empty());
}

TEST_F(SceneExtrasTest, TheSameSeedGivesTheSameSequenceWithinRange) {
    scene::SeededRandom a(12345), b(12345), c(54321);
    bool differs = false;
    for (int i = 0; i < 200; ++i) {
        const float x = a.Next();
        EXPECT_EQ(x, b.Next());
        differs = differs || x != c.Next();
        EXPECT_GE(x, 0.0f);
        EXPECT_LT(x, 1.0f);
        const int32_t k = a.RangeInt(3, 7);
        // The result is not needed, but b must draw as often as a, or the two sequences would part
        // in the next round.
        b.RangeInt(3, 7);
        c.Next();
        EXPECT_GE(k, 3);
        // The upper bound is exclusive: 3 to 6 can come out, 7 cannot.
        EXPECT_LT(k, 7);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.GetSeed(), b.GetSeed());
}

// ---- mesh sprites and material animators ----------------------------------------------

class MeshSpriteTest : public SceneExtrasTest {
protected:
    void SetUp() override {
        SceneExtrasTest::SetUp();
        atlas_ = std::make_shared<engine::Atlas>("TestAtlas", engine::Image(256, 256));
        atlas_->AddSprite({"icon", 128, 0, 64, 32});
        // The walk frames go in out of order, so a sorted frame list cannot come from the order of
        // adding. They share one rectangle because only their names matter.
        for (const char* name : {"walk_02", "walk_01", "walk_03", "other"}) atlas_->AddSprite({name, 0, 64, 32, 32});
    }
    scene::SpriteInfo& MakeSprite(GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create("Sprite", parent);
        go->AddComponent<engine::MeshRenderer>();
        auto* sprite = go->AddComponent<scene::SpriteInfo>();
        // The sprite is given a bare pointer; the fixture's shared pointer keeps the atlas alive
        // during the test.
        sprite->SetAtlas(atlas_.get());
        return *sprite;
    }
    std::shared_ptr<engine::Atlas> atlas_;
};

TEST_F(MeshSpriteTest, ASpriteMapsItsAtlasRectangleOntoTheMaterial) {
    GameObject* holder = GameObject::Create("Holder");
    auto* collider = holder->AddComponent<engine::BoxCollider>();
    scene::SpriteInfo& sprite = MakeSprite(holder);
    // Without a sprite name there is nothing to measure, and the collider on the parent has no
    // extent.
    EXPECT_EQ(collider->size, (engine::Vec3{0, 0, 0}));
    sprite.SetSpriteName("icon");
    const scene::MeshMaterial* m = sprite.gameObject().GetComponent<scene::MeshMaterial>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->texture, "TestAtlas");
    // Scale is the sprite's size over the atlas's: 64 / 256 and 32 / 256. The x offset is 128 /
    // 256. The y offset counts from the bottom edge, while the atlas counts from the top, so it is
    // 1 - (0 + 32) / 256 = 0.875.
    EXPECT_FLOAT_EQ(m->textureScale.x, 0.25f);
    EXPECT_FLOAT_EQ(m->textureScale.y, 0.125f);
    EXPECT_FLOAT_EQ(m->textureOffset.x, 0.5f);
    EXPECT_FLOAT_EQ(m->textureOffset.y, 0.875f);
    // The 64 x 32 sprite keeps its 2 to 1 shape in the object's scale.
    EXPECT_NEAR(sprite.transform().LocalScale().x, 0.1f, 1e-6f);
    EXPECT_NEAR(sprite.transform().LocalScale().y, 0.05f, 1e-6f);
    EXPECT_NEAR(collider->size.z, 0.01f, 1e-6f);
}

TEST_F(MeshSpriteTest, TheAnimationAdvancesAtMostOneFramePerRenderedFrame) {
    scene::SpriteInfo& sprite = MakeSprite();
    auto* anim = sprite.gameObject().AddComponent<scene::MeshSpriteAnimation>();
    anim->SetNamePrefix("walk_");
    StepFrames(1);
    ASSERT_EQ(anim->Frames(), (std::vector<std::string>{"walk_01", "walk_02", "walk_03"}));
    // The step that collected the frames may have moved the animation on, so it is put back to the
    // first one.
    anim->Reset();
    EXPECT_EQ(sprite.SpriteName(), "walk_01");
    StepFrames(1, 0.5f);  // fifteen frames' time
    EXPECT_EQ(sprite.SpriteName(), "walk_02");
    StepFrames(1, 0.5f);
    EXPECT_EQ(sprite.SpriteName(), "walk_03");
    StepFrames(1, 0.5f);
    EXPECT_EQ(sprite.SpriteName(), "walk_01") << "it loops";
    anim->SetLoop(false);
    // From walk_01 two steps lead to walk_03. The third finds no next frame, and without the loop
    // it stops playing instead of wrapping round.
    StepFrames(2, 0.5f);
    StepFrames(1, 0.5f);
    EXPECT_EQ(sprite.SpriteName(), "walk_03") << "without the loop it stops on the last frame";
    EXPECT_FALSE(anim->IsPlaying());
    // One matching sprite: nothing to play.
    anim->SetNamePrefix("other");
    anim->Reset();
    StepFrames(5, 0.5f);
    EXPECT_EQ(sprite.SpriteName(), "other");
}

TEST_F(MeshSpriteTest, TheShineSweepsItsCountThenRests) {
    GameObject* go = GameObject::Create("Shiny");
    go->AddComponent<engine::MeshRenderer>();
    auto* shine = go->AddComponent<scene::ShineSweep>();
    shine->SetShineTimes(2);
    StepFrames(1, 0.01f);
    EXPECT_NEAR(shine->ShinePosition(), -1.92f, 1e-4f);  // (0.5 - 0.02) x -4
    // Each 0.01 s moves the sweep by 0.02, so 25 steps in all reach 0.5, and (0.5 - 0.5) x -4 is
    // 0.
    StepFrames(24, 0.01f);
    EXPECT_NEAR(shine->ShinePosition(), 0.0f, 1e-4f);
    // Far longer than two sweeps take, so the count shows that it stops at the number set, and the
    // position that it has gone to its resting place.
    StepFrames(1000, 0.01f);
    EXPECT_EQ(shine->ShineCount(), 2);
    EXPECT_FLOAT_EQ(shine->ShinePosition(), 3.0f);
    StepFrames(20, 0.01f);
    EXPECT_FLOAT_EQ(shine->ShinePosition(), 3.0f);
}

TEST_F(MeshSpriteTest, TheCyclerWalksOneChannelFromTheTemplatesLowValue) {
    GameObject* go = GameObject::Create("Sign");
    go->AddComponent<engine::MeshRenderer>()->color = {0.9f, 0.1f, 0.3f, 1};
    auto* cycler = go->AddComponent<scene::ColorChannelCycler>();
    // The template supplies the low value, its smallest channel 0.2, but the walk starts from the
    // renderer's own colour: blue goes on from 0.3, not from the template's 0.8.
    cycler->startColor = {0.2f, 0.5f, 0.8f, 1};
    StepFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(cycler->Low(), 0.2f);
    // Blue grows by (1 - 0.2) / 2 per second.
    EXPECT_NEAR(cycler->curColor.b, 0.3f + 0.04f, 1e-5f);
    EXPECT_NEAR(cycler->curColor.r, 0.9f, 1e-6f);
}

TEST_F(MeshSpriteTest, MaterialTweensClampTheirFactor) {
    GameObject* go = GameObject::Create("Fade");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->color = {0.2f, 0.4f, 0.6f, 1};
    auto* alpha = go->AddComponent<scene::MaterialAlphaTween>();
    alpha->from = 1;
    alpha->to = 0;
    alpha->duration = 0.5f;
    // The curve overshoots on purpose. Unclamped, a factor of 1.4 would give an alpha of 1 - 1.4 =
    // -0.4, so a lowest value of exactly 0 shows the clamp at work.
    alpha->curve.AddKey(0.5f, 1.4f);
    alpha->PlayForward();
    float lowest = 1;
    for (int i = 0; i < 40; ++i) {
        StepFrames(1);
        lowest = std::min(lowest, renderer->color.a);
    }
    EXPECT_FLOAT_EQ(lowest, 0);
    EXPECT_FLOAT_EQ(renderer->color.g, 0.4f) << "the alpha tween keeps the colour";
}

// ---- image effects ----

// The frame's passes run after the scene and draw their result over it; the
// high-quality passes only while the switch is on.
TEST_F(SceneExtrasTest, TheFramePassesRunWithTheirEffectsAndTheHighQualitySwitch) {
    engine::RecordingCanvas canvas(64, 36);
    GameObject* cam = GameObject::Create("Cam");
    auto* fxaa = cam->AddComponent<scene::FXAA>();
    fxaa->shader = std::string(scene::ImageShaders::kFxaa);
    // The effect joins the active ones when the frame is stepped, so the count is read after it.
    StepFrames(1);
    ASSERT_EQ(scene::ImageEffect::ActiveCount(), 1);
    scene::ImageEffect::SetHighQuality(false);
    scene::ImageEffect::RenderEffects(canvas);
    EXPECT_EQ(canvas.Count(engine::RecordingCanvas::Op::Texture), 0u) << "low quality: nothing runs";
    scene::ImageEffect::SetHighQuality(true);
    scene::ImageEffect::RenderEffects(canvas);
    // The canvas adds up its calls, so 1 here means the low-quality run before it drew nothing and
    // this one drew once.
    EXPECT_EQ(canvas.Count(engine::RecordingCanvas::Op::Texture), 1u);
    // The switch is shared by all image effects, so it is turned off again, and the destroyed
    // camera must leave the active count at 0.
    scene::ImageEffect::SetHighQuality(false);
    engine::Destroy(cam);
    StepFrames(1);
    EXPECT_EQ(scene::ImageEffect::ActiveCount(), 0);
}

// Red changes with x and green with y, so neighbouring pixels differ in both directions and
// blurring shows. The division keeps values below 255: with a width of 40 the last column gets
// 248.
engine::Image Gradient(int w, int h) {
    engine::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.Set(x, y, {static_cast<uint8_t>(x * 255 / w), static_cast<uint8_t>(y * 255 / h), 40, 255});
    return image;
}

TEST_F(SceneExtrasTest, TheBlurKeepsItsRadiusInRangeAndWithoutItsPassCopies) {
    GameObject* cam = GameObject::Create("Cam");
    auto* blur = cam->AddComponent<scene::RadialBlurEffect>();
    StepFrames(1);
    // The radius is held between 0 and 50; the last pair also leaves it at 20, so the blur further
    // down has something to do.
    for (auto [set, used] : {std::pair{80.0f, 50.0f}, std::pair{-3.0f, 0.0f}, std::pair{20.0f, 20.0f}}) {
        SCOPED_TRACE(set);
        blur->SetBlurRadius(set);
        StepFrames(1);
        EXPECT_FLOAT_EQ(blur->blurRadius, used);
    }
    const engine::Image src = Gradient(40, 30);
    // Starts empty, so the effect has to give it the source's size as well as its pixels.
    engine::Image dst;
    blur->OnRenderImage(src, dst);
    EXPECT_EQ(dst.Pixels(), src.Pixels()) << "no pass: the image passes through";
    blur->curShader = std::string(scene::ImageShaders::kRadialBlur);
    blur->OnRenderImage(src, dst);
    EXPECT_NE(dst.Pixels(), src.Pixels());
    EXPECT_EQ(dst.At(20, 15), src.At(20, 15)) << "the centre stays sharp";
    ASSERT_NE(blur->Material(), nullptr);
    // Switching the effect off must let go of its material.
    blur->SetEnabled(false);
    EXPECT_EQ(blur->Material(), nullptr);
}

TEST_F(SceneExtrasTest, FogCornersAreTheFrustumsRaysAndCollapseForADegenerateCamera) {
    using engine::Vec3;
    auto corners = [](float fov, float nearClip, float farClip, float aspect) {
        return scene::FogEffect::FrustumCorners(fov, nearClip, farClip, aspect, Vec3::Right(), Vec3::Up(), Vec3::Forward());
    };
    // Each row of the matrix holds one corner's ray in its first three columns; the fourth stays
    // 0.
    auto ray = [](const engine::Mat4& m, int r) { return Vec3{m.At(r, 0), m.At(r, 1), m.At(r, 2)}; };
    // A 90 degree square view: corners at (+-1, +-1, 1) scaled to sqrt(3) x far.
    const engine::Mat4 wide = corners(90, 1, 10, 1);
    const Vec3 expected[4] = {{-1, 1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}};  // TL, TR, BR, BL
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        // At 90 degrees the half height equals the distance, since tan 45 is 1, and an aspect of 1
        // makes the half width the same. Each corner is therefore 10 x (+-1, +-1, 1): its depth,
        // not its length, is the far distance.
        const Vec3 got = ray(wide, r), want = expected[r] * 10;
        EXPECT_NEAR(got.x, want.x, 1e-3f);
        EXPECT_NEAR(got.y, want.y, 1e-3f);
        EXPECT_NEAR(got.z, want.z, 1e-3f);
        EXPECT_EQ(wide.At(r, 3), 0);
    }
    // No field of view: the four corners are the view's axis, as far as the far plane.
    // No near distance: no frustum, and zero rays instead of a division by zero.
    const engine::Mat4 narrow = corners(0, 0.3f, 100, 16.0f / 9), flat = corners(60, 0, 100, 16.0f / 9);
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_NEAR(ray(narrow, r).z, 100, 1e-3f);
        EXPECT_NEAR(ray(narrow, r).x, 0, 1e-6f);
        EXPECT_EQ(ray(flat, r), Vec3::Zero());
    }
}

TEST_F(SceneExtrasTest, FxaaTakesTheScreenSizeAndSoftensHardEdges) {
    GameObject* cam = GameObject::Create("Cam");
    auto* fxaa = cam->AddComponent<scene::FXAA>();
    fxaa->shader = std::string(scene::ImageShaders::kFxaa);
    StepFrames(1);
    fxaa->SetFrameSize(1280, 720);
    ASSERT_NE(fxaa->Material(), nullptr);
    const auto& m = *fxaa->Material();
    // The first vector holds the size of one pixel, the second twice that and then half of it.
    EXPECT_EQ(m.vector0, (std::array<float, 4>{1 / 1280.0f, 1 / 720.0f, 0, 0}));
    EXPECT_EQ(m.vector1, (std::array<float, 4>{2 / 1280.0f, 2 / 720.0f, 0.5f / 1280, 0.5f / 720}));
    // A hard edge gets softened.
    engine::Image src(8, 8, {0, 0, 0, 255});
    // Columns 0 to 3 stay black and 4 to 7 turn white, so the edge lies between x = 3 and x = 4.
    // Those two must move towards each other, while x = 0 is too far away to change.
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) src.Set(x, y, {255, 255, 255, 255});
    engine::Image dst;
    fxaa->OnRenderImage(src, dst);
    EXPECT_GT(dst.At(3, 4).r, 0);
    EXPECT_LT(dst.At(4, 4).r, 255);
    EXPECT_EQ(dst.At(0, 4), src.At(0, 4));

    // A pass without its shader turns itself off.
    auto* broken = GameObject::Create("Cam2")->AddComponent<scene::FXAA>();
    // The shader is looked at once the object runs, so the effect counts as enabled until a frame
    // has passed.
    StepFrames(1);
    EXPECT_FALSE(broken->Enabled());
}

TEST_F(SceneExtrasTest, TheGlowBrightensOnlyAroundBrightAreasByItsFactor) {
    auto* glow = GameObject::Create("Cam")->AddComponent<scene::GlowBlinkEffect>();
    glow->glowMat.shader = std::string(scene::ImageShaders::kGlow);
    // An even, dim background with a bright 8 x 8 block in the middle. The pixel (26, 32) lies two
    // columns outside the block, near enough for the glow, and (2, 2) is out of its reach.
    engine::Image src(64, 64, {60, 80, 100, 255});
    for (int y = 28; y < 36; ++y)
        for (int x = 28; x < 36; ++x) src.Set(x, y, {255, 250, 230, 255});
    engine::Image low, high;
    glow->UpdateFadeIn(0.3f);
    glow->OnRenderImage(src, low);
    glow->UpdateFadeIn(0.8f);
    glow->OnRenderImage(src, high);
    EXPECT_EQ(low.At(2, 2), src.At(2, 2)) << "far from the light nothing changes";
    EXPECT_GT(low.At(26, 32).r, src.At(26, 32).r);
    EXPECT_GT(high.At(26, 32).r, low.At(26, 32).r);
    glow->glowMat.shader.clear();
    // The earlier result in low is reused as the destination, so without a shader the source must
    // overwrite it completely.
    glow->OnRenderImage(src, low);
    EXPECT_EQ(low.Pixels(), src.Pixels());
}

}  // namespace
