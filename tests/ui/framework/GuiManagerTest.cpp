// The frame manager: requests applied on the next step (openings before closings),
// OnActivated one step after Active, modal input blocking, the scene-click guard,
// resets that deactivate each shown frame once, and frames opened in place of another.

#include <gtest/gtest.h>

#include <functional>

#include "FrameworkFixture.h"
#include "engine/base/Log.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/BoxCollider.h"

namespace {

using ui_testing::FrameworkTest;
using Calls = std::vector<std::string>;

bool InputOn(ui::UiFrame& frame) {
    auto* receiver = frame.Root()->GetComponentInChildren<engine::UiInputReceiver>(true);
    return receiver && receiver->Enabled();
}

TEST_F(FrameworkTest, AnOpenIsActivatedOnTheNextStepAndHearsOnActivatedTheStepAfter) {
    AddProbe(20);
    gui->OpenFrame(20);
    EXPECT_TRUE(gui->IsFrameOpen(20));  // pending opens count as open
    EXPECT_FALSE(gui->IsTopFrame(20));  // but are not on top yet
    EXPECT_EQ(log.calls, Calls{"20:OpenRequested"});

    Step();
    EXPECT_EQ(log.calls, (Calls{"20:OpenRequested", "20:Active", "20:Update"}));
    EXPECT_TRUE(gui->IsTopFrame(20));
    Step();
    EXPECT_EQ(log.calls, (Calls{"20:OpenRequested", "20:Active", "20:Update", "20:OnActivated", "20:Update"}));
}

TEST_F(FrameworkTest, OpeningsComeBeforeClosingsAndRepeatedRequestsChangeNothing) {
    AddProbe(20);
    AddProbe(21);
    gui->OpenFrame(20);
    Step();
    log.calls.clear();

    gui->CloseFrame(20);
    gui->CloseFrame(20);  // queued once
    gui->OpenFrame(21);
    gui->OpenFrame(21);   // ignored, but the hook still runs
    Step();
    // Frame 20's OnActivated was still due: it runs first, then openings, then closings.
    EXPECT_EQ(log.calls, (Calls{"21:OpenRequested", "21:OpenRequested", "20:OnActivated", "21:Active", "20:DeActive", "21:Update"}));
    EXPECT_EQ(gui->OpenFrames(), std::vector<int32_t>{21});
}

TEST_F(FrameworkTest, AClosedPendingOpenNeverBecomesActive) {
    AddProbe(20);
    gui->OpenFrame(20);
    gui->CloseFrame(20);
    EXPECT_FALSE(gui->IsFrameOpen(20));
    Step();
    Step();
    EXPECT_EQ(log.calls, Calls{"20:OpenRequested"});
}

TEST_F(FrameworkTest, ReopeningAFrameWaitingToCloseDeactivatesItAtOnce) {
    ui::UiFrame* frame = AddProbe(20);
    gui->OpenFrame(20);
    Step();
    Step();
    log.calls.clear();

    gui->CloseFrame(20);
    gui->OpenFrame(20);
    EXPECT_EQ(log.calls, (Calls{"20:OpenRequested", "20:DeActive"}));
    EXPECT_FALSE(frame->IsActive());
    Step();
    Step();
    EXPECT_EQ(log.calls, (Calls{"20:OpenRequested", "20:DeActive", "20:Active", "20:Update", "20:OnActivated", "20:Update"}));
}

TEST_F(FrameworkTest, OpensRequestedDuringAnActivationWaitForTheNextStep) {
    struct Opener : ui_testing::ProbeFrame {
        using ProbeFrame::ProbeFrame;
        void Active() override {
            ProbeFrame::Active();
            Manager()->OpenFrame(21);
        }
    };
    gui->Loader().RegisterTemplate(20, kProbeTemplate);
    gui->AddFrame(std::make_unique<Opener>(20, log));
    AddProbe(21);
    gui->OpenFrame(20);
    Step();
    EXPECT_EQ(gui->OpenFrames(), std::vector<int32_t>{20});
    EXPECT_EQ(gui->PendingOpen(), std::vector<int32_t>{21});
    Step();
    EXPECT_EQ(gui->OpenFrames(), (std::vector<int32_t>{20, 21}));
}

TEST_F(FrameworkTest, UnknownIdsAreLoggedAndIgnored) {
    engine::LogCapture capture;
    gui->OpenFrame(77);
    gui->CloseFrame(77);
    Step();
    EXPECT_FALSE(gui->IsFrameOpen(77));
    EXPECT_EQ(capture.Count(engine::LogLevel::Info), 2u);
    EXPECT_TRUE(capture.Contains("77"));
}

TEST_F(FrameworkTest, EveryNonModalOpenFrameIsBlockedWhileAModalOneIsOpen) {
    ui::UiFrame* below = AddProbe(20);
    ui::UiFrame* modal = AddProbe(21, true);
    ui::UiFrame* above = AddProbe(22);
    gui->OpenFrame(20);
    Step();
    EXPECT_TRUE(InputOn(*below));

    gui->OpenFrame(21);
    Step();
    EXPECT_FALSE(InputOn(*below));
    EXPECT_TRUE(InputOn(*modal));
    auto* box = modal->Root()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, (engine::Vec3{10000, 10000, 1}));

    gui->OpenFrame(22);  // opened above the modal frame, and still blocked
    Step();
    EXPECT_FALSE(InputOn(*above));
    EXPECT_TRUE(above->IsInputBlocked());

    gui->CloseFrame(21);
    Step();
    EXPECT_TRUE(InputOn(*below));
    EXPECT_TRUE(InputOn(*above));
}

TEST_F(FrameworkTest, TheSceneClickGuardLastsJustOverHalfASecond) {
    gui->SetSceneClickGuard(true);
    for (int i = 0; i < 5; ++i) {
        Step(0.1f);
        EXPECT_TRUE(gui->SceneClickGuard()) << "step " << i;
    }
    Step(0.1f);  // the sum passes 0.5 s on the sixth step
    EXPECT_FALSE(gui->SceneClickGuard());
}

TEST_F(FrameworkTest, AResetDeactivatesEachShownFrameOnceAndNeverAClosedOne) {
    AddProbe(20);
    AddProbe(21);
    gui->OpenFrame(20);
    Step();
    log.calls.clear();

    gui->ResetFrames();
    EXPECT_EQ(log.calls, Calls{"20:DeActive"});
    EXPECT_EQ(gui->FrameCount(), 0u);
    EXPECT_TRUE(gui->OpenFrames().empty());
    EXPECT_EQ(gui->Dispatcher().ChainCount(), 0u);
    Step();  // the released frames are freed here
    EXPECT_EQ(log.calls, Calls{"20:DeActive"});
}

TEST_F(FrameworkTest, CloseAllFramesQueuesEveryShownFrame) {
    AddProbe(20);
    AddProbe(21);
    AddProbe(22);
    gui->OpenFrame(20);
    gui->OpenFrame(21);
    Step();
    gui->CloseAllFrames();
    gui->CloseAllFrames();
    EXPECT_EQ(gui->PendingClose(), (std::vector<int32_t>{20, 21}));
    gui->OpenFrame(22);  // asked for after the close-all: it still opens
    Step();
    EXPECT_EQ(gui->OpenFrames(), std::vector<int32_t>{22});
}

TEST_F(FrameworkTest, RefreshOpenFramesRepeatsOnActivatedForEveryOpenFrame) {
    AddProbe(20);
    AddProbe(21);
    gui->OpenFrame(20);
    gui->OpenFrame(21);
    Step();
    Step();
    log.calls.clear();
    gui->RefreshOpenFrames();
    Step();
    EXPECT_EQ(log.calls, (Calls{"20:OnActivated", "21:OnActivated", "20:Update", "21:Update"}));
}

// A screen opened in place of another (the HUD, here frame 5) brings it back when it
// closes, however it closes; a frame that hides nothing, a close-all, or the hidden frame
// closed for good leave it closed.
TEST_F(FrameworkTest, AFrameOpenedInPlaceOfAnotherBringsItBackWhenItCloses) {
    constexpr int32_t kHud = 5, kScreen = 20, kOther = 21;
    struct Case {
        const char* name;
        bool hudOpen;                                    // the HUD is open when the screen opens
        std::function<void(ui::GuiManager&)> afterOpen;  // what happens after the screen opened (stepped)
        bool hudBack;
    };
    const Case cases[] = {
        {"the screen closes", true, [](ui::GuiManager& g) { g.CloseFrame(kScreen); }, true},
        {"closed before it showed", true, nullptr, true},
        {"closed and reopened in one step", true,
         [](ui::GuiManager& g) {
             g.CloseFrame(kScreen);
             g.OpenFrame(kScreen);
         },
         false},
        {"the HUD was closed already", false, [](ui::GuiManager& g) { g.CloseFrame(kScreen); }, false},
        {"close all", true, [](ui::GuiManager& g) { g.CloseAllFrames(); }, false},
        {"the HUD closed for good first", true,
         [](ui::GuiManager& g) {
             g.CloseFrame(kHud);
             g.CloseFrame(kScreen);
         },
         false},
        {"another screen over it closes", true, [](ui::GuiManager& g) { g.CloseFrame(kOther); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gui->ResetFrames();
        Step();
        AddProbe(kHud);
        AddProbe(kScreen);
        AddProbe(kOther);
        if (c.hudOpen) gui->OpenFrame(kHud);
        gui->OpenFrame(kOther);
        Step();
        gui->OpenFrameInPlaceOf(kScreen, kHud);
        if (!c.afterOpen) gui->CloseFrame(kScreen);
        Step();
        EXPECT_EQ(gui->IsFrameOpen(kScreen), c.afterOpen != nullptr);
        if (c.afterOpen) {
            EXPECT_FALSE(gui->IsFrameOpen(kHud));
            c.afterOpen(*gui);
        }
        Step();
        Step();
        EXPECT_EQ(gui->IsFrameOpen(kHud), c.hudBack);
        EXPECT_EQ(gui->GetFrame(kHud)->IsActive(), c.hudBack);
    }
}

}  // namespace
