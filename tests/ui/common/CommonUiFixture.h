/*
 * Runs common UI code against a test double of the game's host instead of the game itself. The
 * fixture publishes its host and texts through global services, so the code under test reaches
 * them without being handed anything. The host answers from public fields that a test sets
 * beforehand and records the calls it gets in lists that the test reads afterwards. The pause
 * double takes part once a test stores it in host.gameplay. Every global pointer is withdrawn in
 * tear-down, before the members behind it die.
 */
#pragma once
// A fresh engine with a UI root, the game's texts and a host whose loads, frames,
// gameplay state, guide, dialogue frame and sound the test controls. The dialog
// registry starts and ends empty.

#include <set>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Task.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiRoot.h"
#include "model/ModelServices.h"
#include "services/localization/Localization.h"
#include "support/EngineFixture.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"

namespace ui_test {

// The gameplay state's pause, recorded.
class FakeGameplay : public ui::GameplayPause {
public:
    bool paused = false;
    // Holds one level only: a second PauseForDialog without a resume between them stores true, and
    // the next resume then leaves the state paused. SetPaused does not touch it.
    bool pausedBeforeDialog = false;
    std::vector<std::string> calls;

    void SetPaused(bool p) override {
        calls.push_back(p ? "SetPaused(true)" : "SetPaused(false)");
        paused = p;
    }
    void PauseForDialog() override {
        calls.push_back("PauseForDialog");
        pausedBeforeDialog = paused;
        paused = true;
    }
    void ResumeAfterDialog() override {
        calls.push_back("ResumeAfterDialog");
        if (!pausedBeforeDialog) paused = false;
    }
};

class TestHost : public ui::UiHost {
public:
    ui::GuiManager* gui = nullptr;
    ui::GameplayPause* gameplay = nullptr;
    // Frames a template load takes, and templates that cannot be loaded.
    int loadFrames = 0;
    std::set<std::string> missing;
    // Counts down by one per load whatever the template, while a name in missing fails until it is
    // taken out.
    int failNextLoads = 0;
    std::vector<std::string> loads;
    std::vector<std::string> sounds;
    bool guideActive = false;
    std::vector<std::string> guideClicks;
    std::vector<ui::NpcDialogueRequest> dialogues;
    int dialogueRestarts = 0;
    bool hudOfferPanel = false;
    // World-map switches: -1 for the plain map, else the focus id.
    std::vector<int32_t> worldMapSwitches;

    ui::GuiManager* Gui() override { return gui; }
    ui::GameplayPause* Gameplay() override { return gameplay; }
    bool IsGuideActive() const override { return guideActive; }
    void ReportGuideClick(std::string_view name) override { guideClicks.emplace_back(name); }
    void SetDialogueRequest(ui::NpcDialogueRequest request) override { dialogues.push_back(std::move(request)); }
    void StartDialogue() override { ++dialogueRestarts; }
    bool IsHudOfferPanelShown() const override { return hudOfferPanel; }
    void SwitchToWorldMap() override { worldMapSwitches.push_back(-1); }
    void SwitchToWorldMapFocused(int32_t focusId) override { worldMapSwitches.push_back(focusId); }
    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
    // The name is taken by value because the coroutine may sleep over several frames, when a view
    // of the caller's string could dangle.
    engine::ValueTask<bool> LoadTemplate(std::string name) override {
        loads.push_back(name);
        // Settled before the first wait, so overlapping loads use up the count in the order they
        // start: with a count of 1, the first fails and the second does not.
        const bool fail = failNextLoads > 0;
        if (fail) --failNextLoads;
        for (int i = 0; i < loadFrames; ++i) co_await engine::NextFrame();
        // Looked up after the wait, so a change to missing during a load still decides its result.
        co_return !fail && !missing.contains(name) && engine::Templates::Exists(name);
    }
};

class CommonUiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui::RegisterCommonUiBehaviours();
        ui::UIUtil::ResetDialogs();
        texts.LoadJson();
        services::Localization::SetShared(&texts);
        uiRoot = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
        uiRoot->AddComponent<engine::UiRoot>();
        ui::UiServices::SetHost(&host);
    }
    // Dialogs are reset while the host, the texts and the engine are still there, and the engine
    // goes last.
    void TearDown() override {
        ui::UIUtil::ResetDialogs();
        ui::UiServices::SetHost(nullptr);
        services::Localization::SetShared(nullptr);
        model::ModelServices::Reset();
        EngineTest::TearDown();
    }

    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

    TestHost host;
    services::Localization texts;
    // A plain pointer into the scene: a test that destroys the root must not use it again.
    engine::GameObject* uiRoot = nullptr;
};

}  // namespace ui_test
