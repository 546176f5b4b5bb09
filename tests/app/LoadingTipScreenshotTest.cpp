// The loading screen during the game's own level load into the airport: the level-load
// state hands its target to the loading screen, which then shows a tip in white on
// black, drawn offscreen and probed.

#include <gtest/gtest.h>

#include <string>

#include "core/states/LevelLoadState.h"
#include "engine/ui/Label.h"
#include "net/login/LoadingTipFrame.h"
#include "net/login/LoadingTipWrapper.h"
#include "services/util/StateParam.h"
#include "support/WholeGame.h"

namespace {

using ui::FrameIdTable;

class LoadingTipScreenshotTest : public testing_support::WholeGameTest {};

TEST_F(LoadingTipScreenshotTest, TheLoadIntoTheAirportShowsATip) {
    Boot(true);
    ASSERT_FALSE(HasFatalFailure());
    // The level load that leads into the airport.
    ASSERT_TRUE(FramesUntil(
        [] {
            auto* load = dynamic_cast<core::LevelLoadState*>(
                core::GameServices::World()->Machine().GetCurrentState());
            return load && load->Param() && load->Param()->targetStateId == core::StateIds::kScene;
        },
        1800));
    ASSERT_NE(net::LoadingTipFrame::currentLoad, nullptr);
    EXPECT_EQ(net::LoadingTipFrame::currentLoad->targetStateId, core::StateIds::kScene);
    // The way from the login shows no loading screen of its own; it is opened here as a
    // screen transition opens it, in the frame the load starts (it chooses its look when
    // it starts, before the load's first step).
    if (!Gui().IsFrameOpen(FrameIdTable::LoadingTip)) Gui().OpenFrame(FrameIdTable::LoadingTip);
    Frames(2);
    ui::UiFrame* frame = Gui().GetFrame(FrameIdTable::LoadingTip);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->Root(), nullptr);
    auto* view = frame->Root()->GetComponent<net::LoadingTipWrapper>();
    ASSERT_NE(view, nullptr);
    engine::Label* tip = view->tipLabel.Get();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->gameObject().ActiveInHierarchy()) << "the load into the airport shows a tip";
    EXPECT_EQ(tip->Text().rfind("tip.loading.", 0), std::string::npos) << "the tip is a text, not its key";
    EXPECT_FALSE(tip->Text().empty());

    // From the login: white text on black.
    const engine::Image image = Screenshot("loading_into_airport");
    auto black = [](engine::Rgba8 p) { return p.r < 10 && p.g < 10 && p.b < 10; };
    EXPECT_TRUE(black(image.At(20, 20)));
    EXPECT_TRUE(black(image.At(1260, 700)));
    int white = 0;
    for (int y = 595; y < 645; ++y)
        for (int x = 140; x < 1140; ++x) {
            const engine::Rgba8 p = image.At(x, y);
            white += p.r > 235 && p.g > 235 && p.b > 235;
        }
    EXPECT_GT(white, 300) << "the tip's white letters";
}

}  // namespace
