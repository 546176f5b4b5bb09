/*
 * Checks that a canvas which records its drawing commands stores with each one the clip that was
 * active at that moment.
 */
#include <gtest/gtest.h>

#include "engine/render/RecordingCanvas.h"

namespace engine {
namespace {

TEST(RecordingCanvasTest, RecordsCommandsWithTheClipInForce) {
    RecordingCanvas canvas(200, 100);
    canvas.FillRect({0, 0, 10, 10}, Color::Red());
    canvas.PushClip({10, 10, 100, 50});
    canvas.PushClip({50, 0, 100, 100});  // intersects with the outer clip
    canvas.DrawText("hello", {20, 20}, 16, Color::White());
    canvas.PopClip();
    canvas.PopClip();
    canvas.DrawText("after", {0, 0}, 16, Color::White());

    ASSERT_EQ(canvas.Texts(), (std::vector<std::string>{"hello", "after"}));
    // A part of the text is enough to find a command.
    const auto* hello = canvas.FindText("hell");
    ASSERT_NE(hello, nullptr);
    EXPECT_TRUE(hello->clipped);
    // Across, 10 to 110 meets 50 to 150, leaving 50 to 110; down, 10 to 60 meets 0 to 100, leaving
    // 10 to 60.
    EXPECT_EQ(hello->clip, (Rect{50, 10, 60, 50}));
    EXPECT_FALSE(canvas.FindText("after")->clipped);
    EXPECT_FALSE(canvas.Commands().front().clipped);
    EXPECT_EQ(canvas.Count(RecordingCanvas::Op::PushClip), 2u);
}

TEST(RecordingCanvasTest, PopWithoutPushIsHarmless) {
    RecordingCanvas canvas;
    // An unmatched pop must not disturb the clip state for later commands.
    canvas.PopClip();
    canvas.FillRect({0, 0, 1, 1}, Color::White());
    EXPECT_FALSE(canvas.Commands().back().clipped);
}

}  // namespace
}  // namespace engine
