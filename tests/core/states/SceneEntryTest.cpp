// Entering the airport: the steps of the entry and of showing the main HUD, each once and
// in order, seen through a host that records the backdrop, the server requests, the
// advert preload, the resource bar's refresh and the music.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "core/states/InfoLabels.h"
#include "core/states/SceneState.h"
#include "core/states/StateHost.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "support/EngineFixture.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/PlaceholderFrame.h"

using core::StateIds;

namespace {

class RecordingHost : public core::StateHost {
public:
    ui::GuiManager* Gui() override { return gui; }
    void EnableUIBg(bool enable) override {
        // The information line is cleared before the backdrop goes on.
        calls.push_back(std::string("backdrop ") + (enable ? "on" : "off") + ", info '" + InfoText() + "'");
    }
    void RequestMailList(bool force) override { calls.push_back(force ? "mail list forced" : "mail list"); }
    void RequestAdSwitch() override { calls.push_back("advert switch"); }
    void PreloadAd(std::string_view placement) override { calls.push_back("preload " + std::string(placement)); }
    void RefreshResbarBuyBtn() override { calls.push_back("refresh buy button"); }
    void PlayMusic(std::string_view name) override { calls.push_back("music " + std::string(name)); }

    std::string InfoText() const {
        engine::GameObject* line = engine::GameObject::Find(core::InfoLabels::kLabelNames[0], true);
        auto* label = line ? line->GetComponent<engine::Label>() : nullptr;
        return label ? label->Text() : "?";
    }

    ui::GuiManager* gui = nullptr;
    std::vector<std::string> calls;
};

class SceneEntryTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create(std::string(core::InfoLabels::kLabelNames[0]))
            ->AddComponent<engine::Label>()
            ->SetText("Loading the airport");
        for (int32_t id : {5, 8, 9}) gui.AddFrame(std::make_unique<ui::PlaceholderFrame>(id));
        host.gui = &gui;
        core::StateServices::SetHost(&host);
        auto scene = std::make_unique<core::SceneState>();
        state = scene.get();
        machine.RegisterState(std::move(scene));
        for (int32_t id : {StateIds::kLogin, StateIds::kWorldMap})
            machine.RegisterState(std::make_unique<core_testing::ProbeState>(id));
        engine::Time::deltaTime = 0.1f;
    }
    void TearDown() override {
        core::StateServices::SetHost(nullptr);
        EngineTest::TearDown();
    }

    ui::GuiManager gui;
    RecordingHost host;
    core::StateMachine machine;
    core::SceneState* state = nullptr;
};

TEST_F(SceneEntryTest, EachStepRunsOnceInOrder) {
    const std::string hud = "preload " + std::string(core::SceneState::kHudAdPlacement);
    const std::string music = "music " + std::string(core::SceneState::kSceneMusic);
    const std::string backdrop = "backdrop on, info ''";
    struct Case {
        const char* name;
        int32_t from;
        bool resourceBarOpen;
        std::vector<std::string> onEnter;   // the calls of the entry
        std::vector<std::string> afterHud;  // the calls until the HUD is up
    };
    const Case cases[] = {
        // Back from the world map the HUD shows during the entry, before the requests.
        {"from the world map", StateIds::kWorldMap, true, {backdrop, hud, "refresh buy button", "mail list"}, {}},
        {"from the world map, no resource bar", StateIds::kWorldMap, false, {backdrop, hud, "mail list"}, {}},
        // After the login the music and the advert switch end the entry; the HUD follows
        // the start delay.
        {"after the login", StateIds::kLogin, true, {backdrop, "mail list", music, "advert switch"},
         {hud, "refresh buy button"}},
        {"after the login, no resource bar", StateIds::kLogin, false, {backdrop, "mail list", music, "advert switch"},
         {hud}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->Reset();
        gui.CloseFrame(9);
        gui.Update();
        if (c.resourceBarOpen) gui.OpenFrame(9);
        machine.SwitchTo(c.from, nullptr);
        host.calls.clear();
        machine.SwitchTo(StateIds::kScene, nullptr);
        EXPECT_EQ(host.calls, c.onEnter);
        host.calls.clear();
        for (int i = 0; i < 10; ++i) machine.Tick();
        EXPECT_EQ(host.calls, c.afterHud);
        EXPECT_TRUE(state->HudShown());
        EXPECT_TRUE(gui.IsFrameOpen(5));
        EXPECT_TRUE(gui.IsFrameOpen(9));
    }
}

}  // namespace
