// The immediate-mode GUI: items laid out top to bottom and side by side in a group, a
// button clicked by a press and release on it, and its pass only while drawers exist.

#include <gtest/gtest.h>

#include "engine/render/RecordingCanvas.h"
#include "engine/render/RenderHooks.h"
#include "engine/ui/ImmediateGui.h"
#include "support/EngineFixture.h"

namespace {

using engine::ImmediateGui;

class ImmediateGuiTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        if (id_) ImmediateGui::Remove(id_);
        engine::RenderHooks::Clear();
        EngineTest::TearDown();
    }
    int id_ = 0;
};

TEST_F(ImmediateGuiTest, ItemsStackDownAndAGroupLinesThemUpAndAButtonAnswersAClickOnIt) {
    engine::Rect title, detail, button;
    int clicks = 0;
    id_ = ImmediateGui::Add([&](ImmediateGui& gui) {
        gui.Label("Title");
        title = gui.LastRect();
        gui.BeginHorizontal();
        gui.Label("Detail");
        detail = gui.LastRect();
        clicks += gui.Button("OK");
        button = gui.LastRect();
        gui.EndHorizontal();
    });
    engine::RecordingCanvas canvas;
    engine::RenderHooks::Render(canvas);
    EXPECT_NE(canvas.FindText("Title"), nullptr);
    EXPECT_NE(canvas.FindText("OK"), nullptr);
    EXPECT_GT(detail.y, title.y);
    EXPECT_EQ(detail.x, title.x);
    EXPECT_EQ(button.y, detail.y);
    EXPECT_GT(button.x, detail.XMax());

    // Pressed and released on the button: one click; released elsewhere: none.
    const engine::Vec2 onButton = button.Center();
    ImmediateGui::SetPointer(onButton, true);
    engine::RenderHooks::Render(canvas);
    ImmediateGui::SetPointer(onButton, false);
    engine::RenderHooks::Render(canvas);
    EXPECT_EQ(clicks, 1);
    ImmediateGui::SetPointer(onButton, true);
    engine::RenderHooks::Render(canvas);
    ImmediateGui::SetPointer({2000, 2000}, false);
    engine::RenderHooks::Render(canvas);
    EXPECT_EQ(clicks, 1);

    ImmediateGui::Remove(id_);
    id_ = 0;
    EXPECT_EQ(ImmediateGui::DrawerCount(), 0);
    engine::RecordingCanvas after;
    engine::RenderHooks::Render(after);
    EXPECT_EQ(after.FindText("Title"), nullptr);
}

}  // namespace
