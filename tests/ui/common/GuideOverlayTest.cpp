// The guide overlay on its own frame: the hole stays on a target that moves while the
// step shows, a UI object without a widget of its own is lit by the widget below it, and
// the pointer of a two-target step runs from the hole to the second object (or, when the
// second object is missing or unnamed, says so and stays hidden).

#include <gtest/gtest.h>

#include <memory>

#include "GuiFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/view3d/MeshRenderer.h"
#include "ui/common/dialogs/DialogueView.h"
#include "ui/common/dialogs/InfoPopupFrame.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace {

using ui::FrameIdTable;

class GuideOverlayTest : public ui_common_testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        gui->Loader().RegisterTemplate(FrameIdTable::InfoPopup, "frame_info_popup");
        ASSERT_TRUE(gui->Loader().BuildGuiFrame<ui::InfoPopupFrame>(FrameIdTable::InfoPopup).Done());
        frame = ui::InfoPopupFrame::Of(gui.get());
        ASSERT_NE(frame, nullptr);
    }
    // Game frames of a thirtieth of a second.
    void Steps(int n) { GuiTest::Steps(n, 1.0f / 30); }
    engine::GameObject* Button(const char* name, engine::Vec3 at, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, parent ? parent : gui->UiRootObject());
        object->transform().SetLocalPosition(at);
        object->AddComponent<engine::Sprite>()->SetDimensions(120, 60);
        return object;
    }
    ui::DialogueView* View() const { return frame->Root()->GetComponent<ui::DialogueView>(); }
    // The hole's centre in UI units, from the mask's clip rectangle.
    engine::Vec2 HoleCentre() const {
        auto* mask = frame->Root()->FindChild(ui::DialogueView::kMaskPath)->GetComponent<engine::TextureWidget>();
        const engine::Rect r = mask->ClipRect();
        return {(r.x + r.width / 2 - 0.5f) * mask->Width(), (r.y + r.height / 2 - 0.5f) * mask->Height()};
    }
    static ui::GuidePointing Pointing() {
        ui::GuidePointing step;
        step.bDarkScreen = true;
        return step;
    }

    ui::InfoPopupFrame* frame = nullptr;
};

TEST_F(GuideOverlayTest, TheHoleFollowsATargetThatMovesAndARowIsLitByItsWidget) {
    engine::GameObject* bar = engine::GameObject::Create("Bar", gui->UiRootObject());
    bar->transform().SetLocalPosition({-700, 0, 0});
    engine::GameObject* routes = Button("Routes", {100, 200, 0}, bar);
    frame->PointAt(routes->transform(), Pointing());
    Steps(20);
    EXPECT_NEAR(HoleCentre().x, -600, 1);
    // The bar slides in after the hole was sent: the hole goes with it.
    for (int i = 0; i < 10; ++i) {
        bar->transform().SetLocalPosition({-700 + 20.0f * i, 0, 0});
        Steps(1);
    }
    Steps(20);
    EXPECT_NEAR(HoleCentre().x, -420, 1);
    EXPECT_NEAR(HoleCentre().y, 200, 1);

    // A row with no widget of its own: the hole takes its background's rectangle.
    engine::GameObject* row = engine::GameObject::Create("RouteRow1", gui->UiRootObject());
    row->transform().SetLocalPosition({0, 100, 0});
    engine::GameObject* background = Button("Background", {0, -20, 0}, row);
    background->GetComponent<engine::Sprite>()->SetDimensions(900, 150);
    frame->PointAt(row->transform(), Pointing());
    Steps(20);
    EXPECT_FLOAT_EQ(View()->ClipSize().x, 900.0f);
    EXPECT_FLOAT_EQ(View()->ClipSize().y, 150.0f);
    EXPECT_NEAR(HoleCentre().y, 80, 1);
}

TEST_F(GuideOverlayTest, ASceneTargetsHoleIsItsSpritesSizeTheDesksWideHoleOrASquare) {
    using Shape = engine::MeshRenderer::Shape;
    struct Case {
        const char* name;
        bool renderer;
        Shape shape;
        engine::Vec3 size;
        engine::Vec2 hole;
    };
    const Case cases[] = {
        {"Poster", true, Shape::Quad, {2, 1.5f, 1}, {200, 150}},
        {"Sign", true, Shape::Billboard, {0.8f, 0.4f, 1}, {80, 40}},
        // A box is no sprite: the bare square.
        {"Crate", true, Shape::Box, {3, 3, 3}, {100, 100}},
        {"Plant", false, Shape::Box, {}, {100, 100}},
        {"CheckInDesk1", false, Shape::Box, {}, {600, 200}},
        {"CheckInDesk2", false, Shape::Box, {}, {100, 100}},
        // The sprite's own size comes before the name.
        {"CheckInDesk1", true, Shape::Quad, {1, 0.5f, 1}, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* target = engine::GameObject::Create(c.name);
        if (c.renderer) {
            auto* renderer = target->AddComponent<engine::MeshRenderer>();
            renderer->shape = c.shape;
            renderer->size = c.size;
        }
        frame->PointAt(target->transform(), Pointing());
        Steps(2);
        EXPECT_FLOAT_EQ(View()->ClipSize().x, c.hole.x);
        EXPECT_FLOAT_EQ(View()->ClipSize().y, c.hole.y);
        frame->HideGuide();
        engine::DestroyImmediate(target);
        Steps(1);
    }
}

TEST_F(GuideOverlayTest, ATwoTargetStepsPointerRunsFromTheHoleToTheSecondObject) {
    engine::GameObject* first = Button("EnableButton", {300, 100, 0});
    Button("ConfirmFlights", {-200, -250, 0});
    ui::GuidePointing step = Pointing();
    step.clickHint = true;
    step.nameTarget2 = "ConfirmFlights";
    frame->PointAt(first->transform(), step);
    Steps(2);
    ASSERT_TRUE(View()->ClickHintShown());
    auto* pointer = frame->Root()->FindChild(ui::DialogueView::kClickHintPath)->GetComponent<engine::TweenPosition>();
    ASSERT_NE(pointer, nullptr);
    EXPECT_FLOAT_EQ(pointer->from.x, 300.0f);
    EXPECT_FLOAT_EQ(pointer->to.x, -200.0f);
    EXPECT_FLOAT_EQ(pointer->to.y, -250.0f);
    EXPECT_EQ(pointer->style, engine::TweenStyle::Loop);

    struct Case {
        const char* what;
        const char* name;
        const char* logged;
    } cases[] = {{"no name", "", "no name"}, {"no such object", "Nowhere", "Nowhere"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture capture;
        step.nameTarget2 = c.name;
        frame->PointAt(first->transform(), step);
        Steps(2);
        EXPECT_FALSE(View()->ClickHintShown());
        EXPECT_TRUE(capture.Contains(c.logged));
    }
    // A step of another kind shows no pointer.
    frame->PointAt(first->transform(), Pointing());
    Steps(2);
    EXPECT_FALSE(View()->ClickHintShown());
}

}  // namespace
