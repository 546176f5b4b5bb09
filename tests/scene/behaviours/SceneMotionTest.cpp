// The scene's motion behaviours: the pulse and boost of the spinner, the UI scale of
// particle effects, a weather layer, and the first instance kept across level loads.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiRoot.h"
#include "engine/view3d/MeshRenderer.h"
#include "scene/behaviours/SceneMotion.h"
#include "support/EngineFixture.h"
#include "ui/common/UiHost.h"

namespace {

// Most tests build objects by hand, step frames and read the result. Two of them build from JSON
// instead, through a template and a level, and need the behaviours registered by type name in
// SetUp.
class SceneMotionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene::RegisterSceneMotion();
    }
    // The object's facing in degrees about y, 0..360.
    static float Heading(const engine::GameObject& o) {
        const engine::Vec3 f = o.transform().Forward();
        // The arguments are x and then z, so that 0 degrees is +z and 90 degrees is +x.
        float deg = std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
        // Angles just below zero are left alone, so rounding around 0 does not read as almost 360:
        // -0.01 stays -0.01, while -90 becomes 270.
        return deg < -0.5f ? deg + 360 : deg;
    }
};

TEST_F(SceneMotionTest, APulseSpinnerTurnsHalfRoundEveryThreeSecondsWhateverItsSpeed) {
    // Two speeds this far apart would give very different headings if the pulse used them.
    for (float speed : {5.0f, 720.0f}) {
        SCOPED_TRACE(speed);
        engine::GameObject* marker = engine::GameObject::Create("Marker");
        auto* spinner = marker->AddComponent<scene::Spinner>();
        spinner->bPulseRotate = true;
        spinner->speed = speed;
        StepFrames(29, 0.1f);  // 2.9 s
        EXPECT_NEAR(Heading(*marker), 0, 0.5f);
        // Two frames bring the time to 3.1 s. A single one would land on 3.0, where the rounding
        // of the added steps could leave the turn just short.
        StepFrames(2, 0.1f);  // past 3 s
        EXPECT_NEAR(Heading(*marker), 180, 0.5f);
        // At 6.2 s the second half turn, due at 6 s, has been made and the marker faces its first
        // direction again.
        StepFrames(31, 0.1f);
        EXPECT_NEAR(Heading(*marker), 0, 0.5f);
        // The marker is removed at once, so the next speed starts with a new object at heading 0.
        engine::DestroyImmediate(marker);
    }
}

TEST_F(SceneMotionTest, ASpinnerTurnsBySpeedStopsWhilePausedAndABoostLastsOneAndAHalfSeconds) {
    engine::GameObject* light = engine::GameObject::Create("Light");
    auto* spinner = light->AddComponent<scene::Spinner>();
    spinner->speed = 10;
    StepFrames(10, 0.1f);
    // One second at 10 degrees a second.
    EXPECT_NEAR(Heading(*light), 10, 0.5f);
    spinner->Pause();
    StepFrames(10, 0.1f);
    EXPECT_NEAR(Heading(*light), 10, 0.5f);
    spinner->Resume();

    spinner->Boost();
    // One second into the boost it still holds, with the speed at five times 10.
    StepFrames(10, 0.1f);
    EXPECT_EQ(spinner->speed, 50);
    spinner->Boost();  // again within the boost: still five times, not 25
    EXPECT_EQ(spinner->speed, 50);
    // This is 1.6 s after the first boost but only 0.6 s after the second. The speed is back to
    // 10, so a second boost neither multiplies the speed again nor extends the time.
    StepFrames(6, 0.1f);  // the first boost's recovery
    EXPECT_EQ(spinner->speed, 10);
}

TEST_F(SceneMotionTest, ParticlesShownInTheUiScaleWithTheUiHeight) {
    engine::GameObject* rootObject = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
    rootObject->AddComponent<engine::UiRoot>()->manualHeight = 1280;
    // The scaler is created under an existing root because it works out its scale while being
    // added; no frame is stepped before fScale is read.
    auto* scaler = engine::GameObject::Create("Sparkles", rootObject)->AddComponent<scene::ParticleUiScaler>();
    EXPECT_FLOAT_EQ(scaler->fScale, 0.5f);
    // The size follows from the height as (327 - 5) / 322 = 1.
    EXPECT_FLOAT_EQ(scene::ParticleUiScaler::StartSizeFor(327, 1), 1.0f);

    // Without a UI root the scale stays 1.
    engine::DestroyImmediate(rootObject);
    auto* alone = engine::GameObject::Create("Alone")->AddComponent<scene::ParticleUiScaler>();
    EXPECT_FLOAT_EQ(alone->fScale, 1.0f);
}

TEST_F(SceneMotionTest, TheUiScalerSizesItsParticlesToItsSpriteAndScalesTheNearOnesOnce) {
    // The template below names the type Sprite, so the widget behaviours have to be registered
    // before it is instantiated.
    engine::RegisterUiWidgetBehaviours();
    engine::GameObject* rootObject = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
    rootObject->AddComponent<engine::UiRoot>()->manualHeight = 1280;  // fScale 0.5
    // All three particle systems start from the same size 3 and speed 4, so any difference between
    // them afterwards comes from the scaler.
    const engine::Json system = {{"type", "ParticleSystem"}, {"fields", {{"startSize", 3}, {"startSpeed", 4}}}};
    engine::Templates::Register("scaled_fx", {
        {"name", "Fx"},
        {"behaviours", {system, {{"type", "ParticleUiScaler"}, {"fields", {{"UseSprite", "Frame"}}}}}},
        {"children", {{{"name", "Frame"}, {"behaviours", {{{"type", "Sprite"}, {"fields", {{"height", 327}}}}}}},
                      {{"name", "Near"}, {"behaviours", {system}},
                       {"children", {{{"name", "Far"}, {"behaviours", {system}}}}}}}}});
    engine::GameObject* fx = engine::Templates::Instantiate("scaled_fx", rootObject);
    ASSERT_NE(fx, nullptr);
    // The sizes are read after one frame, in which the scaler does its work.
    StepFrames(1);
    auto* own = fx->GetComponent<engine::ParticleSystem>();
    auto* near = fx->FindChild("Near")->GetComponent<engine::ParticleSystem>();
    auto* far = fx->FindChild("Near/Far")->GetComponent<engine::ParticleSystem>();
    // The sprite sets every size to (327 - 5) / 322 = 1; then the object's own system and
    // its direct children's are halved, size and speed, the deeper one not.
    EXPECT_FLOAT_EQ(own->startSize, 0.5f);
    EXPECT_FLOAT_EQ(own->startSpeed, 2.0f);
    EXPECT_FLOAT_EQ(near->startSize, 0.5f);
    EXPECT_FLOAT_EQ(near->startSpeed, 2.0f);
    // The deeper system gets the sprite's size, so it is 1 and no longer 3, but it misses the
    // halving and its speed keeps the template's 4.
    EXPECT_FLOAT_EQ(far->startSize, 1.0f);
    EXPECT_FLOAT_EQ(far->startSpeed, 4.0f);

    // Shown again: the sprite's size again, and no second scaling.
    fx->SetActive(false);
    // Height 649 gives (649 - 5) / 322 = 2. The new size is written in full, so a second halving
    // would show up as 1.
    fx->FindChild("Frame")->GetComponent<engine::Sprite>()->SetDimensions(100, 649);
    fx->SetActive(true);
    StepFrames(1);
    EXPECT_FLOAT_EQ(own->startSize, 2.0f);
    EXPECT_FLOAT_EQ(near->startSize, 2.0f);
    // The speed does not depend on the sprite, so it keeps the value of the first halving, 4 / 2.
    // Scaling at each showing would make it 1.
    EXPECT_FLOAT_EQ(own->startSpeed, 2.0f);
}

TEST_F(SceneMotionTest, WeatherSwitchesOnItsLayerAndTintsTheBackground) {
    engine::GameObject* sky = engine::GameObject::Create("Sky");
    auto* weather = sky->AddComponent<scene::WeatherLayers>();
    engine::GameObject* snow = engine::GameObject::Create("Snow", sky);
    // The layer starts switched off, so that finding it active later is the work of SetWeather.
    snow->SetActive(false);
    weather->snow = engine::Ref<engine::GameObject>(snow);
    weather->bgRender = engine::Ref<engine::MeshRenderer>(sky->AddComponent<engine::MeshRenderer>());
    weather->SetWeather(scene::WeatherLayers::kSnow);
    EXPECT_TRUE(snow->ActiveSelf());
    EXPECT_EQ(weather->bgRender->color, (engine::Color{0.7f, 0.7f, 0.7f, 1}));
    // Weather 0 restores the white tint but leaves the snow layer as it is.
    weather->SetWeather(0);
    EXPECT_TRUE(snow->ActiveSelf());  // layers are only ever switched on
    EXPECT_EQ(weather->bgRender->color, (engine::Color{1, 1, 1, 1}));
}

TEST_F(SceneMotionTest, TheFirstInstanceOutlivesLevelLoadsAndLaterOnesGo) {
    // The count is static, and instances take their numbers from it. Without the reset the
    // survivor would not be number 1 if other keepers had existed before.
    scene::KeepFirstInstance::instanceCount = 0;
    engine::Levels::Register("keeper_level", engine::Json::parse(R"({"objects": [
        {"name": "Keeper", "tag": "Keeper", "behaviours": [{"type": "KeepFirstInstance"}]}]})"));
    ASSERT_TRUE(engine::Levels::LoadNow("keeper_level"));
    // The second load brings another Keeper while the first one is still there, kept over from the
    // first load.
    ASSERT_TRUE(engine::Levels::LoadNow("keeper_level"));
    // The later instance is gone only after a frame has passed.
    StepFrames(1);
    EXPECT_EQ(engine::GameObject::FindAllWithTag("Keeper").size(), 1u);
    // The count covers the removed instance as well, so it is 2 while one object is left. The
    // survivor's number 1 shows that the older one was kept.
    EXPECT_EQ(scene::KeepFirstInstance::instanceCount, 2);
    EXPECT_EQ(engine::GameObject::Find("Keeper")->GetComponent<scene::KeepFirstInstance>()->InstanceNumber(), 1);
}

TEST_F(SceneMotionTest, AnObjectHiddenOnItsFirstFrameStaysShownOnceShownAgain) {
    engine::GameObject* object = engine::GameObject::Create("Ready");
    auto* hide = object->AddComponent<scene::HideOnFirstFrame>();
    // Adding the behaviour hides nothing; the first frame does.
    EXPECT_TRUE(object->ActiveSelf());
    StepFrames(1);
    EXPECT_FALSE(object->ActiveSelf());
    object->SetActive(true);
    StepFrames(3);
    EXPECT_TRUE(object->ActiveSelf());
    // One frame before hiding and three after showing make 4. The count goes on across the hiding
    // instead of starting over, so the first frame does not come round again.
    EXPECT_EQ(hide->frames, 4);
}

TEST_F(SceneMotionTest, AWalkerWalksItsPathAndSetsOffAgainFromTheEnd) {
    engine::GameObject* walker = engine::GameObject::Create("Walker");
    auto* agent = walker->AddComponent<scene::WalkerAgent>();
    // The path is 4 units long, so at speed 2 one walk takes 2 s. The 26 frames stepped below come
    // to 2.6 s and reach past the arrival.
    agent->path = {{0, 0, 0}, {4, 0, 0}};
    agent->speed = 2;
    StepFrames(1, 0.1f);
    // A walk is a single tween on the walker, so the number of tweens tells whether it is under
    // way.
    EXPECT_EQ(engine::Tweens::Count(*walker), 1);
    StepFrames(25, 0.1f);  // 4 units at 2 a second, and a bit
    EXPECT_NEAR(walker->transform().Position().x, 4, 0.3f);
    // It arrived and set off along the path again.
    EXPECT_EQ(engine::Tweens::Count(*walker), 1);

    // Without a path it stands still.
    engine::GameObject* idle = engine::GameObject::Create("Idle");
    // With an empty path no tween is started, not even one that stays on the spot.
    idle->AddComponent<scene::WalkerAgent>();
    StepFrames(2, 0.1f);
    EXPECT_EQ(engine::Tweens::Count(*idle), 0);
}

TEST_F(SceneMotionTest, TheLayerSetterKeepsActiveDescendantsOnItsLayer) {
    engine::GameObject* overlay = engine::GameObject::Create("Overlay");
    overlay->AddComponent<scene::LayerSetter>()->layerId = 25;
    engine::GameObject* shown = engine::GameObject::Create("Shown", overlay);
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", overlay);
    hidden->SetActive(false);
    // The children were created after the setter was added, and the frame still gives them its
    // layer.
    StepFrames(1);
    EXPECT_EQ(overlay->Layer(), 25);
    EXPECT_EQ(shown->Layer(), 25);
    // An inactive child is passed over and stays on layer 0.
    EXPECT_EQ(hidden->Layer(), 0);
}

}  // namespace
