/*
 * Runs the hub as the first level would, through an entry component on a game object, and watches
 * what it does in each frame. Launching creates the hub, which registers the probe states and
 * enters state one; engine frames then reach the hub through the entry, and an observer notes the
 * manager steps in order. Probe pointers and recorded steps are globals because the registrar and
 * the observer are plain functions, so they are cleared before each test. Anything that shapes the
 * first entry, such as the gate, must be set before launching.
 */
#include "core/GameServices.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/CoreFixture.h"
#include "core/EventDispatcher.h"
#include "core/GameEntry.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "services/clock/GameClock.h"
#include "services/util/StateIds.h"
#include "ui/framework/GuiManager.h"

using core::GameServices;
using core::StateIds;
using core_testing::ProbeState;
using Step = core::GameServices::Step;

namespace {

// The states the hub registers in these tests: probes for 1, 3, 5 and 7.
struct Probes {
    // Borrowed pointers: the state machine owns the probes, so these are good only as long as the
    // hub that registered them.
    ProbeState* prepare = nullptr;
    ProbeState* login = nullptr;
    ProbeState* scene = nullptr;
    ProbeState* worldMap = nullptr;
    // An input, unlike the pointers above: a test sets it before launching to hold the first entry
    // open.
    bool* prepareGate = nullptr;
};
Probes gProbes;

void RegisterProbes(core::StateMachine& machine) {
    auto add = [&](int32_t id) {
        // The raw pointer is taken before the move, since ownership passes to the machine and the
        // local is empty afterwards.
        auto state = std::make_unique<ProbeState>(id);
        ProbeState* raw = state.get();
        machine.RegisterState(std::move(state));
        return raw;
    };
    gProbes.prepare = add(StateIds::kPrepare);
    // Set during registration because the hub enters this state as part of the launch; later would
    // be too late for the entry to wait.
    gProbes.prepare->gate = gProbes.prepareGate;
    gProbes.login = add(StateIds::kLogin);
    gProbes.scene = add(StateIds::kScene);
    gProbes.worldMap = add(StateIds::kWorldMap);
}

std::vector<Step> gSteps;
void RecordStep(Step step) { gSteps.push_back(step); }

class GameServicesTest : public core_testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Drops pointers into the previous test's hub, and a gate that pointed to a local variable
        // of that test.
        gProbes = {};
        gSteps.clear();
        core::GameWorld::SetStateRegistrar(&RegisterProbes);
    }

    // An object carrying the entry behaviour, as the first level holds it.
    core::GameEntry* Launch() {
        auto* object = engine::GameObject::Create("Game");
        return object->AddComponent<core::GameEntry>();
    }
    core::StateMachine& Machine() { return GameServices::World()->Machine(); }
};

// No hub or world exists until the entry component is added. That one step must create both, enter
// state one exactly once, and leave the world with its default slot, channels and flags.
TEST_F(GameServicesTest, FirstEntryCreatesTheHubAndEntersStateOne) {
    EXPECT_EQ(GameServices::Instance(), nullptr);
    EXPECT_EQ(GameServices::World(), nullptr);
    Launch();
    ASSERT_NE(GameServices::Instance(), nullptr);
    ASSERT_NE(GameServices::World(), nullptr);
    EXPECT_EQ(Machine().GetCurrentStateId(), StateIds::kPrepare);
    EXPECT_EQ(gProbes.prepare->enters, 1);
    EXPECT_TRUE(GameServices::World()->LocalMode());
    EXPECT_EQ(GameServices::World()->CurrentSaveSlot(), 0);
    EXPECT_EQ(GameServices::World()->ChannelId(), 0);
    EXPECT_EQ(GameServices::World()->LoginChannelId(), 6);
    EXPECT_FALSE(GameServices::World()->EditionFlag());
}

// A later level may carry its own entry object. It must find the running hub, leave hub and world
// as they are, and not enter the first state again.
TEST_F(GameServicesTest, ASecondEntryCreatesNoSecondHub) {
    Launch();
    GameServices* hub = GameServices::Instance();
    core::GameWorld* world = GameServices::World();
    auto* second = Launch();
    EXPECT_EQ(GameServices::Instance(), hub);
    EXPECT_EQ(GameServices::World(), world);
    EXPECT_EQ(gProbes.prepare->enters, 1);
    EXPECT_TRUE(second->gameObject().SurviveLevelLoad());
    // Both forward their frames to the one hub.
    GameServices::SetStepObserver(&RecordStep);
    Frames(1);
    // One frame gives two clock steps, one for each entry object.
    EXPECT_EQ(std::count(gSteps.begin(), gSteps.end(), Step::Clock), 2);
}

// Fixes the order of the full frame, nine steps. The first entry has no gate here, so it finished
// during the launch and nothing is held back.
TEST_F(GameServicesTest, EveryManagerRunsInOrderWhenNoSwitchIsUnderWay) {
    Launch();
    GameServices::SetStepObserver(&RecordStep);
    Frames(1);
    EXPECT_EQ(gSteps, (std::vector<Step>{Step::Clock, Step::SceneInput, Step::World, Step::Resources, Step::Levels,
                                         Step::Sound, Step::Files, Step::LateWorld, Step::Saves}));
}

// A closed gate keeps the first entry waiting, so the hub runs its short frame of three steps:
// clock, late world and saves. The GUI, the events and the state's Tick must wait, and the work
// queued for them must still be there when the entry finishes.
TEST_F(GameServicesTest, WhileSwitchingOnlyTheClockRuns) {
    bool ready = false;
    gProbes.prepareGate = &ready;
    Launch();
    ASSERT_TRUE(core::StateMachine::isSwitching);

    auto& world = *GameServices::World();
    world.Gui().Start();  // the frames, which the real preparation state builds
    world.Gui().OpenFrame(9);
    int delivered = 0;
    world.Events().AddHandler("probe", [&](const core::GameMessage&) { ++delivered; });
    world.Events().Post(std::make_unique<core::NamedMessage>("probe"));

    GameServices::SetStepObserver(&RecordStep);
    const int64_t before = GameServices::Timer().ClockMillis();
    Frames(3, 0.1f);
    EXPECT_EQ(gSteps, (std::vector<Step>{Step::Clock, Step::LateWorld, Step::Saves, Step::Clock, Step::LateWorld,
                                         Step::Saves, Step::Clock, Step::LateWorld, Step::Saves}));
    // Three frames of 0.1 s make 300 ms, counted although the switch is still under way.
    EXPECT_EQ(GameServices::Timer().ClockMillis() - before, 300);  // the clock counts on
    EXPECT_TRUE(world.Gui().OpenFrames().empty());                 // the GUI waits
    EXPECT_EQ(delivered, 0);                                       // so do the events
    EXPECT_EQ(gProbes.prepare->ticks, 0);

    ready = true;
    gSteps.clear();
    Frames(1);  // the entry finishes in this frame's task step, after the hub's tick
    Frames(1);
    // The first frame still sees the switch and runs 3 steps; the second is a full one of 9. That
    // full frame opens the GUI frame, delivers the message and ticks the state once.
    EXPECT_EQ(gSteps.size(), 3u + 9u);
    EXPECT_EQ(world.Gui().OpenFrames(), std::vector<int32_t>{9});
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(gProbes.prepare->ticks, 1);
}

// The exception thrown by the state's Tick must not leave the frame. It ends up in the error log
// and in a dialog carrying its text, and the engine is asked to quit only when that dialog is
// confirmed.
TEST_F(GameServicesTest, ATickFailureShowsTheDialogWhoseConfirmQuits) {
    Launch();
    gProbes.prepare->failTick = true;
    engine::LogCapture log;
    Frames(1);
    const ui::CommonDialogState* dialog = ui::UIUtil::OpenCommonDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->message.find("tick broke"), std::string::npos);
    EXPECT_TRUE(log.Contains("tick broke"));
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_FALSE(engine::Engine::Instance().QuitRequested());
    ui::UIUtil::ConfirmCommonDialog();
    EXPECT_TRUE(engine::Engine::Instance().QuitRequested());
}

// Leaves and returns to the game in two ways, by focus and by pause, in three states. Both ways
// pause the clock. Coming back resumes it and credits the time away in the scene and the world
// map; in the login state the clock stays paused and nothing is credited.
TEST_F(GameServicesTest, FocusAndPauseCreditOfflineTimeOnlyInTheSceneAndWorldMap) {
    Launch();
    core_testing::ClockCompanyProbe company;
    services::GameClock& clock = GameServices::Timer();
    clock.SetCompany(&company);

    struct Case {
        int32_t state;
        bool credits;
    };
    for (const Case c : {Case{StateIds::kLogin, false}, Case{StateIds::kScene, true}, Case{StateIds::kWorldMap, true}}) {
        Machine().SwitchTo(c.state);
        clock.SetPaused(false);
        // Starts each case from a running clock that agrees with the wall clock, since the login
        // case leaves it paused. No frames run in the loop, so the time away is exactly what Away
        // adds.
        clock.SetTimeBase(engine::DateTime::Now());
        company.offline.clear();

        engine::Engine::Instance().SetFocus(false);
        EXPECT_TRUE(clock.IsPaused()) << c.state;
        Away(90);
        engine::Engine::Instance().SetFocus(true);
        EXPECT_EQ(clock.IsPaused(), !c.credits) << c.state;

        engine::Engine::Instance().SetPaused(true);
        EXPECT_TRUE(clock.IsPaused()) << c.state;
        Away(30);
        engine::Engine::Instance().SetPaused(false);
        EXPECT_EQ(clock.IsPaused(), !c.credits) << c.state;

        if (c.credits) {
            // Once for each resume report, each for its own time away.
            EXPECT_EQ(company.offline, (std::vector<int32_t>{90, 30})) << c.state;
            // The clock has caught up with both absences, 90 s and 30 s, not just the last.
            EXPECT_EQ(clock.GetNow(), engine::DateTime::Now()) << c.state;
        } else {
            EXPECT_TRUE(company.offline.empty()) << c.state;
        }
    }
    // The probe is a local, so the clock must let go of it before the hub is shut down in
    // TearDown.
    clock.SetCompany(nullptr);
}

}  // namespace
