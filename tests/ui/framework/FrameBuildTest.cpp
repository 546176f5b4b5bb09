// Frame building at start: the template table in its order, the build groups in theirs
// (login first in every shared handler chain), stand-in frames replaced by a screen's own
// class, every frame id opening onto its view, the stand-in close button, and template
// names that must stay inside the content folder.

#include <gtest/gtest.h>

#include <algorithm>

#include "FrameworkFixture.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "services/localization/Localization.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/PlaceholderFrame.h"
#include "ui/framework/frames/ScreenFadeFrame.h"
#include "ui/framework/frames/TemplateRegistry.h"
#include "ui/framework/frames/UiBuilder.h"

namespace {

using ui::FrameIdTable;
using ui_testing::FrameworkTest;

// Runs the real start-up of the GUI against the framework fixture and checks what it leaves
// behind: registered templates, build order, frame count and handler chains. Templates are
// registered by id first, UiBuilder then builds frames in group order, and a frame's view appears
// under Root() when it is opened. Opening, closing and messages take effect over frames, so most
// checks come after Step(). The fixture adds a loaded text table that frames read through the
// shared Localization pointer.
class FrameBuildTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The table is shared only after it has loaded; a failed load ends SetUp here, so the test
        // body does not run without texts.
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
    }
    void TearDown() override {
        // Frame classes set by a test are static and would otherwise be used by the next test's
        // Start().
        ui::UiBuilder::ResetFrameClasses();
        // The shared pointer refers to a member of this fixture, so it must be cleared before the
        // fixture is destroyed.
        services::Localization::SetShared(nullptr);
        FrameworkTest::TearDown();
    }
    services::Localization texts{2};
};

TEST_F(FrameBuildTest, TheTemplateTableHas44EntriesInItsOrderAndADuplicateKeepsTheFirst) {
    ui::TemplateRegistry::RegisterAllFrames(gui->Loader());
    const std::vector<int32_t> expected{1000, 499, 4,  1,  2,  3,  8,  5,   10, 7,  12, 109, 105, 500, 600,
                                        15,   16,  64, 21, 24, 25, 29, 27,  22, 23, 26, 30,  31,  28,  101,
                                        60,   61,  62, 65, 66, 63, 32, 33,  9,  103, 71, 72, 70, 14};
    // The lists are compared element by element, so moving an entry fails as surely as adding or
    // removing one.
    EXPECT_EQ(gui->Loader().RegisteredIds(), expected);

    engine::LogCapture capture;
    // MainHud already has a template, so this call must change neither the path nor the count, and
    // must log a single error that names the refused path.
    gui->Loader().RegisterTemplate(FrameIdTable::MainHud, "frame_other");
    EXPECT_EQ(gui->Loader().GetTemplateRecord(FrameIdTable::MainHud)->path, "frame_main_hud");
    EXPECT_EQ(gui->Loader().RecordCount(), 44u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains("frame_other"));

    EXPECT_EQ(gui->Loader().GetTemplateRecord(FrameIdTable::Activity), nullptr);  // not in the table
    EXPECT_TRUE(capture.Contains("frame 11 has no template"));
}

TEST_F(FrameBuildTest, StartBuildsTheGroupsInOrderWithLoginFirstInEveryChain) {
    engine::LogCapture capture;
    gui->Start();
    ASSERT_TRUE(gui->FramesBuilt());
    // The undead group is built before the building group, so the expected order is simply the two
    // lists joined.
    std::vector<int32_t> order = ui::UiBuilder::UndeadGroup();
    const auto& building = ui::UiBuilder::BuildingGroup();
    order.insert(order.end(), building.begin(), building.end());
    EXPECT_EQ(gui->BuildOrder(), order);
    EXPECT_EQ(order.front(), FrameIdTable::Login);
    EXPECT_EQ((std::vector<int32_t>(order.begin(), order.begin() + 3)),
              (std::vector<int32_t>{FrameIdTable::Login, FrameIdTable::LoadingTip, FrameIdTable::ScreenFade}));
    // The 36 frames of the groups, the hint and screen-fade frames, and the unbuilt ids
    // other screens open (1, 11, 104, and 6 that the battle state closes).
    const size_t devPanel = std::count(order.begin(), order.end(), FrameIdTable::DebugPanel);
    EXPECT_EQ(gui->FrameCount(), 42u + devPanel);
    for (int32_t id : {FrameIdTable::Hint, FrameIdTable::ScreenFade, FrameIdTable::SimplePopup, FrameIdTable::Activity,
                       FrameIdTable::ItemShop, FrameIdTable::Battle})
        EXPECT_TRUE(gui->HasFrame(id)) << id;
    for (int32_t id : {FrameIdTable::Reserved3, FrameIdTable::Reserved105, FrameIdTable::Reserved109, FrameIdTable::Reserved499})
        EXPECT_FALSE(gui->HasFrame(id)) << id;

    const auto& chains = gui->Dispatcher().Handlers();
    for (std::string_view name : {ui::UiFrame::kOpenSettingMessage, ui::UiFrame::kHelpItemMessage, ui::PlaceholderFrame::kCloseMessage}) {
        // Chains are keyed by message id, so a message is made from the name just to get its id.
        auto it = chains.find(ui::GuiMessage(name).msgId);
        ASSERT_NE(it, chains.end()) << name;
        // Handlers are told apart by the address of their object; the front of the chain must be
        // the login frame, which the build order puts first.
        EXPECT_EQ(it->second->front().Object(), static_cast<const void*>(gui->GetFrame(FrameIdTable::Login))) << name;
    }
    EXPECT_TRUE(capture.Contains("UI builder: screen frames started"));
    EXPECT_TRUE(capture.Contains("UI builder: frame 8 LoginFrame built"));
    EXPECT_TRUE(capture.Contains("UI builder: frame 600 ScreenFadeFrame built"));

    // A second start must not build again; repeated work would show up as a longer order.
    gui->Start();  // once only
    EXPECT_EQ(gui->BuildOrder(), order);
}

TEST_F(FrameBuildTest, BuildingAnIdTwiceMakesOneFrameAndTheGlobalGroupIsEmpty) {
    engine::LogCapture capture;
    // Start() is not called in this test, so 20 is the only frame and the counts below start from
    // nothing.
    gui->Loader().RegisterTemplate(20, kProbeTemplate);
    engine::Task first = gui->Loader().BuildGuiFrame<ui::PlaceholderFrame>(20);
    ui::UiFrame* built = gui->GetFrame(20);
    engine::Task second = gui->Loader().BuildGuiFrame<ui::PlaceholderFrame>(20);
    // Both tasks are done without a step. The second finds the id taken, so it logs that, and the
    // first frame stays in place.
    EXPECT_TRUE(first.Done());
    EXPECT_TRUE(second.Done());
    EXPECT_EQ(gui->GetFrame(20), built);
    EXPECT_EQ(gui->FrameCount(), 1u);
    EXPECT_EQ(built->InitialRootDepth(), 10);
    EXPECT_TRUE(capture.Contains("frame 20 is built already"));

    engine::Task global = ui::UiBuilder::BuildGlobalUI(*gui);
    EXPECT_TRUE(global.Done());
    EXPECT_EQ(gui->FrameCount(), 1u);
}

TEST_F(FrameBuildTest, AScreensOwnFrameClassReplacesItsStandIn) {
    struct HudProbe : ui::UiFrame {
        using UiFrame::UiFrame;
    };
    // The class has to be set before Start(), because that is when the frames are made. Mail has
    // no class of its own here, so it still gets the placeholder.
    ui::UiBuilder::SetFrameClass<HudProbe>(FrameIdTable::MainHud);
    gui->Start();
    EXPECT_NE(dynamic_cast<HudProbe*>(gui->GetFrame(FrameIdTable::MainHud)), nullptr);
    EXPECT_NE(dynamic_cast<ui::PlaceholderFrame*>(gui->GetFrame(FrameIdTable::Mail)), nullptr);
}

TEST_F(FrameBuildTest, EveryBuiltFrameOpensOntoItsViewWithItsTitle) {
    gui->Start();
    for (int32_t id : gui->BuildOrder()) {
        // Each frame is opened and closed before the next one, so a view is checked without others
        // open from this loop.
        gui->OpenFrame(id);
        Step();
        ui::UiFrame* frame = gui->GetFrame(id);
        ASSERT_NE(frame->Root(), nullptr) << id;
        EXPECT_TRUE(frame->Root()->ActiveInHierarchy()) << id;
        // Frames whose real view is built have no stand-in window with a title.
        if (id != FrameIdTable::ScreenFade && id != FrameIdTable::InfoPopup && id != FrameIdTable::Dialogue &&
            id != FrameIdTable::Hint && id != FrameIdTable::SimplePopup) {
            auto* title = frame->Root()->FindChild("Window/Title")->GetComponent<engine::Label>();
            EXPECT_FALSE(title->Text().empty()) << id;
            EXPECT_EQ(title->Text().find("<<"), std::string::npos) << id << " " << title->Text();
        }
        gui->CloseFrame(id);
        Step();
        EXPECT_FALSE(gui->IsFrameOpen(id)) << id;
    }
}

TEST_F(FrameBuildTest, TheStandInsCloseButtonClosesItsFrame) {
    gui->Start();
    gui->OpenFrame(FrameIdTable::ItemShop);
    gui->OpenFrame(FrameIdTable::Mail);
    Step();
    engine::GameObject* close = gui->GetFrame(FrameIdTable::ItemShop)->Root()->FindChild("Window/Close");
    // A click without a receiver raises no error with this option, so only the frame's state after
    // the two steps shows that the button works.
    close->SendMessage("OnClick", {}, engine::SendOptions::DontRequireReceiver);
    Step();  // delivered
    Step();  // applied
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::ItemShop));
    // Placeholder frames share the close message, so Mail staying open shows that a frame acts
    // only on a close meant for itself.
    EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::Mail));
}

TEST_F(FrameBuildTest, TemplateNamesOutsideTheContentFolderLoadNothing) {
    engine::LogCapture capture;
    for (const char* name : {"../levels/main", "/etc/passwd", "frames/../../x", ""}) {
        // The name is passed by value because a coroutine keeps its own copy of its parameters;
        // the lambda captures nothing, so nothing is lost when the lambda object goes away.
        engine::Task load = [](std::string n) -> engine::Task {
            const engine::Json* description = co_await ui::FrameLoader::LoadTemplate(n);
            EXPECT_EQ(description, nullptr) << n;
        }(name);
        // The load ends without a frame being stepped, for the empty name as well as for the paths
        // that lead outside.
        EXPECT_TRUE(load.Done());
    }
    // Registering does not refuse the name. The refusal comes when the frame is opened, which
    // leaves it without a root and logs the reason.
    gui->Loader().RegisterTemplate(20, "../levels/main");
    ui::UiFrame* frame = gui->AddFrame(std::make_unique<ui::PlaceholderFrame>(20));
    gui->OpenFrame(20);
    Step();
    EXPECT_EQ(frame->Root(), nullptr);
    EXPECT_TRUE(capture.Contains("not a plain relative path"));
}

TEST_F(FrameBuildTest, TheScreenFadeDarkensStaysAndClosesOnceLightAgain) {
    gui->Start();
    ui::ScreenFadeFrame* fade = ui::ScreenFadeFrame::Instance();
    ASSERT_NE(fade, nullptr);
    // StartAnim opens the frame itself, so no OpenFrame call comes first.
    fade->StartAnim(true);
    EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::ScreenFade));
    // Ten steps of 0.1 make one second, by which time the shade is fully opaque.
    for (int i = 0; i < 10; ++i) Step(0.1f);
    auto* shade = fade->Root()->FindChild("Shade")->GetComponent<engine::Sprite>();
    EXPECT_FLOAT_EQ(shade->Alpha(), 1.0f);
    EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::ScreenFade));  // dark: stays

    // The way back runs on the same open frame, which closes itself at the end; no CloseFrame is
    // called here.
    fade->StartAnim(false);
    for (int i = 0; i < 10; ++i) Step(0.1f);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::ScreenFade));
}

}  // namespace
