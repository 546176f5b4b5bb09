// The busy overlay: one shared object, one close for every pending request (also while
// it is still being made), the gameplay pause; and the story dialogue shortcut.

#include <gtest/gtest.h>

#include <memory>

#include "CommonUiFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Label.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace ui_test {
namespace {

using ui::UIUtil;

class BusyOverlayTest : public CommonUiTest {
protected:
    ui::DialogRegistry& Reg() { return UIUtil::Registry(); }
    // Looks through the direct children of uiRoot by name and leaves out those already destroyed.
    // The registry holds a single overlay, so a second one would show up only in this count.
    size_t OverlaysInScene() {
        size_t n = 0;
        for (engine::Transform* child : uiRoot->transform().Children())
            if (child->gameObject().Name() == "BusyOverlay" && !child->gameObject().IsDestroyed()) ++n;
        return n;
    }
};

TEST_F(BusyOverlayTest, TheOverlayShowsTheLocalisedTextAndOneCloseRemovesIt) {
    // The argument is a text key; the label has to show its translation.
    UIUtil::ShowNetWorking("ui.busy.connecting");
    ASSERT_TRUE(UIUtil::IsNetWorkingShown());
    engine::GameObject* overlay = Reg().networkingGo.Get();
    EXPECT_EQ(overlay->FindChild("Text")->GetComponent<engine::Label>()->Text(), Text("ui.busy.connecting"));
    UIUtil::ShowNetWorking("ui.busy.connecting");  // a second request: refused, one overlay
    StepFrames(1);
    EXPECT_EQ(OverlaysInScene(), 1u);
    UIUtil::CloseNetWorking();
    StepFrames(1);
    EXPECT_FALSE(UIUtil::IsNetWorkingShown());
    EXPECT_EQ(OverlaysInScene(), 0u);
}

TEST_F(BusyOverlayTest, ACloseWhileTheOverlayIsStillBeingMadeRemovesItOnArrival) {
    // Stretches the load over several frames, so that the close and the second show both fall into
    // it.
    host.loadFrames = 3;
    UIUtil::ShowNetWorking("ui.busy.connecting");
    EXPECT_TRUE(Reg().duringShowNetWorking);
    UIUtil::CloseNetWorking();
    // The load is not called off. The close leaves a note that is acted on when the overlay
    // arrives, and both flags are lowered then.
    EXPECT_TRUE(Reg().needCloseInDuring);
    UIUtil::ShowNetWorking("ui.busy.connecting");  // refused: still loading
    StepFrames(5);
    EXPECT_FALSE(UIUtil::IsNetWorkingShown());
    EXPECT_FALSE(Reg().duringShowNetWorking);
    EXPECT_FALSE(Reg().needCloseInDuring);
    EXPECT_EQ(OverlaysInScene(), 0u);
    // The refused request must not have started a load of its own.
    EXPECT_EQ(host.loads.size(), 1u);
}

TEST_F(BusyOverlayTest, AFailedOverlayLoadLeavesNothingPending) {
    host.loadFrames = 2;
    host.missing = {"overlay_busy"};
    UIUtil::ShowNetWorking("ui.busy.connecting");
    // Leaves the close note raised for a load that is going to fail. Were it to survive the
    // failure, the next overlay would be removed as soon as it arrived.
    UIUtil::CloseNetWorking();
    StepFrames(3);
    EXPECT_FALSE(Reg().duringShowNetWorking);
    EXPECT_FALSE(Reg().needCloseInDuring);
    // The next request shows its overlay and keeps it.
    host.missing.clear();
    UIUtil::ShowNetWorking("ui.busy.connecting");
    StepFrames(3);
    EXPECT_TRUE(UIUtil::IsNetWorkingShown());
}

TEST_F(BusyOverlayTest, TheOverlayPausesTheGameplayStateAndEveryCloseResumesIt) {
    FakeGameplay gameplay;
    host.gameplay = &gameplay;
    UIUtil::ShowNetWorking("ui.busy.connecting");
    UIUtil::ShowNetWorking("ui.busy.connecting");
    UIUtil::CloseNetWorking();
    UIUtil::CloseNetWorking();
    // Two shows give a single pause, because the second is refused, but both closes resume, even
    // the one that finds no overlay.
    EXPECT_EQ(gameplay.calls, (std::vector<std::string>{"SetPaused(true)", "SetPaused(false)", "SetPaused(false)"}));
}

TEST_F(BusyOverlayTest, TheOverlayBlocksTheScreenAboveTheDialogs) {
    UIUtil::ShowNetWorking("ui.busy.connecting");
    // Opened after the overlay, so the overlay has to win by its depth and not by the order of
    // creation.
    UIUtil::ShowCommonDialog("x", {});
    engine::GameObject* overlay = Reg().networkingGo.Get();
    ASSERT_NE(overlay->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_GT(overlay->GetComponent<engine::Panel>()->Depth(),
              Reg().cmnDlgWrapper.view->gameObject().GetComponent<engine::Panel>()->Depth());
}

TEST_F(BusyOverlayTest, TheNpcDialogueOpensTheDialogueFrameOrRestartsItWhenOpen) {
    ui::GuiManager gui;
    gui.AddFrame(std::make_unique<ui::UiFrame>(ui::FrameIdTable::Dialogue));
    host.gui = &gui;
    int done = 0;
    // The form with a scenario id leaves the message text empty; the form with a text, used
    // further down, sets the id to 0.
    UIUtil::ShowNPCDialog(31, 2, [&] { ++done; }, 7, true);
    ASSERT_EQ(host.dialogues.size(), 1u);
    EXPECT_EQ(host.dialogues[0].scenarioId, 31);
    EXPECT_EQ(host.dialogues[0].npcRoleId, 2);
    EXPECT_EQ(host.dialogues[0].extraParam, 7);
    EXPECT_EQ(host.dialogues[0].messageText, "");
    EXPECT_TRUE(gui.IsFrameOpen(ui::FrameIdTable::Dialogue));
    EXPECT_EQ(host.dialogueRestarts, 0);

    // The frame is still open from the first call, so this one restarts the dialogue, and its data
    // is added as a second entry.
    UIUtil::ShowNPCDialog("Welcome aboard", 3, [&] { done += 10; }, 0, false);
    ASSERT_EQ(host.dialogues.size(), 2u);
    EXPECT_EQ(host.dialogues[1].scenarioId, 0);
    EXPECT_EQ(host.dialogues[1].messageText, "Welcome aboard");
    EXPECT_EQ(host.dialogueRestarts, 1);
    host.dialogues[1].onDialogDone();
    // Exactly 10 and not 11: the first dialogue's callback was not run when the second one took
    // its place.
    EXPECT_EQ(done, 10);
    // The host must drop its pointer before the local gui is destroyed.
    host.gui = nullptr;
}

}  // namespace
}  // namespace ui_test
