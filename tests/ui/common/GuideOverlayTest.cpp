// The guide overlay on its own frame: the hole stays on a target that moves while the
// step shows, a UI object without a widget of its own is lit by the widget below it, and
// the pointer of a two-target step runs from the hole to the second object (or, when the
// second object is missing or unnamed, says so and stays hidden); the shine on the
// target takes its template, size, tilt and layer from the step and the target, and a
// shine that fails to load is asked for again the next frame.

#include <gtest/gtest.h>

#include <memory>

#include "GuiFixture.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/view3d/MeshRenderer.h"
#include "ui/common/dialogs/DialogueView.h"
#include "ui/common/UiHost.h"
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

// Stands in for the scene's layer setter, which the overlay makes by its type name.
struct LayerSetterStandIn : engine::Behaviour {
    int32_t layerId = -1;
    void Configure(const engine::Json& fields) override { layerId = engine::json::GetInt(fields, "layerId", layerId); }
};

// Fails the first `failures` template loads.
struct FlakyLoaderHost : ui::UiHost {
    int failures = 0;
    std::vector<std::string> asked;
    engine::ValueTask<bool> LoadTemplate(std::string name) override {
        asked.push_back(name);
        if (failures > 0) {
            --failures;
            co_return false;
        }
        co_return engine::Templates::Exists(name);
    }
};

class GuideShineTest : public GuideOverlayTest {
protected:
    void SetUp() override {
        GuideOverlayTest::SetUp();
        engine::BehaviourRegistry::Register<LayerSetterStandIn>(std::string(ui::DialogueView::kLayerSetterType));
        ui::UiServices::SetHost(&host);
    }
    void TearDown() override {
        ui::UiServices::SetHost(nullptr);
        GuideOverlayTest::TearDown();
    }
    FlakyLoaderHost host;
};

TEST_F(GuideShineTest, TheShineSitsOnTheTargetSizedTiltedAndLayeredByItsKind) {
    struct Case {
        const char* what;
        bool sceneStep;
        bool uiTarget;
        int width;
        float size;
        engine::Vec3 euler;
        int32_t layer;
        std::string_view templateName;
    };
    const Case cases[] = {
        {"a scene step's scene target", true, false, 0, 2.0f, {45, -45, 0}, 5, ui::DialogueView::kSceneShineTemplate},
        {"a scene step's UI target is drawn by the UI", true, true, 40, 2.0f, {45, -45, 0}, 8,
         ui::DialogueView::kSceneShineTemplate},
        {"a 40 wide button", false, true, 40, 0.4f, {0, 0, 0}, 8, ui::DialogueView::kShineTemplate},
        {"62.5 wide reaches the cap", false, true, 63, 0.5f, {0, 0, 0}, 8, ui::DialogueView::kShineTemplate},
        {"wider stays at the cap", false, true, 400, 0.5f, {0, 0, 0}, 8, ui::DialogueView::kShineTemplate},
        // No widget: the hole's width (a bare square of 100) stands in.
        {"a bare scene object", false, false, 0, 0.5f, {0, 0, 0}, 8, ui::DialogueView::kShineTemplate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* target = nullptr;
        if (c.uiTarget) {
            target = Button("Target", {100, 50, 0});
            target->GetComponent<engine::Sprite>()->SetDimensions(c.width, 40);
        } else {
            target = engine::GameObject::Create("Kiosk");
        }
        ui::GuidePointing step = Pointing();
        step.sceneTarget = c.sceneStep;
        host.asked.clear();
        frame->PointAt(target->transform(), step);
        Steps(2);
        engine::GameObject* shine = View()->ShineFx();
        ASSERT_NE(shine, nullptr);
        ASSERT_EQ(host.asked.size(), 1u);
        EXPECT_EQ(host.asked[0], c.templateName);
        EXPECT_EQ(shine->Parent(), target);
        EXPECT_EQ(shine->transform().LocalPosition(), (engine::Vec3{0, 0, 0}));
        const engine::Vec3 euler = shine->transform().LocalEulerAngles();
        EXPECT_NEAR(euler.x, c.euler.x, 1e-3f);
        EXPECT_NEAR(euler.y, c.euler.y, 1e-3f);
        const auto systems = shine->GetComponentsInChildren<engine::ParticleSystem>();
        ASSERT_FALSE(systems.empty());
        for (const engine::ParticleSystem* system : systems) EXPECT_NEAR(system->startSize, c.size, 1e-5f);
        auto* setter = shine->GetComponent<LayerSetterStandIn>();
        ASSERT_NE(setter, nullptr);
        EXPECT_EQ(setter->layerId, c.layer);
        // The shine goes with the overlay.
        frame->HideGuide();
        Steps(2);  // the frame closes after the first, the shine goes at its end
        EXPECT_EQ(target->transform().ChildCount(), 0);
        engine::DestroyImmediate(target);
    }
}

TEST_F(GuideShineTest, AShineThatFailsToLoadIsAskedForAgainTheNextFrame) {
    host.failures = 2;
    engine::GameObject* target = Button("Target", {0, 0, 0});
    frame->PointAt(target->transform(), Pointing());
    int frames = 0;
    while (frames < 10 && !(frame->Root() && View()->ShineFx())) {
        Steps(1);
        ++frames;
    }
    ASSERT_NE(View()->ShineFx(), nullptr);
    // Two failures and the load that worked, each failure retried a frame later.
    EXPECT_EQ(host.asked.size(), 3u);
    EXPECT_GE(frames, 2);
    Steps(3);
    EXPECT_EQ(host.asked.size(), 3u);  // one shine, no more loads
    EXPECT_EQ(target->transform().ChildCount(), 1);
}

TEST_F(GuideShineTest, ATargetGoneBeforeItsShineIsFoundAgainThroughTheStep) {
    host.failures = 1;  // the shine arrives a frame late
    engine::GameObject* first = Button("Target", {0, 0, 0});
    engine::GameObject* current = first;
    ui::GuidePointing step = Pointing();
    step.findTarget = [&current]() { return current ? &current->transform() : nullptr; };
    frame->PointAt(first->transform(), step);
    Steps(1);
    // The row is made anew meanwhile (a list rebuilt): the old object is gone.
    engine::DestroyImmediate(first);
    current = Button("Target", {0, 0, 0});
    Steps(3);
    ASSERT_NE(View()->ShineFx(), nullptr);
    EXPECT_EQ(View()->ShineFx()->Parent(), current);
    EXPECT_EQ(frame->Target(), &current->transform());
}

}  // namespace
