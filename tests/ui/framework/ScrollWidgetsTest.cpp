// The page view and the scaled strip, the poster carousel, the perspective mesh and the
// tooltip window: their layouts, moves and fades by the numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "engine/base/Json.h"
#include "engine/input/RawInput.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRoot.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"
#include "ui/framework/widgets/PagedScrollViews.h"
#include "ui/framework/widgets/PosterCarousel.h"
#include "ui/framework/widgets/TiltedMeshEffect.h"
#include "ui/framework/widgets/TooltipWindow.h"
#include "ui/framework/widgets/UIGrid.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Drives scroll widgets, a poster carousel, a mesh effect and a tooltip on the UI root of the
// framework fixture, and compares positions, scales and alphas with numbers worked out by hand.
// The tests build their widgets under root, step once so that these set themselves up, and then
// either let frames run or call a widget's own step method. ClipView supplies the clipped panel
// whose width serves as the page width. The carousel and tooltip fixtures derive from this one and
// need its SetUp to run before their own.
class ScrollWidgetsTest : public ui_testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Templates name their behaviours by type, as the carousel's do, so the types have to be
        // registered before a template is built.
        ui::RegisterFrameworkBehaviours();
        engine::UiEventSystem::Reset();
        engine::RawInput::Instance().Reset();
        engine::RawInput::Instance().SetScreenSize(1280, 720);
        root = gui->UiRootObject();
    }
    void TearDown() override {
        // The hover and press state is shared by the process and may concern objects of this test,
        // so it is dropped before the base fixture takes the scene down.
        engine::UiEventSystem::Reset();
        engine::RawInput::Instance().Reset();
        FrameworkTest::TearDown();
    }
    // One frame, with the input of the frame used up.
    void Frame(float dt) {
        Step(dt);
        // Input is ended after the step, so that a press or release is seen by exactly one frame.
        engine::RawInput::Instance().EndFrame();
    }
    GameObject* ClipView(const char* name, float width, float height) {
        GameObject* o = GameObject::Create(name, root);
        auto* panel = o->AddComponent<engine::Panel>();
        panel->SetClipping(engine::Clipping::Clip);
        // The region is centred on the object: a width of 600 covers x from -300 to 300.
        panel->SetClipRegion({0, 0}, {width, height});
        return o;
    }
    GameObject* root = nullptr;
};

// ---- page view and scaled strip ----

TEST_F(ScrollWidgetsTest, FourPagesGetFourIndicatorsAndAHalfOffsetRoundsToEven) {
    // The dot's width of 20 is also the spacing expected below.
    engine::Templates::Register("test_dot", engine::Json{{"name", "Dot"}, {"behaviours", {{{"type", "Sprite"}, {"fields", {{"width", 20}, {"height", 20}}}}}}});
    GameObject* view = ClipView("Pages", 600, 200);
    GameObject* dots = GameObject::Create("Dots", root);
    auto* pages = view->AddComponent<ui::UIScrollViewDiscrete>();
    pages->movement = engine::ScrollMovement::Horizontal;
    pages->indicatorTemplate = "test_dot";
    pages->indicatorGroup = engine::Ref<GameObject>(dots);
    GameObject* content = GameObject::Create(ui::kContentRoot, view);
    // The children of the content root are what is counted as pages, so they can be empty objects.
    for (int i = 0; i < 4; ++i) GameObject::Create("Page", content);
    Step(0.02f);
    ASSERT_EQ(pages->indicators.size(), 4u);
    // Dot i sits at (i - 2) * 20, which makes the row start at -40 and end at 20.
    const float xs[] = {-40, -20, 0, 20};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(pages->indicators[i]->transform().LocalPosition().x, xs[i]) << i;
        EXPECT_FLOAT_EQ(pages->indicators[i]->Alpha(), i == 0 ? 1.0f : 0.5f) << i;
    }
    // Offsets of 1.5 and 2.5 pages both round to 2, and pages count from 1, so both give page 3.
    // Rounding halves upwards would give page 4 for the second.
    for (float widths : {1.5f, 2.5f}) {
        SCOPED_TRACE(widths);
        view->GetComponent<engine::Panel>()->SetClipOffset({600 * widths, 0});
        pages->UpdateIndicators();
        EXPECT_EQ(pages->currentPage, 3);
        EXPECT_FLOAT_EQ(pages->indicators[2]->Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(pages->indicators[0]->Alpha(), 0.5f);
    }
}

TEST_F(ScrollWidgetsTest, ADragMovesExactlyOnePageAndThenUpdatesTheIndicators) {
    GameObject* view = ClipView("Pages", 600, 200);
    auto* pages = view->AddComponent<ui::UIScrollViewDiscrete>();
    pages->movement = engine::ScrollMovement::Horizontal;
    pages->dragEffect = engine::DragEffect::Momentum;
    // The content is no wider than its view, so a panel held within its bounds could not travel a
    // whole page.
    pages->restrictWithinPanel = false;
    GameObject* content = GameObject::Create(ui::kContentRoot, view);
    GameObject* page = GameObject::Create("Page", content);
    auto* drag = page->AddComponent<ui::PageDragItem>();
    drag->moveSpeed = 2000;
    Step(0.02f);
    // The page width is taken from the clip during the first step; the moves below depend on it.
    ASSERT_FLOAT_EQ(drag->pageWidth, 600);
    drag->SetEnabled(false);  // the steps below are taken by hand
    page->SendMessage("OnDrag", engine::Vec2{5, 0});
    const float start = view->transform().LocalPosition().x;
    std::vector<float> moves;
    for (int i = 0; i < 4 && drag->IsMoving(); ++i) {
        const float before = view->transform().LocalPosition().x;
        drag->MoveStep(0.1f);
        moves.push_back(view->transform().LocalPosition().x - before);
    }
    // 2000 units per second for 0.1 s is 200 a step, so three steps cover the page. The arrival is
    // noticed on the fourth, which moves nothing and ends the move.
    EXPECT_EQ(moves, (std::vector<float>{200, 200, 200, 0}));
    EXPECT_FALSE(drag->IsMoving());
    EXPECT_FLOAT_EQ(view->transform().LocalPosition().x - start, 600);
    // A drag while moving is ignored; a new one goes the other way.
    page->SendMessage("OnDrag", engine::Vec2{-5, 0});
    // The sign of the drag alone sets the direction; its length of 5 does not shorten the move.
    EXPECT_FLOAT_EQ(drag->direction, -1);
}

TEST_F(ScrollWidgetsTest, StripItemsScaleAndSortByTheirDistanceFromTheCentre) {
    GameObject* view = ClipView("Strip", 400, 130);
    auto* strip = view->AddComponent<ui::UIScrollViewScale>();
    strip->movement = engine::ScrollMovement::Horizontal;
    strip->itemWidth = 100;
    strip->maxScale = 1;
    strip->minScale = 0.6f;
    strip->scaleStep = 0.2f;
    strip->maxDepth = 10;
    GameObject* content = GameObject::Create(ui::kContentRoot, view);
    std::vector<ui::ScaledScrollItem*> items;
    for (int i = 0; i < 5; ++i) {
        GameObject* o = GameObject::Create("Item", content);
        o->AddComponent<engine::Panel>();
        items.push_back(o->AddComponent<ui::ScaledScrollItem>());
    }
    Step(0.02f);
    EXPECT_EQ(strip->itemCount, 5);
    // Item indexes start at 1, and the centre index set below uses the same count.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(items[static_cast<size_t>(i)]->index, i + 1);
    strip->curIdxFloat = 2.5f;
    strip->currentIndex = 3;
    // The scale is 1 - 0.2 * distance from 2.5. Item 1 is 1.5 away and gets 0.7; item 5 is 2.5
    // away, would get 0.5 and is held at the minimum of 0.6.
    const float scales[] = {0.7f, 0.9f, 0.9f, 0.7f, 0.6f};
    // Depth goes by the whole centre index 3 and not by 2.5: 10 at item 3 and one less per item to
    // either side. That is why items 2 and 3 share a scale but not a depth.
    const int depths[] = {8, 9, 10, 9, 8};
    for (size_t i = 0; i < 5; ++i) {
        items[i]->Follow();
        EXPECT_NEAR(items[i]->transform().LocalScale().x, scales[i], 1e-5f) << i;
        EXPECT_EQ(items[i]->ownPanel->Depth(), depths[i]) << i;
    }
    // Moving the strip moves the centre index with it.
    strip->MoveRelative({-150, 0, 0});
    // The centre follows from the strip's position: 150 units are 1.5 items, counted from 1, which
    // gives 2.5. It is not added to the value set by hand above.
    EXPECT_FLOAT_EQ(strip->curIdxFloat, 2.5f);
    EXPECT_EQ(strip->CurrentIndex(), 2);
}

// ---- poster carousel ----

class CarouselTest : public ScrollWidgetsTest {
protected:
    void SetUp() override {
        ScrollWidgetsTest::SetUp();
        // The numbers are part of the template names. Each template carries the automatic mover
        // with a rest of 1 s and a speed of 2000 units per second to the left.
        for (int type : {2, 7, 8})
            engine::Templates::Register("poster_" + std::to_string(type),
                                        engine::Json{{"name", "Poster"}, {"behaviours", {{{"type", "UIScrollViewAutoMove"}, {"fields", {{"showDuration", 1}, {"moveSpeed", -2000}}}},
                                                                                         {{"type", "PosterItem"}}}}});
        engine::Templates::Register(ui::PosterCarousel::kIndicatorTemplate, engine::Json{{"name", "Dot"}, {"behaviours", {{{"type", "Sprite"}}}}});
        view = ClipView("Posters", 600, 200);
        view->AddComponent<engine::ScrollView>()->movement = engine::ScrollMovement::Horizontal;
        carousel = view->AddComponent<ui::PosterCarousel>();
        GameObject* dots = GameObject::Create("Dots", root);
        carousel->indicatorGrid = engine::Ref<ui::UIGrid>(dots->AddComponent<ui::UIGrid>());
        for (ui::PosterType t : {ui::PosterType::popular, ui::PosterType::tips, ui::PosterType::challenge})
            carousel->StartTask(carousel->AddPoster(t, "info"));
        // The indicators are started after the posters, and the step that follows lets the tasks
        // get their work done before a test looks.
        carousel->StartTask(carousel->CreateIndicators());
        Step(0.01f);
    }
    std::vector<float> Xs() const {
        std::vector<float> xs;
        // Moves add up in floating point, so positions are rounded to whole units before they are
        // compared.
        for (auto& p : carousel->posters) xs.push_back(std::round(p->transform().LocalPosition().x));
        return xs;
    }
    GameObject* view = nullptr;
    ui::PosterCarousel* carousel = nullptr;
};

TEST_F(CarouselTest, PostersMoveOnePageAtATimeAndWrapAround) {
    ASSERT_EQ(carousel->PosterCount(), 3);
    EXPECT_EQ(Xs(), (std::vector<float>{0, 600, 1200}));
    EXPECT_EQ(carousel->indicatorSprites[0]->GetColor(), ui::PosterCarousel::kCurrentColor);
    // Two seconds hold one cycle of 1.3 s but not the end of a second rest, so exactly one move is
    // made.
    for (int i = 0; i < 20; ++i) Step(0.1f);  // rest 1 s, move 0.3 s
    // The first poster leaves to -600 and is put behind the others at -600 + 3 * 600 = 1200.
    EXPECT_EQ(Xs(), (std::vector<float>{1200, 0, 600}));
    EXPECT_EQ(carousel->currentPosterIdx, 1);
    EXPECT_EQ(carousel->indicatorSprites[1]->GetColor(), ui::PosterCarousel::kCurrentColor);
    EXPECT_EQ(carousel->indicatorSprites[0]->GetColor(), ui::PosterCarousel::kOtherColor);
}

TEST_F(CarouselTest, ASwipeOfMoreThanTenUnitsAsksForTheNextPoster) {
    auto& in = engine::RawInput::Instance();
    // The limit itself does not count as a swipe: 10 units leave the poster at rest and 11 move
    // it.
    for (auto [distance, moves] : {std::pair{10.0f, false}, std::pair{11.0f, true}}) {
        SCOPED_TRACE(distance);
        // The rest time starts again, so a move seen right after the release comes from the swipe
        // and not from the timer.
        for (auto& p : carousel->posters) p->shownTime = 0;
        // The first poster fills the view: the swipe goes down on it.
        for (auto& p : carousel->posters) p->gameObject().GetOrAddComponent<engine::BoxCollider>()->size = {600, 200, 1};
        in.OnMouseMove({640, 360});
        Frame(0.01f);
        in.OnMouseButton(0, true);
        Frame(0.01f);
        in.OnMouseMove({640 - distance, 360});
        Frame(0.01f);
        in.OnMouseButton(0, false);
        Frame(0.01f);
        // Read straight after the release, since a move of 600 units is over in 0.3 s.
        const bool moving = carousel->posters[0]->moving;
        EXPECT_EQ(moving, moves);
        for (int i = 0; i < 10; ++i) Frame(0.1f);
        // The posters go back to their places 600 apart, so the second swipe starts from the same
        // layout as the first.
        for (auto& p : carousel->posters) p->transform().SetLocalPosition({600.0f * static_cast<float>(p->idx), 0, 0});
    }
    engine::UiEventSystem::Reset();
}

TEST_F(CarouselTest, ShowPosterTypeJumpsAndStopsTheAutomaticMoves) {
    carousel->ShowPosterType(ui::PosterType::challenge);
    EXPECT_EQ(carousel->currentPosterIdx, 2);
    EXPECT_FALSE(carousel->bAutoMove);
    // Switched on again to show that a jump to a type without a poster stops the automatic moves
    // as well.
    carousel->bAutoMove = true;
    carousel->ShowPosterType(ui::PosterType::headHunt);  // no such poster: the first
    EXPECT_EQ(carousel->currentPosterIdx, 0);
    EXPECT_EQ(Xs(), (std::vector<float>{0, 600, 1200}));
    const std::vector<float> before = Xs();
    // Three seconds would be enough for two automatic moves, so unchanged positions mean that none
    // was made.
    for (int i = 0; i < 30; ++i) Step(0.1f);
    EXPECT_EQ(Xs(), before);
    // Posters that never land on x = 0 (here: without a page width) still end the jump.
    for (auto& p : carousel->posters) p->pageWidth = 0;
    // At -150, 450 and 1050 no poster is at x = 0, and a page width of 0 cannot bring one there.
    // The call still has to return, and the index stays 0 although the tips poster is the second.
    for (auto& p : carousel->posters) p->transform().Translate({-150, 0, 0});
    carousel->ShowPosterType(ui::PosterType::tips);
    EXPECT_EQ(carousel->currentPosterIdx, 0);
}

TEST_F(CarouselTest, NothingMovesWhileTheDialogueFrameIsOpen) {
    AddProbe(ui::FrameIdTable::Dialogue);
    gui->OpenFrame(ui::FrameIdTable::Dialogue);
    Step(0.01f);
    // The rest time is read after a step with the frame already open, so that only time spent
    // under the dialogue is compared.
    const float rested = carousel->posters[0]->shownTime;
    for (int i = 0; i < 30; ++i) Step(0.1f);
    EXPECT_EQ(Xs(), (std::vector<float>{0, 600, 1200}));
    EXPECT_FLOAT_EQ(carousel->posters[0]->shownTime, rested);
    gui->CloseFrame(ui::FrameIdTable::Dialogue);
    // Two seconds are enough for the remaining rest and the move of 0.3 s once the frame is
    // closed.
    for (int i = 0; i < 20; ++i) Step(0.1f);
    EXPECT_NE(Xs(), (std::vector<float>{0, 600, 1200}));
}

// ---- perspective mesh ----

TEST_F(ScrollWidgetsTest, ThePerspectiveMeshSubdividesAndScalesByDepth) {
    GameObject* o = GameObject::Create("Picture", root);
    auto* image = o->AddComponent<engine::TextureWidget>();
    image->SetDimensions(100, 50);
    auto* effect = o->AddComponent<ui::PerspectiveMeshEffect>();
    engine::UiMesh mesh;
    mesh.kind = engine::UiGraphicKind::Image;
    effect->ModifyMesh(*image, mesh);
    // The image becomes 2 by 2 quads with four vertices of their own: 16 vertices and 8 triangles.
    // Each quad measures 50 by 25.
    ASSERT_EQ(mesh.vertices.size(), 16u);
    EXPECT_EQ(mesh.TriangleCount(), 8);
    // The first quad: x -50..0, y -25..0, uv 0..0.5, corners bottom-left, top-left, top-right, bottom-right.
    const Vec3 corners[] = {{-50, -25, 0}, {-50, 0, 0}, {0, 0, 0}, {0, -25, 0}};
    const engine::Vec2 uvs[] = {{0, 0}, {0, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.vertices[i].position, corners[i]) << i;
        EXPECT_EQ(mesh.vertices[i].uv, uvs[i]) << i;
    }
    EXPECT_EQ(mesh.vertices[0].color, (engine::Rgba8{255, 255, 255, 255}));

    // Untilted, or with no strength, nothing moves; a vertex at world z -0.5 halves.
    o->transform().SetLocalEulerAngles({0, 60, 0});
    // The 60 degree tilt gives the corners a depth, but a strength of 0 keeps it from having an
    // effect.
    effect->perspectiveScale = 0;
    effect->ModifyMesh(*image, mesh);
    EXPECT_EQ(mesh.vertices[0].position, (Vec3{-50, -25, 0}));
    effect->perspectiveScale = 1;
    o->transform().SetLocalEulerAngles({});
    o->transform().SetLocalPosition({0, 0, -0.5f});
    // Text vertices are scaled where they are, while an image's vertices are built anew on each
    // call. A second pass over the text therefore starts from the result of the first.
    engine::UiMesh text;
    text.kind = engine::UiGraphicKind::Text;
    text.vertices.push_back({{10, 4, 0}, {}, {}, {}, {}});
    effect->ModifyMesh(*image, text);
    EXPECT_EQ(text.vertices[0].position, (Vec3{5, 2, 0}));
    o->transform().SetLocalPosition({});
    effect->ModifyMesh(*image, text);
    // At depth 0 the factor is 1, so (5, 2) stays and does not go back to (10, 4).
    EXPECT_EQ(text.vertices[0].position, (Vec3{5, 2, 0}));
    // No subdivision: the image draws nothing.
    effect->subdivision = 0;
    effect->ModifyMesh(*image, mesh);
    EXPECT_TRUE(mesh.vertices.empty());
}

// ---- tooltip window ----

class TooltipTest : public ScrollWidgetsTest {
protected:
    void SetUp() override {
        ScrollWidgetsTest::SetUp();
        window = GameObject::Create("Tooltip", root);
        GameObject* bg = GameObject::Create("Bg", window);
        auto* back = bg->AddComponent<engine::Sprite>();
        text = GameObject::Create("Text", window)->AddComponent<engine::Label>();
        caption = GameObject::Create("Caption", window)->AddComponent<engine::Label>();
        tooltip = window->AddComponent<ui::TooltipWindow>();
        // The references are filled in before the first step, after which the tests expect a
        // hidden window with a text alpha of 0.
        tooltip->text = engine::Ref<engine::Label>(text);
        tooltip->caption = engine::Ref<engine::Label>(caption);
        tooltip->background = engine::Ref<engine::Sprite>(back);
        Step(0.01f);
    }
    GameObject* window = nullptr;
    engine::Label* text = nullptr;
    engine::Label* caption = nullptr;
    ui::TooltipWindow* tooltip = nullptr;
};

TEST_F(TooltipTest, TheWindowFadesInByTheSquareOfItsFadeValue) {
    EXPECT_FLOAT_EQ(text->Alpha(), 0);
    // The show calls are static and act on the window this fixture made.
    ui::TooltipWindow::ShowTooltipText("Hello");
    EXPECT_TRUE(ui::TooltipWindow::IsTooltipVisible());
    tooltip->SetEnabled(false);  // stepped by hand below
    // Each step of 0.05 s covers half of what is left to 1. At 0.5 the alpha is 0.25 and the
    // window is drawn at 1.25 times its size, shrinking to 1 as the fade completes.
    const float values[] = {0.5f, 0.75f, 0.875f};
    for (float v : values) {
        tooltip->Step(0.05f);
        EXPECT_FLOAT_EQ(tooltip->Current(), v);
        EXPECT_FLOAT_EQ(text->Alpha(), v * v);
        EXPECT_NEAR(window->transform().LocalScale().x, 1.5f - 0.5f * v, 1e-5f);
    }
    int steps = 0;
    // The step limit keeps the loop finite if the value approaches 1 without ever reaching it.
    while (tooltip->Current() != 1 && steps < 20) {
        tooltip->Step(0.05f);
        ++steps;
    }
    EXPECT_EQ(steps, 7);  // 1 - 0.5^10 is within 0.001: it snaps to 1
    EXPECT_FLOAT_EQ(text->Alpha(), 1);
    EXPECT_EQ(window->transform().LocalPosition(), tooltip->RestingPosition());
}

TEST_F(TooltipTest, APointerAtTheRightEdgeKeepsTheWindowOnTheScreen) {
    auto& in = engine::RawInput::Instance();
    in.OnMouseMove({1279, 700});
    // The pointer has to be taken in by a frame before the tooltip is shown, because its place is
    // worked out from the pointer.
    Frame(0.01f);
    ui::TooltipWindow::ShowTooltipText("A tooltip near the edge");
    const Vec3 size = tooltip->Size();
    // The pointer is at x = 639 in UI units, one short of the edge at 640, so a window this wide
    // must be pushed left for the next check to hold.
    ASSERT_GT(size.x, 50);
    const Vec3 p = tooltip->RestingPosition();
    EXPECT_NEAR(p.x + size.x, 640, 0.01f);
    EXPECT_LE(p.y, 360);
    in.OnMouseMove({10, 5});
    Frame(0.01f);
    ui::TooltipWindow::ShowTooltipText("Near the bottom");
    // The resting position is the top left corner, so the bottom edge is y minus the height. It is
    // held at -360 although the pointer is just above that, at -355.
    EXPECT_NEAR(tooltip->RestingPosition().y - tooltip->Size().y, -360, 0.01f);
}

TEST_F(TooltipTest, EmptyTextsHideOrKeepWhatWasThere) {
    ui::TooltipWindow::ShowTooltip("Caption", "Text");
    EXPECT_EQ(caption->Text(), "Caption");
    ui::TooltipWindow::ShowTooltip("", "Other text");
    // An empty caption leaves the old one standing, whereas an empty text hides the window.
    EXPECT_EQ(caption->Text(), "Caption");
    EXPECT_EQ(text->Text(), "Other text");
    ui::TooltipWindow::ShowTooltipText("");
    EXPECT_FALSE(ui::TooltipWindow::IsTooltipVisible());
}

TEST_F(TooltipTest, TheTooltipFollowsTheObjectTheMouseRestsOn) {
    GameObject* source = GameObject::Create("Source", root);
    source->AddComponent<engine::Sprite>()->SetDimensions(100, 40);
    // The pointer finds objects by their colliders, so the collider is given the size of the
    // sprite.
    source->AddComponent<engine::BoxCollider>()->size = {100, 40, 1};
    auto& in = engine::RawInput::Instance();
    in.OnMouseMove({640, 360});
    Frame(0.1f);
    // After 0.1 s the rest is still too short; by 0.7 s in total the object has become the
    // tooltip's source.
    EXPECT_EQ(engine::UiEventSystem::TooltipObject(), nullptr);
    for (int i = 0; i < 6; ++i) Frame(0.1f);
    EXPECT_EQ(engine::UiEventSystem::TooltipObject(), source);
    ui::TooltipWindow::ShowTooltipText("Shown");
    Frame(0.1f);
    EXPECT_TRUE(ui::TooltipWindow::IsTooltipVisible());
    // The source covers mouse x 590 to 690 and y 340 to 380, so this point is clear of it. Leaving
    // it ends both the source and the window shown for it, without a hide call from the test.
    in.OnMouseMove({20, 20});
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(engine::UiEventSystem::TooltipObject(), nullptr);
    EXPECT_FALSE(ui::TooltipWindow::IsTooltipVisible());
    engine::UiEventSystem::Reset();
}

}  // namespace
