/*
 * Drives a ScrollView by calling its press, drag and positioning methods directly, with no pointer
 * input involved. The view object itself moves and carries its rows along, while the panel's clip
 * offset changes by the opposite amount, so the visible window stays where it is. Momentum and the
 * spring back need frames to pass, so the tests step frames between a call and its check.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Time.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Spring.h"
#include "support/EngineFixture.h"
#include "UiTestSupport.h"

namespace engine {
namespace {

using namespace ui_test;

// A 200 x 100 view over ten rows of 30 units: the content runs from the view's top
// (y 50) down to y -250, so it can scroll 200 units up.
class ScrollViewTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = MakeRoot();
        view = Child(*root, "View");
        panel = AddPanel(*view, 1);
        panel->SetClipping(Clipping::Clip);
        panel->SetClipRegion({0, 0}, {200, 100});
        scroll = view->AddComponent<ScrollView>();
        // The pivot at the top makes each row hang down from its position: row 9 sits at 50 - 270
        // = -220 and ends at -250.
        for (int i = 0; i < 10; ++i) AddSprite(*Child(*view, "Row" + std::to_string(i), {0, 50.0f - 30 * i, 0}), 0, 200, 30)->SetPivot(Pivot::Top);
        StepFrames(1);
    }
    void TearDown() override {
        // The time scale is global. A test that stops time would otherwise leave it stopped for
        // the next one.
        Time::timeScale = 1;
        EngineTest::TearDown();
    }
    // The view starts at 0, so this is the distance scrolled: 0 at the start of the content, 200
    // at its end.
    float Y() const { return view->transform().LocalPosition().y; }
    // One drag for each frame, as a moving pointer would give, so that speed builds up over
    // several frames.
    void DragFrames(int frames, Vec2 perFrame) {
        for (int i = 0; i < frames; ++i) {
            scroll->Drag(perFrame);
            StepFrames(1);
        }
    }

    GameObject* view = nullptr;
    Panel* panel = nullptr;
    ScrollView* scroll = nullptr;
};

TEST_F(ScrollViewTest, DragMovesTheContentWhileTheClipStaysOnScreen) {
    scroll->Press(true);
    DragFrames(1, {0, 40});
    EXPECT_FLOAT_EQ(Y(), 40);
    EXPECT_FLOAT_EQ(panel->ClipOffset().y, -40);
    EXPECT_EQ(panel->RootViewRect(), (Rect{-100, -50, 200, 100}));
    EXPECT_TRUE(scroll->IsDragging());
    scroll->movement = ScrollMovement::Horizontal;  // the other axis does not move
    DragFrames(1, {0, 40});
    EXPECT_FLOAT_EQ(Y(), 40);
}

TEST_F(ScrollViewTest, MomentumCarriesTheContentOnAndDiesAway) {
    scroll->Press(true);
    DragFrames(5, {0, 10});
    EXPECT_FLOAT_EQ(Y(), 50);
    scroll->Press(false);
    // The drag ran at 10 units a frame, and the release keeps that speed instead of stopping the
    // content at 50.
    EXPECT_GT(scroll->CurrentMomentum().y, 100);
    StepFrames(10);
    float coasted = Y();
    EXPECT_GT(coasted, 60);
    StepFrames(300);
    EXPECT_EQ(scroll->CurrentMomentum(), (Vec3{}));
    EXPECT_GT(Y(), coasted);
    EXPECT_LE(Y(), 200.01f);  // still within its bounds
}

TEST_F(ScrollViewTest, HoldingStillBeforeTheReleaseKillsTheMomentum) {
    scroll->Press(true);
    DragFrames(5, {0, 10});
    // Still pressed but without a drag, the momentum fades during these frames, so the release has
    // nothing left to carry on.
    StepFrames(30);
    scroll->Press(false);
    StepFrames(30);
    EXPECT_NEAR(Y(), 50, 0.5f);
}

TEST_F(ScrollViewTest, ContentPulledPastItsStartSpringsBackEvenWithTimeStopped) {
    scroll->Press(true);
    DragFrames(1, {0, -60});
    DragFrames(1, {0, -20});  // past the bounds it follows at half speed
    // The first drag starts within the bounds and counts in full, -60. The second starts outside
    // them, so its -20 adds only -10.
    EXPECT_FLOAT_EQ(Y(), -70);
    Time::timeScale = 0;
    scroll->Press(false);
    ASSERT_NE(view->GetComponent<SpringPanel>(), nullptr);
    // The spring must not depend on scaled time, which stands still here. On arrival it disables
    // itself but stays on the object.
    StepFrames(60);
    EXPECT_NEAR(Y(), 0, 0.01f);
    EXPECT_NEAR(panel->ClipOffset().y, 0, 0.01f);
    EXPECT_FALSE(view->GetComponent<SpringPanel>()->Enabled());
}

TEST_F(ScrollViewTest, DragAmountResetAndRelativeMove) {
    scroll->SetDragAmount(0, 1, false);
    EXPECT_FLOAT_EQ(Y(), 200);
    EXPECT_FLOAT_EQ(scroll->VerticalScrollValue(), 1);
    scroll->SetDragAmount(0, 0.5f, false);
    EXPECT_FLOAT_EQ(scroll->VerticalScrollValue(), 0.5f);
    scroll->ResetPosition();
    EXPECT_FLOAT_EQ(Y(), 0);
    scroll->MoveRelative({0, 30, 0});
    EXPECT_FLOAT_EQ(Y(), 30);
    EXPECT_FLOAT_EQ(panel->ClipOffset().y, -30);
    EXPECT_FALSE(scroll->RestrictWithinBounds(true));
    // MoveRelative itself knows no bounds: this goes to 530, and RestrictWithinBounds then pulls
    // it back to 200 and reports that it had to.
    scroll->MoveRelative({0, 500, 0});
    EXPECT_TRUE(scroll->RestrictWithinBounds(true));
    EXPECT_FLOAT_EQ(Y(), 200);
}

TEST_F(ScrollViewTest, ScrollBarFollowsAndMovesTheContent) {
    // The bar is a sibling of the view, not a child, so scrolling does not carry it away.
    GameObject* barObject = Child(*view->Parent(), "Bar", {150, 0, 0});
    Sprite* track = AddSprite(*barObject, 0, 10, 100);
    Sprite* thumb = AddSprite(*Child(*barObject, "Thumb"), 1, 10, 10);
    auto* bar = barObject->AddComponent<ScrollBar>();
    bar->background = Ref<Widget>(track);
    bar->foreground = Ref<Widget>(thumb);
    scroll->verticalScrollBar = Ref<ScrollBar>(bar);
    scroll->UpdateScrollbars();
    EXPECT_NEAR(bar->BarSize(), 100.0f / 300, 1e-4f);
    EXPECT_FLOAT_EQ(bar->Value(), 0);
    // A third of the content is visible, so the thumb takes a third of the 100 unit track, in
    // whole units.
    EXPECT_EQ(thumb->Height(), 33);
    // This closes the loop: the view sets the bar's size and value, and a change of the bar
    // scrolls the view.
    bar->onChange.Add(this, [this, bar] { scroll->SetDragAmount(0, bar->Value(), false); });
    bar->SetValue(1);
    EXPECT_FLOAT_EQ(Y(), 200);
}

}  // namespace
}  // namespace engine
