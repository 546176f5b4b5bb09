/*
 * Drives the transition state, and the battle state behind it, through a real state machine while
 * the test decides when a clip ends and when a level load completes. Enter switches to the
 * transition and picks up the cover it created; the following ticks start the first clip, ask for
 * the level if there is one, and switch to a probe state that counts its entries. The cover
 * outlives the switch, so the tests follow it on through engine frames. The battle tests reuse
 * this setup, since a battle that has finished its entry releases a waiting cover.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "core/states/BattleState.h"
#include "core/states/StateHost.h"
#include "core/states/TransitionState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/view3d/Camera.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "support/EngineFixture.h"

using core::StateIds;
using core::TransitionKind;
using core::TransitionParam;
using core::TransitionState;

namespace {

// The cover's clips: a clip plays until the test ends it.
class ScriptedCover : public core::CoverAnimation {
public:
    void Play(std::string_view clip) override {
        playing = std::string(clip);
        played.push_back(playing);
    }
    // A fade is recorded like a plain start, so the new clip counts as playing at once and the old
    // one as ended.
    void CrossFade(std::string_view clip) override { Play(clip); }
    bool IsPlaying(std::string_view clip) const override { return playing == clip; }
    // Stands for the clip reaching its end: IsPlaying compares against this name, so the state
    // sees its clip as over on its next tick.
    void Finish() { playing.clear(); }

    std::string playing;
    std::vector<std::string> played;
};

// Level loads that the test completes.
class LoadingHost : public core::StateHost {
public:
    void LoadLevel(const std::string& levelName, std::function<void()> loaded) override {
        requested.push_back(levelName);
        pending = std::move(loaded);
    }
    void CompleteLoad() {
        // The callback is taken out and the member cleared before the call, so a load requested
        // from inside the callback stays pending. A second call without a new request does
        // nothing.
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done();
    }
    std::vector<std::string> requested;
    std::function<void()> pending;
};

// Registers the transition and a probe target in one machine. The machine owns both states; the
// raw pointers kept here are valid as long as it lives.
class TransitionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::BehaviourRegistry::Register<ScriptedCover>("ScriptedCover");
        // The animation sits on a child of the cover, not on its root, which is why Enter searches
        // the children for it.
        engine::Templates::Register(
            "transition_gate",
            engine::Json::parse(R"({"name": "Cover", "children": [{"name": "Art",
                                   "behaviours": [{"type": "ScriptedCover"}]}]})"));
        core::StateServices::SetHost(&host);
        auto transition = std::make_unique<TransitionState>();
        state = transition.get();
        machine.RegisterState(std::move(transition));
        auto target = std::make_unique<core_testing::ProbeState>(StateIds::kScene);
        this->target = target.get();
        machine.RegisterState(std::move(target));
        engine::Time::deltaTime = 0.1f;
    }
    void TearDown() override {
        // The host is a member of this fixture, so the services must let go of it before the
        // fixture is destroyed.
        core::StateServices::SetHost(nullptr);
        EngineTest::TearDown();
    }
    void Enter(std::optional<std::string> level, bool wait) {
        machine.SwitchTo(StateIds::kTransition,
                         std::make_shared<TransitionParam>(TransitionKind::Gate, StateIds::kScene, std::move(level),
                                                           nullptr, wait));
        // The cover exists as soon as the switch returns, before any tick.
        cover = state->Cover();
        ASSERT_NE(cover.Get(), nullptr);
        clips = cover->GetComponentInChildren<ScriptedCover>(true);
        ASSERT_NE(clips, nullptr);
    }
    // One state-machine tick with the frame time the test set.
    void Tick() {
        machine.Tick();
        engine::Time::deltaTime = 0.1f;
    }

    LoadingHost host;
    core::StateMachine machine;
    TransitionState* state = nullptr;
    core_testing::ProbeState* target = nullptr;
    engine::Ref<engine::GameObject> cover;
    ScriptedCover* clips = nullptr;
};

TEST_F(TransitionTest, WithoutALevelItSwitchesRightAfterTheFirstClip) {
    Enter(std::nullopt, false);
    EXPECT_TRUE(cover->SurviveLevelLoad());
    Tick();  // starts the first clip
    EXPECT_EQ(clips->played, std::vector<std::string>{std::string(TransitionState::kFirstClip)});
    EXPECT_NEAR(state->Progress(), 11.0f, 1e-4);
    Tick();  // the clip still plays: nothing
    Tick();
    EXPECT_EQ(target->enters, 0);
    clips->Finish();
    Tick();  // no level: the target counts as loaded
    // The tick that sees the clip ended does not switch yet; the switch comes with the next one.
    EXPECT_EQ(target->enters, 0);
    Tick();
    EXPECT_EQ(target->enters, 1);
    EXPECT_TRUE(host.requested.empty());
    // Not waiting for the target: the cover goes on the first frame after the exit.
    StepFrames(2);
    EXPECT_EQ(cover.Get(), nullptr);
}

TEST_F(TransitionTest, AWaitingCoverStaysUntilTheTargetIsReady) {
    Enter("airport", true);
    Tick();
    clips->Finish();
    Tick();  // asks for the level and fades to the third clip
    ASSERT_EQ(host.requested, std::vector<std::string>{"airport"});
    EXPECT_EQ(clips->playing, TransitionState::kThirdClip);
    Tick();  // the level is not in place yet
    EXPECT_EQ(target->enters, 0);
    host.CompleteLoad();
    // Completing the load raises the progress by itself, while the switch still waits for the
    // following tick.
    EXPECT_FLOAT_EQ(state->Progress(), TransitionState::kProgressPartial);
    Tick();
    EXPECT_EQ(target->enters, 1);
    // The target has been entered, yet ten frames do not remove the cover: with wait set, it stays
    // until MarkReady.
    StepFrames(10);
    ASSERT_NE(cover.Get(), nullptr);
    state->MarkReady();
    EXPECT_FLOAT_EQ(state->Progress(), TransitionState::kProgressFull);
    StepFrames(2);
    EXPECT_EQ(cover.Get(), nullptr);
}

TEST_F(TransitionTest, ANewTransitionReplacesAnOldCoverAndIgnoresItsLoad) {
    Enter("airport", true);
    Tick();
    clips->Finish();
    Tick();
    // Taking the callback out of the host lets the test fire it late, after a second transition
    // has begun.
    auto staleLoad = std::move(host.pending);
    // A separate reference is needed because Enter overwrites the cover member. It reads as null
    // once its object is destroyed.
    engine::Ref<engine::GameObject> oldCover = cover;
    machine.SwitchTo(StateIds::kScene);  // the first one is left before its load came
    Enter(std::nullopt, false);
    EXPECT_EQ(oldCover.Get(), nullptr);
    staleLoad();
    EXPECT_FLOAT_EQ(state->Progress(), 0.0f);  // the old load changed nothing
}

TEST_F(TransitionTest, ProgressKeepsRisingAfterTheSwitch) {
    Enter(std::nullopt, false);
    Tick();
    clips->Finish();
    Tick();
    Tick();
    const float atSwitch = state->Progress();
    // The transition is no longer current; its progress only moves in its own ticks.
    state->Tick();
    // One tick of 0.1 s adds 1 to the progress.
    EXPECT_NEAR(state->Progress(), atSwitch + 1.0f, 1e-4);
}

class BattleTest : public TransitionTest {
protected:
    void SetUp() override {
        TransitionTest::SetUp();
        auto battle = std::make_unique<core::BattleState>();
        this->battle = battle.get();
        machine.RegisterState(std::move(battle));
    }
    core::BattleState* battle = nullptr;
};

TEST_F(BattleTest, CameraPlacementFollowsTheScreenShape) {
    struct Case {
        float ratio;
        engine::Vec3 position;
    };
    // The ratios sit close to the band edges: 2.009 is still placed like 2.0, while 2.01 already
    // gets the placement of 2.5. 1.95 has a placement of its own, and 1.9 shares its with 1.0.
    const Case cases[] = {
        {2.0f, {0, 0.429f, 1.271f}}, {2.009f, {0, 0.429f, 1.271f}}, {2.01f, {0, 0.49f, 0.97f}},
        {2.5f, {0, 0.49f, 0.97f}},   {1.95f, {0, 0.48f, 1.12f}},    {1.9f, {0, 0.31f, 1.7f}},
        {1.0f, {0, 0.31f, 1.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        const engine::Vec3 p = core::BattleState::BattleCameraPosition(c.ratio);
        EXPECT_FLOAT_EQ(p.x, c.position.x);
        EXPECT_FLOAT_EQ(p.y, c.position.y);
        EXPECT_FLOAT_EQ(p.z, c.position.z);
    }
}

TEST_F(BattleTest, EntryFinishesAfterTheStartDelay) {
    engine::GameObject* camera = engine::GameObject::Create(std::string(core::BattleState::kBattleCameraName));
    // 2160 / 1080 gives a ratio of 2.0, hence the expected height 0.429 and depth 1.271 below.
    engine::Camera::SetScreenSize(1080, 2160);
    // The waiting transition comes first so that there is a cover for the battle to release; its
    // full progress is the visible sign of that.
    Enter(std::nullopt, true);
    machine.SwitchTo(StateIds::kBattle);
    EXPECT_TRUE(machine.IsInBattle());
    EXPECT_FLOAT_EQ(battle->StartCountdown(), core::BattleState::kStartDelay);
    // After 0.3 s the entry is still under way; the second tick brings the total to 0.6 s, which
    // is past the start delay.
    engine::Time::deltaTime = 0.3f;
    machine.Tick();
    EXPECT_LT(state->Progress(), TransitionState::kProgressFull);
    engine::Time::deltaTime = 0.3f;
    machine.Tick();
    EXPECT_FLOAT_EQ(state->Progress(), TransitionState::kProgressFull);  // told the cover to go
    EXPECT_FLOAT_EQ(camera->transform().Position().y, 0.429f);
    EXPECT_FLOAT_EQ(camera->transform().Position().z, 1.271f);
    // Set by hand, so that the check after the switch proves that leaving the battle clears it.
    core::BattleState::battleActive = true;
    machine.SwitchTo(StateIds::kScene);
    EXPECT_FALSE(core::BattleState::battleActive);
}

// The dialog pause has to remember the state it found: resuming gives back a running game only if
// it ran before. The battle is never entered here; the pause calls work on the registered state
// directly.
TEST_F(BattleTest, DialogPauseKeepsAnEarlierPause) {
    struct Case {
        const char* name;
        bool pausedBefore;
        bool pausedAfterDialog;
    };
    const Case cases[] = {
        {"running before the dialog", false, false},
        {"paused before the dialog", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->SetPaused(c.pausedBefore);
        battle->PauseForDialog();
        EXPECT_TRUE(battle->Paused());
        battle->ResumeAfterDialog();
        EXPECT_EQ(battle->Paused(), c.pausedAfterDialog);
    }
    battle->SetPaused(false);
    battle->TogglePause();
    EXPECT_TRUE(battle->Paused());
    battle->TogglePause();
    EXPECT_FALSE(battle->Paused());
}

}  // namespace
