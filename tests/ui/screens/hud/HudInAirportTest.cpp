// The main screen in the real airport, headless: a new game enters the scene, the HUD
// and the resource bar show over it, and the mouse pans and zooms the camera and taps a
// facility through the input manager and the scene's input mode.

#include <gtest/gtest.h>

#include <functional>

#include "core/GameEntry.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/guides/GuideManager.h"
#include "core/states/GameStates.h"
#include "engine/input/RawInput.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/view3d/Camera.h"
#include "model/ModelServices.h"
#include "model/records/PBViewCompany.h"
#include "scene/AirplaneMovers.h"
#include "scene/AirportSceneManager.h"
#include "scene/ScenePreviewStart.h"
#include "scene/camera/CameraRig.h"
#include "scene/facilities/Facility.h"
#include "scene/input/SceneInputMode.h"
#include "scene/input/StateInputModes.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "support/EngineFixture.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/hud/HudRegistration.h"
#include "ui/screens/hud/ResBar.h"

namespace {

using engine::RawInput;
using engine::Vec2;
using ui::FrameIdTable;

class HudInAirportTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RawInput::Instance().Reset();
        RawInput::Instance().SetScreenSize(1280, 720);
        ui::UIUtil::CloseCommonDialog();
        scene::CameraRig::ResetShared();
        hud::RegisterMainHud();
        core::GameWorld::SetStateRegistrar(&core::RegisterStates);
        engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
    }
    void TearDown() override {
        core::GameServices::Shutdown();
        core::GameWorld::SetStateRegistrar(nullptr);
        scene::StateInputModes::Uninstall();
        ui::UiBuilder::ResetFrameClasses();
        scene::CameraRig::ResetShared();
        ui::UIUtil::CloseCommonDialog();
        RawInput::Instance().Reset();
        EngineTest::TearDown();
    }
    int StateId() { return core::GameServices::World()->Machine().GetCurrentStateId(); }
    void Frame() {
        StepFrames(1);
        RawInput::Instance().EndFrame();
    }
    bool FramesUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames && !condition(); ++i) Frame();
        return condition();
    }
    void EnterTheAirport() {
        ASSERT_TRUE(FramesUntil([&] { return StateId() == core::StateIds::kLogin && !core::StateMachine::isSwitching; }, 900));
        ASSERT_TRUE(scene::ScenePreviewStart::EnterSceneWithNewGame());
        ui::GuiManager* gui = nullptr;
        ASSERT_TRUE(FramesUntil([&] {
            gui = ui::GuiManager::OfUiRoot();
            return StateId() == core::StateIds::kScene && gui && gui->IsFrameOpen(FrameIdTable::MainHud);
        }, 900));
        // Past the tutorial: taps on facilities are answered from level 2, and no guide
        // holds the input.
        core::GameServices::World()->Guides().guideEnabled = false;
        model::ModelServices::LiveCompany()->currentLevel = 2;
        FramesUntil([] { return !core::GameServices::World()->Guides().IsGuiding(); }, 5);
        // The camera takes gestures once its opening move to the check-in desk is over.
        ASSERT_TRUE(FramesUntil([] { return !scene::CameraRig::Shared().AirportController()->Busy(); }, 300));
        for (int i = 0; i < 3; ++i) Frame();
    }
    static engine::Camera& Camera() { return *scene::CameraRig::Shared().Camera(); }
    void MouseTo(Vec2 at) {
        RawInput::Instance().OnMouseMove(at);
        Frame();
    }
    void Click(Vec2 at) {
        MouseTo(at);
        RawInput::Instance().OnMouseButton(0, true);
        Frame();
        RawInput::Instance().OnMouseButton(0, false);
        Frame();
        // The click delay, the facility's own short wait, then the frame manager's step.
        for (int i = 0; i < 30; ++i) Frame();
    }
};

TEST_F(HudInAirportTest, TheMouseDragsZoomsAndTapsAFacility) {
    EnterTheAirport();
    ui::GuiManager& gui = *ui::GuiManager::OfUiRoot();
    EXPECT_TRUE(gui.IsFrameOpen(FrameIdTable::Empty));
    engine::GameObject* bar = engine::GameObject::FindWithTag(ui::UIUtil::kResBarTag);
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->GetComponent<hud::ResBar>(), nullptr);

    // The wheel zooms in by one unit of size per notch.
    const float size = Camera().orthographicSize;
    RawInput::Instance().OnMouseWheel(2);
    MouseTo({700, 300});
    EXPECT_NEAR(Camera().orthographicSize, size - 2, 1e-4f);

    // A drag with the primary button glides the camera over the ground.
    const engine::Vec3 before = Camera().transform().Position();
    RawInput::Instance().OnMouseButton(0, true);
    for (int i = 1; i <= 10; ++i) MouseTo({700.0f + 10 * i, 300});
    RawInput::Instance().OnMouseButton(0, false);
    Frame();
    for (int i = 0; i < 120; ++i) Frame();
    const engine::Vec3 after = Camera().transform().Position();
    EXPECT_GT(engine::Vec3::Distance(before, after), 1.0f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);  // over the ground, not up or down
    for (int i = 0; i < 60; ++i) Frame();

    // A tap on the built check-in desk opens its details.
    scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
    ASSERT_NE(manager, nullptr);
    scene::Facility* desk = nullptr;
    for (const auto& f : manager->FacilitiesOf(scene::FacilityCategory::checkInDesk))
        if (f && !f->bLocked) desk = f.Get();
    ASSERT_NE(desk, nullptr);
    const engine::Vec3 screen = Camera().WorldToScreenPoint(desk->transform().Position() + engine::Vec3{0, 0.6f, 0});
    ASSERT_GT(screen.x, 0);
    ASSERT_LT(screen.x, 1280);
    Click({screen.x, screen.y});
    EXPECT_TRUE(gui.IsFrameOpen(FrameIdTable::FacilityDetail));
    EXPECT_EQ(scene::AirportSceneManager::DetailTarget(), desk);
}

// The new airplane's animation starts the airport's own fly-by 1.5 s after it is asked
// for, with the airplane of the animation's level and only that one shown.
TEST_F(HudInAirportTest, TheNewAirplaneAnimationStartsTheScenesFlybyWithItsLevel) {
    EnterTheAirport();
    scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
    ASSERT_NE(manager, nullptr);
    scene::AirplaneFlyby* flyby = manager->airplaneBvh.Get();
    ASSERT_NE(flyby, nullptr);
    ASSERT_EQ(flyby->airplanes.size(), 7u);
    EXPECT_FALSE(flyby->Running());
    model::ModelServices::Ui().ShowAirplaneAnimation(3);
    for (int i = 0; i < 80; ++i) Frame();
    EXPECT_FALSE(flyby->Running());
    for (int i = 0; i < 15; ++i) Frame();
    ASSERT_TRUE(flyby->Running());
    for (size_t i = 0; i < flyby->airplanes.size(); ++i) EXPECT_EQ(flyby->airplanes[i]->ActiveSelf(), i == 2) << i;
    EXPECT_GT(flyby->Distance(), 0);
}

}  // namespace
