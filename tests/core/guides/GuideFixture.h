#pragma once
// A running hub in the airport state (5) with probe states, a player record with its
// company and a save counter, for driving the guide manager as the game does.
// Guides are registered from rows made with Row().

#include <memory>
#include <string>
#include <vector>

#include "config/PeopleRecords.h"
#include "core/CoreFixture.h"
#include "core/GameEntry.h"
#include "core/guides/GuideManager.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "model/ModelServices.h"
#include "model/company/ControllerRegistry.h"
#include "model/records/PBViewUser.h"
#include "services/clock/GameClock.h"
#include "services/input/InputManager.h"
#include "services/util/StateIds.h"
#include "ui/framework/GuiManager.h"

namespace guide_testing {

inline void RegisterProbeStates(core::StateMachine& machine) {
    for (int32_t id : {core::StateIds::kPrepare, core::StateIds::kScene, core::StateIds::kBattle, core::StateIds::kWorldMap})
        machine.RegisterState(std::make_unique<core_testing::ProbeState>(id));
}

struct SaveCounter : model::ISaveSink {
    int userSaves = 0;
    void SaveUser() override { ++userSaves; }
};

// Peers that record what the manager asked of the screens and the company.
struct RecordingPeers : core::GuidePeers {
    int32_t hudTab = kNoTab;
    int hintsShown = 0;
    int hintsHidden = 0;
    int buyButtonRefreshes = 0;
    std::vector<std::pair<int32_t, int32_t>> earnings;
    // The screens these peers stand for can play a talking step's scenario.
    bool playsScenarios = true;
    bool CanPlayScenarios() const override { return playsScenarios; }
    int32_t MainHudTab() const override { return hudTab; }
    void ShowHint(engine::Transform& target, const core::GuideStep& step) override {
        ++hintsShown;
        GuidePeers::ShowHint(target, step);
    }
    void HideHint() override {
        ++hintsHidden;
        GuidePeers::HideHint();
    }
    void RefreshResbarBuyBtn() override { ++buyButtonRefreshes; }
    void EarnCash(int32_t amount, int32_t reason) override { earnings.emplace_back(amount, reason); }
};

// One guide-step row; the rest of the fields keep their defaults.
inline config::GuideDetailConf Row(int32_t kind, std::string target, int32_t state = core::StateIds::kScene) {
    config::GuideDetailConf row;
    row.passType = kind;
    row.gameStateId = state;
    row.nameTarget1 = std::move(target);
    row.bOnlyOnce = true;
    return row;
}

class GuideTest : public core_testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        core::GameWorld::SetStateRegistrar(&RegisterProbeStates);
        engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
        // The frames (the hint frame among them), which the real preparation state builds.
        Gui().Start();
        Machine().SwitchTo(core::StateIds::kScene);
        user_ = std::make_unique<model::PBViewUser>();
        user_->myCompany = std::make_unique<model::PBViewCompany>();
        user_->myCompany->currentLevel = 1;
        model::ModelServices::SetUser(user_.get());
        model::ModelServices::SetSaveSink(&saves_);
        uiRoot_ = Gui().UiRootObject();
    }
    void TearDown() override {
        model::ControllerSetup::RemoveGameControllers(core::GameServices::World()->Controllers());
        model::ModelServices::Reset();
        CoreTest::TearDown();
    }

    core::GuideManager& Guides() { return core::GameServices::World()->Guides(); }
    core::StateMachine& Machine() { return core::GameServices::World()->Machine(); }
    ui::GuiManager& Gui() { return core::GameServices::World()->Gui(); }
    bool ClockPaused() { return core::GameServices::Timer().IsPaused(); }
    bool SceneInputOn() { return core::GameServices::SceneInput().IsEnabled(); }

    void AddGuide(int32_t id, std::vector<config::GuideDetailConf> rows) {
        std::vector<const config::GuideDetailConf*> pointers;
        for (config::GuideDetailConf& row : rows) {
            row.guideGid = id;
            pointers.push_back(&row);
        }
        Guides().AddGuide(id, pointers);
    }
    // A guide of `steps` kind-6 steps clicked by "Target1", "Target2", ...
    void AddClickGuide(int32_t id, int steps, bool onlyOnce = true) {
        std::vector<config::GuideDetailConf> rows;
        for (int i = 1; i <= steps; ++i) {
            rows.push_back(Row(core::GuideKinds::kTargetOnly, "Target" + std::to_string(i)));
            rows.back().bOnlyOnce = onlyOnce;
        }
        AddGuide(id, std::move(rows));
    }
    // Clicks through every step of the running guide.
    void ClickThrough() {
        for (int guard = 0; guard < 100 && Guides().CurrentStep(); ++guard)
            Guides().ReportGuideClick(Guides().CurrentStep()->nameTarget1);
    }
    // A child of `parent` with a box collider.
    engine::GameObject* Button(const std::string& name, engine::GameObject* parent);

    std::unique_ptr<model::PBViewUser> user_;
    SaveCounter saves_;
    engine::GameObject* uiRoot_ = nullptr;
};

inline engine::GameObject* GuideTest::Button(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<engine::BoxCollider>();
    return object;
}

}  // namespace guide_testing
