#pragma once
// A fresh engine with the text table, the shared widgets' behaviours and a frame manager
// per test, stepped by whole game frames.

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Engine.h"
#include "engine/ui/UiRoot.h"
#include "services/localization/Localization.h"
#include "support/EngineFixture.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/framework/frames/GuiManager.h"

namespace ui_common_testing {

class GuiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::UiRoot::SetScreenSize(1280, 720);
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        ui::RegisterCommonUiBehaviours();
        gui = std::make_unique<ui::GuiManager>();
    }
    void TearDown() override {
        gui.reset();
        services::Localization::SetShared(nullptr);
        EngineTest::TearDown();
    }
    void Steps(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Instance().Step(dt);
            gui->Update();
        }
    }

    services::Localization texts{2};
    std::unique_ptr<ui::GuiManager> gui;
};

}  // namespace ui_common_testing
