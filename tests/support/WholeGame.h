#pragma once
// The whole game in one process, as a test drives it: the main level booted on an
// offscreen canvas (unattended as a headless run, or with window rules), frames of
// 1/60 s with the wall clock of a headless run moving along, the mouse on a widget
// through the event system's hit test, the screen drawn for screenshots, and the game
// taken down again with the data folder kept, so that it can be booted once more on
// the same saves. GAME_FLOW_LOG in the environment sends the game's log to stderr.
// Header only: the tests that use it link the game (airport_app).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "app/GameRegistration.h"
#include "app/HeadlessClock.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/QueuedDialogs.h"
#include "core/guides/GuideManager.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/input/RawInput.h"
#include "engine/input/UiEventSystem.h"
#include "engine/render/CanvasTexture.h"
#include "engine/render/RenderHooks.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/SceneRenderer.h"
#include "model/ModelServices.h"
#include "model/records/PBViewCompany.h"
#include "scene/camera/CameraRig.h"
#include "scene/input/StateInputModes.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "support/EngineFixture.h"
#include "support/ScreenshotCanvas.h"
#include "ui/common/UIUtil.h"
#include "ui/common/dialogs/DialogueView.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/framework/frames/UiFrame.h"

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
        if (std::getenv("GAME_FLOW_LOG"))
            logSink_ = engine::Log::AddSink([](engine::LogLevel, std::string_view line) {
                std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
            });
    }
    void TearDown() override {
        ShutDownGame();
        wallClock_.reset();
        if (logSink_) engine::Log::RemoveSink(*logSink_);
        EngineTest::TearDown();
    }

    // The wall clock jumps on, as across time away between a close and the next start.
    void MoveWallClockOn(int64_t seconds) {
        const int64_t now = wallClock_->Ticks();
        wallClock_.reset();
        wallClock_ = std::make_unique<app::HeadlessClock>(now + seconds * engine::DateTime::kTicksPerSecond);
        wallClock_->Install();
    }

    // The main level (or another level), as the game starts it.
    void Boot(bool unattended, std::string_view level = "main") {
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
        ASSERT_TRUE(engine::Levels::LoadNow(std::string(level)));
    }
    // The main level booted and played until the airport shows: the login finds no save
    // and starts a new game, then the airport loads.
    void BootToTheAirport(bool unattended) {
        Boot(unattended);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(FramesUntil([] { return AtAirport(); }, 1800)) << "state " << StateId();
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
        scene::StateInputModes::Uninstall();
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
        ui::GuiManager* gui = ui::GuiManager::OfUiRoot();
        return StateId() == core::StateIds::kScene && !core::StateMachine::isSwitching && gui &&
               gui->IsFrameOpen(ui::FrameIdTable::MainHud);
    }
    static ui::GuiManager& Gui() { return *ui::GuiManager::OfUiRoot(); }
    static core::GuideManager& Guides() { return core::GameServices::World()->Guides(); }
    static model::PBViewCompany& Company() { return *model::ModelServices::LiveCompany(); }

    // A player who skips the tutorial: its steps pass without being done, and no other
    // guide starts.
    // A step that only talks: the overlay is up, types its lines, and each click on the
    // dark mask first shows the whole line, then the next one; the click after the last
    // line ends the step. The step never passes by itself.
    // `justShown`: the step has only begun, so its first line is still being typed.
    void ReadTheGuideLinesWithTheMouse(bool justShown = true) {
        const int step = Guides().CurrentStepIndex();
        ASSERT_TRUE(FramesUntil([] { return Gui().IsFrameOpen(ui::FrameIdTable::InfoPopup); }, 60)) << "no overlay for step " << step + 1;
        engine::GameObject* overlay = Gui().GetFrame(ui::FrameIdTable::InfoPopup)->Root();
        ASSERT_NE(overlay, nullptr);
        engine::GameObject* mask = overlay->FindChild(ui::DialogueView::kMaskPath);
        engine::GameObject* text = overlay->FindChild(ui::DialogueView::kLowerTextPath);
        ASSERT_NE(mask, nullptr);
        ASSERT_NE(text, nullptr);
        Frames(2);
        ASSERT_TRUE(text->ActiveInHierarchy());
        const std::string typing = text->GetComponent<engine::Label>()->Text();
        Frames(60);
        const std::string typed = text->GetComponent<engine::Label>()->Text();
        if (justShown) {
            EXPECT_LT(typing.size(), typed.size()) << "the first line is typed letter by letter";
        }
        EXPECT_EQ(Guides().CurrentStepIndex(), step) << "the talking step waits for the player";
        int clicks = 0;
        for (; clicks < 20 && Guides().IsGuiding() && Guides().CurrentStepIndex() == step; ++clicks) {
            MouseClick(*mask);
            Frames(30);
        }
        EXPECT_TRUE(!Guides().IsGuiding() || Guides().CurrentStepIndex() != step) << "the lines did not end step " << step + 1;
        EXPECT_GE(clicks, 2) << "every line waits for a click";
        guideLinesRead += clicks;
    }
    // Clicks the overlay's mask took over all talking steps read so far.
    int guideLinesRead = 0;

    void SkipGuides() {
        for (int guard = 0; guard < 30 && Guides().IsGuiding(); ++guard) Guides().AdvanceGuide();
        ASSERT_FALSE(Guides().IsGuiding());
        Guides().guideEnabled = false;
        Frames(5);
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
    // Frames until the condition holds, for at most this many seconds of real time: the
    // replies of a loopback server come from its threads, which get a millisecond after
    // each frame.
    bool FramesUntilInRealTime(const std::function<bool()>& condition, double seconds = 60) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The first object of this name below `under` (depth first), or null.
    static engine::GameObject* Named(engine::GameObject& under, std::string_view name) {
        for (engine::Transform* child : under.transform().Children()) {
            if (child->gameObject().Name() == name) return &child->gameObject();
            if (engine::GameObject* found = Named(child->gameObject(), name)) return found;
        }
        return nullptr;
    }
    // The first object of this name in an open frame, or null.
    static engine::GameObject* InFrame(int32_t frameId, std::string_view name) {
        const ui::UiFrame* frame = Gui().GetFrame(frameId);
        engine::GameObject* root = frame ? frame->Root() : nullptr;
        return root ? Named(*root, name) : nullptr;
    }
    // The object at this path in a shown dialog, or null (also when the dialog is not shown).
    static engine::GameObject* InDialog(const ui::DialogSlot& slot, std::string_view path) {
        engine::Behaviour* view = slot.view.Get();
        return view ? view->gameObject().FindChild(std::string(path)) : nullptr;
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
    // The middle of a widget in mouse pixels, y up from the bottom left.
    static engine::Vec2 ScreenCentre(const engine::Widget& widget) {
        const engine::Vec2 centre = widget.RootRect().Center();
        return {centre.x + kScreenWidth / 2, centre.y + kScreenHeight / 2};
    }
    // The mouse moved onto the middle of a widget, and a frame for the event system to
    // find what is under it.
    void MouseOnto(const engine::Widget& widget) {
        engine::RawInput::Instance().OnMouseMove(ScreenCentre(widget));
        Frame();
    }
    // A press and release of the mouse at a point, then the frames the screens need to
    // answer. Only what the hit test finds there is clicked.
    void MouseClickAt(engine::Vec2 at, int answerFrames = 10) {
        engine::RawInput::Instance().OnMouseMove(at);
        Frame();
        engine::RawInput::Instance().OnMouseButton(0, true);
        Frame();
        engine::RawInput::Instance().OnMouseButton(0, false);
        Frames(answerFrames);
    }
    // A press and release of the mouse on the middle of an object's widget, through the
    // event system's hit test (so only what the screen lets through is clicked).
    void MouseClick(engine::GameObject& object, int answerFrames = 10) {
        Frame();  // the screen has laid itself out before it is aimed at
        engine::Widget* widget = AimedWidget(object);
        ASSERT_NE(widget, nullptr) << object.Name();
        MouseClickAt(ScreenCentre(*widget), answerFrames);
    }
    // Whether a mouse at the middle of this object would land on it (or on a child).
    static bool AnswersHitTest(engine::GameObject& object) {
        engine::Widget* widget = AimedWidget(object);
        if (!widget) return false;
        engine::GameObject* hit = engine::UiEventSystem::Raycast(ScreenCentre(*widget));
        return hit && (hit == &object || hit->transform().IsChildOf(&object.transform()));
    }
    // The HUD's folded column opened, when its buttons do not answer the mouse.
    // With a day's sign-in reward waiting (company level 3 and up) the HUD offers the
    // sign-in board as it shows, once a day; the player closes it by its close button.
    void CloseOfferedSignInBoard() {
        if (!Gui().IsFrameOpen(ui::FrameIdTable::RewardClaim)) return;
        ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(ui::FrameIdTable::RewardClaim); }, 30));
        Frames(10);
        engine::GameObject* close = InFrame(ui::FrameIdTable::RewardClaim, "Close");
        ASSERT_NE(close, nullptr);
        MouseClick(*close, 10);
        ASSERT_TRUE(FramesUntil([] { return !Gui().IsFrameOpen(ui::FrameIdTable::RewardClaim); }, 30));
        Frames(10);
    }
    void UnfoldHud() {
        if (engine::GameObject* routes = InFrame(ui::FrameIdTable::MainHud, "Routes"); routes && !AnswersHitTest(*routes))
            MouseClick(*InFrame(ui::FrameIdTable::MainHud, "Fold"), 40);
    }

    // The airport and the open screens as the player sees them, also written as a PNG
    // (see SaveScreenshot).
    engine::Image Screenshot(const std::string& name) {
        canvas_->Clear(engine::Color::Black());
        engine::RenderHooks::Render(*canvas_);
        engine::Image image = canvas_->ReadPixels();
        SaveScreenshot(image, name, TempDir());
        return image;
    }

private:
    std::unique_ptr<engine::SdlCanvas> canvas_;
    std::unique_ptr<app::HeadlessClock> wallClock_;
    std::optional<int> logSink_;
    bool booted_ = false;
};

}  // namespace testing_support
