/*
 * Checks the root's coordinate conversions and where grids, anchors and panel constraints put
 * objects, by exact coordinates. The tests build a small tree under a new root, set the layout
 * fields, run the pass by hand or by stepping a frame, and read positions back. UI space has its
 * origin at the centre of the screen with y pointing up, so a 1280 x 720 screen spans -640 to 640
 * and -360 to 360.
 */
#include <gtest/gtest.h>

#include "engine/ui/Grid.h"
#include "support/EngineFixture.h"
#include "UiTestSupport.h"

namespace engine {
namespace {

using namespace ui_test;

class LayoutTest : public testing_support::EngineTest {
protected:
    // Screen size and safe area are static and outlive the root object. MakeRoot sets only the
    // size again, so without this reset the notch of one test would still apply in the next.
    void TearDown() override {
        UiRoot::SetScreenSize(1280, 720);
        UiRoot::ResetSafeArea();
        EngineTest::TearDown();
    }
};

TEST_F(LayoutTest, RootSpaceFollowsTheScreen) {
    GameObject* o = MakeRoot();
    UiRoot* root = o->GetComponent<UiRoot>();
    EXPECT_FLOAT_EQ(root->Width(), 1280);
    UiRoot::SetScreenSize(1440, 720);
    EXPECT_FLOAT_EQ(root->Width(), 1440);
    // Twice the pixels but still 720 units high: 1440 / 720 gives 2 pixels per unit, and 2560 / 2
    // a width of 1280.
    UiRoot::SetScreenSize(2560, 1440);
    EXPECT_FLOAT_EQ(root->Width(), 1280);
    EXPECT_FLOAT_EQ(root->PixelsPerUnit(), 2);
    EXPECT_EQ(root->ScreenToUi({1280, 720}), (Vec2{0, 0}));
    EXPECT_EQ(root->ScreenToUi({0, 0}), (Vec2{-640, -360}));
    EXPECT_EQ(root->UiToScreen({640, 360}), (Vec2{2560, 1440}));
    UiRoot::SetSafeArea({0, 0, 2560, 1340});  // 100 pixels of notch at the top
    // 1340 pixels are 670 units above the bottom edge at -360, which gives 310.
    EXPECT_FLOAT_EQ(root->SafeAreaRect().YMax(), 310);
    EXPECT_EQ(UiRoot::Of(*Child(*Child(*o, "a"), "b")), root);
}

TEST_F(LayoutTest, GridPlacesRowsAndColumnsAndHonoursPivotAndInactiveCells) {
    GameObject* root = MakeRoot();
    GameObject* g = Child(*root, "Grid");
    auto* grid = g->AddComponent<Grid>();
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    grid->maxPerLine = 2;
    for (int i = 0; i < 5; ++i) Child(*g, "c" + std::to_string(i), {7, 7, 3});
    grid->Reposition();
    auto pos = [&](int i) { return g->FindChild("c" + std::to_string(i))->transform().LocalPosition(); };
    EXPECT_EQ(pos(0), (Vec3{0, 0, 3}));
    EXPECT_EQ(pos(1), (Vec3{100, 0, 3}));
    EXPECT_EQ(pos(2), (Vec3{0, -50, 3}));
    // Index 4 with two per line is row 2, column 0, so y is -2 * 50. The z of 3 is kept while the
    // initial x and y of 7 are overwritten.
    EXPECT_EQ(pos(4), (Vec3{0, -100, 3}));

    // The limit of two now counts cells down a column, so index 2 starts the second column.
    grid->arrangement = GridArrangement::Vertical;
    grid->Reposition();
    EXPECT_EQ(pos(1), (Vec3{0, -50, 3}));
    EXPECT_EQ(pos(2), (Vec3{100, 0, 3}));

    grid->arrangement = GridArrangement::Horizontal;
    grid->pivot = Pivot::Center;  // block of 2 x 3 cells centred on the grid
    grid->Reposition();
    EXPECT_EQ(pos(0), (Vec3{-50, 50, 3}));

    grid->pivot = Pivot::TopLeft;
    grid->hideInactive = true;
    g->FindChild("c1")->SetActive(false);
    // With c1 inactive and skipped, c2 moves up from index 2 to index 1, the second column of the
    // first row.
    grid->Reposition();
    EXPECT_EQ(pos(2), (Vec3{100, 0, 3}));
    EXPECT_EQ(grid->GetChildList().size(), 4u);
    EXPECT_EQ(grid->GetIndex(&g->FindChild("c2")->transform()), 1);
    EXPECT_EQ(grid->GetChild(9), nullptr);
}

TEST_F(LayoutTest, GridSortsAndSnaps) {
    GameObject* root = MakeRoot();
    GameObject* g = Child(*root, "Grid");
    auto* grid = g->AddComponent<Grid>();
    Child(*g, "b", {0, 10, 0});
    Child(*g, "a", {0, 50, 0});
    grid->sorting = GridSorting::Alphabetic;
    auto list = grid->GetChildList();
    EXPECT_EQ(list[0]->gameObject().Name(), "a");
    grid->sorting = GridSorting::Vertical;
    EXPECT_EQ(grid->GetChildList()[0]->gameObject().Name(), "a");  // the top one first
    grid->arrangement = GridArrangement::CellSnap;
    grid->cellWidth = 10;
    grid->cellHeight = 20;
    g->FindChild("b")->transform().SetLocalPosition({25, 50, 0});
    grid->Reposition();
    // Halfway quotients go to the even cell: 2.5 -> 2.
    EXPECT_EQ(g->FindChild("b")->transform().LocalPosition(), (Vec3{20, 40, 0}));
}

TEST_F(LayoutTest, AnchorsFollowTheScreenAndOtherWidgets) {
    GameObject* root = MakeRoot();
    Sprite* bar = AddSprite(*Child(*root, "Bar"), 0, 10, 60);
    bar->LeftAnchor().toScreen = bar->RightAnchor().toScreen = bar->TopAnchor().toScreen = true;
    bar->LeftAnchor().absolute = 10;
    bar->RightAnchor().relative = 1;
    bar->RightAnchor().absolute = -10;
    bar->TopAnchor().relative = 1;  // only the top: the height is kept
    bar->TopAnchor().absolute = -20;
    bar->UpdateAnchors();
    EXPECT_EQ(bar->Width(), 1260);
    EXPECT_EQ(bar->Height(), 60);
    // The left edge is -640 + 10 and the right 640 - 10, hence 1260. The top is 360 - 20 = 340,
    // and 60 less gives the y of 280, since a Rect starts at its lower left corner.
    EXPECT_EQ(bar->RootRect(), (Rect{-630, 280, 1260, 60}));

    UiRoot::SetScreenSize(1440, 720);
    StepFrames(1);  // anchors update every frame
    EXPECT_EQ(bar->Width(), 1420);

    Sprite* tag = AddSprite(*Child(*root, "Tag"), 1, 30, 30);
    tag->LeftAnchor().target = Ref<GameObject>(&bar->gameObject());
    tag->LeftAnchor().relative = 1;
    tag->LeftAnchor().absolute = 5;
    tag->UpdateAnchors();
    // The bar's right edge on the wider screen is 720 - 10 = 710.
    EXPECT_FLOAT_EQ(tag->RootRect().x, 710 + 5);
}

TEST_F(LayoutTest, PanelConstrainsContentIntoItsView) {
    GameObject* root = MakeRoot();
    GameObject* view = Child(*root, "View");
    Panel* panel = AddPanel(*view, 1);
    panel->SetClipping(Clipping::Clip);
    panel->SetClipRegion({0, 0}, {200, 100});
    // Larger content must cover the view, smaller content must lie inside it.
    EXPECT_EQ(panel->CalculateConstrainOffset({-150, -60}, {250, 300}), (Vec2{0, 0}));
    // The view spans x -100 to 100, so a left edge at -50 leaves a gap of 50 to close.
    EXPECT_EQ(panel->CalculateConstrainOffset({-50, -60}, {350, 300}), (Vec2{-50, 0}));
    EXPECT_EQ(panel->CalculateConstrainOffset({-150, -40}, {250, 300}), (Vec2{0, -10}));
    // Content 70 high fits into the view, but its top at 80 is 30 above the view's top at 50.
    EXPECT_EQ(panel->CalculateConstrainOffset({-20, 10}, {20, 80}), (Vec2{0, -30}));
    EXPECT_EQ(panel->ViewSize(), (Vec2{200, 100}));
    panel->SetClipping(Clipping::None);
    EXPECT_EQ(panel->ViewSize(), (Vec2{1280, 720}));

    GameObject* content = Child(*view, "Content", {0, 200, 0});
    AddSprite(*content, 0, 50, 50);
    // Clipping has to be on again: against the full screen, content at y 175 to 225 would already
    // fit and nothing would move.
    panel->SetClipping(Clipping::Clip);
    EXPECT_TRUE(panel->ConstrainTargetToBounds(content->transform(), true));
    EXPECT_FLOAT_EQ(content->transform().LocalPosition().y, 25);
    EXPECT_FALSE(panel->ConstrainTargetToBounds(content->transform(), true));
}

}  // namespace
}  // namespace engine
