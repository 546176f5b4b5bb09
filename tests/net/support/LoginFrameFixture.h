#pragma once
// The login-side frames in a frame manager of their own, on the loopback server's test
// set-up: the game's texts, the framework's and the login frames' behaviours and
// templates, and every frame built as at start.

#include <memory>

#include "engine/scene/Engine.h"
#include "engine/ui/UiRoot.h"
#include "net/login/LoginFrames.h"
#include "net/support/NetFixture.h"
#include "services/localization/Localization.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"

namespace net_test {

class LoginFrameTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        engine::UiRoot::SetScreenSize(1280, 720);
        engine::UiRoot::ResetSafeArea();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        ui::RegisterFrameworkBehaviours();
        net::RegisterLoginFrames();
        gui = std::make_unique<ui::GuiManager>();
        gui->Start();
        for (int i = 0; i < 4 && !gui->FramesBuilt(); ++i) Step();
        ASSERT_TRUE(gui->FramesBuilt());
    }
    void TearDown() override {
        gui.reset();
        ui::UiBuilder::ResetFrameClasses();
        services::Localization::SetShared(nullptr);
        NetTest::TearDown();
    }
    // One game frame: the engine's step, then the manager's.
    void Step(float dt = 0.05f) {
        engine::Engine::Instance().Step(dt);
        gui->Update();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    void Open(int32_t id) {
        gui->OpenFrame(id);
        Steps(4);
    }

    services::Localization texts{2};
    std::unique_ptr<ui::GuiManager> gui;
};

}  // namespace net_test
