/*
 * Builds small widget trees, draws them into a canvas that records its commands, and checks the
 * order, place, colour and number of those commands. Nothing is rasterised, so the expected values
 * are exact pixel rectangles. On the 1280 x 720 canvas one UI unit is one pixel and the root sits
 * at the screen centre, (640, 360); UI y grows upwards, pixel y downwards. Commands pile up over
 * successive draws, so a test that draws again clears them first, unless it wants to count both.
 */
#include <gtest/gtest.h>

#include "engine/render/RecordingCanvas.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiRenderer.h"
#include "support/EngineFixture.h"
#include "UiTestSupport.h"

namespace engine {
namespace {

using Op = RecordingCanvas::Op;
using namespace ui_test;

class DrawingTest : public testing_support::EngineTest {
protected:
    // The tint of every textured draw, in drawing order, as its red channel x 100.
    std::vector<int> DrawnIds() {
        // Each call starts from an empty list, so two calls in one test can be compared as whole
        // frames.
        canvas.ClearCommands();
        UiRenderer::Draw(canvas);
        std::vector<int> ids;
        // Alpha travels in its own channel, so a faded sprite keeps its id. Rounding is needed
        // because id / 100 is seldom exact as a float.
        for (const auto& c : canvas.Commands())
            if (c.op == Op::Texture || c.op == Op::Triangles) ids.push_back(RoundToInt(c.color.r * 100));
        return ids;
    }
    // Adds a 20 x 20 sprite whose red channel carries the id. Ids should stay within 0 to 100 and
    // differ within a test, or DrawnIds cannot tell the sprites apart.
    Sprite* Tagged(GameObject& parent, const char* name, int depth, int id, Vec3 pos = {}) {
        Sprite* s = AddSprite(*Child(parent, name, pos), depth, 20, 20);
        s->SetColor({id / 100.0f, 0, 0, 1});
        return s;
    }
    RecordingCanvas canvas{1280, 720};
};

TEST_F(DrawingTest, PanelsDrawByDepthThenWidgetsByDepth) {
    GameObject* root = MakeRoot();
    Tagged(*root, "A", 5, 10);
    Tagged(*root, "B", 1, 20);
    GameObject* top = Child(*root, "Top");
    AddPanel(*top, 2);
    Tagged(*top, "C", -50, 30);
    GameObject* bottom = Child(*root, "Bottom");
    AddPanel(*bottom, -1);
    Tagged(*bottom, "D", 100, 40);
    // Same depth: the one later in the tree is drawn later.
    Tagged(*root, "E", 5, 50);

    // The panel at -1 comes first, then the root's widgets, then the panel at 2. D at depth 100 is
    // still drawn before C at -50, because widget depth counts only within its own panel.
    EXPECT_EQ(DrawnIds(), (std::vector<int>{40, 20, 10, 50, 30}));
    top->GetComponent<Panel>()->SetDepth(-5);
    EXPECT_EQ(DrawnIds(), (std::vector<int>{30, 40, 20, 10, 50}));
}

TEST_F(DrawingTest, SpriteLandsOnItsPixelsByPivot) {
    GameObject* root = MakeRoot();
    Sprite* s = AddSprite(*Child(*root, "S", {100, 50, 0}), 0, 20, 10);
    UiRenderer::Draw(canvas);
    ASSERT_EQ(canvas.Count(Op::Texture), 1u);
    // The centre lies at 640 + 100 and 360 - 50, that is (740, 310); half the size, 10 and 5, is
    // taken off for the corner.
    EXPECT_EQ(canvas.Commands().back().rect, (Rect{730, 305, 20, 10}));
    s->SetPivot(Pivot::TopLeft);
    canvas.ClearCommands();
    UiRenderer::Draw(canvas);
    // With the pivot at the top left, that same point is the corner itself.
    EXPECT_EQ(canvas.Commands().back().rect, (Rect{740, 310, 20, 10}));
}

TEST_F(DrawingTest, ClippedPanelClipsAndSkipsWhatLiesOutside) {
    GameObject* root = MakeRoot();
    GameObject* list = Child(*root, "List", {100, 0, 0});
    Panel* panel = AddPanel(*list, 1);
    panel->SetClipping(Clipping::Clip);
    // The region is given by its centre and size, relative to the panel: the centre falls on pixel
    // (740, 360), so the rectangle starts at (640, 310).
    panel->SetClipRegion({0, 0}, {200, 100});
    Tagged(*list, "Inside", 0, 10);
    // At 300 units up, this one is far beyond the region's half height of 50. It must be left out
    // altogether, not merely cut off by the clip.
    Tagged(*list, "Outside", 0, 20, {0, 300, 0});
    EXPECT_EQ(DrawnIds(), (std::vector<int>{10}));
    const auto& cmds = canvas.Commands();
    ASSERT_EQ(cmds.front().op, Op::PushClip);
    EXPECT_EQ(cmds.front().rect, (Rect{640, 310, 200, 100}));
    EXPECT_EQ(cmds.back().op, Op::PopClip);
    EXPECT_FALSE(list->FindChild("Outside")->GetComponent<Widget>()->IsVisibleInPanel());
    EXPECT_TRUE(list->FindChild("Inside")->GetComponent<Widget>()->IsVisibleInPanel());

    // Moving the clip offset brings the other one into view.
    panel->SetClipOffset({0, 300});
    // The region is now centred on 300, so the sprite at 0 has dropped out in turn.
    EXPECT_EQ(DrawnIds(), (std::vector<int>{20}));
}

TEST_F(DrawingTest, AlphaMultipliesDownTheTreeAndHiddenThingsAreNotDrawn) {
    GameObject* root = MakeRoot();
    GameObject* group = Child(*root, "Group");
    AddPanel(*group, 1)->SetAlpha(0.5f);
    Sprite* parent = Tagged(*group, "Parent", 0, 10);
    parent->SetAlpha(0.5f);
    Tagged(parent->gameObject(), "Kid", 1, 20);
    UiRenderer::Draw(canvas);
    ASSERT_EQ(canvas.Count(Op::Texture), 2u);
    // The kid's own alpha is 1, and it takes 0.5 from the panel and 0.5 from its parent widget: 1
    // x 0.5 x 0.5 = 0.25.
    EXPECT_FLOAT_EQ(canvas.Commands()[1].color.a, 0.25f);
    EXPECT_FLOAT_EQ(canvas.Commands()[0].color.a, 0.25f);
    EXPECT_FLOAT_EQ(parent->gameObject().FindChild("Kid")->GetComponent<Widget>()->FinalAlpha(), 0.25f);

    parent->SetEnabled(false);  // a disabled widget is not drawn; its children are
    EXPECT_EQ(DrawnIds(), (std::vector<int>{20}));
    // Unlike disabling the widget, deactivating its object hides the children as well.
    parent->gameObject().SetActive(false);
    EXPECT_TRUE(DrawnIds().empty());
}

TEST_F(DrawingTest, MissingSpriteDrawsNothing) {
    GameObject* root = MakeRoot();
    Sprite* s = AddSprite(*Child(*root, "S"), 0);
    s->SetSpriteName("no_such_sprite");
    EXPECT_EQ(s->GetSpriteData(), nullptr);
    s->SetAtlasName("no_such_atlas");
    // Both the sprite name and the atlas name are unknown by now; the draw has to skip the widget
    // without issuing a command.
    UiRenderer::Draw(canvas);
    EXPECT_TRUE(canvas.Commands().empty());
}

TEST_F(DrawingTest, SlicedFilledAndFlippedSprites) {
    GameObject* root = MakeRoot();
    Sprite* sliced = AddSprite(*Child(*root, "Sliced"), 0, 200, 100, art::kPanel);
    sliced->SetType(SpriteType::Sliced);
    UiRenderer::Draw(canvas);
    // Four corners, four edges and the middle are drawn as separate pieces.
    EXPECT_EQ(canvas.Count(Op::Texture), 9u);

    sliced->SetType(SpriteType::Filled);
    sliced->SetFillAmount(0.25f);
    // A left pivot puts the left edge on the screen centre, so the filled quarter, 200 x 0.25 = 50
    // wide, starts at pixel 640.
    sliced->SetPivot(Pivot::Left);
    canvas.ClearCommands();
    UiRenderer::Draw(canvas);
    ASSERT_EQ(canvas.Count(Op::Texture), 1u);
    EXPECT_FLOAT_EQ(canvas.Commands()[0].rect.width, 50);
    EXPECT_FLOAT_EQ(canvas.Commands()[0].rect.x, 640);

    // An empty fill gives no command at all, not a rectangle of zero width.
    sliced->SetFillAmount(0);
    canvas.ClearCommands();
    UiRenderer::Draw(canvas);
    EXPECT_TRUE(canvas.Commands().empty());

    // The fill amount is still 0 here; a simple sprite must ignore it, or there would be no
    // command to look at.
    sliced->SetType(SpriteType::Simple);
    sliced->SetFlipHorizontally(true);
    canvas.ClearCommands();
    UiRenderer::Draw(canvas);
    EXPECT_TRUE(canvas.Commands()[0].flipX);
}

TEST_F(DrawingTest, LabelDrawsItsColouredPiecesAtItsPlace) {
    GameObject* root = MakeRoot();
    auto* label = Child(*root, "L")->AddComponent<Label>();
    label->SetFontSize(20);
    // The tags set and end a colour and take up no width. Each run of one colour becomes a text
    // command of its own.
    label->SetText("ab[ff0000]cd[-]");
    label->SetColor({1, 1, 1, 0.5f});
    UiRenderer::Draw(canvas);
    ASSERT_EQ(canvas.Texts(), (std::vector<std::string>{"ab", "cd"}));
    const auto* ab = canvas.FindText("ab");
    const auto* cd = canvas.FindText("cd");
    EXPECT_EQ(ab->color, (Color{1, 1, 1, 0.5f}));
    // The tag replaces the red, green and blue of the label, while the label's alpha of 0.5 still
    // applies.
    EXPECT_EQ(cd->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(ab->pixelSize, 20);
    // A centred label of 44 x 24 units: its text starts 22 left of the screen centre.
    EXPECT_EQ(label->Width(), 44);
    EXPECT_FLOAT_EQ(ab->rect.x, 618);
    // Two letters of 11 units each put the second piece 22 pixels after the first.
    EXPECT_FLOAT_EQ(cd->rect.x, 640);

    // A larger screen scales the text with the UI.
    RecordingCanvas big(2560, 1440);
    UiRenderer::Draw(big);
    EXPECT_EQ(big.FindText("ab")->pixelSize, 40);
}

TEST_F(DrawingTest, LabelOverflowModes) {
    GameObject* root = MakeRoot();
    auto* label = Child(*root, "L")->AddComponent<Label>();
    label->SetFontSize(20);
    label->SetText("aaaa bbbb cccc");
    // Fourteen characters, spaces included, on one line at 11 units each.
    EXPECT_FLOAT_EQ(label->PrintedSize().x, 14 * 11);
    label->SetOverflow(LabelOverflow::ResizeHeight);
    // A word is 44 units wide and fits; two words with their space need 99 and do not.
    label->SetWidth(60);  // one word per line
    label->ProcessText();
    EXPECT_EQ(label->Layout().lineWidths.size(), 3u);
    EXPECT_EQ(label->Height(), RoundToInt(label->PrintedSize().y));
    label->SetOverflow(LabelOverflow::ShrinkContent);
    // At size 20 the whole text is 154 wide, and broken into two lines it is higher than 30, so
    // only a smaller font fits the box.
    label->SetDimensions(100, 30);
    EXPECT_LT(label->PrintedFontSize(), 20);
    EXPECT_LE(label->PrintedSize().y, 30);
}

TEST_F(DrawingTest, TextureWidgetUploadsItsImageOnce) {
    GameObject* root = MakeRoot();
    auto* tex = Child(*root, "T")->AddComponent<TextureWidget>();
    tex->SetImage(std::make_shared<Image>(8, 8, Rgba8{255, 0, 0, 255}));
    tex->SetUvRect({0.5f, 0, 0.5f, 1});
    UiRenderer::Draw(canvas);
    // The second draw has to reuse the texture made by the first. The commands are not cleared in
    // between, hence two draws but one creation.
    UiRenderer::Draw(canvas);
    EXPECT_EQ(canvas.TexturesCreated(), 1);
    ASSERT_EQ(canvas.Count(Op::Texture), 2u);
    // The UV rectangle is in shares of the image: the right half of 8 x 8 pixels starts at x = 4
    // and is 4 wide and 8 high.
    EXPECT_EQ(canvas.Commands()[0].source, (Rect{4, 0, 4, 8}));
}

}  // namespace
}  // namespace engine
