#include <gtest/gtest.h>

#include "engine/base/Json.h"
#include "engine/input/UiBehaviours.h"
#include "engine/render/RecordingCanvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRenderer.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class UiTemplatesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterUiBehaviours();
    }
};

TEST_F(UiTemplatesTest, WidgetsTweensAndControlsAreBuiltFromDescriptions) {
    auto description = json::Parse(R"({
      "name": "Root",
      "behaviours": [{"type": "UiRoot"}, {"type": "UiInputReceiver"}],
      "children": [
        {"name": "Bar", "behaviours": [
           {"type": "Sprite", "fields": {"atlas": "ui_common", "sprite": "bar", "type": "Sliced", "width": 300,
                                         "height": 20, "depth": 3, "color": "#ff000080", "pivot": "Left"}},
           {"type": "ProgressBar", "fields": {"value": 0.25, "foreground": "Fill"}}],
         "children": [
           {"name": "Fill", "behaviours": [{"type": "Sprite", "fields": {"atlas": "ui_common", "sprite": "white", "type": "Filled"}}]}]},
        {"name": "Caption", "behaviours": [{"type": "Label", "fields": {"text": "[00ff00]Go[-]", "fontSize": 30, "effect": "Shake"}}]},
        {"name": "Spinner", "behaviours": [{"type": "TweenRotation", "fields": {"to": [0, 0, 360], "duration": 1, "style": "Loop"}}]}
      ]})");
    ASSERT_TRUE(description.has_value());
    GameObject* root = Templates::Build(*description);
    ASSERT_NE(root, nullptr);
    StepFrames(30);

    auto* bar = root->FindChild("Bar")->GetComponent<Sprite>();
    EXPECT_EQ(bar->Width(), 300);
    EXPECT_EQ(bar->Depth(), 3);
    EXPECT_EQ(bar->GetPivot(), Pivot::Left);
    EXPECT_EQ(bar->Type(), SpriteType::Sliced);
    EXPECT_NEAR(bar->GetColor().a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(root->FindChild("Bar/Fill")->GetComponent<Sprite>()->FillAmount(), 0.25f);
    auto* caption = root->FindChild("Caption")->GetComponent<Label>();
    EXPECT_EQ(caption->Effect(), LabelEffect::Shake);
    EXPECT_EQ(caption->FontSize(), 30);
    EXPECT_NEAR(root->FindChild("Spinner")->transform().LocalEulerAngles().z, 180, 1);
}

TEST_F(UiTemplatesTest, GalleryLevelShowsItsWidgets) {
    ASSERT_TRUE(Levels::LoadNow("gallery"));
    StepFrames(30);
    RecordingCanvas canvas(1280, 720);
    UiRenderer::Draw(canvas);
    EXPECT_NE(canvas.FindText("UI kit gallery"), nullptr);
    EXPECT_NE(canvas.FindText("Modal dialog"), nullptr);
    const auto* row = canvas.FindText("Flight AP-105");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->clipped);  // the list is clipped
    EXPECT_EQ(canvas.FindText("Flight AP-120"), nullptr);  // far below the view
    EXPECT_GT(UiRenderer::LastWidgetCount(), 80u);
}

}  // namespace
}  // namespace engine
