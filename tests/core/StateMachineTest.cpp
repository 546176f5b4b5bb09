/*
 * Drives a machine of its own with probe states that count their entries, exits and ticks. A
 * switch makes the target current and runs its entry as a task, which may finish at once, wait on
 * a gate across frames, or fail. Until the entries under way have finished, a static flag shared
 * by all machines keeps states from ticking. Since this machine is not the hub's, running frames
 * only moves waiting entries along, and the tests call Tick themselves.
 */
#include "services/states/StateMachine.h"

#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "engine/base/Log.h"
#include "services/util/StateIds.h"

using core::StateIds;
using core::StateMachine;
using core_testing::ProbeState;

namespace {

class StateMachineTest : public core_testing::CoreTest {
protected:
    // Returns a reference to a probe the machine now owns. It stays good because the fixture keeps
    // the machine for the whole test.
    ProbeState& Add(int32_t id) {
        auto state = std::make_unique<ProbeState>(id);
        ProbeState& ref = *state;
        machine.RegisterState(std::move(state));
        return ref;
    }
    StateMachine machine;
};

// An id with no state behind it leaves the current state alone: no exit, no pending entry, and
// ticking goes on.
TEST_F(StateMachineTest, UnknownIdOnlyLogs) {
    ProbeState& scene = Add(StateIds::kScene);
    machine.SwitchTo(StateIds::kScene);
    engine::LogCapture log;
    machine.SwitchTo(8);
    EXPECT_EQ(machine.GetCurrentState(), &scene);
    EXPECT_EQ(scene.exits, 0);
    EXPECT_TRUE(log.Contains("no state 8"));
    machine.PushNextState(8);
    EXPECT_EQ(machine.PendingCount(), 0u);
    machine.Tick();
    EXPECT_EQ(scene.ticks, 1);
}

// The second probe and the null are both turned away, and the first keeps its place. Its link back
// to the machine, set on registration, is what lets an entry start another switch.
TEST_F(StateMachineTest, DuplicateIdKeepsTheFirst) {
    ProbeState& first = Add(StateIds::kLogin);
    engine::LogCapture log;
    machine.RegisterState(std::make_unique<ProbeState>(StateIds::kLogin));
    machine.RegisterState(nullptr);
    EXPECT_EQ(machine.GetState(StateIds::kLogin), &first);
    EXPECT_EQ(first.Machine(), &machine);
    EXPECT_TRUE(log.Contains("already registered"));
}

// Goes from login through level loading to the scene. The machine remembers two origins: the state
// just left, here level loading, and the last one that was not a loading state, here login. Before
// the first switch the current id is -1.
TEST_F(StateMachineTest, SwitchExitsEntersAndRemembersWhereItCameFrom) {
    ProbeState& login = Add(StateIds::kLogin);
    ProbeState& loading = Add(StateIds::kLevelLoad);
    ProbeState& scene = Add(StateIds::kScene);
    EXPECT_EQ(machine.GetCurrentStateId(), -1);

    machine.SwitchTo(StateIds::kLogin);
    auto param = std::make_shared<core::LevelLoadParam>("airport", StateIds::kScene);
    machine.SwitchTo(StateIds::kLevelLoad, param);
    EXPECT_EQ(login.exits, 1);
    EXPECT_EQ(loading.lastParam, param);
    machine.SwitchTo(StateIds::kScene);

    EXPECT_EQ(machine.GetCurrentState(), &scene);
    EXPECT_EQ(machine.PreviousStateId(), StateIds::kLevelLoad);
    EXPECT_EQ(machine.PreviousNonLoadingStateId(), StateIds::kLogin);
    EXPECT_FALSE(machine.IsInBattle());
    EXPECT_FALSE(StateMachine::isSwitching);
}

// Login is pushed first and the scene second, so the scene comes out first and login after it.
// Each pending state keeps its own parameter, and a switch with nothing pending keeps the current
// state.
TEST_F(StateMachineTest, PendingStatesFormAStack) {
    Add(StateIds::kLevelLoad);
    Add(StateIds::kLogin);
    Add(StateIds::kScene);
    machine.SwitchTo(StateIds::kLevelLoad);
    machine.SwitchToNextState();  // nothing pending: nothing happens
    EXPECT_EQ(machine.GetCurrentStateId(), StateIds::kLevelLoad);

    machine.PushNextState(StateIds::kLogin, std::make_shared<core::LoginParam>());
    auto sceneParam = std::make_shared<core::SceneParam>();
    machine.PushNextState(StateIds::kScene, sceneParam);
    machine.SwitchToNextState();
    EXPECT_EQ(machine.GetCurrentStateId(), StateIds::kScene);
    EXPECT_EQ(static_cast<ProbeState*>(machine.GetCurrentState())->lastParam, sceneParam);
    machine.SwitchToNextState();
    EXPECT_EQ(machine.GetCurrentStateId(), StateIds::kLogin);
    EXPECT_EQ(machine.PendingCount(), 0u);
}

// The switch is made from inside the first state's entry and is not postponed. Prepare is exited
// and loading fully entered before prepare's own entry runs on to its end, so prepare is left once
// and still completes. The flag must be clear when both are done.
TEST_F(StateMachineTest, SwitchInsideAnEntryRunsAtOnce) {
    ProbeState& prepare = Add(StateIds::kPrepare);
    ProbeState& loading = Add(StateIds::kLevelLoad);
    prepare.onEnter = [](StateMachine& m) { m.SwitchTo(StateIds::kLevelLoad); };
    machine.SwitchTo(StateIds::kPrepare);
    EXPECT_EQ(machine.GetCurrentState(), &loading);
    EXPECT_EQ(prepare.entered, 1);  // the outer entry completes afterwards
    EXPECT_EQ(loading.entered, 1);
    EXPECT_EQ(prepare.exits, 1);
    EXPECT_FALSE(StateMachine::isSwitching);
}

TEST_F(StateMachineTest, AWaitingEntryFreezesTicks) {
    bool ready = false;
    ProbeState& prepare = Add(StateIds::kPrepare);
    // The gate is a local of the test, read by the waiting entry each time it checks, so the entry
    // has to finish before the test returns.
    prepare.gate = &ready;
    machine.SwitchTo(StateIds::kPrepare);
    EXPECT_TRUE(StateMachine::isSwitching);
    // Frames alone do not end the wait; the entry goes on only in a frame after the gate is set.
    Frames(3);
    machine.Tick();
    EXPECT_EQ(prepare.ticks, 0);
    ready = true;
    Frames(1);
    EXPECT_FALSE(StateMachine::isSwitching);
    EXPECT_EQ(prepare.entered, 1);
    machine.Tick();
    EXPECT_EQ(prepare.ticks, 1);
}

TEST_F(StateMachineTest, AnEntryThatOutlivesItsSwitchKeepsTheGameFrozen) {
    // The first state's entry waits; a second switch completes at once. The game stays
    // frozen until the waiting entry has finished too.
    bool ready = false;
    ProbeState& prepare = Add(StateIds::kPrepare);
    ProbeState& scene = Add(StateIds::kScene);
    prepare.gate = &ready;
    machine.SwitchTo(StateIds::kPrepare);
    machine.SwitchTo(StateIds::kScene);
    // The scene's entry is complete, but prepare's still waits. Clearing the flag on the first
    // completion would let the scene tick here.
    EXPECT_TRUE(StateMachine::isSwitching);
    machine.Tick();
    EXPECT_EQ(scene.ticks, 0);
    ready = true;
    Frames(1);
    EXPECT_FALSE(StateMachine::isSwitching);
    machine.Tick();
    EXPECT_EQ(scene.ticks, 1);
}

// The probe throws before its entry completes. The machine logs the state's id and the message,
// keeps the state as the current one and clears the flag; otherwise one broken entry would stop
// ticks for good.
TEST_F(StateMachineTest, AFailedEntryIsLoggedAndUnfreezes) {
    ProbeState& scene = Add(StateIds::kScene);
    scene.failEnter = true;
    engine::LogCapture log;
    machine.SwitchTo(StateIds::kScene);
    EXPECT_FALSE(StateMachine::isSwitching);
    EXPECT_EQ(machine.GetCurrentState(), &scene);
    EXPECT_TRUE(log.Contains("entering state 5 failed: entry broke"));
    machine.Tick();
    EXPECT_EQ(scene.ticks, 1);
}

// The counterpart to the check in the switch test, where the scene does not count as battle.
TEST_F(StateMachineTest, BattleIsKnown) {
    Add(StateIds::kBattle);
    machine.SwitchTo(StateIds::kBattle, std::make_shared<core::BattleParam>());
    EXPECT_TRUE(machine.IsInBattle());
}

}  // namespace
