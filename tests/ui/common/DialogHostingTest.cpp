// The hosting of the shared dialogs: one view per kind, refused second shows, the
// callbacks after the close, loading flags that never stick, the pause of the gameplay
// state, and the two click queries.

#include <gtest/gtest.h>

#include <memory>

#include "CommonUiFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "ui/common/dialogs/ClickToClose.h"
#include "ui/common/dialogs/ConfirmDialog.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace ui_test {
namespace {

using ui::CommonDialog;
using ui::UIUtil;

class DialogHostingTest : public CommonUiTest {
protected:
    ui::DialogRegistry& Reg() { return UIUtil::Registry(); }
    // Cost and maid dialogs land in this same slot, so this also finds them. The result is null
    // when the slot has no view, and a closing view is no longer in it.
    CommonDialog* Common() { return Reg().cmnDlgWrapper.View<CommonDialog>(); }
    // Counts in the scene rather than the registry, inactive objects included, so it also sees a
    // view that has left its slot but is still shrinking away.
    int CommonViewsInScene() { return static_cast<int>(uiRoot->GetComponentsInChildren<CommonDialog>(true).size()); }
};

TEST_F(DialogHostingTest, EachKindShowsOneViewAndRefusesASecondShowWithOneLogLine) {
    struct Case {
        const char* kind;
        std::function<void(int&)> show;
        std::function<bool()> open;
    };
    const std::vector<Case> cases = {
        {"common", [](int& n) { UIUtil::ShowCommonDialog("first", [&n] { ++n; }); },
         [this] { return Reg().cmnDlgWrapper.IsOpen(); }},
        {"common two buttons", [](int& n) { UIUtil::ShowCommonDialog("first", [&n] { ++n; }, [] {}); },
         [this] { return Reg().cmnDlgWrapper.IsOpen(); }},
        {"cost", [](int& n) { UIUtil::ShowCostDialog("m", "c", 1, 2, "y", "n", [&n] { ++n; }, {}); },
         [this] { return Reg().cmnDlgWrapper.IsOpen(); }},
        {"maid", [](int& n) { UIUtil::ShowMaidDialog("m", "t", "y", "n", [&n] { ++n; }, {}); },
         [this] { return Reg().cmnDlgWrapper.IsOpen(); }},
        {"count-down", [](int& n) { UIUtil::ShowCountDownAdvDialog("c", [&n] { ++n; }, {}); },
         [this] { return Reg().cdDlgWrapper.IsOpen(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Empties the slots for the next kind, since a dialog left open would have its first show
        // refused. The frame after it lets the old view leave the scene before views are counted.
        UIUtil::ResetDialogs();
        StepFrames(1);
        int confirms = 0;
        c.show(confirms);
        ASSERT_TRUE(c.open());
        // Capturing starts after the accepted show, so the two lines expected below come from the
        // two refusals alone.
        engine::LogCapture log;
        c.show(confirms);
        c.show(confirms);
        EXPECT_EQ(log.Lines().size(), 2u);
        EXPECT_TRUE(log.Contains("refused"));
        // Counts by the base type because the count-down uses a ConfirmDialog, which a search for
        // CommonDialog would not find.
        int views = static_cast<int>(uiRoot->GetComponentsInChildren<ui::DialogView>(true).size());
        EXPECT_EQ(views, 1);
        EXPECT_EQ(confirms, 0);
    }
}

TEST_F(DialogHostingTest, DialogViewsBlockTheScreenAtTheirDepthAndOpenWithAScaleTween) {
    UIUtil::ShowCommonDialog("hello", {});
    CommonDialog* view = Common();
    ASSERT_NE(view, nullptr);
    auto* blocker = view->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->size, (engine::Vec3{10000, 10000, 1}));
    EXPECT_EQ(view->gameObject().GetComponent<engine::Panel>()->Depth(), 100);
    EXPECT_EQ(view->gameObject().Parent(), uiRoot);
    // The labels wait for the opening tween (1.5 to 1 in 0.2 s), the buttons do not.
    EXPECT_FALSE(view->lb_Message->Enabled());
    StepFrames(1);
    EXPECT_GT(view->transform().LocalScale().x, 1.0f);  // shrinking from 1.5 (the curve reaches 1 at a tenth)
    // Fifteen frames in all outlast the 0.2 s tween. The labels may be checked as enabled only
    // from here on.
    StepFrames(14);
    EXPECT_NEAR(view->transform().LocalScale().x, 1.0f, 1e-4);
    EXPECT_TRUE(view->lb_Message->Enabled());
    EXPECT_TRUE(view->lb_Caption->Enabled());
    EXPECT_EQ(view->lb_Message->Text(), "hello");
    EXPECT_EQ(view->lb_Caption->Text(), Text("ui.dialog.caption"));
    EXPECT_TRUE(view->oneBtnGrp->ActiveSelf());
    EXPECT_FALSE(view->twoBtnGrp->ActiveSelf());
}

TEST_F(DialogHostingTest, ButtonsCloseFirstThenRunTheirCallbackWhichMayShowTheNextDialog) {
    std::vector<std::string> events;
    bool dialogGoneWhenCalled = false;
    UIUtil::ShowCommonDialog("first", [&] {
        dialogGoneWhenCalled = !Reg().cmnDlgWrapper.IsOpen();
        events.push_back("confirm");
        // Works only because the slot is freed before the callback runs. If the dialog closed
        // after its callback, this show would be refused as a second one.
        UIUtil::ShowCommonDialog("second", [&] { events.push_back("second confirm"); });
    });
    CommonDialog* first = Common();
    ASSERT_NE(first, nullptr);
    first->OnConfirm();
    EXPECT_TRUE(dialogGoneWhenCalled);
    EXPECT_EQ(events, std::vector<std::string>{"confirm"});
    CommonDialog* second = Common();
    ASSERT_NE(second, nullptr);
    // The old view is still in the scene, closing, so the new dialog has to be a separate object
    // and not the first one refilled.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->State().message, "second");
    // The first view shrinks and fades for 0.2 s, then goes.
    EXPECT_TRUE(first->isClosing);
    StepFrames(20);
    EXPECT_EQ(CommonViewsInScene(), 1);
}

TEST_F(DialogHostingTest, ConfirmThenCancelOnTheSameDialogRunsOnlyTheConfirm) {
    int confirms = 0, cancels = 0;
    UIUtil::ShowCommonDialog("pick", [&] { ++confirms; }, [&] { ++cancels; });
    CommonDialog* view = Common();
    ASSERT_NE(view, nullptr);
    view->OnConfirm();
    // The view is still there to be pressed, because a common dialog closes with a tween. The
    // first press must therefore disarm both buttons, not just the one used.
    view->OnCancel();
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(cancels, 0);
}

TEST_F(DialogHostingTest, AButtonCallbackSurvivesItsDialogBeingDestroyedAtOnce) {
    // The count-down view destroys itself before its callback runs; the callback was
    // copied, so it still runs (and under the sanitizers, touches no freed memory).
    auto owned = std::make_shared<int>(0);
    // The callback holds a share of the counter, so its captured state dies with its last copy.
    // Running it out of the destroyed view would touch freed memory.
    UIUtil::ShowCountDownAdvDialog("go", [owned] { ++*owned; }, {});
    auto* view = Reg().cdDlgWrapper.View<ui::ConfirmDialog>();
    ASSERT_NE(view, nullptr);
    // The view pointer is dead after this call; the checks that follow go through the registry and
    // the root.
    view->OnConfirm();
    EXPECT_EQ(*owned, 1);
    EXPECT_FALSE(Reg().cdDlgWrapper.IsOpen());
    StepFrames(1);
    EXPECT_TRUE(uiRoot->GetComponentsInChildren<ui::ConfirmDialog>(true).empty());
}

TEST_F(DialogHostingTest, ASecondShowWhileTheFirstIsStillLoadingIsRefused) {
    host.loadFrames = 3;
    UIUtil::ShowCommonDialog("first", {});
    // The flag is already up when the show returns, which is what lets the next show be refused
    // before any view exists.
    EXPECT_TRUE(Reg().cmnDlgWrapper.loading);
    EXPECT_TRUE(UIUtil::IsAnyDialog());
    UIUtil::ShowCommonDialog("second", {});
    StepFrames(5);
    ASSERT_NE(Common(), nullptr);
    EXPECT_EQ(Common()->State().message, "first");
    EXPECT_FALSE(Reg().cmnDlgWrapper.loading);
    // A refused show does not even ask the host for its template.
    EXPECT_EQ(host.loads.size(), 1u);
}

TEST_F(DialogHostingTest, TheMaidDialogIsRefusedOverACommonDialogAndTheOtherWayRound) {
    UIUtil::ShowCommonDialog("common", {});
    CommonDialog* common = Common();
    UIUtil::ShowMaidDialog("maid", "t", "y", "n", {}, {});
    EXPECT_EQ(Common(), common);
    EXPECT_EQ(CommonViewsInScene(), 1);

    UIUtil::ResetDialogs();
    host.loadFrames = 2;
    UIUtil::ShowMaidDialog("maid", "t", "y", "n", {}, {});
    // While it loads, the maid dialog is marked in its own wrapper, but its view goes into
    // cmnDlgWrapper. A common show therefore has to look at both flags, or two views would compete
    // for one slot.
    EXPECT_TRUE(Reg().maidDlgWrapper.loading);
    UIUtil::ShowCommonDialog("common", {});  // would land in the same field
    StepFrames(3);
    ASSERT_NE(Common(), nullptr);
    // The maid dialog wraps its message in an opening and a closing text, so the bare "maid" would
    // not match.
    EXPECT_EQ(Common()->State().message, Text("ui.dialog.maid.opening") + "maid" + Text("ui.dialog.maid.closing"));
    EXPECT_EQ(CommonViewsInScene(), 1);
    // From now on it is a common dialog: its buttons and CloseCommonDialog close it.
    UIUtil::CloseCommonDialog();
    EXPECT_FALSE(Reg().cmnDlgWrapper.IsOpen());
}

TEST_F(DialogHostingTest, AFailedTemplateLoadLeavesTheKindUsable) {
    struct Case {
        const char* name;
        std::function<void()> show;
        const char* templateName;
        ui::DialogSlot* slot;
        // Kept apart from the slot because the two differ for the maid dialog: its flag is in
        // maidDlgWrapper, its view in cmnDlgWrapper.
        bool* loading;
    };
    const std::vector<Case> cases = {
        {"common", [] { UIUtil::ShowCommonDialog("x", {}); }, "dialog_common", &Reg().cmnDlgWrapper,
         &Reg().cmnDlgWrapper.loading},
        {"cost", [] { UIUtil::ShowCostDialog("x", "c", 1, 1, "y", "n", {}, {}); }, "dialog_cost", &Reg().cmnDlgWrapper,
         &Reg().cmnDlgWrapper.loading},
        {"maid", [] { UIUtil::ShowMaidDialog("x", "t", "y", "n", {}, {}); }, "dialog_maid", &Reg().cmnDlgWrapper,
         &Reg().maidDlgWrapper.loading},
        {"count-down", [] { UIUtil::ShowCountDownAdvDialog("c", {}, {}); }, "dialog_countdown", &Reg().cdDlgWrapper,
         &Reg().cdDlgWrapper.loading},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With 0 the load fails without waiting for a frame, with 2 it fails two frames later.
        // Both paths have to clear the flag.
        for (int loadFrames : {0, 2}) {
            host.loadFrames = loadFrames;
            host.missing = {c.templateName};
            engine::LogCapture log;
            c.show();
            StepFrames(3);
            EXPECT_FALSE(*c.loading);
            EXPECT_FALSE(c.slot->IsOpen());
            // At least one, as the number of error lines for a failed load is not part of the
            // rule.
            EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
            host.missing.clear();
            // The same show must now succeed. A loading flag left up by the failure would have it
            // refused.
            c.show();
            StepFrames(3);
            EXPECT_TRUE(c.slot->IsOpen());
            UIUtil::ResetDialogs();
        }
    }
}

TEST_F(DialogHostingTest, WithoutAUiRootTheDialogIsNotShownAndTheKindStaysFree) {
    engine::DestroyImmediate(uiRoot);
    engine::LogCapture log;
    UIUtil::ShowCommonDialog("x", {});
    // The show gives up for lack of a parent, and must leave neither a view nor a loading flag
    // behind.
    EXPECT_FALSE(Reg().cmnDlgWrapper.Busy());
    EXPECT_TRUE(log.Contains("No UI root"));
}

TEST_F(DialogHostingTest, OnlyTheGameplayStateIsPausedAndResumed) {
    // Outside the gameplay state nothing is paused (and nothing breaks).
    UIUtil::ShowCommonDialog("x", {});
    UIUtil::CloseCommonDialog();

    FakeGameplay gameplay;
    host.gameplay = &gameplay;
    UIUtil::ResetDialogs();
    UIUtil::ShowCommonDialog("one button", {});
    UIUtil::CloseCommonDialog();
    UIUtil::ShowCommonDialog("two buttons", {}, {});
    UIUtil::CloseCommonDialog();
    UIUtil::ShowCountDownAdvDialog("count", {}, {});
    UIUtil::CloseCountDownDialog();
    UIUtil::ShowCommonDialog("refused", {});
    UIUtil::ShowCommonDialog("refused again", {});  // refused: no pause
    UIUtil::CloseCommonDialog();
    UIUtil::CloseCommonDialog();  // none open: still resumes
    UIUtil::CloseMaidDialog();
    // The one-button dialog calls SetPaused(true), while the two-button and count-down dialogs
    // call PauseForDialog; each close resumes. Four dialogs are really shown, which gives the
    // first eight entries. The last two are the common close with nothing open and the maid close,
    // which resume all the same.
    EXPECT_EQ(gameplay.calls,
              (std::vector<std::string>{"SetPaused(true)", "ResumeAfterDialog", "PauseForDialog", "ResumeAfterDialog",
                                        "PauseForDialog", "ResumeAfterDialog", "SetPaused(true)", "ResumeAfterDialog",
                                        "ResumeAfterDialog", "ResumeAfterDialog"}));
}

TEST_F(DialogHostingTest, ADialogOverAnAlreadyPausedStateLeavesItPaused) {
    FakeGameplay gameplay;
    gameplay.paused = true;
    host.gameplay = &gameplay;
    // Two buttons, so the pause goes through PauseForDialog, which remembers that the state was
    // already paused. A one-button dialog would not do here: SetPaused(true) remembers nothing,
    // and the resume would set the game going.
    UIUtil::ShowCommonDialog("pick", {}, {});
    Common()->OnCancel();
    EXPECT_TRUE(gameplay.paused);
    // Starts the opposite case: the cost dialog now remembers an unpaused state, so its close has
    // to let the game run again.
    gameplay.paused = false;
    UIUtil::ShowCostDialog("m", "c", 0, 30, "y", "n", {}, {});
    Common()->OnConfirm();
    EXPECT_FALSE(gameplay.paused);
}

TEST_F(DialogHostingTest, IsAnyDialogSeesTheBlockingKindsAndSomeLoads) {
    EXPECT_FALSE(UIUtil::IsAnyDialog());
    UIUtil::ShowCountDownAdvDialog("c", {}, {});
    EXPECT_TRUE(UIUtil::IsAnyDialog());
    UIUtil::CloseCountDownDialog();
    EXPECT_FALSE(UIUtil::IsAnyDialog());
    // A count-down load does not count, a common dialog load does.
    host.loadFrames = 2;
    UIUtil::ShowCountDownAdvDialog("c", {}, {});
    EXPECT_FALSE(UIUtil::IsAnyDialog());
    UIUtil::ShowCommonDialog("c", {});
    EXPECT_TRUE(UIUtil::IsAnyDialog());
    // Lets both loads finish, so that the two closes have views to act on.
    StepFrames(3);
    UIUtil::CloseCommonDialog();
    UIUtil::CloseCountDownDialog();
    EXPECT_FALSE(UIUtil::IsAnyDialog());  // a closing view no longer counts
    // Neither the new-route notice nor toasts nor the overlay count.
    auto* notice = engine::GameObject::Create("Notice", uiRoot)->AddComponent<ui::ClickToClose>();
    // Puts the notice into its slot directly. An open view there must not count as a dialog,
    // although it sits in the same registry.
    Reg().newRouteDoneWrapper.view = engine::Ref<engine::Behaviour>(notice);
    UIUtil::ShowToast("t");
    UIUtil::ShowNetWorking("ui.busy.connecting");
    EXPECT_FALSE(UIUtil::IsAnyDialog());
}

TEST_F(DialogHostingTest, CanResponseClickIsFalseUnderSceneCoveringFramesDialogsAndHudOffers) {
    ui::GuiManager gui;
    host.gui = &gui;
    for (int32_t id : {ui::FrameIdTable::Setting, ui::FrameIdTable::MainHud, ui::FrameIdTable::CityMap})
        gui.AddFrame(std::make_unique<ui::UiFrame>(id));
    EXPECT_TRUE(UIUtil::CanResponseClick());
    gui.OpenFrame(ui::FrameIdTable::Setting);
    EXPECT_FALSE(UIUtil::CanResponseClick());
    gui.CloseFrame(ui::FrameIdTable::Setting);
    gui.OpenFrame(ui::FrameIdTable::CityMap);  // not one that covers the scene
    EXPECT_TRUE(UIUtil::CanResponseClick());
    // CityMap is still open at this point, so the check covers both frames together.
    gui.OpenFrame(ui::FrameIdTable::MainHud);
    EXPECT_TRUE(UIUtil::CanResponseClick());
    host.hudOfferPanel = true;
    EXPECT_FALSE(UIUtil::CanResponseClick());
    host.hudOfferPanel = false;
    UIUtil::ShowCommonDialog("x", {});
    EXPECT_FALSE(UIUtil::CanResponseClick());
    // The manager is local to this test and dies before tear-down runs, so the host must let go of
    // it here.
    host.gui = nullptr;
}

TEST_F(DialogHostingTest, CommonDialogVariantsFillTheirLabelsAndButtons) {
    UIUtil::ShowCommonDialogWithTitle("body", "My title", {});
    EXPECT_EQ(Common()->lb_Caption->Text(), "My title");
    EXPECT_EQ(Common()->lb_Confirm4OneBtn->Text(), Text("ui.dialog.confirm"));
    UIUtil::ResetDialogs();

    UIUtil::ShowCommonDialog("body", {}, {});
    EXPECT_TRUE(Common()->twoBtnGrp->ActiveSelf());
    EXPECT_FALSE(Common()->oneBtnGrp->ActiveSelf());
    EXPECT_EQ(Common()->lb_Confirm->Text(), Text("ui.dialog.confirm"));
    // This form takes no button texts: the confirm label gets the default word and the cancel
    // label stays empty.
    EXPECT_EQ(Common()->lb_Cancel->Text(), "");
    UIUtil::ResetDialogs();

    // The second text is accepted but not used: the caption keeps its default, and a title of
    // one's own needs ShowCommonDialogWithTitle.
    UIUtil::ShowCommonDialog("body", "not shown", "Yes", "No", {}, {});
    EXPECT_EQ(Common()->lb_Caption->Text(), Text("ui.dialog.caption"));
    EXPECT_EQ(Common()->lb_Confirm->Text(), "Yes");
    EXPECT_EQ(Common()->lb_Cancel->Text(), "No");
    UIUtil::ResetDialogs();

    // A price of 0 hides its label, so with 0 and 30 the coin label goes and the mana label shows
    // "30".
    UIUtil::ShowCostDialog("body", "Cost", 0, 30, "Buy", "No", {}, {});
    CommonDialog* cost = Common();
    EXPECT_TRUE(cost->costGroup->ActiveSelf());
    EXPECT_FALSE(cost->lb_coin->gameObject().ActiveSelf());
    EXPECT_TRUE(cost->lb_mana->gameObject().ActiveSelf());
    EXPECT_EQ(cost->lb_mana->Text(), "30");
    EXPECT_EQ(cost->lb_Caption->Text(), "Cost");
}

TEST_F(DialogHostingTest, TheBackgroundFitsTheMessageLength) {
    struct Case {
        size_t length;
        int height;
    };
    // The lengths sit on both sides of each limit: up to 99 characters gives 250, 100 to 299 gives
    // 500, and 300 or more gives 700.
    for (const Case c : {Case{99, 250}, Case{100, 500}, Case{299, 500}, Case{300, 700}}) {
        SCOPED_TRACE(c.length);
        UIUtil::ResetDialogs();
        UIUtil::ShowCommonDialog(std::string(c.length, 'a'), {});
        EXPECT_EQ(Common()->dialogBg->Height(), c.height);
        EXPECT_EQ(Common()->lb_Message->FontSize(), CommonDialog::kFittedFontSize);
    }
    // Characters, not bytes: 99 two-byte letters are a short message.
    UIUtil::ResetDialogs();
    // These 99 letters take 198 bytes in UTF-8, so a count of bytes would pick 500 instead of 250.
    std::string accents;
    for (int i = 0; i < 99; ++i) accents += "\xC3\xA9";
    UIUtil::ShowCommonDialog(accents, {});
    EXPECT_EQ(Common()->dialogBg->Height(), 250);
    // Without a background the font size stays.
    UIUtil::ResetDialogs();
    UIUtil::ShowCommonDialog("short", {});
    CommonDialog* view = Common();
    view->dialogBg.Reset();
    view->lb_Message->SetFontSize(31);
    // Would be the 700 band, but with no background to size the call leaves the label alone, and
    // the font stays at 31 instead of the fitted size.
    view->FitBackground(std::string(400, 'a'));
    EXPECT_EQ(view->lb_Message->FontSize(), 31);
}

TEST_F(DialogHostingTest, TheCountDownCancelsItselfOnceAfterFiveSeconds) {
    int confirms = 0, cancels = 0;
    UIUtil::ShowCountDownAdvDialog("c", [&] { ++confirms; }, [&] { ++cancels; });
    auto* view = Reg().cdDlgWrapper.View<ui::ConfirmDialog>();
    ASSERT_NE(view, nullptr);
    engine::Label* seconds = view->lb_CountDown.Get();
    // Leaves 4.5 of the five seconds, shown as "4": the fraction is dropped, not rounded. For the
    // same reason the label reads "0" at 4.5 s while the dialog is still open and nothing has been
    // cancelled.
    StepFrames(1, 0.5f);
    EXPECT_EQ(seconds->Text(), "4");
    StepFrames(8, 0.5f);  // 4.5 s
    EXPECT_EQ(seconds->Text(), "0");
    EXPECT_EQ(cancels, 0);
    // Brings the total to 5.5 s, past the limit. The view is gone by then, so the label pointer
    // taken earlier must not be read again.
    StepFrames(2, 0.5f);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(confirms, 0);
    EXPECT_FALSE(Reg().cdDlgWrapper.IsOpen());
    StepFrames(20, 0.5f);
    EXPECT_EQ(cancels, 1);
}

TEST_F(DialogHostingTest, TheNewRouteNoticeClosesOnAClickOnlyAfterTwoSeconds) {
    engine::GameObject* notice = engine::GameObject::Create("Notice", uiRoot);
    auto* closer = notice->AddComponent<ui::ClickToClose>();
    Reg().newRouteDoneWrapper.view = engine::Ref<engine::Behaviour>(closer);
    StepFrames(60);
    notice->SendMessage("OnClick");
    EXPECT_TRUE(Reg().newRouteDoneWrapper.IsOpen());
    // Makes 121 frames in all, just past the two seconds. The click at 60 frames came too early
    // and was ignored, without closing the notice later.
    StepFrames(61);
    notice->SendMessage("OnClick");
    EXPECT_FALSE(Reg().newRouteDoneWrapper.IsOpen());
}

TEST_F(DialogHostingTest, TheCoreSeesTheOpenCommonDialogAndPressesItsButtons) {
    int confirms = 0;
    UIUtil::ShowCommonDialog("fatal", [&] { ++confirms; });
    // The state belongs to the open dialog, so it is read before the confirm and not after it.
    // Once the dialog is confirmed the same query gives null.
    const ui::CommonDialogState* state = UIUtil::OpenCommonDialog();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->message, "fatal");
    EXPECT_FALSE(state->twoButtons);
    UIUtil::ConfirmCommonDialog();
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(UIUtil::OpenCommonDialog(), nullptr);
}

}  // namespace
}  // namespace ui_test
