/*
 * Checks the guide manager's bookkeeping: registering guides, starting and queueing them, walking
 * their steps by reported clicks, and recording, saving and paying when they finish. Rows go in
 * through AddGuide(), StartGuide() runs or queues an id, ReportGuideClick() and AdvanceGuide()
 * move the current step, and results are read from the manager, the player record and the
 * recording peers. One guide runs at a time with a single waiting place behind it, and finishing
 * the one starts the other. Tests that reuse an id in a loop rely on a repeated registration being
 * ignored, and they end each round's guide so that the next can start.
 */
#include "core/guides/GuideManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "core/guides/GuideFixture.h"
#include "engine/base/Log.h"
#include "model/company/CompanyController.h"
#include "scene/SceneContext.h"
#include "ui/common/UIUtil.h"

using core::GuideKinds;
using core::StateIds;
using guide_testing::Row;

namespace {

// No buttons are built here: clicks are reported by name, so a step can be passed without its
// target existing. The peers let a test choose the HUD tab and see the reward without a company
// controller.
class GuideManagerTest : public guide_testing::GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        Guides().SetPeers(&peers_);
    }
    // The peers belong to the test object, so the manager gives them up while the world can still
    // be reached.
    void TearDown() override {
        Guides().SetPeers(nullptr);
        GuideTest::TearDown();
    }
    // Looks only at the player record, unlike IsGuideDone(), which also asks whether the guide is
    // registered and once-only. The contains() check comes first because at() throws for an absent
    // id, and operator[] would add an entry and spoil a check for an empty record.
    bool Done(int32_t id) { return user_->NBGStatusDic.contains(id) && user_->NBGStatusDic.at(id); }

    guide_testing::RecordingPeers peers_;
};

// ---- registration ----

TEST_F(GuideManagerTest, RegisteringAnIdTwiceKeepsTheFirstSteps) {
    // The second call is dropped as a whole: its steps neither replace nor extend the first list,
    // so the size stays 1.
    AddGuide(700, {Row(GuideKinds::kTargetOnly, "First")});
    AddGuide(700, {Row(GuideKinds::kTargetOnly, "Second"), Row(GuideKinds::kTargetOnly, "Third")});
    ASSERT_NE(Guides().GuideSteps(700), nullptr);
    ASSERT_EQ(Guides().GuideSteps(700)->size(), 1u);
    EXPECT_EQ(Guides().GuideSteps(700)->front().nameTarget1, "First");
}

TEST_F(GuideManagerTest, AGuideWithoutStepsIsNotRegisteredAndCannotBlockOthers) {
    // If an empty guide became current, no click could ever end it and 702 would only be queued.
    // The id staying 0 is what lets 702 start at once.
    Guides().AddGuide(701, {});
    EXPECT_EQ(Guides().GuideSteps(701), nullptr);
    Guides().StartGuide(701);
    EXPECT_EQ(Guides().CurrentGuideId(), 0);
    AddClickGuide(702, 1);
    Guides().StartGuide(702);
    EXPECT_EQ(Guides().CurrentGuideId(), 702);
}

TEST_F(GuideManagerTest, StepsCopyEveryFieldOfTheirRow) {
    // The values are chosen to differ from what Row() sets, bOnlyOnce included, so a field left
    // out of the copy shows up.
    config::GuideDetailConf row = Row(GuideKinds::kTwoTargets, "One", StateIds::kWorldMap);
    row.scenarioId = 1001;
    row.nameTarget2 = "Two";
    row.bDarkScreen = true;
    row.active4UI = true;
    row.frameID = 27;
    row.tabID = 2;
    row.cafeLevel = 3;
    row.bOnlyOnce = false;
    AddGuide(703, {row});
    // The rows that AddGuide() in the fixture points to are gone once it returns, so the steps
    // must hold their own copies.
    const core::GuideStep& step = Guides().GuideSteps(703)->front();
    EXPECT_EQ(step.passType, GuideKinds::kTwoTargets);
    EXPECT_EQ(step.gameStateId, StateIds::kWorldMap);
    EXPECT_EQ(step.scenarioId, 1001);
    EXPECT_EQ(step.nameTarget1, "One");
    EXPECT_EQ(step.nameTarget2, "Two");
    EXPECT_TRUE(step.bDarkScreen);
    EXPECT_TRUE(step.active4UI);
    EXPECT_EQ(step.frameID, 27);
    EXPECT_EQ(step.tabID, 2);
    EXPECT_EQ(step.cafeLevel, 3);
    EXPECT_FALSE(step.bOnlyOnce);
    EXPECT_TRUE(step.HasTarget());
    EXPECT_FALSE(core::GuideStep{}.HasTarget());
}

// ---- starting, queueing and finishing ----

TEST_F(GuideManagerTest, StartingRunsTheFirstStepAndClicksWalkToTheEnd) {
    AddClickGuide(800, 3);
    Guides().StartGuide(800);
    EXPECT_TRUE(Guides().IsGuiding());
    EXPECT_EQ(Guides().CurrentGuideId(), 800);
    EXPECT_EQ(Guides().CurrentStepIndex(), 0);

    // A click that does not match returns false and leaves the step as it was, so later targets
    // cannot be clicked ahead of time.
    EXPECT_FALSE(Guides().ReportGuideClick("Target2"));  // not this step's target
    EXPECT_EQ(Guides().CurrentStepIndex(), 0);
    EXPECT_TRUE(Guides().ReportGuideClick("Target1"));
    EXPECT_EQ(Guides().CurrentStepIndex(), 1);
    EXPECT_TRUE(Guides().ReportGuideClick("Target2"));
    EXPECT_TRUE(Guides().ReportGuideClick("Target3"));

    // After the last step the manager is idle: the guide id is 0 and the step index is -1, since 0
    // would mean a first step.
    EXPECT_FALSE(Guides().IsGuiding());
    EXPECT_TRUE(Guides().GuideFinished());
    EXPECT_EQ(Guides().CurrentGuideId(), 0);
    EXPECT_EQ(Guides().CurrentStepIndex(), -1);
    EXPECT_TRUE(Done(800));
    EXPECT_TRUE(Guides().IsGuideDone(800));
    EXPECT_FALSE(Guides().ReportGuideClick("Target1"));  // no step any more
}

TEST_F(GuideManagerTest, NothingStartsWhileGuidesAreOffOrForAnUnknownId) {
    AddClickGuide(801, 1);
    Guides().guideEnabled = false;
    Guides().StartGuide(801);
    EXPECT_EQ(Guides().CurrentGuideId(), 0);
    EXPECT_FALSE(Guides().IsGuiding());

    Guides().guideEnabled = true;
    // The capture has to exist before the call whose message it should hold.
    engine::LogCapture log;
    Guides().StartGuide(99999);
    EXPECT_EQ(Guides().CurrentGuideId(), 0);
    EXPECT_TRUE(log.Contains("99999"));
}

// There is one waiting place, not a list: 812 pushes 811 out, and 811 is never run or recorded.
// The running guide is not disturbed by either request.
TEST_F(GuideManagerTest, ANewRequestReplacesTheQueuedOneWhichStartsWhenTheCurrentEnds) {
    AddClickGuide(810, 1);
    AddClickGuide(811, 1);
    AddClickGuide(812, 1);
    Guides().StartGuide(810);
    Guides().StartGuide(811);
    EXPECT_EQ(Guides().QueuedGuideId(), 811);
    EXPECT_EQ(Guides().CurrentGuideId(), 810);
    Guides().StartGuide(812);
    EXPECT_EQ(Guides().QueuedGuideId(), 812);
    EXPECT_EQ(Guides().CurrentGuideId(), 810);

    // This one click ends 810 and starts 812 within the same call. The waiting place is empty
    // again by then, so 812 is not also its own successor.
    Guides().ReportGuideClick("Target1");
    EXPECT_TRUE(Done(810));
    EXPECT_EQ(Guides().CurrentGuideId(), 812);
    EXPECT_EQ(Guides().QueuedGuideId(), 0);
    EXPECT_TRUE(Guides().IsGuiding());
    ClickThrough();
    EXPECT_TRUE(Done(812));
    EXPECT_FALSE(Done(811));
    EXPECT_EQ(Guides().CurrentGuideId(), 0);
}

// A request for the id already running counts as an advance, so the index goes from 0 to 1 and
// nothing is queued. Callers must not repeat StartGuide() as if it had no effect.
TEST_F(GuideManagerTest, StartingTheRunningGuideAgainAdvancesIt) {
    AddClickGuide(815, 2);
    Guides().StartGuide(815);
    Guides().StartGuide(815);
    EXPECT_EQ(Guides().QueuedGuideId(), 0);
    EXPECT_EQ(Guides().CurrentStepIndex(), 1);
}

// Both guides are recorded as true when they finish. Only the once-only flag separates them: it
// makes IsGuideDone() true for 820 and refuses its restart, while 821 runs again.
TEST_F(GuideManagerTest, AFinishedOnceOnlyGuideNeverStartsAgainAnOpenOneDoes) {
    AddClickGuide(820, 1, /*onlyOnce=*/true);
    AddClickGuide(821, 1, /*onlyOnce=*/false);
    for (int32_t id : {820, 821}) {
        Guides().StartGuide(id);
        ClickThrough();
        EXPECT_TRUE(Done(id)) << id;
    }
    EXPECT_TRUE(Guides().IsGuideDone(820));
    EXPECT_FALSE(Guides().IsGuideDone(821));  // recorded, but never "done"

    Guides().StartGuide(820);
    EXPECT_FALSE(Guides().IsGuiding());
    Guides().StartGuide(821);
    EXPECT_TRUE(Guides().IsGuiding());
    EXPECT_EQ(Guides().CurrentGuideId(), 821);
}

// Three things must hold together: a registered guide, marked once-only, with true in the record.
// An entry of false, an entry for an unknown id and the absence of a player all give false.
TEST_F(GuideManagerTest, IsGuideDoneNeedsARegisteredOnceOnlyGuideRecordedTrue) {
    AddClickGuide(825, 1);
    user_->NBGStatusDic[825] = false;
    user_->NBGStatusDic[826] = true;  // recorded, but no such guide
    EXPECT_FALSE(Guides().IsGuideDone(825));
    EXPECT_FALSE(Guides().IsGuideDone(826));
    user_->NBGStatusDic[825] = true;
    EXPECT_TRUE(Guides().IsGuideDone(825));
    model::ModelServices::SetUser(nullptr);
    EXPECT_FALSE(Guides().IsGuideDone(825));
}

// Finishing 53202 also records 53201 and 53203, though neither ran. As all three are once-only,
// the later request for 53201 is refused.
TEST_F(GuideManagerTest, FinishingOneOfTheLinkedGuidesRecordsAllThree) {
    for (int32_t id : {53201, 53202, 53203}) AddClickGuide(id, 1);
    Guides().StartGuide(53202);
    ClickThrough();
    EXPECT_TRUE(Done(53201));
    EXPECT_TRUE(Done(53202));
    EXPECT_TRUE(Done(53203));
    Guides().StartGuide(53201);
    EXPECT_FALSE(Guides().IsGuiding());
}

TEST_F(GuideManagerTest, EveryFinishSavesTheGame) {
    AddClickGuide(830, 2);
    Guides().StartGuide(830);
    Guides().ReportGuideClick("Target1");
    // Passing a step in the middle does not save. At the end the test asks for at least one save,
    // so finishing may save more than once.
    EXPECT_EQ(saves_.userSaves, 0);
    Guides().ReportGuideClick("Target2");
    EXPECT_GE(saves_.userSaves, 1);
}

TEST_F(GuideManagerTest, TheTutorialRewardGuidePays5000OnceWithOneDialog) {
    AddClickGuide(config::ids::kRewardGuide, 1);
    Guides().StartGuide(config::ids::kRewardGuide);
    ClickThrough();
    // With recording peers the payment is only noted as an amount and a reason; the company's cash
    // is not what this test looks at.
    ASSERT_EQ(peers_.earnings.size(), 1u);
    EXPECT_EQ(peers_.earnings[0].first, 5000);
    EXPECT_EQ(peers_.earnings[0].second, config::CoinIncomeReason::TutorialDone);
    ASSERT_NE(ui::UIUtil::OpenCommonDialog(), nullptr);
    EXPECT_NE(ui::UIUtil::OpenCommonDialog()->message.find("5000"), std::string::npos);
    EXPECT_GE(saves_.userSaves, 1);

    // The first dialog is closed so that a second one could not go unnoticed. The refused start
    // leaves no current step, so ClickThrough() does nothing.
    ui::UIUtil::CloseCommonDialog();
    Guides().StartGuide(config::ids::kRewardGuide);  // once only: refused
    ClickThrough();
    EXPECT_EQ(peers_.earnings.size(), 1u);
    EXPECT_EQ(ui::UIUtil::OpenCommonDialog(), nullptr);
}

// Without test peers the manager falls back on its built-in ones, and with no controllers
// registered the reward goes straight to the player's company: 100 + 5000 = 5100.
TEST_F(GuideManagerTest, WithoutACompanyControllerTheRewardStillReachesTheCompany) {
    Guides().SetPeers(nullptr);
    user_->myCompany->SetCash(100);
    AddClickGuide(config::ids::kRewardGuide, 1);
    Guides().StartGuide(config::ids::kRewardGuide);
    ClickThrough();
    EXPECT_EQ(user_->myCompany->cash, 5100);
}

TEST_F(GuideManagerTest, WithTheCompanyControllerTheRewardIsBookedAsIncome) {
    Guides().SetPeers(nullptr);
    model::ControllerRegistry& controllers = core::GameServices::World()->Controllers();
    model::ControllerSetup::RegisterGameControllers(controllers);
    auto* company = dynamic_cast<model::CompanyController*>(
        controllers.GetController(model::ControllerRegistry::kCompanyControllerId));
    ASSERT_NE(company, nullptr);
    company->SetUser(std::make_unique<model::PBViewUser>());
    // The reward is booked on a daily entry, which front() reads below, so one has to exist before
    // the guide ends.
    company->User().PushDailyInfo();
    company->Company().SetCash(100);
    // The model services must point at the controller's own player record. Otherwise the finished
    // guide would be recorded on the fixture's player while the money went to the controller's.
    model::ModelServices::SetUser(&company->User());

    AddClickGuide(config::ids::kRewardGuide, 1);
    Guides().StartGuide(config::ids::kRewardGuide);
    ClickThrough();
    EXPECT_EQ(company->Company().cash, 5100);
    EXPECT_EQ(company->User().dailyInfos.front().otherIncome, 5000);
    EXPECT_TRUE(company->User().NBGStatusDic.at(config::ids::kRewardGuide));
}

// A forced guide ends by copying the player's setting into the switch, whether that is off or on.
// An ordinary guide leaves the switch alone, so the third case stays on although the player's
// setting is off.
TEST_F(GuideManagerTest, AForcedGuidePutsTheSwitchBackToThePlayersSetting) {
    struct Case {
        bool forced;
        bool playerSetting;
        bool enabledAfter;
    };
    for (const Case& c : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true}}) {
        Guides().forcedGuide = c.forced;
        // Set anew in each round, because the first case leaves the switch off and the next
        // StartGuide() would be refused.
        Guides().guideEnabled = true;
        user_->bGuideEnabled = c.playerSetting;
        // Registered three times under one id, where only the first call counts. Being open to
        // repeats, the guide can run in every round.
        AddClickGuide(840, 1, /*onlyOnce=*/false);
        Guides().StartGuide(840);
        ClickThrough();
        EXPECT_EQ(Guides().guideEnabled, c.enabledAfter) << c.forced << c.playerSetting;
    }
}

// The services lose their player, but the fixture still owns the record, so it can be checked for
// being untouched. The guide itself starts and ends as usual.
TEST_F(GuideManagerTest, FinishingWithoutAPlayerRecordChangesNothingButEndsTheGuide) {
    AddClickGuide(845, 1);
    model::ModelServices::SetUser(nullptr);
    Guides().StartGuide(845);
    ClickThrough();
    EXPECT_EQ(Guides().CurrentGuideId(), 0);
    EXPECT_TRUE(user_->NBGStatusDic.empty());
}

TEST_F(GuideManagerTest, TheFramesSeeTheRunningGuideThroughTheirHooks) {
    const ui::GuiHooks& hooks = Gui().Hooks();
    AddClickGuide(847, 2);
    Frames(1);  // the first frame joins the frame manager
    EXPECT_FALSE(hooks.IsGuideActive());
    EXPECT_EQ(hooks.CurrentGuideId(), 0);
    Guides().StartGuide(847);
    EXPECT_TRUE(hooks.IsGuideActive());
    EXPECT_EQ(hooks.CurrentGuideId(), 847);
    // The hook is checked for being set before it is called. Two calls then walk the two steps,
    // and the second ends the guide.
    ASSERT_TRUE(hooks.advanceGuide);
    hooks.advanceGuide();
    EXPECT_EQ(Guides().CurrentStepIndex(), 1);
    hooks.advanceGuide();
    EXPECT_FALSE(hooks.IsGuideActive());
}

// A replay gets past the switch that makes an ordinary start do nothing, and marks the guide as
// forced. Because of that mark the end copies the player's setting, here off, back into the
// switch.
TEST_F(GuideManagerTest, AReplayedGuideRunsWithGuidesOffAndSwitchesThemBackAfter) {
    AddClickGuide(848, 1, /*onlyOnce=*/false);
    Guides().guideEnabled = false;
    user_->bGuideEnabled = false;
    Frames(1);
    ASSERT_TRUE(Gui().Hooks().replayGuide);
    Gui().Hooks().replayGuide(848);
    EXPECT_TRUE(Guides().forcedGuide);
    EXPECT_EQ(Guides().CurrentGuideId(), 848);
    ClickThrough();
    EXPECT_FALSE(Guides().guideEnabled);
}

// ---- which clicks count ----

TEST_F(GuideManagerTest, OnlyATwoTargetStepAcceptsItsSecondName) {
    struct Case {
        int32_t kind;
        bool secondNameAdvances;
    };
    for (const Case& c : {Case{GuideKinds::kTwoTargets, true}, Case{GuideKinds::kTargetOnly, false},
                          Case{GuideKinds::kSceneTarget, false}, Case{GuideKinds::kTargetAndScene, false}}) {
        config::GuideDetailConf first = Row(c.kind, "Main");
        first.nameTarget2 = "Other";
        first.bOnlyOnce = false;
        // Gives each kind its own id, for example 850 + 6 = 856 for kTargetOnly, as a shared id
        // would keep the first kind's steps.
        const int32_t id = 850 + c.kind;
        AddGuide(id, {first, Row(GuideKinds::kTargetOnly, "Next")});
        Guides().StartGuide(id);
        EXPECT_EQ(Guides().ReportGuideClick("Other"), c.secondNameAdvances) << c.kind;
        EXPECT_EQ(Guides().CurrentStepIndex(), c.secondNameAdvances ? 1 : 0) << c.kind;
        EXPECT_FALSE(Guides().ReportGuideClick("main")) << "names compare case-sensitively";
        // Ends the guide whichever step it has reached, so that the next kind starts instead of
        // being queued.
        ClickThrough();
    }
}

// The return value says that the name belongs to the current step, not that the guide moved: here
// it is true while the index stays 0. AdvanceGuide() is held back in the same way until the step's
// state is the current one.
TEST_F(GuideManagerTest, AClickDuringAStepOfAnotherStateIsIgnored) {
    AddGuide(860, {Row(GuideKinds::kTargetOnly, "OnMap", StateIds::kWorldMap), Row(GuideKinds::kTargetOnly, "Next")});
    Guides().StartGuide(860);
    EXPECT_TRUE(Guides().ReportGuideClick("OnMap"));
    EXPECT_EQ(Guides().CurrentStepIndex(), 0);
    Guides().AdvanceGuide();
    EXPECT_EQ(Guides().CurrentStepIndex(), 0);

    Machine().SwitchTo(StateIds::kWorldMap);
    Guides().ReportGuideClick("OnMap");
    EXPECT_EQ(Guides().CurrentStepIndex(), 1);
}

// An empty reported name equals the step's empty target, so a plain comparison would let it
// through. Such a step moves on only through AdvanceGuide().
TEST_F(GuideManagerTest, ANamelessObjectNeverAnswersAStepWithoutTarget) {
    AddGuide(865, {Row(GuideKinds::kFixedAnchor, ""), Row(GuideKinds::kTargetOnly, "Next")});
    Guides().StartGuide(865);
    EXPECT_FALSE(Guides().ReportGuideClick(""));
    EXPECT_EQ(Guides().CurrentStepIndex(), 0);
    Guides().AdvanceGuide();  // what a hint click or a screen's report does
    EXPECT_EQ(Guides().CurrentStepIndex(), 1);
}

// The answer is also false when no guide runs. The second step, a two-target one, leaves scene
// input on as well, yet it does not count as a scene input step.
TEST_F(GuideManagerTest, SceneInputStepIsKindFive) {
    AddGuide(870, {Row(GuideKinds::kTargetAndScene, "A"), Row(GuideKinds::kTwoTargets, "B")});
    EXPECT_FALSE(Guides().IsSceneInputStep());
    Guides().StartGuide(870);
    EXPECT_TRUE(Guides().IsSceneInputStep());
    Guides().ReportGuideClick("A");
    EXPECT_FALSE(Guides().IsSceneInputStep());
}

// ---- automatic guides of frames and tabs ----

TEST_F(GuideManagerTest, AShownFrameStartsItsFirstMatchingAutomaticGuide) {
    auto automatic = [](int32_t frame, int32_t tab, int32_t level) {
        config::GuideDetailConf row = Row(GuideKinds::kTargetOnly, "Target1");
        row.active4UI = true;
        row.frameID = frame;
        row.tabID = tab;
        row.cafeLevel = level;
        return row;
    };
    // Fits frame, tab and level, so the cleared active4UI flag is the only thing that keeps 880
    // from starting.
    config::GuideDetailConf manual = automatic(27, 0, 0);
    manual.active4UI = false;
    AddGuide(880, {manual});
    AddGuide(881, {automatic(27, 0, 3)});  // needs company level 3
    AddGuide(882, {automatic(27, 1, 0)});  // another tab
    AddGuide(883, {automatic(27, 0, 1), automatic(30, 0, 0)});
    AddGuide(884, {automatic(27, 0, 0)});
    user_->NBGStatusDic[883] = true;  // already done: 884 is next in line

    // Frame ids of zero or below start nothing, and no row names frame 26. For frame 27, tab 0,
    // the company at level 1 rules out 881, the tab rules out 882 and the record rules out 883,
    // which leaves 884.
    EXPECT_FALSE(Guides().TryStartGuideForFrame(0, 0));
    EXPECT_FALSE(Guides().TryStartGuideForFrame(-3, 0));
    EXPECT_FALSE(Guides().TryStartGuideForFrame(26, 0));
    EXPECT_TRUE(Guides().TryStartGuideForFrame(27, 0));
    EXPECT_EQ(Guides().CurrentGuideId(), 884);

    // With a guide running: true only for its current step's frame and tab.
    EXPECT_TRUE(Guides().TryStartGuideForFrame(27, 0));
    EXPECT_FALSE(Guides().TryStartGuideForFrame(27, 1));
    EXPECT_FALSE(Guides().TryStartGuideForFrame(30, 0));
    EXPECT_EQ(Guides().CurrentGuideId(), 884);
    ClickThrough();

    // With its record gone 883 can start again, while 884 is now done. Its first step belongs to
    // frame 27 and its second to frame 30, so after the click the answer for the two frames swaps.
    user_->NBGStatusDic.erase(883);
    EXPECT_TRUE(Guides().TryStartGuideForFrame(27, 0));
    EXPECT_EQ(Guides().CurrentGuideId(), 883);
    Guides().ReportGuideClick("Target1");
    EXPECT_FALSE(Guides().TryStartGuideForFrame(27, 0));
    EXPECT_TRUE(Guides().TryStartGuideForFrame(30, 0));
}

// True means that a guide fits the frame, not that one was started, so a caller that needs to know
// whether a guide runs has to ask IsGuiding().
TEST_F(GuideManagerTest, AMatchingFrameReportsTrueEvenWhenGuidesAreOff) {
    config::GuideDetailConf row = Row(GuideKinds::kTargetOnly, "Target1");
    row.active4UI = true;
    row.frameID = 23;
    AddGuide(890, {row});
    Guides().guideEnabled = false;
    EXPECT_TRUE(Guides().TryStartGuideForFrame(23, 0));
    EXPECT_FALSE(Guides().IsGuiding());
}

// ---- a step whose tab is already shown ----

TEST_F(GuideManagerTest, ATabTargetNameIsReadSafely) {
    struct Case {
        const char* target;
        bool advancesAtOnce;
    };
    // Tabs count from 0 and the names from 1, so "HudTab1" means the tab now shown and is passed
    // at once, while "HudTab2" means tab 1 and waits. The other names are too short, lack a digit,
    // or have the prefix missing or in the wrong place, so they must wait as well.
    peers_.hudTab = 0;
    int32_t id = 900;
    for (const Case& c : {Case{"HudTab1", true}, Case{"HudTab2", false}, Case{"HudTab", false}, Case{"HudTa", false},
                          Case{"H", false}, Case{"", false}, Case{"HudTabX", false}, Case{"Hud/HudTab1", false},
                          Case{"xxxxxx1", false}}) {
        config::GuideDetailConf tabStep = Row(GuideKinds::kTargetOnly, c.target);
        tabStep.frameID = core::GuideManager::kMainHudFrameId;
        tabStep.bOnlyOnce = false;
        AddGuide(++id, {tabStep, Row(GuideKinds::kTargetOnly, "Next")});
        Guides().StartGuide(id);
        EXPECT_EQ(Guides().CurrentStepIndex(), c.advancesAtOnce ? 1 : 0) << c.target;
        // A case that skipped its first step needs only one advance to end, the others two. An
        // advance with no guide running does nothing, so both can share these lines.
        Guides().AdvanceGuide();
        Guides().AdvanceGuide();
        ASSERT_FALSE(Guides().IsGuiding()) << c.target;
    }
}

// The digit is returned as written, without the step down to a tab index. '/' and ':' are the
// characters next to '0' and '9' in ASCII, so they test both ends of the range. Text after the
// digit is allowed, and 0 is a real result, distinct from no digit.
TEST_F(GuideManagerTest, ATabDigitIsADecimalDigitAtItsPlace) {
    struct Case {
        const char* target;
        std::optional<int32_t> digit;
    };
    for (const Case& c : {Case{"HudTab1", 1}, Case{"HudTab0/Icon", 0}, Case{"HudTab", std::nullopt},
                          Case{"HudTab:", std::nullopt}, Case{"HudTab/", std::nullopt}, Case{"Hud", std::nullopt},
                          Case{"xxxxxx7", std::nullopt}}) {
        core::GuideStep step;
        step.nameTarget1 = c.target;
        EXPECT_EQ(step.TargetTabDigit(), c.digit) << c.target;
    }
}

// The HUD shows tab 2, which is what "HudTab3" asks for, so the only step is passed and the guide
// ends inside StartGuide(). Starting a step must therefore not stop the clock, block input or show
// a hint after the guide has already ended.
TEST_F(GuideManagerTest, AGuideThatEndsOnAnAlreadyShownTabLeavesTheGameRunning) {
    peers_.hudTab = 2;
    config::GuideDetailConf tabStep = Row(GuideKinds::kTargetOnly, "HudTab3");
    tabStep.frameID = core::GuideManager::kMainHudFrameId;
    tabStep.tabID = 2;
    AddGuide(920, {tabStep});
    const int hintsBefore = peers_.hintsShown;
    Guides().StartGuide(920);
    EXPECT_TRUE(Done(920));
    EXPECT_FALSE(Guides().IsGuiding());
    EXPECT_FALSE(ClockPaused());
    EXPECT_TRUE(SceneInputOn());
    EXPECT_EQ(peers_.hintsShown, hintsBefore);
}

// Ending 931 starts 930, which ends within its own start. The waiting place has to be empty before
// that start, or the end of 930 would find 930 still waiting and run it again; being open to
// repeats, it would not be refused.
TEST_F(GuideManagerTest, AQueuedGuideThatEndsAtOnceDoesNotStartItselfAgain) {
    peers_.hudTab = 0;
    config::GuideDetailConf tabStep = Row(GuideKinds::kTargetOnly, "HudTab1");
    tabStep.frameID = core::GuideManager::kMainHudFrameId;
    tabStep.bOnlyOnce = false;  // could start any number of times
    AddGuide(930, {tabStep});
    AddClickGuide(931, 1);
    Guides().StartGuide(931);
    Guides().StartGuide(930);
    EXPECT_EQ(Guides().QueuedGuideId(), 930);
    engine::LogCapture log;
    ClickThrough();
    EXPECT_EQ(Guides().CurrentGuideId(), 0);
    EXPECT_EQ(Guides().QueuedGuideId(), 0);
    size_t finishes = 0;
    // The comparison adds 1 for each line that matches in full, so the total is the number of
    // times 930 finished.
    for (const std::string& line : log.Lines()) finishes += line == "Guide 930 finished";
    EXPECT_EQ(finishes, 1u);
}

// A watch-only guide waits for what the scene shows: the game runs on, and the scene's
// report completes it whether it is running or has not started yet; while another
// guide runs, that one is left alone and the report changes nothing.
TEST_F(GuideManagerTest, AWatchOnlyGuideRunsTheGameAndEndsWhenTheSceneReportsIt) {
    constexpr int32_t kWatch = 940;
    struct Case {
        const char* name;
        bool watchRunning;
        bool otherRunning;
        bool doneAfter;
    };
    const Case cases[] = {
        {"the guide runs", true, false, true},
        {"the guide has not started", false, false, true},
        {"another guide runs", false, true, false},
    };
    int32_t other = 950;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before leaves this once-only guide recorded as done, which would stop it from
        // starting and make the result true from the outset.
        user_->NBGStatusDic.erase(kWatch);
        AddGuide(kWatch, {Row(GuideKinds::kWatchOnly, "Screen/BtnGo")});
        if (c.watchRunning) {
            Guides().StartGuide(kWatch);
            ASSERT_EQ(Guides().CurrentGuideId(), kWatch);
            EXPECT_FALSE(ClockPaused());
        }
        if (c.otherRunning) {
            AddClickGuide(++other, 1);
            Guides().StartGuide(other);
        }
        // In the second case the guide is recorded without ever having been current. In the third
        // the report is dropped rather than kept for later, so the guide stays open until it is
        // reported again.
        scene::SceneContext::CompleteGuide(kWatch);
        EXPECT_EQ(Done(kWatch), c.doneAfter);
        EXPECT_EQ(Guides().IsGuiding(), c.otherRunning);
        if (c.otherRunning) {
            EXPECT_EQ(Guides().CurrentGuideId(), other);
            // Ends the other guide, so that the second report finds nothing running and can take
            // effect.
            ClickThrough();
        }
        // With no guide running, another report completes it or leaves it done.
        scene::SceneContext::CompleteGuide(kWatch);
        EXPECT_TRUE(Done(kWatch));
        EXPECT_FALSE(Guides().IsGuiding());
    }
}

// ---- the guides of the game's tables ----

TEST_F(GuideManagerTest, TheGameTablesGuidesRegisterAndTheFirstStepIsLogged) {
    // As at start: the tables load before the manager's first frame.
    ASSERT_TRUE(core::GameServices::World()->Config().Reload());
    Frames(1);
    // The expected number of steps is read from the loaded table, so the test holds when rows are
    // added to or removed from this guide.
    const auto* rows = core::GameServices::World()->Config().guideSteps().find(51001);
    ASSERT_NE(rows, nullptr);
    const size_t stepCount = rows->size();
    ASSERT_NE(Guides().GuideSteps(51001), nullptr);
    EXPECT_EQ(Guides().GuideSteps(51001)->size(), stepCount);

    engine::LogCapture log;
    Guides().StartGuide(51001);
    EXPECT_TRUE(log.Contains("Guide 51001 started"));
    // The log counts steps from 1, while CurrentStepIndex() counts from 0, so the first step
    // appears here as step 1.
    EXPECT_TRUE(log.Contains("Guide 51001: step 1 of " + std::to_string(stepCount) + " started"));
}

}  // namespace
