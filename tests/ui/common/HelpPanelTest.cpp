// The help panel of a frame: its button opens the rows of the frame's current page and
// closes them again, each row posts its own entry's id (which the frame acts on), a page
// without entries only shows a toast, and the content is fitted to the rows.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/ConfigDatabase.h"
#include "config/PBConf.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "services/localization/Localization.h"
#include "support/EngineFixture.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/items/HelpPanel.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/HintSequence.h"
#include "ui/framework/frames/UiFrame.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"
#include "ui/framework/widgets/UIGrid.h"

namespace {

// The view template, the frame and the extraA of each entry made by Entry share this id, and the
// opened panel must report it as its frameId.
constexpr int32_t kFrame = 101;
constexpr const char* kView = "test_help_frame";

// Makes helpPanel and helpTopic public so tests can reach the panel and switch pages. The topic
// counts from zero while entries count pages from one: topic 0 lists the rows of page 1, topic 1
// those of page 2.
class HelpFrame : public ui::UiFrame {
public:
    using UiFrame::helpPanel;
    using UiFrame::helpTopic;
    explicit HelpFrame(int32_t id) : UiFrame(id) {
        hasHelpPanel = true;
        helpTopic = 0;
    }
};

// extraA and extraB place an entry by frame and page. What targetId refers to depends on
// actionKind: an NPC dialogue for 0, a hint sequence for 1, a guide to replay for 2.
config::HelpEntryConfig Entry(int32_t id, int32_t page, int32_t kind, int32_t target) {
    config::HelpEntryConfig e;
    e.id = id;
    e.extraA = kFrame;
    e.extraB = page;
    e.actionKind = kind;
    e.desc = "help.company.reviews";
    e.targetId = target;
    return e;
}

class HelpPanelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::UiRoot::SetScreenSize(1280, 720);
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        ui::RegisterFrameworkBehaviours();
        ui::RegisterCommonUiBehaviours();
        ui::UiServices::SetHost(nullptr);
        auto bundle = std::make_unique<config::PBConf>();
        // Ids 7 to 9 share page 1 and cover the three kinds. Entry 10 sits on page 3, so a listing
        // that ignored the page would show a fourth row. Page 2 stays empty for the toast test.
        bundle->helpEntries = {Entry(7, 1, 0, 1014), Entry(8, 1, 2, 52046), Entry(9, 1, 1, 3), Entry(10, 3, 0, 1)};
        database.Build(std::move(bundle));
        config::ConfigDatabase::SetShared(&database);
        // The hint step in the test of entry kinds refers to this view by its name, so the two
        // must change together.
        engine::Templates::Register(kView, engine::Json{{"name", "HelpFrameView"},
                                                        {"behaviours", {{{"type", "Panel"}, {"fields", {{"depth", 10}}}}, {{"type", "UiInputReceiver"}}}},
                                                        {"children", {{{"name", "HelpHolder"}, {"position", {0, -300, 0}}}}}});
        gui = std::make_unique<ui::GuiManager>();
        gui->Loader().RegisterTemplate(kFrame, kView);
        // The manager takes ownership; the pointer kept here is borrowed and ends with
        // gui.reset().
        frame = static_cast<HelpFrame*>(gui->AddFrame(std::make_unique<HelpFrame>(kFrame)));
        gui->Hooks().showNpcDialog = [this](int32_t id) { acted.push_back(id); };
        // Stored negated, so one list shows which hook ran: 1014 is a dialogue, -52046 a replayed
        // guide.
        gui->Hooks().replayGuide = [this](int32_t id) { acted.push_back(-id); };
        gui->OpenFrame(kFrame);
        Steps(3);
        ASSERT_NE(frame->helpPanel.Get(), nullptr);
        panel = frame->helpPanel->GetComponent<ui::HelpPanel>();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        ui::Toasts::KillToast();
        // The manager and its frames go while the table and texts still exist. The shared pointers
        // are cleared next, before the members they point to are destroyed with the fixture.
        gui.reset();
        config::ConfigDatabase::SetShared(nullptr);
        services::Localization::SetShared(nullptr);
        EngineTest::TearDown();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Instance().Step(1.0f / 60);
            gui->Update();
        }
    }
    void ClickHelpButton() {
        engine::UiEventSystem::Click(panel->helpBtnGO.Get());
        Steps(2);
    }
    std::vector<engine::GameObject*> Rows() const {
        std::vector<engine::GameObject*> rows;
        // The grid can still hold children already marked destroyed after a rebuild, so those are
        // left out of the count.
        for (engine::Transform* t : panel->helpItemsGrid->transform().Children())
            if (!t->gameObject().IsDestroyed()) rows.push_back(&t->gameObject());
        return rows;
    }

    services::Localization texts{2};
    config::ConfigDatabase database;
    std::unique_ptr<ui::GuiManager> gui;
    HelpFrame* frame = nullptr;
    ui::HelpPanel* panel = nullptr;
    std::vector<int32_t> acted;
};

TEST_F(HelpPanelTest, TheButtonOpensThePagesRowsAndClosesThemAgain) {
    EXPECT_FALSE(panel->IsOpen());
    ClickHelpButton();
    EXPECT_EQ(panel->frameId, kFrame);
    ASSERT_TRUE(panel->IsOpen());
    std::vector<engine::GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    std::vector<int32_t> ids;
    for (engine::GameObject* row : rows) ids.push_back(row->GetComponent<ui::MessageButton>()->msgData);
    EXPECT_EQ(ids, (std::vector<int32_t>{7, 8, 9}));
    EXPECT_EQ(rows[0]->GetComponentInChildren<engine::Label>()->Text(), texts.GetText("help.company.reviews"));
    Steps(30);
    EXPECT_FLOAT_EQ(panel->helpContentPanel->Alpha(), 1);  // shown once the opening tween ends
    ClickHelpButton();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(Rows().size(), 3u);  // rebuilt only on opening
}

TEST_F(HelpPanelTest, EachRowPostsItsEntryAndTheFrameActsOnIt) {
    ClickHelpButton();
    std::vector<engine::GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    engine::UiEventSystem::Click(rows[0]);
    Steps(2);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FLOAT_EQ(panel->helpContentPanel->Alpha(), 0);
    ClickHelpButton();
    // Fetched anew because opening rebuilds the rows; the pointers in rows belong to the first
    // opening.
    engine::UiEventSystem::Click(Rows()[1]);
    Steps(2);
    EXPECT_EQ(acted, (std::vector<int32_t>{1014, -52046}));
}

// Each kind of help entry does its own thing (0 the NPC dialogue, 2 the guide replayed,
// 1 the hint sequence); an id the table does not know only closes the panel.
TEST_F(HelpPanelTest, EachKindOfEntryActsAndAnUnknownIdOnlyClosesThePanel) {
    auto step = std::make_shared<ui::HintStep>();
    step->SetHintStep("HelpFrameView", "help.company.reviews");
    // Id 3 is the targetId of entry 9, which is how posting 9 starts this sequence.
    gui->HintPlayer().AddHintStep(3, step);
    struct Case {
        int32_t entry;
        std::vector<int32_t> acted;
        bool hintShown;
    };
    // The hint comes last: its frame then stands over the help.
    for (const Case& c : {Case{7, {1014}, false}, Case{8, {-52046}, false}, Case{99, {}, false}, Case{9, {}, true}}) {
        SCOPED_TRACE(c.entry);
        acted.clear();
        ClickHelpButton();
        ASSERT_TRUE(panel->IsOpen());
        // Posted straight to the manager, since id 99 has no row to click. Each pass also relies
        // on the one before having closed the panel, as the help button toggles it.
        auto message = std::make_unique<ui::GuiDataMessage>(ui::UiFrame::kHelpItemMessage);
        message->intValue = c.entry;
        gui->Post(std::move(message));
        Steps(2);
        EXPECT_FALSE(panel->IsOpen());
        EXPECT_EQ(acted, c.acted);
        EXPECT_EQ(gui->HintPlayer().CurrentStep() == step.get(), c.hintShown);
    }
}

TEST_F(HelpPanelTest, APageWithoutEntriesOnlyShowsAToast) {
    // Opened on page 1 first, to show that a click on the empty page neither closes the panel nor
    // replaces its three rows.
    ClickHelpButton();
    ASSERT_TRUE(panel->IsOpen());
    frame->helpTopic = 1;  // page 2 lists nothing
    ClickHelpButton();
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(Rows().size(), 3u);
    ASSERT_NE(ui::Toasts::CurrentToast(), nullptr);
}

TEST_F(HelpPanelTest, TheContentIsFittedToTheRowsWithItsTopEdgeKept) {
    // Three rows of 80 take 240; the background is expected at 270, 30 more, and the clip at 250,
    // 10 more. The clip grows by 80 from 170, half of it upwards, so the panel must move down by
    // 40. Leaving the clip centre's own offset aside, the top edge was y + 85 and is still y - 40
    // + 125 = y + 85.
    panel->helpItemsGrid->cellHeight = 80;
    engine::Panel* clip = panel->helpCotentScrollViewPanel.Get();
    clip->SetClipRegion(clip->ClipCenter(), {clip->ClipSize().x, 170});
    const float y = clip->transform().LocalPosition().y;
    panel->FitHelpContent(3);
    EXPECT_EQ(panel->helpContentBg->Height(), 270);
    EXPECT_FLOAT_EQ(clip->ClipSize().y, 250);
    EXPECT_FLOAT_EQ(clip->transform().LocalPosition().y, y - 40);
}

}  // namespace
