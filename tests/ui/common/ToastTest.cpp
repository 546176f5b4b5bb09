// Toasts replace each other; completion toasts queue, each shown for its time with its
// sound; an entry that cannot be shown is dropped and the queue goes on.

#include <gtest/gtest.h>

#include "CommonUiFixture.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"

namespace ui_test {
namespace {

using ui::UIUtil;

// Drives the toast calls of UIUtil and reads the result back from the objects under uiRoot,
// stepping frames instead of waiting for real time. UIUtil remembers one current plain toast,
// while completion toasts wait in the registry's completeToastMsgList, where an entry stays
// counted for as long as its toast is on screen. The host sets the conditions: loadFrames delays a
// load, failNextLoads makes loads fail, and sounds records what was played.
class ToastTest : public CommonUiTest {
protected:
    std::vector<ui::ToastView*> Toasts() { return uiRoot->GetComponentsInChildren<ui::ToastView>(true); }
    std::vector<ui::CompleteToastView*> CompleteToasts() {
        return uiRoot->GetComponentsInChildren<ui::CompleteToastView>(true);
    }
    std::string ShownCompleteText() {
        auto toasts = CompleteToasts();
        // Any count other than one comes back as text such as "(2 toasts)", so a failed comparison
        // reports how many there were, and an empty list is never indexed.
        return toasts.size() == 1 ? toasts[0]->MessageLabel->Text() : "(" + std::to_string(toasts.size()) + " toasts)";
    }
    // One completion toast: its time on screen and its fade.
    static constexpr int kToastFrames = 3 * 60 + 30 + 4;
};

TEST_F(ToastTest, ANewToastReplacesTheOldOneAtOnce) {
    UIUtil::ShowToast("first");
    UIUtil::ShowToast("second");
    // The step lets the removal of the first toast finish before the count, which includes
    // inactive objects.
    StepFrames(1);
    auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->MessageLabel->Text(), "second");
    EXPECT_EQ(UIUtil::CurrentToast(), toasts[0]);
    EXPECT_TRUE(toasts[0]->gameObject().ActiveInHierarchy());
}

TEST_F(ToastTest, WhileTheFirstEverToastIsStillLoadingBothToastsShow) {
    // Neither call finds a finished toast to replace while the load takes two frames, so each ends
    // up making its own.
    host.loadFrames = 2;
    UIUtil::ShowToast("first");
    UIUtil::ShowToast("second");
    StepFrames(3);
    EXPECT_EQ(Toasts().size(), 2u);
}

TEST_F(ToastTest, AToastMovesFadesAndHidesItselfAndAKillDestroysIt) {
    UIUtil::ShowToast("hello");
    ui::ToastView* toast = UIUtil::CurrentToast();
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->TP);
    // The position is read from the object that carries TP, as that is the one the tween moves.
    engine::GameObject* mover = &toast->TP->gameObject();
    const float startY = mover->transform().LocalPosition().y;
    StepFrames(30);
    EXPECT_GT(mover->transform().LocalPosition().y, startY);
    StepFrames(120);  // past the fade
    EXPECT_FALSE(toast->gameObject().ActiveSelf());
    EXPECT_EQ(UIUtil::CurrentToast(), toast);  // hidden, not destroyed
    UIUtil::KillToast();
    StepFrames(1);
    EXPECT_TRUE(Toasts().empty());
    UIUtil::KillToast();  // none: nothing happens
    UIUtil::HideToast();
}

TEST_F(ToastTest, ShowingTheTextAgainBlinksTheToastOffAndRestartsIt) {
    UIUtil::ShowToast("again");
    ui::ToastView* toast = UIUtil::CurrentToast();
    StepFrames(40);
    EXPECT_FLOAT_EQ(toast->TP->Factor(), 1.0f);  // its move is over
    // The move ended within the 40 frames, so a factor below 1 later can only come from a restart.
    toast->ShowMessage("again");
    EXPECT_FALSE(toast->gameObject().ActiveSelf());
    StepFrames(3);
    EXPECT_FALSE(toast->gameObject().ActiveSelf());
    // Together with the 3 frames above this puts the blink's end between frame 3 and frame 8.
    StepFrames(5);
    EXPECT_TRUE(toast->gameObject().ActiveSelf());
    EXPECT_LT(toast->TP->Factor(), 1.0f);  // moving again from the start
    // It still hides itself at the end of its new fade.
    StepFrames(150);
    EXPECT_FALSE(toast->gameObject().ActiveSelf());
}

TEST_F(ToastTest, CompletionToastsShowOneAfterAnotherInOrderEachWithItsSound) {
    UIUtil::ShowCompeleteToast("one");
    UIUtil::ShowCompeleteToast("two");
    UIUtil::ShowCompeleteToast("three");
    EXPECT_EQ(ShownCompleteText(), "one");
    EXPECT_EQ(host.sounds, std::vector<std::string>{std::string(ui::Toasts::kCompleteSound)});
    EXPECT_EQ(UIUtil::Registry().completeToastMsgList.size(), 3u);
    StepFrames(3 * 60);
    EXPECT_EQ(ShownCompleteText(), "one");  // still on screen for its 3 s
    // This covers the rest of the 214 frames of one toast, 34 after the first 180: the fade and a
    // few frames for the next toast to appear.
    StepFrames(kToastFrames - 3 * 60);
    EXPECT_EQ(ShownCompleteText(), "two");
    StepFrames(kToastFrames);
    EXPECT_EQ(ShownCompleteText(), "three");
    StepFrames(kToastFrames);
    EXPECT_TRUE(CompleteToasts().empty());
    EXPECT_TRUE(UIUtil::Registry().completeToastMsgList.empty());
    EXPECT_EQ(host.sounds.size(), 3u);
    // Idle again: the next one shows at once.
    UIUtil::ShowCompeleteToast("four");
    EXPECT_EQ(ShownCompleteText(), "four");
}

TEST_F(ToastTest, ACompletionToastThatCannotBeMadeIsDroppedAndTheQueueGoesOn) {
    for (int loadFrames : {0, 2}) {
        SCOPED_TRACE(loadFrames);
        // The previous pass ends with "later" still on screen, so its toast and queue entry must
        // go before the next pass counts.
        UIUtil::ResetDialogs();
        host.loadFrames = loadFrames;
        host.failNextLoads = 1;
        UIUtil::ShowCompeleteToast("lost");
        UIUtil::ShowCompeleteToast("next");
        // Two loads run in turn, the failed one and the good one, so the wait is 2 frames without
        // a delay and 6 with a delay of 2.
        StepFrames(2 * loadFrames + 2);
        EXPECT_EQ(ShownCompleteText(), "next");
        EXPECT_EQ(UIUtil::Registry().completeToastMsgList.size(), 1u);
        StepFrames(kToastFrames);
        EXPECT_TRUE(UIUtil::Registry().completeToastMsgList.empty());
        UIUtil::ShowCompeleteToast("later");
        StepFrames(loadFrames + 1);
        EXPECT_EQ(ShownCompleteText(), "later");
    }
}

TEST_F(ToastTest, ACompletionToastTakenAwayBeforeItFadedLetsTheQueueGoOn) {
    UIUtil::ShowCompeleteToast("one");
    UIUtil::ShowCompeleteToast("two");
    auto toasts = CompleteToasts();
    ASSERT_EQ(toasts.size(), 1u);
    // Destroyed from outside, the toast never reaches the end of its fade, so the queue has to
    // move on without it.
    engine::Destroy(&toasts[0]->gameObject());
    StepFrames(2);
    EXPECT_EQ(ShownCompleteText(), "two");
    EXPECT_EQ(UIUtil::Registry().completeToastMsgList.size(), 1u);
}

}  // namespace
}  // namespace ui_test
