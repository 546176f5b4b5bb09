// The developer cheat panel, opened by its frame id over the running airport and drawn
// offscreen: it shows, and its money cheat reaches the company.

#include <gtest/gtest.h>

#include <memory>

#include "config/ConfigDatabase.h"
#include "engine/base/Log.h"
#include "engine/ui/Controls.h"
#include "model/ModelServices.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewUser.h"
#include "support/WholeGame.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/devtools/DebugPanelFrame.h"

namespace {

class DebugPanelScreenshotTest : public testing_support::WholeGameTest {};

TEST_F(DebugPanelScreenshotTest, OpensByItsIdAndItsButtonsReachTheCompany) {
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

    // The player's routes are listed with their city.
    engine::GameObject* cities = InFrame(ui::FrameIdTable::DebugPanel, "Cities");
    ASSERT_NE(cities, nullptr);
    EXPECT_EQ(cities->transform().Children().size(), Company().allRoutes.size());

    // A city item raises its route's exploration to the next threshold.
    ASSERT_FALSE(cities->transform().Children().empty());
    model::PBRoute& route = *Company().allRoutes.front();
    const config::RouteConfig* row = config::ConfigDatabase::Shared().GetRoute(route.type);
    ASSERT_NE(row, nullptr);
    const auto next = devtools::DebugPanelFrame::NextExplorationThreshold(row->explorationSteps, route.exploration);
    const int32_t explorationBefore = route.exploration;
    MouseClick(cities->transform().Children().front()->gameObject());
    EXPECT_EQ(route.exploration, next.value_or(explorationBefore));

    // The login days are shown in the text input.
    engine::GameObject* days = InFrame(ui::FrameIdTable::DebugPanel, "AutoCloudSaveDays");
    ASSERT_NE(days, nullptr);
    ASSERT_NE(days->GetComponent<engine::TextInput>(), nullptr);
    EXPECT_EQ(days->GetComponent<engine::TextInput>()->Value(), std::to_string(model::ModelServices::User()->loginDayz));

    // A cheat hire brings the new employee's hiring line (an unattended run reads each
    // conversation to its end at once, and says so).
    const size_t staff = Company().allEmployees.size();
    engine::LogCapture log;
    MouseClick(*InFrame(ui::FrameIdTable::DebugPanel, "Pilot"));
    ASSERT_EQ(Company().allEmployees.size(), staff + 1);
    EXPECT_TRUE(log.Contains("a conversation is read to its end"));

    // The money button, clicked with the mouse, reaches the company.
    const int64_t cash = Company().cash;
    engine::GameObject* money = InFrame(ui::FrameIdTable::DebugPanel, "Money");
    ASSERT_NE(money, nullptr);
    MouseClick(*money);
    EXPECT_EQ(Company().cash, cash + devtools::DebugPanelFrame::kMoney);

    // Closing takes it away.
    engine::GameObject* close = InFrame(ui::FrameIdTable::DebugPanel, "Close");
    ASSERT_NE(close, nullptr);
    MouseClick(*close);
    Frames(30);
    EXPECT_FALSE(Gui().IsFrameOpen(ui::FrameIdTable::DebugPanel));
}

}  // namespace
