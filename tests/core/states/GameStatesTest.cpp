/*
 * Starts the game through GameEntry with the real state registration and watches the machine. One
 * test looks up every expected state by id, the other follows the launch frame by frame up to the
 * login, checking both the current state and the logged switches.
 */
#include "core/states/GameStates.h"

#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "core/GameEntry.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "services/util/StateIds.h"
#include "ui/framework/GuiManager.h"

using core::StateIds;

namespace {

class GameStatesTest : public core_testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Must be set before a test adds GameEntry, whose start is what fills the machine with
        // these states.
        core::GameWorld::SetStateRegistrar(&core::RegisterStates);
    }
    // Dereferences the world unchecked, so a test calls it only after creating GameEntry.
    core::StateMachine& Machine() { return core::GameServices::World()->Machine(); }
};

TEST_F(GameStatesTest, RegistersTheEightStates) {
    engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
    for (int32_t id : {StateIds::kPrepare, StateIds::kLevelLoad, StateIds::kLogin, StateIds::kBundleLoad,
                       StateIds::kScene, StateIds::kBattle, StateIds::kWorldMap, StateIds::kTransition}) {
        ASSERT_NE(Machine().GetState(id), nullptr) << id;
        EXPECT_EQ(Machine().GetState(id)->StateId(), id);
    }
}

TEST_F(GameStatesTest, LaunchGoesThroughTheLoginLevelToTheLogin) {
    engine::LogCapture log;
    engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
    // Prepare hands over at once: the bundle load is pending behind the login level.
    EXPECT_EQ(Machine().GetCurrentStateId(), StateIds::kLevelLoad);
    EXPECT_TRUE(core::GameServices::World()->Gui().IsFrameOpen(8));

    Frames(30);  // 0.1 s wait, the level, then the bundle load
    EXPECT_EQ(Machine().GetCurrentStateId(), StateIds::kBundleLoad);
    Frames(90);  // not yet 2 s in the bundle load
    EXPECT_EQ(Machine().GetCurrentStateId(), StateIds::kBundleLoad);
    Frames(40);
    EXPECT_EQ(Machine().GetCurrentStateId(), StateIds::kLogin);
    // The level load ran between the bundle load and the login, but it is skipped here as a
    // loading state.
    EXPECT_EQ(Machine().PreviousNonLoadingStateId(), StateIds::kBundleLoad);
    EXPECT_EQ(Machine().PendingCount(), 0u);
    // The ids trace the route: prepare 1, level load 2, bundle load 4, level load 2 again, login
    // 3.
    EXPECT_TRUE(log.Contains("-1 -> 1"));
    EXPECT_TRUE(log.Contains("1 -> 2"));
    EXPECT_TRUE(log.Contains("2 -> 4"));
    EXPECT_TRUE(log.Contains("4 -> 2"));
    EXPECT_TRUE(log.Contains("2 -> 3"));
}

}  // namespace
