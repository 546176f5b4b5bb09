#pragma once
// The whole game in one process from the main level, as a player in a window has it: a
// new game that reaches the airport, frames of 1/60 s with the wall clock moving along,
// the mouse pressed and released through the event system's hit test, and the screen
// drawn offscreen for screenshots and pixel probes.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/GameRegistration.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/GuideManager.h"
#include "core/QueuedDialogs.h"
#include "core/StateIds.h"
#include "core/StateMachine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/input/RawInput.h"
#include "engine/input/UiEventSystem.h"
#include "engine/render/CanvasTexture.h"
#include "engine/render/RenderHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/Widget.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/SceneRenderer.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "scene/camera/CameraRig.h"
#include "services/input/StateInputModes.h"
#include "support/EngineFixture.h"
#include "support/ScreenshotCanvas.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/framework/frames/UiFrame.h"

namespace game_testing {

class GameSessionTest : public testing_support::EngineTest {
protected:
    static constexpr int kScreenWidth = 1280;
    static constexpr int kScreenHeight = 720;

    // Starts the main level; the login finds no save and a new game reaches the airport.
    void Boot(bool unattended = false) {
        now_ = engine::DateTime::Now().Ticks();
        engine::DateTime::SetClockSource([this] { return now_; });
        if (std::getenv("GAME_FLOW_LOG"))
            engine::Log::AddSink([](engine::LogLevel, std::string_view line) { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); });
        engine::RawInput::Instance().Reset();
        engine::RawInput::Instance().SetScreenSize(kScreenWidth, kScreenHeight);
        scene::CameraRig::ResetShared();
        std::string error;
        canvas_ = testing_support::OpenScreenshotCanvas(&error);
        ASSERT_NE(canvas_, nullptr) << error;
        engine::SceneRenderer::RegisterBehaviours();
        RegisterGameBehaviours(GameRegistration{.unattended = unattended});
        engine::SceneRenderer::Install();
        ASSERT_TRUE(engine::Levels::LoadNow("main"));
        ASSERT_TRUE(FramesUntil([] { return AtAirport(); }, 1800)) << "state " << StateId();
    }
    // A player who skips the tutorial: its steps pass without being done, and no other
    // guide starts.
    void SkipGuides() {
        for (int guard = 0; guard < 30 && Guides().IsGuiding(); ++guard) Guides().AdvanceGuide();
        ASSERT_FALSE(Guides().IsGuiding());
        Guides().guideEnabled = false;
        Frames(5);
    }
    void TearDown() override {
        core::GameServices::Shutdown();
        engine::DateTime::SetClockSource(nullptr);
        core::QueuedDialogs::SetUnattended(false);
        services::StateInputModes::Uninstall();
        ui::UiBuilder::ResetFrameClasses();
        engine::SceneRenderer::Uninstall();
        engine::RenderHooks::Clear();
        scene::CameraRig::ResetShared();
        ui::UIUtil::CloseCommonDialog();
        engine::RawInput::Instance().Reset();
        canvas_.reset();
        engine::CanvasTexture::InvalidateAll();
        EngineTest::TearDown();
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
    static ui::GuiManager& Gui() { return *ui::GuiManager::Instance(); }
    static core::GuideManager& Guides() { return core::GameServices::World()->Guides(); }
    static model::PBViewCompany& Company() { return *model::ModelServices::LiveCompany(); }
    static model::PBViewUser& User() { return *model::ModelServices::User(); }
    static model::CompanyController& Controller() {
        return *dynamic_cast<model::CompanyController*>(core::GameServices::World()->Controllers().GetController(
            model::ControllerRegistry::kCompanyControllerId));
    }

    void Frame() {
        engine::Camera::SetScreenSize(kScreenWidth, kScreenHeight);
        StepFrames(1);
        now_ += engine::DateTime::kTicksPerSecond / 60;
        engine::RawInput::Instance().EndFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool FramesUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames && !condition(); ++i) Frame();
        return condition();
    }

    // The first object of this name below `under` (depth first), or null.
    static engine::GameObject* Named(engine::GameObject& under, std::string_view name) {
        for (engine::Transform* child : under.transform().Children()) {
            if (child->gameObject().Name() == name) return &child->gameObject();
            if (engine::GameObject* found = Named(child->gameObject(), name)) return found;
        }
        return nullptr;
    }
    static engine::GameObject* InFrame(int32_t frameId, std::string_view name) {
        const ui::UiFrame* frame = Gui().GetFrame(frameId);
        engine::GameObject* root = frame ? frame->Root() : nullptr;
        return root ? Named(*root, name) : nullptr;
    }

    // The middle of a widget (or of its first widget below) in mouse pixels, y up.
    static bool ScreenCentre(engine::GameObject& object, engine::Vec2& at) {
        engine::Widget* widget = object.GetComponent<engine::Widget>();
        if (!widget)
            for (engine::Widget* part : object.GetComponentsInChildren<engine::Widget>())
                if ((widget = part)) break;
        if (!widget) return false;
        const engine::Vec2 centre = widget->RootRect().Center();
        at = {centre.x + kScreenWidth / 2.0f, centre.y + kScreenHeight / 2.0f};
        return true;
    }
    // A press and release of the mouse at a point, then the frames the game needs to
    // answer. Only what the hit test finds there is clicked.
    void MouseClickAt(engine::Vec2 at, int answerFrames = 10) {
        engine::RawInput::Instance().OnMouseMove(at);
        Frame();
        engine::RawInput::Instance().OnMouseButton(0, true);
        Frame();
        engine::RawInput::Instance().OnMouseButton(0, false);
        Frames(answerFrames);
    }
    void MouseClick(engine::GameObject& object, int answerFrames = 10) {
        Frame();  // the screen has laid itself out before it is aimed at
        engine::Vec2 at;
        ASSERT_TRUE(ScreenCentre(object, at)) << object.Name();
        MouseClickAt(at, answerFrames);
    }
    // Whether a mouse at the middle of this object would land on it (or on a child).
    static bool AnswersHitTest(engine::GameObject& object) {
        engine::Vec2 at;
        if (!ScreenCentre(object, at)) return false;
        engine::GameObject* hit = engine::UiEventSystem::Raycast(at);
        return hit && (hit == &object || hit->transform().IsChildOf(&object.transform()));
    }

    // The airport and the open screens as the player sees them, also written as a PNG.
    engine::Image Screenshot(const std::string& name) {
        canvas_->Clear(engine::Color::Black());
        engine::RenderHooks::Render(*canvas_);
        engine::Image image = canvas_->ReadPixels();
        testing_support::SaveScreenshot(image, name, TempDir());
        return image;
    }

    std::unique_ptr<engine::SdlCanvas> canvas_;
    int64_t now_ = 0;
};

}  // namespace game_testing
