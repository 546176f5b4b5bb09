// The layout grid: cell positions for each arrangement, line length and pivot, cell
// snapping with halves to even, sorting, hidden children, springs, requests, and the
// staged reveals that follow each placement (timing, end states, the once-only flag).

#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Spring.h"
#include "ui/framework/widgets/ShowHideTweens.h"
#include "ui/framework/widgets/UIGrid.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using ui::GridArrangement;
using ui::UIGrid;

// Every test starts with one grid on a parentless root object and no cells. The expected positions
// rest on the grid's own cell size of 200 by 200, which the tests leave as it is except in the
// snapping one.
class GridTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Grid");
        grid = root->AddComponent<UIGrid>();
    }
    // Cells are added in sibling order, so a vector index is also the cell's place in an unsorted
    // grid. The reveal tests need the sprites, because they read the alpha from them.
    std::vector<GameObject*> AddCells(int n, bool widgets = true) {
        std::vector<GameObject*> cells;
        for (int i = 0; i < n; ++i) {
            GameObject* c = GameObject::Create("Cell" + std::to_string(i), root);
            if (widgets) c->AddComponent<engine::Sprite>();
            cells.push_back(c);
        }
        return cells;
    }
    static Vec3 Pos(GameObject* o) { return o->transform().LocalPosition(); }
    static int ActiveCount(const std::vector<GameObject*>& cells) {
        int n = 0;
        for (auto* c : cells) n += c->ActiveSelf();
        return n;
    }
    // Each step advances the whole engine by dt, so n frames make n * dt seconds for springs,
    // waits and tweens alike.
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(dt);
    }

    GameObject* root = nullptr;
    UIGrid* grid = nullptr;
};

// The expected positions are listed in creation order, one for each cell; a maxPerLine of 0 puts
// no limit on the line.
struct LayoutCase {
    const char* name;
    GridArrangement arrangement;
    int maxPerLine;
    engine::Pivot pivot;
    int cells;
    std::vector<Vec3> expected;
};

TEST_F(GridTest, CellsAreLaidOutByArrangementLineLengthAndPivot) {
    // The pivot shifts the whole block by its extent. Three centred cells span 400, so the row
    // starts at -200. The bottom-right block of two by two spans 200 each way, so its first cell
    // lands at (-200, 200) and its last at the origin.
    const LayoutCase cases[] = {
        {"one row", GridArrangement::Horizontal, 0, engine::Pivot::TopLeft, 3, {{0, 0, 0}, {200, 0, 0}, {400, 0, 0}}},
        {"rows of three", GridArrangement::Horizontal, 3, engine::Pivot::TopLeft, 4, {{0, 0, 0}, {200, 0, 0}, {400, 0, 0}, {0, -200, 0}}},
        {"columns of two", GridArrangement::Vertical, 2, engine::Pivot::TopLeft, 4, {{0, 0, 0}, {0, -200, 0}, {200, 0, 0}, {200, -200, 0}}},
        {"centred row", GridArrangement::Horizontal, 0, engine::Pivot::Center, 3, {{-200, 0, 0}, {0, 0, 0}, {200, 0, 0}}},
        {"bottom-right block", GridArrangement::Horizontal, 2, engine::Pivot::BottomRight, 4,
         {{-200, 200, 0}, {0, 200, 0}, {-200, 0, 0}, {0, 0, 0}}},
    };
    for (const LayoutCase& c : cases) {
        // The child list is copied before the loop, because destroying a child takes it out of the
        // list that would otherwise be walked.
        for (engine::Transform* t : std::vector<engine::Transform*>(root->transform().Children())) engine::DestroyImmediate(&t->gameObject());
        // On the first pass this frame also uses up the grid's first activation, which lays out by
        // itself; the positions checked below then come from the explicit ArrangeCells call.
        Frames(1, 0.016f);
        grid->arrangement = c.arrangement;
        grid->maxPerLine = c.maxPerLine;
        grid->pivot = c.pivot;
        auto cells = AddCells(c.cells);
        grid->ArrangeCells();
        for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(Pos(cells[i]), c.expected[i]) << c.name << " cell " << i;
    }
}

TEST_F(GridTest, CellSnapRoundsHalvesToEvenAndIgnoresSorting) {
    grid->arrangement = GridArrangement::CellSnap;
    grid->cellWidth = 100;
    grid->cellHeight = 0;  // y left alone
    grid->sorting = ui::GridSorting::Alphabetic;
    auto cells = AddCells(4);
    // Divided by the cell width of 100 these are 2.5, 3.5, -2.5 and 1.49. The halves go to the
    // even neighbours 2, 4 and -2, where rounding away from zero would give 3, 4 and -3; 1.49
    // simply rounds to 1.
    const float xs[] = {250, 350, -250, 149};
    const float want[] = {200, 400, -200, 100};
    for (int i = 0; i < 4; ++i) cells[static_cast<size_t>(i)]->transform().SetLocalPosition({xs[i], 33, 0});
    // In alphabetical order "Z" would come after "Cell1" to "Cell3", so finding this cell still at
    // the front shows that the sorting is not applied in snap mode.
    cells[0]->SetName("Z");
    grid->ArrangeCells();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Pos(cells[static_cast<size_t>(i)]), (Vec3{want[i], 33, 0})) << i;
    EXPECT_EQ(grid->CollectCells().front(), &cells[0]->transform());  // sibling order kept
}

TEST_F(GridTest, SortingAndHiddenChildrenDecideTheOrder) {
    auto cells = AddCells(3);
    cells[0]->transform().SetLocalPosition({0, -50, 0});
    cells[1]->transform().SetLocalPosition({0, 80, 0});
    cells[2]->transform().SetLocalPosition({0, 10, 0});
    grid->sorting = ui::GridSorting::Vertical;
    // Vertical sorting runs from the top down, by falling y: 80, 10, -50.
    EXPECT_EQ(grid->CollectCells(), (std::vector<engine::Transform*>{&cells[1]->transform(), &cells[2]->transform(), &cells[0]->transform()}));
    grid->sorting = ui::GridSorting::Custom;  // no comparer: sibling order
    EXPECT_EQ(grid->CellAt(0), &cells[0]->transform());
    // A negative result puts a first, so the greater name leads and Cell2 comes to the front.
    grid->onCustomSort = [](engine::Transform* a, engine::Transform* b) { return a->gameObject().Name() > b->gameObject().Name() ? -1 : 1; };
    EXPECT_EQ(grid->CellAt(0), &cells[2]->transform());

    grid->sorting = ui::GridSorting::None;
    cells[1]->SetActive(false);
    EXPECT_EQ(grid->CollectCells().size(), 3u);  // laid out unless hidden ones are left out
    grid->hideInactive = true;
    // With the hidden Cell1 left out the list is Cell0, Cell2, so Cell2 moves up from index 2 to
    // 1.
    EXPECT_EQ(grid->IndexOfCell(&cells[2]->transform()), 1);
    // A child that is left out gets the same -1 as one that cannot be found, and an index past the
    // end gives null instead of failing.
    EXPECT_EQ(grid->IndexOfCell(&cells[1]->transform()), -1);
    EXPECT_EQ(grid->CellAt(5), nullptr);

    GameObject* stranger = GameObject::Create("Stranger");
    // An object that is not among the grid's cells is refused with false.
    EXPECT_FALSE(grid->RemoveCell(&stranger->transform()));
    EXPECT_TRUE(grid->RemoveCell(&cells[0]->transform()));
    EXPECT_EQ(Pos(cells[2]), (Vec3{0, 0, 0}));  // placed as if the removed one were gone
    // RemoveCell only places the remaining cells anew; the removed object stays a child of the
    // grid, and moving or destroying it is left to the caller.
    EXPECT_EQ(cells[0]->transform().Parent(), &root->transform());
}

TEST_F(GridTest, SmoothGridsSpringExceptCellsAlreadyInPlaceUnderATopLeftPivot) {
    grid->animateSmoothly = true;
    auto cells = AddCells(2);
    cells[0]->transform().SetLocalPosition({0.005f, 0, 0});  // within 0.01 of (0, 0)
    grid->ArrangeCells();
    // A cell this close is set exactly on its place without a spring, which is why the next check
    // can ask for equality instead of a tolerance.
    EXPECT_EQ(cells[0]->GetComponent<engine::SpringPosition>(), nullptr);
    EXPECT_EQ(Pos(cells[0]), (Vec3{0, 0, 0}));
    // The second cell also starts near the origin but belongs at x 200, far outside the tolerance,
    // so it gets a spring whose target is its place in the grid.
    ASSERT_NE(cells[1]->GetComponent<engine::SpringPosition>(), nullptr);
    EXPECT_EQ(cells[1]->GetComponent<engine::SpringPosition>()->target, (Vec3{200, 0, 0}));

    grid->pivot = engine::Pivot::Center;  // any other pivot: always a spring
    grid->ArrangeCells();
    ASSERT_NE(cells[0]->GetComponent<engine::SpringPosition>(), nullptr);
    // Two cells span 200, so centring puts the first at -100 and the second at 100.
    EXPECT_EQ(cells[0]->GetComponent<engine::SpringPosition>()->target, (Vec3{-100, 0, 0}));
}

TEST_F(GridTest, TheFirstActivationLaysOutAtOnceAndARequestLaysOutOnceNextFrame) {
    grid->animateSmoothly = true;
    auto cells = AddCells(2);
    Frames(1, 0.016f);  // first activation: placed without springs, then switched off
    EXPECT_EQ(Pos(cells[1]), (Vec3{200, 0, 0}));
    EXPECT_EQ(cells[1]->GetComponent<engine::SpringPosition>(), nullptr);
    EXPECT_FALSE(grid->Enabled());
    // The first layout skips the springs without changing the setting, so later layouts still
    // follow it.
    EXPECT_TRUE(grid->animateSmoothly);

    // With springs on, the third cell would only start moving in the next frame; switched off, its
    // final position can be checked after one.
    grid->animateSmoothly = false;
    GameObject* third = GameObject::Create("Cell2", root);
    // Passing false does not wake the grid. Passing true enables it, the next frame does the
    // layout, and then the grid switches itself off and the request is no longer pending.
    grid->SetRequestArrange(false);
    EXPECT_FALSE(grid->Enabled());
    grid->SetRequestArrange(true);
    EXPECT_TRUE(grid->ArrangePending());
    Frames(1, 0.016f);
    EXPECT_EQ(Pos(third), (Vec3{400, 0, 0}));
    EXPECT_FALSE(grid->Enabled());
    EXPECT_FALSE(grid->ArrangePending());
}

// Cells shown after each frame of 0.15 s: the first at once, then one per interval,
// each next wait starting when the previous cell appeared.
TEST_F(GridTest, AGridRevealShowsOneCellPerIntervalAndEndsFullyShown) {
    Frames(1, 0.016f);  // past the first activation, which lays out (and reveals) by itself
    // The kind is set only after the first activation has passed, so that the reveal checked here
    // is the one started by the call to ArrangeCells below.
    grid->ceilTweenType = ui::CellTweenType::FadeIn;
    auto cells = AddCells(4);
    grid->ArrangeCells();
    // No frame has run since the layout, so the first cell is switched on within the call itself,
    // still fully transparent.
    EXPECT_EQ(ActiveCount(cells), 1);
    EXPECT_FLOAT_EQ(cells[0]->GetComponent<engine::Sprite>()->Alpha(), 0.0f);
    // The interval is longer than one frame of 0.15 s but fits into two. Since each wait starts
    // when the previous cell appeared, a new cell comes every second frame: at 0.3, 0.6 and 0.9 s.
    const int expected[] = {1, 2, 2, 3, 3, 4};
    for (int i = 0; i < 6; ++i) {
        Frames(1, 0.15f);
        EXPECT_EQ(ActiveCount(cells), expected[i]) << "after frame " << i + 1;
    }
    // The last cell appeared only in the sixth frame, so it needs this further time to finish its
    // fade.
    Frames(3, 0.15f);
    for (auto* c : cells) EXPECT_FLOAT_EQ(c->GetComponent<engine::Sprite>()->Alpha(), 1.0f);
}

TEST_F(GridTest, RevealKindsEndWithTheirCellsInPlaceAtFullSize) {
    const ui::CellTweenType kinds[] = {ui::CellTweenType::ScaleFadeIn, ui::CellTweenType::MoveInHorizentally,
                                       ui::CellTweenType::MoveInVertically, ui::CellTweenType::ScaleIn};
    for (ui::CellTweenType kind : kinds) {
        // Each kind gets a host and grid of its own, so no tween state carries over from the kind
        // before. The frame below takes the new grid past its first activation while it is still
        // empty.
        GameObject* host = GameObject::Create("Host");
        auto* g = host->AddComponent<UIGrid>();
        Frames(1, 0.016f);
        g->ceilTweenType = kind;
        std::vector<GameObject*> cells;
        for (int i = 0; i < 3; ++i) {
            GameObject* c = GameObject::Create("C", host);
            c->AddComponent<engine::Sprite>();
            cells.push_back(c);
        }
        g->ArrangeCells();
        if (kind == ui::CellTweenType::MoveInHorizentally) {
            // The slide kinds start a cell 200 away from its place, to the left or below, and
            // already within the ArrangeCells call, so no frame is drawn with the cell at its
            // target.
            EXPECT_EQ(Pos(cells[0]), (Vec3{-200, 0, 0}));
        } else if (kind == ui::CellTweenType::MoveInVertically) {
            EXPECT_EQ(Pos(cells[0]), (Vec3{0, -200, 0}));
        } else if (kind == ui::CellTweenType::ScaleIn) {
            EXPECT_EQ(cells[0]->transform().LocalScale(), (Vec3{0, 0, 0}));
        }
        // One and a half seconds cover the staggered starts of all three cells as well as the last
        // cell's own tween.
        Frames(30, 0.05f);
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_TRUE(cells[i]->ActiveSelf()) << static_cast<int>(kind);
            // The places are 0, 200 and 400 whatever the kind. A reveal may change position, scale
            // and alpha on the way, but must leave none of them altered at the end.
            EXPECT_NEAR(Pos(cells[i]).x, 200.0f * static_cast<float>(i), 0.01f) << static_cast<int>(kind);
            EXPECT_NEAR(Pos(cells[i]).y, 0.0f, 0.01f) << static_cast<int>(kind);
            EXPECT_EQ(cells[i]->transform().LocalScale(), (Vec3{1, 1, 1})) << static_cast<int>(kind);
            EXPECT_FLOAT_EQ(cells[i]->GetComponent<engine::Sprite>()->Alpha(), 1.0f) << static_cast<int>(kind);
        }
        engine::DestroyImmediate(host);
    }
}

TEST_F(GridTest, TwoStepRevealDropsEachCellInAtTheFrontAndPushesTheOthersRight) {
    grid->ceilTweenType = ui::CellTweenType::MoveTwoStepIn;
    auto cells = AddCells(3);
    grid->ArrangeCells();
    // Cells that have not had their turn wait hidden at the front place, raised by 40.
    EXPECT_EQ(Pos(cells[1]), (Vec3{0, 40, 0}));
    EXPECT_FALSE(cells[1]->ActiveSelf());
    Frames(40, 0.05f);
    // The order ends up reversed: the first cell is pushed right twice, to 400, the second once,
    // to 200, and the last one stays at the front.
    EXPECT_NEAR(Pos(cells[0]).x, 400, 0.01f);
    EXPECT_NEAR(Pos(cells[1]).x, 200, 0.01f);
    EXPECT_NEAR(Pos(cells[2]).x, 0, 0.01f);
    for (auto* c : cells) EXPECT_NEAR(Pos(c).y, 0, 0.01f);
}

TEST_F(GridTest, WithTheOnceFlagOnlyTheFirstLayoutReveals) {
    grid->ceilTweenType = ui::CellTweenType::FadeIn;
    grid->bDoTweenOnce = true;
    auto cells = AddCells(3);
    grid->ArrangeCells();
    EXPECT_EQ(ActiveCount(cells), 1);
    // The flag works by setting the kind to None as soon as a layout has started its reveal. The
    // running reveal goes on, but code that reads the kind afterwards no longer sees FadeIn.
    EXPECT_EQ(grid->ceilTweenType, ui::CellTweenType::None);
    Frames(20, 0.05f);
    grid->ArrangeCells();
    EXPECT_EQ(ActiveCount(cells), 3);  // placed, not hidden again
}

TEST_F(GridTest, AGridWithoutChildrenPlacesNothingAndRevealsNothing) {
    grid->ceilTweenType = ui::CellTweenType::FadeIn;
    grid->ArrangeCells();
    Frames(5, 0.1f);
    // The tween component is added to the grid's object even without cells; its index staying at
    // -1 shows that it never got to one.
    EXPECT_NE(root->GetComponent<ui::CellTweenFadeIn>(), nullptr);
    EXPECT_EQ(root->GetComponent<ui::CellTweenFadeIn>()->cellIndex, -1);
}

// ---- staged shows (list mode) ---------------------------------------------------------

class StagedShowTest : public GridTest {
protected:
    ui::StagedShow* MakeShow(ui::CellTweenType kind, bool once, bool inverse, int parts) {
        GameObject* o = GameObject::Create("Show");
        // The object is switched off before the component is added, because activation starts the
        // reveal; the kind, the flags and the parts must all be in place by then.
        o->SetActive(false);
        auto* show = o->AddComponent<ui::StagedShow>();
        show->ceilTweenType = kind;
        show->bDoTweenOnce = once;
        show->bInverse = inverse;
        for (int i = 0; i < parts; ++i) {
            GameObject* p = GameObject::Create("Part" + std::to_string(i), o);
            p->transform().SetLocalPosition({0, -60.0f * static_cast<float>(i), 0});
            show->parts2Show.emplace_back(p->AddComponent<engine::Sprite>());
            partObjects.push_back(p);
        }
        return show;
    }
    // MakeShow appends to this list without clearing it, so a test that makes a second show has to
    // empty it first.
    std::vector<GameObject*> partObjects;
};

TEST_F(StagedShowTest, TheFirstActivationRevealsAfterHalfASecondAndLaterOnesShowAtOnce) {
    ui::StagedShow* show = MakeShow(ui::CellTweenType::MoveInHorizentally, true, false, 3);
    show->gameObject().SetActive(true);
    EXPECT_TRUE(show->bExecuting);
    // The parts were created active, so a count of zero means that the activation itself switched
    // them off for the wait.
    EXPECT_EQ(ActiveCount(partObjects), 0);
    Frames(4, 0.1f);  // 0.4 s: still waiting
    EXPECT_EQ(ActiveCount(partObjects), 0);
    Frames(2, 0.1f);
    EXPECT_EQ(ActiveCount(partObjects), 1);
    EXPECT_LT(Pos(partObjects[0]).x, 0.0f);  // sliding in from the left
    Frames(20, 0.1f);
    EXPECT_EQ(ActiveCount(partObjects), 3);
    EXPECT_FALSE(show->bExecuting);  // the slide-in kinds clear it at the end
    EXPECT_NEAR(Pos(partObjects[2]).x, 0, 0.01f);

    // The once flag was set for this show, so switching it off and on again leaves the parts shown
    // instead of hiding them for another wait.
    show->gameObject().SetActive(false);
    show->gameObject().SetActive(true);
    EXPECT_EQ(ActiveCount(partObjects), 3);  // no second reveal
}

TEST_F(StagedShowTest, TheInverseFlagSlidesInFromTheRight) {
    ui::StagedShow* show = MakeShow(ui::CellTweenType::MoveInVertically, false, true, 1);
    show->gameObject().SetActive(true);
    Frames(6, 0.1f);
    ASSERT_TRUE(partObjects[0]->ActiveSelf());
    // With the vertical kind the flag acts on y: the part starts above its place at y 0 instead of
    // below it.
    EXPECT_GT(Pos(partObjects[0]).y, 0.0f);  // from +200
}

TEST_F(StagedShowTest, AFadeInShowStaysExecutingAndAnEmptyListShowsNothing) {
    ui::StagedShow* fade = MakeShow(ui::CellTweenType::FadeIn, false, false, 2);
    fade->gameObject().SetActive(true);
    Frames(20, 0.1f);
    EXPECT_EQ(ActiveCount(partObjects), 2);
    // All parts are shown by now, yet the flag is still set, so for this kind bExecuting does not
    // tell whether the reveal has ended. An empty list leaves it set too.
    EXPECT_TRUE(fade->bExecuting);

    partObjects.clear();
    ui::StagedShow* empty = MakeShow(ui::CellTweenType::ScaleFadeIn, false, false, 0);
    empty->gameObject().SetActive(true);
    Frames(10, 0.1f);
    EXPECT_TRUE(empty->bExecuting);
}

}  // namespace
