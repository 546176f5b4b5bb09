#pragma once
// A running hub in the airport state (5, a probe) with the game's configuration and
// texts, the company controller with a new game, and the main HUD and resource bar
// registered as in the game. Guides the HUD starts are added as one-step, once-only
// guides; the HUD is opened by Open().

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "core/CoreFixture.h"
#include "core/GameEntry.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/guides/GuideManager.h"
#include "core/guides/GuideStep.h"
#include "engine/input/RawInput.h"
#include "engine/ui/Label.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "model/records/PBViewUser.h"
#include "scene/camera/CameraRig.h"
#include "services/clock/GameClock.h"
#include "scene/input/StateInputModes.h"
#include "services/localization/Localization.h"
#include "services/util/StateIds.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/hud/HudNames.h"
#include "ui/screens/hud/HudRegistration.h"
#include "ui/screens/hud/MainHudFrame.h"
#include "ui/screens/hud/MainUIFrameWrapper.h"

namespace hud_testing {

inline void RegisterProbeStates(core::StateMachine& machine) {
    for (int32_t id : {core::StateIds::kPrepare, core::StateIds::kLogin, core::StateIds::kScene, core::StateIds::kWorldMap})
        machine.RegisterState(std::make_unique<core_testing::ProbeState>(id));
}

// Every guide the HUD's triggers start, as one step that waits for a click.
inline constexpr int32_t kHudGuides[] = {50001, 50002, 50003, 51002, 51003, 51004, 51005,
                                          51006, 51009, 51010, 51011, 52007, 52008};

class HudTest : public core_testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::RawInput::Instance().Reset();
        scene::CameraRig::ResetShared();
        hud::RegisterMainHud();
        core::GameWorld::SetStateRegistrar(&RegisterProbeStates);
        engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
        core::GameServices::Texts().LoadJson();
        World().Config().Reload();
        // The frames, built as the preparation state builds them: after the texts and tables.
        Gui().Start();
        for (int32_t id : kHudGuides) AddGuide(id);
        model::ControllerSetup::RegisterGameControllers(World().Controllers());
        Controller().StartNewGame();
        Machine().SwitchTo(core::StateIds::kScene);
        // Game time stands still: nothing but the test changes the company.
        Clock().SetPaused(true);
    }
    void TearDown() override {
        model::ControllerSetup::RemoveGameControllers(World().Controllers());
        CoreTest::TearDown();
        scene::StateInputModes::Uninstall();
        ui::UiBuilder::ResetFrameClasses();
        scene::CameraRig::ResetShared();
        model::ModelServices::Reset();
        engine::RawInput::Instance().Reset();
    }

    core::GameWorld& World() { return *core::GameServices::World(); }
    core::StateMachine& Machine() { return World().Machine(); }
    ui::GuiManager& Gui() { return World().Gui(); }
    core::GuideManager& Guides() { return World().Guides(); }
    model::CompanyController& Controller() {
        return *dynamic_cast<model::CompanyController*>(
            World().Controllers().GetController(model::ControllerRegistry::kCompanyControllerId));
    }
    model::PBViewUser& User() { return Controller().User(); }
    model::PBViewCompany& Company() { return Controller().Company(); }
    services::GameClock& Clock() { return core::GameServices::Timer(); }
    hud::MainHudFrame& Hud() { return *hud::MainHudFrame::Instance(); }
    hud::MainUIFrameWrapper* View() {
        engine::GameObject* root = Hud().Root();
        return root ? root->GetComponent<hud::MainUIFrameWrapper>() : nullptr;
    }

    void AddGuide(int32_t id) {
        auto& row = guideRows_.emplace_back(std::make_unique<config::GuideDetailConf>());
        row->guideGid = id;
        row->passType = core::GuideKinds::kTargetOnly;
        row->gameStateId = core::StateIds::kScene;
        row->nameTarget1 = "GuideTarget" + std::to_string(id);
        row->bOnlyOnce = true;
        Guides().AddGuide(id, {row.get()});
    }
    void MarkGuideDone(int32_t id) { User().NBGStatusDic[id] = true; }

    void Open() {
        Gui().OpenFrame(ui::FrameIdTable::MainHud);
        StepFrames(2);
    }
    // Posts a message as a button would, and lets the frame manager deliver and apply it.
    void Post(std::string_view name, int32_t number = 0) {
        auto message = std::make_unique<ui::GuiDataMessage>(name);
        message->intValue = number;
        ui::GuiManager::OfUiRoot()->Post(std::move(message));
        StepFrames(2);
    }
    bool IsOpen(int32_t frameId) { return Gui().IsFrameOpen(frameId); }
    std::string ToastText() {
        ui::ToastView* toast = ui::UIUtil::CurrentToast();
        engine::Label* label = toast ? toast->MessageLabel.Get() : nullptr;
        return label ? label->Text() : std::string();
    }

private:
    std::vector<std::unique_ptr<config::GuideDetailConf>> guideRows_;
};

}  // namespace hud_testing
