#pragma once
// The whole game in one process, as a test drives it: the main level booted on an
// offscreen canvas (unattended as a headless run, or with window rules), frames of
// 1/60 s with the wall clock of a headless run moving along, the mouse on a widget
// through the event system's hit test, and the game taken down again with the data
// folder kept, so that it can be booted once more on the same saves. Header only: the
// tests that use it link the game (airport_app).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/GameRegistration.h"
#include "app/HeadlessClock.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/QueuedDialogs.h"
#include "core/StateIds.h"
#include "core/StateMachine.h"
#include "engine/base/DateTime.h"
#include "engine/input/RawInput.h"
#include "engine/render/CanvasTexture.h"
#include "engine/render/RenderHooks.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/Widget.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/SceneRenderer.h"
#include "scene/camera/CameraRig.h"
#include "services/input/StateInputModes.h"
#include "support/EngineFixture.h"
#include "support/ScreenshotCanvas.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiBuilder.h"

namespace testing_support {

class WholeGameTest : public EngineTest {
protected:
    static constexpr int kScreenWidth = 1280;
    static constexpr int kScreenHeight = 720;

    void SetUp() override {
        EngineTest::SetUp();
        // The wall clock moves with the frames, as in a headless run, and on across a
        // game taken down and booted again (no time away).
        wallClock_ = std::make_unique<app::HeadlessClock>(engine::DateTime::Now().Ticks());
        wallClock_->Install();
    }
    void TearDown() override {
        ShutDownGame();
        wallClock_.reset();
        EngineTest::TearDown();
    }

    // The main level, as the game starts it.
    void Boot(bool unattended) {
        // Whatever part of the boot is done is taken down again, even after a failed step.
        booted_ = true;
        engine::RawInput::Instance().Reset();
        engine::RawInput::Instance().SetScreenSize(kScreenWidth, kScreenHeight);
        scene::CameraRig::ResetShared();
        std::string error;
        canvas_ = OpenScreenshotCanvas(&error);
        ASSERT_NE(canvas_, nullptr) << error;
        engine::SceneRenderer::RegisterBehaviours();
        RegisterGameBehaviours(GameRegistration{.unattended = unattended});
        engine::SceneRenderer::Install();
        ASSERT_TRUE(engine::Levels::LoadNow("main"));
    }
    // The game goes as when it is closed: every behaviour hears of the quit first. The
    // data folder stays.
    void ShutDownGame() {
        if (!booted_) return;
        booted_ = false;
        engine::Engine::Instance().Quit();
        core::GameServices::Shutdown();
        core::QueuedDialogs::SetUnattended(false);
        core::QueuedDialogs::Reset();
        services::StateInputModes::Uninstall();
        ui::UiBuilder::ResetFrameClasses();
        engine::SceneRenderer::Uninstall();
        engine::RenderHooks::Clear();
        scene::CameraRig::ResetShared();
        ui::UIUtil::CloseCommonDialog();
        engine::RawInput::Instance().Reset();
        canvas_.reset();
        engine::CanvasTexture::InvalidateAll();
        engine::Engine::Instance().Reset();
        engine::Resources::ClearOverrides();
        engine::Templates::ClearCache();
    }

    static int StateId() {
        core::GameWorld* world = core::GameServices::World();
        return world ? world->Machine().GetCurrentStateId() : -1;
    }
    static bool AtAirport() {
        ui::GuiManager* gui = ui::GuiManager::Instance();
        return StateId() == core::StateIds::kScene && !core::StateMachine::isSwitching && gui &&
               gui->IsFrameOpen(ui::FrameIdTable::MainHud);
    }

    void Frame() {
        engine::Camera::SetScreenSize(kScreenWidth, kScreenHeight);
        StepFrames(1);
        wallClock_->NextFrame();
        engine::RawInput::Instance().EndFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool FramesUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames && !condition(); ++i) Frame();
        return condition();
    }

    // The first active object of this name below `under` (depth first), or null.
    static engine::GameObject* ActiveNamed(engine::GameObject* under, std::string_view name) {
        if (!under) return nullptr;
        for (engine::Transform* child : under->transform().Children()) {
            engine::GameObject& object = child->gameObject();
            if (!object.ActiveSelf()) continue;
            if (object.Name() == name) return &object;
            if (engine::GameObject* found = ActiveNamed(&object, name)) return found;
        }
        return nullptr;
    }
    // The widget the mouse aims at on an object: its own, or for a row without a picture
    // of its own, its first one's. Null when it has none.
    static engine::Widget* AimedWidget(engine::GameObject& object) {
        if (engine::Widget* own = object.GetComponent<engine::Widget>()) return own;
        for (engine::Widget* part : object.GetComponentsInChildren<engine::Widget>())
            if (part) return part;
        return nullptr;
    }
    // The mouse moved onto the middle of a widget, and a frame for the event system to
    // find what is under it.
    void MouseOnto(const engine::Widget& widget) {
        const engine::Vec2 centre = widget.RootRect().Center();
        engine::RawInput::Instance().OnMouseMove({centre.x + kScreenWidth / 2, centre.y + kScreenHeight / 2});
        Frame();
    }
    // A press and release of the mouse on the middle of a widget, through the event
    // system's hit test (so only what the screen lets through is clicked), then the
    // frames the screens need to answer.
    void MouseClick(engine::GameObject& object) {
        Frame();  // the screen has laid itself out before it is aimed at
        engine::Widget* widget = AimedWidget(object);
        ASSERT_NE(widget, nullptr) << object.Name();
        MouseOnto(*widget);
        engine::RawInput::Instance().OnMouseButton(0, true);
        Frame();
        engine::RawInput::Instance().OnMouseButton(0, false);
        Frames(10);
    }

    std::unique_ptr<engine::SdlCanvas> canvas_;

private:
    std::unique_ptr<app::HeadlessClock> wallClock_;
    bool booted_ = false;
};

}  // namespace testing_support
