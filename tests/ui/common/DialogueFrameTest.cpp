// The NPC dialogue frame: it shows the line it is given, and the player's click on its
// close button ends the dialogue, running what waits for it once; a line that starts the
// next one keeps the box open, and a dropped end action never runs.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/ConfigDatabase.h"
#include "config/PBConf.h"
#include "engine/input/UiEventSystem.h"
#include "engine/render/Atlas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewEmployee.h"
#include "services/localization/Localization.h"
#include "support/EngineFixture.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/DialogueFrame.h"
#include "ui/common/dialogs/SimpleDialogueView.h"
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
        Steps(120);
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

// A scripted dialogue of three lines, spoken for by role 5 where a line has a speaker:
// each line waits to be typed, a click on a whole line shows the next, and the click on
// the last one ends the box; a click while typing only completes the line.
TEST_F(DialogueFrameTest, AScenarioPlaysLineByLineWithTheRequestsSpeakerStandingIn) {
    auto bundle = std::make_unique<config::PBConf>();
    const int32_t speakers[] = {3, 0, -1};
    for (int32_t i = 0; i < 3; ++i) {
        config::PBScenarioConf line;
        line.pk = 7001;
        line.serialIndex = i + 1;
        line.roleId = speakers[i];
        line.leftSide = 0;
        line.localization = "scenario.1001.1";
        bundle->plots.push_back(line);
    }
    config::ConfigDatabase database;
    ASSERT_TRUE(database.Build(std::move(bundle)));
    config::ConfigDatabase::SetShared(&database);
    int done = 0;
    ui::UIUtil::ShowNPCDialog(7001, 5, [&] { ++done; }, 0, false);
    Steps(2);
    ASSERT_TRUE(Open());
    auto* view = frame->Root()->GetComponent<ui::SimpleDialogueView>();
    ASSERT_NE(view, nullptr);
    engine::GameObject* left = frame->Root()->FindChild(ui::SimpleDialogueView::kLeftPath);
    EXPECT_EQ(view->LineIndex(), 2);  // line 1 is up
    EXPECT_TRUE(left->ActiveSelf());
    ClickBox();  // while typing: the line is completed, nothing more
    EXPECT_EQ(view->LineIndex(), 2);
    EXPECT_EQ(Shown(), texts.GetText("scenario.1001.1"));
    struct Click {
        int32_t lineAfter;
        bool portrait;  // speaker 0 keeps its own (a figure); a negative one shows none
    } clicks[] = {{3, true}, {4, false}};
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.lineAfter);
        ClickClose();
        EXPECT_EQ(view->LineIndex(), c.lineAfter);
        EXPECT_EQ(left->ActiveSelf(), c.portrait);
        EXPECT_TRUE(Open());
    }
    EXPECT_TRUE(view->Finished());
    ClickClose();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Open());
    config::ConfigDatabase::SetShared(nullptr);
}

TEST_F(DialogueFrameTest, TheSpeakersPortraitWearsTheMoodOfThePlayersEmployee) {
    for (auto& atlas : engine::BuildProceduralAtlases()) engine::Atlases::Register(atlas);
    model::CompanyController company;
    ui::UiServices::SetCompany(&company);
    constexpr int32_t kSpeaker = 42;  // no person record: the attendant's figure
    auto employee = std::make_unique<model::PBViewEmployee>();
    employee->characterId = kSpeaker;
    model::PBViewEmployee* hired = employee.get();
    struct Case {
        bool employed;
        int32_t mood;
        std::string portrait;
    } cases[] = {{false, 0, "attendant"},        {true, 8, "attendant"},    {true, 7, "attendant_tired"},
                 {true, 2, "attendant_tired"},   {true, 1, "attendant_sad"}, {true, -3, "attendant_sad"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.employed) + " / " + std::to_string(c.mood));
        if (c.employed && company.Company().allEmployees.empty()) company.Company().allEmployees.push_back(std::move(employee));
        hired->curMood = c.mood;
        ui::UIUtil::ShowNPCDialog(std::string_view("Hello"), kSpeaker, [] {}, 0, false);
        Steps(2);
        ASSERT_TRUE(Open());
        auto* portrait = frame->Root()->FindChild(ui::SimpleDialogueView::kLeftPath)->GetComponent<engine::Sprite>();
        ASSERT_NE(portrait, nullptr);
        EXPECT_NE(engine::Atlases::FindSprite(engine::art::kCharacterAtlas, c.portrait), nullptr);
        EXPECT_EQ(portrait->SpriteName(), c.portrait);
        ClickClose();
        EXPECT_FALSE(Open());
    }
    ui::UiServices::SetCompany(nullptr);
    engine::Atlases::Clear();
}

TEST_F(DialogueFrameTest, TheRequestsSpeakerStandsInOnlyForLineSpeakers) {
    struct Case {
        int32_t line, npc, shown;
    } cases[] = {{3, 0, 3}, {0, 0, 0}, {-1, 0, -1}, {3, 5, 5}, {0, 5, 0}, {-1, 5, -1}, {1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + " / " + std::to_string(c.npc));
        EXPECT_EQ(ui::SimpleDialogueView::SpeakerOf(c.line, c.npc), c.shown);
    }
}

}  // namespace
