// The advert-offer, offline, speed-up, flight-event and skip-advert dialogs drawn by the
// SDL software renderer offscreen, on a company built in code, and probed pixel by pixel:
// the coin offer's advert button grey and then blue, the offline window and its coins,
// the speed-up's time and price, the flight event over an open common dialog, and the
// ticket count.

#include <gtest/gtest.h>

#include <memory>

#include "AdvertDialogsFixture.h"
#include "engine/render/CanvasTexture.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/UiRenderer.h"
#include "model/records/PBFlight.h"
#include "support/ScreenshotCanvas.h"
#include "ui/common/dialogs/SpeedUpOfferDialog.h"
#include "ui/common/items/PriceInfo.h"

namespace advert_test {
namespace {

using engine::Rgba8;
using ui::UIUtil;

// Puts an offscreen canvas on top of the dialog fixture. Each test shows a dialog, steps some
// frames, draws the UI into an image and probes that image with the colour predicates below, at
// single points or by counting matches inside a label's rectangle.
class AdvertDialogsScreenshotTest : public AdvertDialogsTest {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests use canvas without a null
    // check.
    void SetUp() override {
        AdvertDialogsTest::SetUp();
        std::string error;
        canvas = testing_support::OpenScreenshotCanvas(&error);
        ASSERT_NE(canvas, nullptr) << error;
    }
    // Undoes SetUp in reverse: the canvas goes first, then the cached canvas textures are dropped,
    // and the base fixture comes last.
    void TearDown() override {
        canvas.reset();
        engine::CanvasTexture::InvalidateAll();
        AdvertDialogsTest::TearDown();
    }
    // The clear to black matters to the probes: a point that no widget covers reads as black,
    // which fails Light, Greyish, Blueish, Reddish and Orange but passes Ink. An Ink count
    // therefore needs a lit window behind the label. The name becomes the saved picture's name, so
    // two draws in one test use different names.
    engine::Image Draw(const std::string& name) {
        canvas->Clear(engine::Color::Black());
        engine::UiRenderer::Draw(*canvas);
        engine::Image image = canvas->ReadPixels();
        testing_support::SaveScreenshot(image, name, ::testing::TempDir());
        return image;
    }
    static Rgba8 At(const engine::Image& img, float x, float y) { return testing_support::UiPixel(img, x, y); }
    template <typename Test>
    static int Count(const engine::Image& img, engine::Rect r, Test test) {
        return testing_support::CountUiPixels(img, r, test);
    }
    // The path starts at uiRoot and must lead to an object with a Label. A missing object is
    // reported with its path and yields an empty rectangle, so the test goes on instead of
    // crashing.
    engine::Rect LabelRect(const char* path) {
        engine::GameObject* object = uiRoot->FindChild(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<engine::Label>()->RootRect() : engine::Rect{};
    }
    static bool Light(Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
    // Accepts middling brightness with the channels close together, blue being allowed to stray
    // further than green. For example (120, 125, 150) passes, with differences of 30 and 5.
    static bool Greyish(Rgba8 p) { return p.r > 60 && p.r < 190 && std::abs(p.r - p.b) < 45 && std::abs(p.r - p.g) < 30; }
    // Cannot hold together with Greyish: blue of at least 171 and red of at most 89 differ by 82
    // or more, and Greyish allows less than 45.
    static bool Blueish(Rgba8 p) { return p.b > 170 && p.r < 90; }
    // Blue is not looked at, so dark blue lettering such as (30, 40, 160) counts as ink too.
    static bool Ink(Rgba8 p) { return p.r < 120 && p.g < 120; }
    static bool Reddish(Rgba8 p) { return p.r > 150 && p.g < 80 && p.b < 80; }
    // The lower bound on green keeps this apart from Reddish, which wants green below 80.
    static bool Orange(Rgba8 p) { return p.r > 180 && p.g > 80 && p.g < 160 && p.b < 90; }

    std::unique_ptr<engine::SdlCanvas> canvas;
};

TEST_F(AdvertDialogsScreenshotTest, TheCoinOffersAdvertButtonIsGreyUntilASkipTicketTurnsItBlue) {
    UIUtil::ShowAdv2CoinDialog("Short of coins", "Watch a video for coins", 1200, "Watch", "No", {}, {});
    StepFrames(20);
    engine::Image grey = Draw("advert_coin_grey");
    EXPECT_TRUE(Light(At(grey, -240, 60)));  // the window
    EXPECT_TRUE(Greyish(At(grey, -170, -118))) << int(At(grey, -170, -118).b);
    EXPECT_GT(Count(grey, LabelRect("Adv2CoinDialog/Reward/Count"), Ink), 20);  // the coins
    // The ticket arrives while the dialog is already open, so the tint has to come from its
    // per-frame check and not from its creation.
    User().skipAdTicket = 1;
    StepFrames(1);
    engine::Image blue = Draw("advert_coin_blue");
    EXPECT_TRUE(Blueish(At(blue, -170, -118)));
    EXPECT_TRUE(Greyish(At(blue, 170, -118)));  // the cancel button keeps its own grey
}

TEST_F(AdvertDialogsScreenshotTest, TheOfflineWindowShowsItsCoinsAndAGreyDoubleButton) {
    UIUtil::ShowOfflineBenefitsDialog("Welcome back", "Your airline worked for 120 minutes.", 4321, "Take", "x2", {}, {});
    StepFrames(20);
    engine::Image img = Draw("advert_offline");
    EXPECT_TRUE(Light(At(img, -270, 20)));
    EXPECT_GT(Count(img, LabelRect("OfflineBenefitsDialog/Coins/Count"), Ink), 30);
    EXPECT_GT(Count(img, LabelRect("OfflineBenefitsDialog/Message"), Ink), 60);
    EXPECT_TRUE(Greyish(At(img, 30, -132)));
}

TEST_F(AdvertDialogsScreenshotTest, TheSpeedUpShowsItsTimeLeftAndTheManaPrice) {
    Company().newRouteStartTick = Now();
    Company().newRouteTotalSeconds = 7200;
    UIUtil::ShowSpeedUpDialog(ui::SpeedUpOfferDialog::kNewRoute, {}, {});
    StepFrames(20);
    engine::Image img = Draw("advert_speed_up");
    EXPECT_GT(Count(img, LabelRect("SpeedUpOfferDialog/TimeLeft"), Orange), 40);
    // The player holds no mana: the price is red.
    EXPECT_GT(Count(img, LabelRect("SpeedUpOfferDialog/Two/Mana/Price/Count"), Reddish), 10);
    EXPECT_EQ(Reg().speedUpDlgWrapper.View<ui::SpeedUpOfferDialog>()->price_mana->amount,
              model::PBViewCompany::GetSpeedUpCost(7200));
}

TEST_F(AdvertDialogsScreenshotTest, TheFlightEventChoiceIsDrawnAboveAnOpenCommonDialog) {
    UIUtil::ShowCommonDialog("A question", [] {}, [] {});
    StepFrames(20);
    // One point serves both pictures. If the event were drawn underneath, the second probe would
    // still read the grey button.
    const engine::Vec2 probe{180, -62};  // the common dialog's cancel button, the event's plain window
    engine::Image before = Draw("advert_flight_before");
    EXPECT_TRUE(Greyish(At(before, probe.x, probe.y)));
    model::PBFlight flight;
    flight.name = "AP101";
    // Result 0 asks for the choice with its countdown; other results give the one-button notice.
    UIUtil::ShowFlightEventDialog(flight, 1, 0, {}, {});
    StepFrames(20);
    engine::Image img = Draw("advert_flight_event");
    EXPECT_TRUE(Light(At(img, probe.x, probe.y)));
    EXPECT_GT(Count(img, LabelRect("FlightEventDialog/TimeLeft"), Orange), 20);  // the seconds
}

TEST_F(AdvertDialogsScreenshotTest, TheSkipQuestionWritesTheTicketsHeld) {
    User().skipAdTicket = 3;
    UIUtil::ShowSkipAdDialog(1, {}, {});
    StepFrames(20);
    engine::Image img = Draw("advert_skip");
    EXPECT_GT(Count(img, LabelRect("SkipAdDialog/TicketCount"), Orange), 40);
    EXPECT_TRUE(Light(At(img, -230, 20)));
}

}  // namespace
}  // namespace advert_test
