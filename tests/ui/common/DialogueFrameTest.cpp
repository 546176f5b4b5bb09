// The NPC dialogue frame: it shows the line it is given, and the player's click on its
// close button ends the dialogue, running what waits for it once; a line that starts the
// next one keeps the box open, and a dropped end action never runs.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/UiEventSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "services/localization/Localization.h"
#include "support/EngineFixture.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/DialogueFrame.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"

namespace {

using ui::FrameIdTable;

class DialogueFrameTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::UiRoot::SetScreenSize(1280, 720);
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        ui::RegisterFrameworkBehaviours();
        ui::UiServices::SetHost(nullptr);  // the game's own way to the dialogue frame
        gui = std::make_unique<ui::GuiManager>();
        gui->Loader().RegisterTemplate(FrameIdTable::Dialogue, "frame_dialogue");
        engine::Task build = gui->Loader().BuildGuiFrame<ui::DialogueFrame>(FrameIdTable::Dialogue);
        ASSERT_TRUE(build.Done());
        frame = ui::DialogueFrame::Of(gui.get());
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override {
        gui.reset();
        services::Localization::SetShared(nullptr);
        EngineTest::TearDown();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Instance().Step(1.0f / 60);
            gui->Update();
        }
    }
    bool Open() const { return gui->IsFrameOpen(FrameIdTable::Dialogue); }
    std::string Shown() const {
        engine::GameObject* message = frame->Root() ? frame->Root()->FindChild(ui::DialogueFrame::kMessagePath) : nullptr;
        return message ? message->GetComponent<engine::Label>()->Text() : "<no message label>";
    }
    // The player's click on the box, once its line is typed out.
    void ClickClose() {
        Steps(60);
        ClickBox();
    }
    void ClickBox() {
        engine::GameObject* box = frame->Root() ? frame->Root()->FindChild(ui::DialogueFrame::kClickPath) : nullptr;
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->ActiveInHierarchy());
        engine::UiEventSystem::Click(box);
        Steps(2);
    }

    services::Localization texts{2};
    std::unique_ptr<ui::GuiManager> gui;
    ui::DialogueFrame* frame = nullptr;
};

TEST_F(DialogueFrameTest, ClosingALineRunsWhatWaitsForItOnceAndClosesTheBox) {
    int done = 0;
    ui::UIUtil::ShowNPCDialog("Have a seat!", 3, [&] { ++done; }, 0, false);
    Steps(60);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Shown(), "Have a seat!");
    EXPECT_EQ(done, 0);

    ClickClose();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Open());
    // A later close of the frame by other means does not run it again.
    gui->OpenFrame(FrameIdTable::Dialogue);
    Steps(2);
    frame->FinishDialogue();
    Steps(2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Open());
}

TEST_F(DialogueFrameTest, ALineThatStartsTheNextKeepsTheBoxOpenForIt) {
    std::string order;
    ui::UIUtil::ShowNPCDialog("First", 0, [&] {
        order += "1";
        ui::UIUtil::ShowNPCDialog("Second", 0, [&] { order += "2"; }, 0, false);
    }, 0, false);
    Steps(2);
    ClickClose();
    EXPECT_EQ(order, "1");
    ASSERT_TRUE(Open());
    Steps(60);
    EXPECT_EQ(Shown(), "Second");
    ClickClose();
    EXPECT_EQ(order, "12");
    EXPECT_FALSE(Open());
}

TEST_F(DialogueFrameTest, AnEndActionDroppedBeforeTheBoxClosesNeverRuns) {
    int done = 0;
    ui::UIUtil::ShowNPCDialog("Soon gone", 0, [&] { ++done; }, 0, false);
    Steps(2);
    frame->ClearConfirm();  // as a guide step does before it closes the box
    ClickClose();
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(Open());
}

}  // namespace
