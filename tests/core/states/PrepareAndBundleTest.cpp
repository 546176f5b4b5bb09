// The first two states: the preparation before the login level, and the bundle-load
// wait that leaves once, on the first tick past two seconds.

#include <gtest/gtest.h>

#include <vector>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "core/CoreFixture.h"
#include "core/GameEntry.h"
#include "core/states/BundleLoadState.h"
#include "core/states/GameStates.h"
#include "core/states/LevelLoadState.h"
#include "core/states/PrepareState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "services/localization/Localization.h"
#include "services/util/StateIds.h"
#include "ui/framework/GuiManager.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"

using core::StateIds;
using core_testing::ProbeState;

namespace {

class PrepareStateTest : public core_testing::CoreTest {
protected:
    core::StateMachine& Machine() { return core::GameServices::World()->Machine(); }
};

TEST_F(PrepareStateTest, PreparesThenOpensTheLoginScreenWhileTheLoginLevelLoads) {
    core::GameWorld::SetStateRegistrar(&core::RegisterStates);
    engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
    core::GameWorld& world = *core::GameServices::World();

    // Texts, configuration and the screens are ready before the game moves on.
    EXPECT_TRUE(core::GameServices::Texts().HasKey("core.launch_failed"));
    EXPECT_NE(world.Config().GetRoute(config::ids::kFirstRoute), nullptr);
    EXPECT_TRUE(world.Gui().FramesBuilt());
    EXPECT_TRUE(world.Gui().HasFrame(core::PrepareState::kLoginFrameId));

    // The level load is current, the bundle load waits behind it, and the login screen
    // is open while the login level has not even started loading.
    EXPECT_EQ(Machine().GetCurrentStateId(), StateIds::kLevelLoad);
    EXPECT_EQ(Machine().PreviousStateId(), StateIds::kPrepare);
    EXPECT_EQ(Machine().PendingCount(), 1u);
    auto* loading = static_cast<core::LevelLoadState*>(Machine().GetState(StateIds::kLevelLoad));
    EXPECT_FALSE(loading->LoadStarted());
    EXPECT_EQ(loading->Param()->levelName, core::kLoginLevel);
    EXPECT_EQ(loading->Param()->targetStateId, StateIds::kBundleLoad);
    EXPECT_TRUE(world.Gui().IsFrameOpen(core::PrepareState::kLoginFrameId));
}

// What a frame could read when it was made: the text table and the route table.
struct FrameBuildSight {
    int32_t frameId = 0;
    bool textsLoaded = false;
    bool routesLoaded = false;
};
std::vector<FrameBuildSight> gFrameSights;

struct SightProbeFrame : ui::UiFrame {
    explicit SightProbeFrame(int32_t id) : UiFrame(id) {
        core::GameWorld* world = core::GameServices::World();
        gFrameSights.push_back({id, core::GameServices::Texts().HasKey("core.launch_failed"),
                                world && world->Config().GetRoute(config::ids::kFirstRoute) != nullptr});
    }
};

// The login frame opens the never-destroyed group, the HUD is one of the airport screens:
// both are made only after the texts and tables they show are loaded.
TEST_F(PrepareStateTest, NoFrameIsBuiltBeforeTheTextsAndTablesAreLoaded) {
    gFrameSights.clear();
    for (int32_t id : {ui::FrameIdTable::Login, ui::FrameIdTable::MainHud}) ui::UiBuilder::SetFrameClass<SightProbeFrame>(id);
    core::GameWorld::SetStateRegistrar(&core::RegisterStates);
    engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
    ui::UiBuilder::ResetFrameClasses();

    ASSERT_EQ(gFrameSights.size(), 2u);
    for (const FrameBuildSight& sight : gFrameSights) {
        SCOPED_TRACE(sight.frameId);
        EXPECT_TRUE(sight.textsLoaded);
        EXPECT_TRUE(sight.routesLoaded);
    }
    EXPECT_TRUE(core::GameServices::World()->Gui().FramesBuilt());
}

ProbeState* gLevelLoad = nullptr;

void RegisterBundleStates(core::StateMachine& machine) {
    machine.RegisterState(std::make_unique<ProbeState>(StateIds::kPrepare));
    auto loading = std::make_unique<ProbeState>(StateIds::kLevelLoad);
    gLevelLoad = loading.get();
    machine.RegisterState(std::move(loading));
    machine.RegisterState(std::make_unique<ProbeState>(StateIds::kLogin));
    machine.RegisterState(std::make_unique<core::BundleLoadState>());
}

class BundleLoadStateTest : public PrepareStateTest {
protected:
    void SetUp() override {
        PrepareStateTest::SetUp();
        core::GameWorld::SetStateRegistrar(&RegisterBundleStates);
        engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
    }
    core::BundleLoadState& Bundle() {
        return *static_cast<core::BundleLoadState*>(Machine().GetState(StateIds::kBundleLoad));
    }
    static constexpr float kStep = 0.25f;
};

TEST_F(BundleLoadStateTest, LeavesOnceOnTheFirstTickPastTwoSeconds) {
    Machine().SwitchTo(StateIds::kBundleLoad);
    Frames(8, kStep);  // exactly 2 s: not yet
    EXPECT_EQ(Machine().GetCurrentStateId(), StateIds::kBundleLoad);
    EXPECT_EQ(gLevelLoad->enters, 0);

    Frames(1, kStep);
    EXPECT_EQ(Machine().GetCurrentStateId(), StateIds::kLevelLoad);
    EXPECT_EQ(gLevelLoad->enters, 1);
    ASSERT_EQ(Machine().PendingCount(), 1u);
    auto* param = dynamic_cast<core::LevelLoadParam*>(gLevelLoad->lastParam.get());
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->levelName, core::kLoginLevel);
    EXPECT_EQ(param->targetStateId, StateIds::kLogin);
    EXPECT_EQ(Bundle().bundleElapsed, 0.0f);

    Frames(20, kStep);
    EXPECT_EQ(gLevelLoad->enters, 1);
    EXPECT_EQ(Machine().PendingCount(), 1u);
    Machine().SwitchToNextState();
    EXPECT_EQ(Machine().GetCurrentStateId(), StateIds::kLogin);
}

TEST_F(BundleLoadStateTest, TheWaitStartsAgainOnlyAfterItEnded) {
    Machine().SwitchTo(StateIds::kBundleLoad);
    Frames(9, kStep);
    ASSERT_EQ(gLevelLoad->enters, 1);
    // A second visit waits the whole time again.
    Machine().SwitchTo(StateIds::kBundleLoad);
    Frames(8, kStep);
    EXPECT_EQ(gLevelLoad->enters, 1);
    Frames(1, kStep);
    EXPECT_EQ(gLevelLoad->enters, 2);
}

}  // namespace
