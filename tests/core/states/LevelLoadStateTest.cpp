/*
 * Drives the level-load state between probe states and checks how long it waits, when it starts
 * the load and which state follows. The fixture registers a one-object level and adds a GameEntry,
 * after which the world's state machine is ready to use. The tests switch states by hand and let
 * time pass with Frames, so a load cannot start until a frame runs.
 */
#include "core/states/LevelLoadState.h"

#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "core/GameEntry.h"
#include "core/ResourceLoader.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "services/util/StateIds.h"

using core::LevelLoadParam;
using core::StateIds;
using core_testing::ProbeState;

namespace {

// Borrowed pointers: the machine owns the probes, and each registration overwrites these, so they
// hold only for the running test's machine.
ProbeState* gLogin = nullptr;
ProbeState* gScene = nullptr;
ProbeState* gBattle = nullptr;
ProbeState* gOther = nullptr;

// The level-load state with probes around it.
void RegisterLoadStates(core::StateMachine& machine) {
    machine.RegisterState(std::make_unique<ProbeState>(StateIds::kPrepare));
    machine.RegisterState(std::make_unique<core::LevelLoadState>());
    auto add = [&](int32_t id) {
        auto state = std::make_unique<ProbeState>(id);
        // Taken before the move, which leaves the unique_ptr empty.
        ProbeState* raw = state.get();
        machine.RegisterState(std::move(state));
        return raw;
    };
    gLogin = add(StateIds::kLogin);
    gScene = add(StateIds::kScene);
    gBattle = add(StateIds::kBattle);
    gOther = add(StateIds::kWorldMap);
}

class LevelLoadStateTest : public core_testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Levels::Register("test_level", engine::Json::parse(R"({"objects": [{"name": "Marker"}]})"));
        // Must be set before GameEntry is added, because the machine is already filled when
        // AddComponent returns.
        core::GameWorld::SetStateRegistrar(&RegisterLoadStates);
        engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
    }
    core::StateMachine& Machine() { return core::GameServices::World()->Machine(); }
    core::LevelLoadState& Loading() {
        return *static_cast<core::LevelLoadState*>(Machine().GetState(StateIds::kLevelLoad));
    }
    // Goes from `from` through the level load to `target`.
    void LoadFrom(int32_t from, int32_t target) {
        // Entering `from` first makes it the origin the delay depends on. The target is queued
        // before the load state is entered, and the parameter names the same target.
        Machine().SwitchTo(from);
        Machine().PushNextState(target);
        Machine().SwitchTo(StateIds::kLevelLoad, std::make_shared<LevelLoadParam>("test_level", target));
    }
};

TEST_F(LevelLoadStateTest, DelayDependsOnTargetAndOrigin) {
    struct Case {
        int32_t from, target;
        float delay;
    };
    // The scene is immediate from the login but waits 2 s from the world map; the battle waits 2 s
    // even from the login; the other targets take 0.1 s.
    const Case cases[] = {
        {StateIds::kLogin, StateIds::kScene, 0.0f},
        {StateIds::kWorldMap, StateIds::kScene, 2.0f},
        {StateIds::kLogin, StateIds::kBattle, 2.0f},
        {StateIds::kScene, StateIds::kLogin, 0.1f},
        {StateIds::kScene, StateIds::kWorldMap, 0.1f},
    };
    for (const auto& c : cases) {
        LoadFrom(c.from, c.target);
        EXPECT_FLOAT_EQ(Loading().Delay(), c.delay) << c.from << " -> " << c.target;
        Machine().SwitchTo(c.from);  // leave the load before it starts
    }
}

TEST_F(LevelLoadStateTest, PendingTargetIsReachedAfterTheLevelIsInPlace) {
    LoadFrom(StateIds::kLogin, StateIds::kScene);
    EXPECT_EQ(Machine().GetCurrentStateId(), StateIds::kLevelLoad);
    Frames(1);  // delay 0: the load starts on the first tick
    EXPECT_TRUE(Loading().LoadStarted());
    EXPECT_EQ(core::GameServices::LevelLoader().LevelName(), "test_level");
    Frames(1);  // the level is replaced at the end of the first frame and reported now
    EXPECT_EQ(Machine().GetCurrentState(), gScene);
    EXPECT_NE(engine::GameObject::Find("Marker"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Game"), nullptr);  // the entry object survives
    EXPECT_EQ(Machine().PreviousStateId(), StateIds::kLevelLoad);
    // The plain history names the loading state just left, while this one skips it and still gives
    // the login.
    EXPECT_EQ(Machine().PreviousNonLoadingStateId(), StateIds::kLogin);
    EXPECT_FALSE(Loading().LoadStarted());  // reset by its exit
}

TEST_F(LevelLoadStateTest, WaitsTwoSecondsIntoTheSceneFromElsewhere) {
    LoadFrom(StateIds::kWorldMap, StateIds::kScene);
    // 119 frames of 1/60 s make about 1.98 s, just short of the delay. Three more reach about 2.03
    // s, which leaves room for rounding in the summed steps.
    Frames(119, 1.0f / 60.0f);
    EXPECT_FALSE(Loading().LoadStarted());
    Frames(3, 1.0f / 60.0f);
    EXPECT_TRUE(Loading().LoadStarted());
    Frames(2);
    EXPECT_EQ(Machine().GetCurrentState(), gScene);
}

TEST_F(LevelLoadStateTest, EnteringWithoutALevelFailsTheEntryOnly) {
    Machine().SwitchTo(StateIds::kLogin);
    engine::LogCapture log;
    Machine().SwitchTo(StateIds::kLevelLoad);
    EXPECT_TRUE(log.Contains("entering state 2 failed"));
    // The flag is static, so one left set by the failed entry would outlive this machine.
    EXPECT_FALSE(core::StateMachine::isSwitching);
    Frames(10);
    EXPECT_FALSE(Loading().LoadStarted());
}

}  // namespace
