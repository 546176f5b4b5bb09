// The game core's side of the save files and the company controller, and the common
// dialogs shown one after another.

#include "core/GameHooks.h"
#include "core/GameUiHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "core/CoreFixture.h"
#include "core/GameEntry.h"
#include "core/QueuedDialogs.h"
#include "core/guides/GuideManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "services/clock/GameClock.h"
#include "services/saves/SaveFiles.h"
#include "services/util/StateIds.h"
#include "ui/common/UIUtil.h"

using core::StateIds;
using core_testing::ProbeState;

namespace {

// Gives the hub's machine stand-alone probes for the three states these tests need. None has a
// gate, so each entry completes at once and no switch is left under way.
void RegisterProbes(core::StateMachine& machine) {
    for (int32_t id : {StateIds::kPrepare, StateIds::kLogin, StateIds::kScene})
        machine.RegisterState(std::make_unique<ProbeState>(id));
}

class GameHooksTest : public core_testing::CoreTest {
protected:
    // The registrar has to be in place before the entry component is added, because adding it
    // creates the hub, which registers the states and enters the first one.
    void SetUp() override {
        CoreTest::SetUp();
        core::GameWorld::SetStateRegistrar(&RegisterProbes);
        engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
    }
    // Unattended mode, the dialog queue and the target frame rate are static and would carry over
    // into the next test. The frame rate matters after the saved game test, which leaves the
    // energy mode rate behind. The hub itself is shut down last, by the base class.
    void TearDown() override {
        core::QueuedDialogs::SetUnattended(false);
        core::QueuedDialogs::Reset();
        ui::UIUtil::ResetDialogs();
        engine::Time::targetFrameRate = core::GameHooks::kNormalFrameRate;
        CoreTest::TearDown();
    }
    // Registers the game's controllers in the running world and returns the company one. After
    // RemoveGameControllers, call this again for the new controller instead of using an earlier
    // reference.
    model::CompanyController& Company() {
        model::ControllerSetup::RegisterGameControllers(core::GameServices::World()->Controllers());
        return *core::GameHooks::Company();
    }
    // Gives an empty string when no dialog is open, so a dialog without a message would look the
    // same as none.
    static std::string OpenDialog() {
        const ui::CommonDialogState* dialog = ui::UIUtil::OpenCommonDialog();
        return dialog ? dialog->message : std::string();
    }
};

// Saves slot 0 from one controller, replaces that controller, and loads the slot into the new one.
// The level, the game time and the switches must then come from the files, and the switches must
// also reach the guides, the sound and the frame rate.
TEST_F(GameHooksTest, ASavedGameComesBackIntoTheControllerWithItsSettings) {
    model::CompanyController& company = Company();
    company.SetGameTime(std::make_unique<model::GameTime>());
    company.Company().currentLevel = 7;
    company.User().bGuideEnabled = false;
    company.User().bSoundOn = false;
    company.User().bMusicOn = true;
    company.User().bEnegryMode = true;
    ASSERT_TRUE(services::SaveFiles::SaveUser(0));
    ASSERT_TRUE(services::SaveFiles::SaveGameTime(0));

    // The next start: a fresh controller and the game's default switches.
    model::ControllerSetup::RemoveGameControllers(core::GameServices::World()->Controllers());
    // Guide and sound are switched on, the opposite of what was saved, so finding them off after
    // the load proves that the load applied them.
    core::GameServices::World()->Guides().guideEnabled = true;
    core::GameServices::Sound().SetSoundOn(true);
    services::LoadSlotStatus status = services::LoadSlotStatus::NoSave;
    model::CompanyController& loaded = Company();
    ASSERT_TRUE(services::SaveFiles::LoadSlot(0, status));
    EXPECT_EQ(loaded.Company().currentLevel, 7);
    ASSERT_NE(loaded.GetGameTime(), nullptr);
    EXPECT_FALSE(core::GameServices::World()->Guides().guideEnabled);
    EXPECT_FALSE(core::GameServices::Sound().IsSoundOn());
    EXPECT_TRUE(core::GameServices::Sound().IsMusicOn());
    EXPECT_EQ(engine::Time::targetFrameRate, core::GameHooks::kEnergyModeFrameRate);
    // The clock took the record and holds still until play resumes.
    EXPECT_TRUE(core::GameServices::Timer().IsPaused());
}

// The company code reaches the game through an interface. This checks that the installed object is
// the game's own hooks and that its answers follow the live world: the state after a switch, the
// guide switch, and the controller once it is registered.
TEST_F(GameHooksTest, TheCompanyAsksTheRunningGame) {
    auto* installed = dynamic_cast<core::GameHooks*>(&model::CompanyServices::Game());
    ASSERT_NE(installed, nullptr);
    core::GameHooks& hooks = *installed;
    EXPECT_EQ(&model::CompanyServices::Game(), static_cast<model::ICompanyGame*>(&hooks));
    EXPECT_EQ(hooks.CurrentStateId(), StateIds::kPrepare);
    core::GameServices::World()->Machine().SwitchTo(StateIds::kScene);
    EXPECT_EQ(hooks.CurrentStateId(), StateIds::kScene);
    core::GameServices::World()->Guides().guideEnabled = false;
    EXPECT_FALSE(hooks.IsGuideEnabled());
    EXPECT_FALSE(hooks.IsGuiding());
    // The world starts without a company controller; the call to Company() below registers it and
    // turns this answer around.
    EXPECT_FALSE(hooks.HasCompanyController());
    Company();
    EXPECT_TRUE(hooks.HasCompanyController());
    EXPECT_EQ(hooks.UserRecord(), &core::GameHooks::Company()->User());
}

// Two dialogs are requested before any frame runs. One opens and the other stays queued until the
// first is answered, and each answer must run the callback of its own dialog.
TEST_F(GameHooksTest, ASecondCommonDialogWaitsForTheFirstInsteadOfBeingDropped) {
    std::vector<std::string> answered;
    core::QueuedDialogs::Show("first", [&] { answered.push_back("first"); });
    core::QueuedDialogs::Show("second", [&] { answered.push_back("second yes"); }, [&] { answered.push_back("second no"); });
    Frames(1);
    EXPECT_EQ(OpenDialog(), "first");
    // The open dialog no longer counts as waiting, so of two requests one remains.
    EXPECT_EQ(core::QueuedDialogs::Waiting(), 1u);
    ui::UIUtil::ConfirmCommonDialog();
    Frames(2);
    EXPECT_EQ(OpenDialog(), "second");
    // Cancelling must run the second callback, which is why the record ends in "second no".
    ui::UIUtil::CancelCommonDialog();
    EXPECT_EQ(answered, (std::vector<std::string>{"first", "second no"}));
    EXPECT_EQ(core::QueuedDialogs::Waiting(), 0u);
}

// Nothing here presses a button, yet within four frames both dialogs open and close. "second yes"
// shows that the confirm callback is taken even where a cancel callback exists.
TEST_F(GameHooksTest, UnattendedEveryDialogTakesItsConfirmButton) {
    core::QueuedDialogs::SetUnattended(true);
    std::vector<std::string> answered;
    core::QueuedDialogs::Show("first", [&] { answered.push_back("first"); });
    core::QueuedDialogs::Show("second", [&] { answered.push_back("second yes"); }, [&] { answered.push_back("second no"); });
    Frames(4);
    EXPECT_EQ(answered, (std::vector<std::string>{"first", "second yes"}));
    EXPECT_TRUE(OpenDialog().empty());
}

}  // namespace

// Checks by dynamic type which objects answer for the screens and the company: the game's own
// while the hub lives, others once it is gone.
TEST_F(GameHooksTest, TheScreensAnswersAreTheGamesWhileTheHubLivesAndDefaultsAfter) {
    ui::UiHost* host = &ui::UiServices::Host();
    model::ICompanyUi* companyUi = &model::CompanyServices::Ui();
    EXPECT_NE(dynamic_cast<core::GameUiHost*>(host), nullptr);
    EXPECT_NE(dynamic_cast<core::GameCompanyUi*>(companyUi), nullptr);
    // No frame is open in this fixture, so the company sees no HUD.
    EXPECT_FALSE(companyUi->IsMainHudOpen());

    // The services are asked afresh after this call; the pointers taken above belong to the time
    // before it. TearDown calls Shutdown a second time, so it must accept being repeated.
    core::GameServices::Shutdown();
    EXPECT_EQ(dynamic_cast<core::GameUiHost*>(&ui::UiServices::Host()), nullptr);
    EXPECT_EQ(dynamic_cast<core::GameCompanyUi*>(&model::CompanyServices::Ui()), nullptr);
}
