// The developer cheat panel, opened by its frame id over the running airport and drawn
// offscreen: it shows, and its money cheat reaches the company.

#include <gtest/gtest.h>

#include <memory>

#include "support/WholeGame.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/devtools/DebugPanelFrame.h"

namespace {

class DebugPanelScreenshotTest : public testing_support::WholeGameTest {};

TEST_F(DebugPanelScreenshotTest, OpensByItsIdAndAddsMoney) {
    BootToTheAirport(true);
    SkipGuides();
    const engine::Image before = Screenshot("debug_panel_before");
    Gui().OpenFrame(ui::FrameIdTable::DebugPanel);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsFrameOpen(ui::FrameIdTable::DebugPanel); }, 120));
    Frames(30);
    const engine::Image after = Screenshot("debug_panel");
    // The panel covers the middle of the screen.
    int changed = 0;
    for (int y = 300; y < 420; y += 4)
        for (int x = 540; x < 740; x += 4) {
            const engine::Rgba8 a = before.At(x, y), b = after.At(x, y);
            changed += (a.r != b.r || a.g != b.g || a.b != b.b);
        }
    EXPECT_GT(changed, 200);

    const int64_t cash = Company().cash;
    Gui().Dispatcher().PostMessage(std::make_unique<ui::GuiDataMessage>("DebugAddMoneyMsg"));
    Frames(5);
    EXPECT_EQ(Company().cash, cash + devtools::DebugPanelFrame::kMoney);
}

}  // namespace
