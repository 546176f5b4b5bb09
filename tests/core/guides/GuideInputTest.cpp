/*
 * Checks what a running guide step does to the player's input: which colliders stay on, whether
 * the scene takes input, whether the clock stops and when the hint is up. The fixture builds a
 * small UI below the root and hands recording peers to the manager; the tests then start guides
 * and read flags and counters back. StartOneStep puts a filler step behind the step under test, so
 * that ending the latter leaves a guide running that restricts nothing. A guide id has to be new
 * for each registration, because a known id keeps its first steps.
 */
#include <gtest/gtest.h>

#include "core/QueuedDialogs.h"
#include "core/guides/GuideClickReporter.h"
#include "core/guides/GuideFixture.h"
#include "core/states/BattleState.h"
#include "engine/scene/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiEvents.h"
#include "ui/common/widgets/GameButton.h"

using core::GuideKinds;
using core::GuideManager;
using core::StateIds;
using guide_testing::Row;

namespace {

// A UI below the root: a screen panel (depth 10) with two buttons, one of them with a
// child collider, and a hidden button; a panel at depth 99 and one at depth 100 with
// a button each; a loose button right below the root.
class GuideInputTest : public guide_testing::GuideTest {
protected:
    // The base set-up comes first, since it creates the world that Guides() goes through and the
    // root that Panelled() builds on. The hidden button is deactivated only as an object; its
    // collider's own flag stays on, so a test can see the guide change it.
    void SetUp() override {
        GuideTest::SetUp();
        Guides().SetPeers(&peers_);
        screen_ = Panelled("Screen", 10);
        go_ = Button("BtnGo", screen_);
        goIcon_ = Button("Icon", go_);
        other_ = Button("BtnOther", screen_);
        hidden_ = Button("BtnHidden", screen_);
        hidden_->SetActive(false);
        edge_ = Button("BtnEdge", Panelled("Edge", 99));
        top_ = Button("BtnTop", Panelled("Overlay", 100));
        loose_ = Button("BtnLoose", uiRoot_);
    }
    // Guides() reaches the manager through the world, so the peers are withdrawn before the base
    // class takes the world down.
    void TearDown() override {
        Guides().SetPeers(nullptr);
        GuideTest::TearDown();
    }
    // The depth decides whether the colliders below the panel count as part of the screens: 99
    // still does, 100 does not.
    engine::GameObject* Panelled(const std::string& name, int depth) {
        engine::GameObject* object = engine::GameObject::Create(name, uiRoot_);
        object->AddComponent<engine::Panel>()->SetDepth(depth);
        return object;
    }
    // Reads the collider's own flag, not whether the object is active. The object must have a
    // BoxCollider, as everything made with Button() does.
    static bool On(engine::GameObject* object) { return object->GetComponent<engine::BoxCollider>()->Enabled(); }
    bool HintOpen() { return Gui().IsFrameOpen(GuideManager::kHintFrameId); }
    // No object is called "Afterwards", so the second step finds no target and puts no restriction
    // in place. Ending the whole guide therefore takes two advances: one for the step under test
    // and one for the filler.
    void StartOneStep(int32_t id, config::GuideDetailConf row) {
        AddGuide(id, {row, Row(GuideKinds::kTargetOnly, "Afterwards")});
        Guides().StartGuide(id);
    }

    guide_testing::RecordingPeers peers_;
    engine::GameObject *screen_{}, *go_{}, *goIcon_{}, *other_{}, *hidden_{}, *edge_{}, *top_{}, *loose_{};
};

// This kind makes no exception for its own target: BtnGo goes off with the rest, and no hint
// points at it.
TEST_F(GuideInputTest, ABlockingStepSwitchesOffEveryColliderOfTheScreensAndRestoresThemAfter) {
    StartOneStep(1000, Row(GuideKinds::kBlockAll, "Screen/BtnGo"));
    EXPECT_FALSE(On(go_));
    EXPECT_FALSE(On(goIcon_));
    EXPECT_FALSE(On(other_));
    EXPECT_FALSE(On(hidden_)) << "inactive objects count too";
    EXPECT_FALSE(On(edge_)) << "a panel at depth 99 is still a screen";
    EXPECT_FALSE(On(loose_));
    EXPECT_TRUE(On(top_)) << "panels above 99 are left alone";
    EXPECT_FALSE(SceneInputOn());
    EXPECT_EQ(peers_.hintsShown, 0);
    EXPECT_TRUE(ClockPaused());

    Guides().AdvanceGuide();  // a screen reports the action done
    // The step now running has no target, so it cannot hide a collider that was not restored. The
    // top button was never switched off and is listed to show that restoring leaves it on.
    for (engine::GameObject* button : {go_, goIcon_, other_, hidden_, edge_, loose_, top_})
        EXPECT_TRUE(On(button)) << button->Name();
    EXPECT_TRUE(SceneInputOn());
}

TEST_F(GuideInputTest, EachKindRestrictsInputAndShowsTheHintAsItShould) {
    struct Case {
        int32_t kind;
        const char* target;
        bool othersOn;
        bool sceneInput;
        bool hint;
        // A step that only watches lets the game run on, so that what it watches can come.
        bool clockStops;
    };
    // Read a row as what the player can still do: with kTwoTargets the other buttons are off, the
    // scene still takes input, the hint is up and the clock stands. The last row passes a bare 42
    // and expects the same as kFixedAnchor, so a kind without special handling blocks nothing but
    // still shows a hint and stops the clock.
    const Case cases[] = {
        {GuideKinds::kFixedAnchor, "", true, true, true, true},
        {GuideKinds::kTargetAndScene, "Screen/BtnGo", false, true, true, true},
        {GuideKinds::kTargetOnly, "Screen/BtnGo", false, false, true, true},
        {GuideKinds::kTargetOnlyAlt, "Screen/BtnGo", false, false, true, true},
        {GuideKinds::kSceneTarget, "BtnGo", false, false, true, true},
        {GuideKinds::kTwoTargets, "BtnGo", false, true, true, true},
        {GuideKinds::kWatchOnly, "Screen/BtnGo", true, true, false, false},
        {42, "Screen/BtnGo", true, true, true, true},
    };
    // Without this object the kFixedAnchor row would find no target and so show no hint.
    engine::GameObject::Create(std::string(core::GuideNames::kFixedAnchorPath), uiRoot_);
    int32_t id = 1100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        peers_.hintsShown = 0;
        // The ids run from 1101 to 1108, one for each row. Reusing one would keep the earlier
        // row's steps, and these once-only guides would not start a second time.
        StartOneStep(++id, Row(c.kind, c.target));
        EXPECT_TRUE(On(go_));
        EXPECT_TRUE(On(goIcon_)) << "a collider below the target belongs to it";
        EXPECT_EQ(On(other_), c.othersOn);
        EXPECT_EQ(On(loose_), c.othersOn);
        EXPECT_TRUE(On(top_));
        EXPECT_EQ(SceneInputOn(), c.sceneInput);
        EXPECT_EQ(peers_.hintsShown, c.hint ? 1 : 0);
        EXPECT_EQ(HintOpen(), c.hint);
        EXPECT_EQ(ClockPaused(), c.clockStops);

        // The first advance ends the step under test and lifts its restrictions; the second ends
        // the filler and with it the guide, which sets the clock going. The guide has to be over
        // before the next row, or that row's guide would only be queued.
        Guides().AdvanceGuide();
        Frames(1);
        EXPECT_FALSE(HintOpen()) << "the next step has no target yet";
        EXPECT_TRUE(On(other_));
        EXPECT_TRUE(SceneInputOn());
        Guides().AdvanceGuide();
        EXPECT_FALSE(ClockPaused());
    }
}

// A missing target is not an error: the step keeps looking as frames pass, and both the hint and
// the collider restriction wait until it is found.
TEST_F(GuideInputTest, AHintWaitsForItsTargetAndComesBackWhenClosed) {
    StartOneStep(1200, Row(GuideKinds::kTargetOnly, "Screen/BtnLater"));
    Frames(2);
    EXPECT_EQ(peers_.hintsShown, 0);
    EXPECT_TRUE(On(other_)) << "no target, no restriction";

    engine::GameObject* later = Button("BtnLater", screen_);
    Frames(1);
    EXPECT_EQ(peers_.hintsShown, 1);
    EXPECT_TRUE(On(later));
    EXPECT_FALSE(On(other_));
    Frames(3);
    EXPECT_EQ(peers_.hintsShown, 1) << "shown once while it stays open";

    // The count going from 1 to 2 over two frames shows that the hint is reopened once, not on
    // every frame.
    Gui().CloseFrame(GuideManager::kHintFrameId);  // another screen closed it
    Frames(2);
    EXPECT_EQ(peers_.hintsShown, 2);
    EXPECT_TRUE(HintOpen());
}

TEST_F(GuideInputTest, AStepOfAnotherStateShowsNoHintUntilThatStateIsCurrent) {
    StartOneStep(1210, Row(GuideKinds::kTargetOnly, "Screen/BtnGo", StateIds::kWorldMap));
    // The step's own start shows it once; the frames keep it away while the state differs.
    Gui().CloseFrame(GuideManager::kHintFrameId);
    Frames(3);
    // Only growth from here on matters, so the test does not depend on how often the hint was
    // shown when the step started.
    const int shown = peers_.hintsShown;
    Frames(3);
    EXPECT_EQ(peers_.hintsShown, shown);
    Machine().SwitchTo(StateIds::kWorldMap);
    Frames(2);
    EXPECT_EQ(peers_.hintsShown, shown + 1);
}

// FindTarget() works on a bare step, so no guide needs to run here. "BtnOther" is found although
// it sits one level down inside Screen, and an empty name gives null rather than the root itself.
TEST_F(GuideInputTest, TargetsAreFoundBelowTheRootThenAnywhere) {
    engine::GameObject* desk = engine::GameObject::Create("CheckInDesk1");
    struct Case {
        int32_t kind;
        const char* target;
        engine::GameObject* expected;
    };
    const Case cases[] = {
        {GuideKinds::kTargetOnly, "Screen/BtnGo", go_},
        {GuideKinds::kTargetOnly, "CheckInDesk1", desk},  // not below the root
        {GuideKinds::kSceneTarget, "CheckInDesk1", desk},
        {GuideKinds::kSceneTarget, "Screen/BtnGo", nullptr},  // scene kinds take names only
        {GuideKinds::kTwoTargets, "BtnOther", other_},
        {GuideKinds::kTargetOnly, "Screen/Missing", nullptr},
        {GuideKinds::kTargetOnly, "", nullptr},
        {GuideKinds::kFixedAnchor, "Screen/BtnGo", nullptr},  // no anchor in this UI
    };
    for (const Case& c : cases) {
        core::GuideStep step;
        step.passType = c.kind;
        step.nameTarget1 = c.target;
        engine::Transform* found = step.FindTarget();
        EXPECT_EQ(found ? &found->gameObject() : nullptr, c.expected) << c.kind << " " << c.target;
    }
    // The anchor is created only after the loop, because the last row of the table needs it to be
    // absent.
    engine::GameObject* anchor = engine::GameObject::Create(std::string(core::GuideNames::kFixedAnchorPath), uiRoot_);
    core::GuideStep fixed;
    fixed.passType = GuideKinds::kFixedAnchor;
    EXPECT_EQ(fixed.FindTarget(), &anchor->transform());
}

// A watch-only step restricts no input, so the collider coming on here is the result of finding
// the target, not of restoring something the guide had switched off.
TEST_F(GuideInputTest, AGuideOnlyWidgetGetsItsColliderWhenTheStepFindsIt) {
    engine::GameObject* special = Button("BtnGuideOnlyHire", screen_);
    special->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    StartOneStep(1300, Row(GuideKinds::kWatchOnly, "Screen/BtnGuideOnlyHire"));
    EXPECT_TRUE(On(special));
}

// The step would block everything, so what stays on is an exemption. It depends on the place as
// well as the name: BtnSkip below BattleHud stays on, while BtnSkip below Shop goes off.
TEST_F(GuideInputTest, TrainingBattleButtonsStayUsable) {
    struct TrainingPeers : guide_testing::RecordingPeers {
        bool IsTrainingBattle() const override { return true; }
    } training;
    Guides().SetPeers(&training);
    engine::GameObject* pause = Button("BtnPause", screen_);
    engine::GameObject* skip = Button("BtnSkip", Panelled("BattleHud", 20));
    engine::GameObject* otherSkip = Button("BtnSkip", Panelled("Shop", 20));
    StartOneStep(1400, Row(GuideKinds::kBlockAll, "Screen/BtnGo"));
    EXPECT_TRUE(On(pause));
    EXPECT_TRUE(On(skip));
    EXPECT_FALSE(On(otherSkip));
    EXPECT_FALSE(On(go_));
}

TEST_F(GuideInputTest, ATrainingBattleIsTheBattleStateWithTheTrainingKind) {
    using core::BattleKind;
    struct Case {
        const char* name;
        int32_t state;
        BattleKind kind;
        bool training;
    };
    const Case cases[] = {
        {"training battle", StateIds::kBattle, BattleKind::BattleType_Train, true},
        {"challenge battle", StateIds::kBattle, BattleKind::BattleType_Challenge, false},
        {"daily battle", StateIds::kBattle, BattleKind::BattleType_Daily, false},
        {"training kind left over in the airport", StateIds::kScene, BattleKind::BattleType_Train, false},
    };
    // Plain GuidePeers are used because the recording ones would not matter here: the default
    // answer is the one under test, and it needs both the battle state and the training kind.
    const core::GuidePeers defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::BattleState::battleKind = c.kind;
        Machine().SwitchTo(c.state);
        Frames(2);
        ASSERT_EQ(Machine().GetCurrentStateId(), c.state);
        EXPECT_EQ(defaults.IsTrainingBattle(), c.training);
    }
    // The kind is static and outlives this test, so it is left on one that is not training.
    core::BattleState::battleKind = BattleKind::BattleType_Challenge;
}

// The button was disabled before the guide began, yet the end of the step enables it. The step's
// end does not bring back a GameButton's earlier state, so a screen that wants it disabled has to
// say so again.
TEST_F(GuideInputTest, AnEndedStepTurnsDisabledGameButtonsBackOn) {
    engine::GameObject* object = Button("BtnBuy", screen_);
    auto* button = object->AddComponent<ui::GameButton>();
    button->SetIsEnabled(false);
    ASSERT_EQ(button->State(), ui::ButtonState::Disabled);
    StartOneStep(1450, Row(GuideKinds::kTargetOnly, "Screen/BtnGo"));
    Guides().ReportGuideClick("Screen/BtnGo");
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(button->State(), ui::ButtonState::Normal);
    EXPECT_TRUE(On(object));
}

TEST_F(GuideInputTest, AStepClosesTheDialogueFrame) {
    Gui().OpenFrame(GuideManager::kDialogueFrameId);
    Frames(1);
    StartOneStep(1500, Row(GuideKinds::kTargetOnly, "Screen/BtnGo"));
    Frames(1);
    EXPECT_FALSE(Gui().IsFrameOpen(GuideManager::kDialogueFrameId));
}

// Step 0 asks for the path "MainHud/BtnRoutes" and step 1 for the bare name "BtnShop", so both
// forms a reporter can send are needed. The early shop click matches neither form of step 0 and
// leaves the index at 0.
TEST_F(GuideInputTest, TheClickReporterTriesItsOwnNameThenTheParentPath) {
    engine::GameObject* hud = engine::GameObject::Create("MainHud", uiRoot_);
    engine::GameObject* routes = Button("BtnRoutes", hud);
    routes->AddComponent<core::GuideClickReporter>();
    engine::GameObject* shop = Button("BtnShop", hud);
    shop->AddComponent<core::GuideClickReporter>();
    AddGuide(1600, {Row(GuideKinds::kTargetOnly, "MainHud/BtnRoutes"), Row(GuideKinds::kTargetOnly, "BtnShop"),
                    Row(GuideKinds::kTargetOnly, "Afterwards")});

    routes->SendMessage(engine::ui_events::kOnClick);  // no guide yet: nothing
    Guides().StartGuide(1600);
    shop->SendMessage(engine::ui_events::kOnClick);
    EXPECT_EQ(Guides().CurrentStepIndex(), 0);
    routes->SendMessage(engine::ui_events::kOnClick);
    EXPECT_EQ(Guides().CurrentStepIndex(), 1);
    shop->SendMessage(engine::ui_events::kOnClick);
    EXPECT_EQ(Guides().CurrentStepIndex(), 2);
}

}  // namespace

namespace {

// With no player (a headless run), the guide does each step itself: a step with nothing
// to tap passes, a target is tapped as a player would (its reporter moves the guide on),
// and a target that never shows is given up on instead of leaving the clock stopped.
TEST_F(GuideInputTest, AnUnattendedRunTapsEachTargetAndPassesStepsItCannotDo) {
    go_->AddComponent<core::GuideClickReporter>();
    int clicks = 0;
    // Sits on the same object as the reporter, so one tap message both raises the count and moves
    // the guide on. The count lives in the test and is reached through a pointer.
    struct Counter : engine::Behaviour {
        int* count = nullptr;
        void OnClick() { ++*count; }
        bool HandleMessage(std::string_view name, const engine::MessageArg&) override {
            if (name != engine::ui_events::kOnClick) return false;
            OnClick();
            return true;
        }
    };
    go_->AddComponent<Counter>()->count = &clicks;
    AddGuide(1700, {Row(GuideKinds::kFixedAnchor, ""), Row(GuideKinds::kTargetOnly, "BtnGo"),
                    Row(GuideKinds::kTargetOnly, "Missing"), Row(GuideKinds::kTargetOnly, "Afterwards")});
    core::QueuedDialogs::SetUnattended(true);
    Guides().StartGuide(1700);
    EXPECT_TRUE(ClockPaused());

    Frames(31);  // just over half a second: the first step passes
    EXPECT_EQ(Guides().CurrentStepIndex(), 1);
    Frames(31);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Guides().CurrentStepIndex(), 2);
    // Each block of 31 frames gives the step one more try. After one try fewer than the maximum
    // the missing target is still waited for; the next block uses up the last try and the guide
    // moves to step 3.
    Frames(31 * (GuideManager::kUnattendedMaxTries - 1));
    EXPECT_EQ(Guides().CurrentStepIndex(), 2) << "still trying";
    Frames(31);
    EXPECT_EQ(Guides().CurrentStepIndex(), 3);
    // The switch is static, so it is turned off again to keep later tests attended.
    core::QueuedDialogs::SetUnattended(false);
}

// Without a dialogue that can play a talking step's scenario, that step passes at once,
// so a new game's clock does not stay stopped on a welcome that never shows.
TEST_F(GuideInputTest, ATalkingStepPassesAtOnceWhenNoDialogueCanPlayIt) {
    // These peers answer true by default, which is why a kFixedAnchor step waits in the other
    // tests. With false, StartGuide() itself goes on to step 1, without a frame passing.
    peers_.playsScenarios = false;
    AddGuide(1800, {Row(GuideKinds::kFixedAnchor, ""), Row(GuideKinds::kTargetOnly, "BtnGo")});
    Guides().StartGuide(1800);
    EXPECT_EQ(Guides().CurrentStepIndex(), 1);
    EXPECT_TRUE(ClockPaused()) << "the tap step stops the clock as before";
    Guides().ReportGuideClick("BtnGo");
    EXPECT_FALSE(Guides().IsGuiding());
    EXPECT_FALSE(ClockPaused());
}

}  // namespace
