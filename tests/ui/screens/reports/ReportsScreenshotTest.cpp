// The company level, daily report and flight list of a new game, opened by the frame
// manager with the game's own data and drawn by the SDL software renderer offscreen; a
// few pixels are probed and the pictures are written as PNGs (into
// AIRPORT_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/CanvasTexture.h"
#include "engine/scene/Engine.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "services/localization/Localization.h"
#include "support/ScreenshotCanvas.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/RouteInfoPanel.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"
#include "ui/screens/reports/FlightListFrame.h"
#include "ui/screens/reports/FlightListWrapper.h"
#include "ui/screens/reports/ReportsRegistration.h"
#include "ui/screens/reports/ReviewFrame.h"
#include "ui/screens/reports/ReviewView.h"

namespace {

using engine::Rgba8;

// Opens report screens on a new game, draws the whole UI into an offscreen canvas, saves the
// picture and probes its pixels. Open steps long enough for a window to settle, Draw returns the
// image, and At and Count read it in UI units, measured from the centre of the 1280 by 720 screen
// with y upwards. The probes ask for light, dark or dim areas through the Light and Ink limits
// instead of exact colours, so small changes of shade do not break them.
class ReportsScreenshotTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        UseGameData();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        ui::RegisterCommonUiBehaviours();
        ui::RegisterFrameworkBehaviours();
        reports::RegisterReportScreens();
        ui::UIUtil::ResetDialogs();
        std::string error;
        canvas = testing_support::OpenScreenshotCanvas(&error);
        // Without a canvas nothing can be drawn, so the test stops here with the reason from the
        // renderer.
        ASSERT_NE(canvas, nullptr) << error;
        engine::UiRoot::SetScreenSize(1280, 720);
        engine::UiRoot::ResetSafeArea();
        // Needs the game data loaded above, and runs before the manager starts, so the screens
        // find a company that already has its routes.
        Controller().StartNewGame();
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        ui::UiServices::SetHost(&host);
        ui::UiServices::SetCompany(&Controller());
        gui->Start();
    }
    void TearDown() override {
        gui.reset();
        canvas.reset();
        // Textures belong to the renderer that made them, so those cached for the canvas just
        // destroyed must not be used with the next test's canvas.
        engine::CanvasTexture::InvalidateAll();
        ui::UiServices::SetCompany(nullptr);
        ui::UiServices::SetHost(nullptr);
        ui::UIUtil::ResetDialogs();
        ui::UiBuilder::ResetFrameClasses();
        CompanyTest::TearDown();
    }
    void Step(float dt = 0.05f) {
        engine::Engine::Instance().Step(dt);
        gui->Update();
    }
    void Open(int32_t id) {
        gui->OpenFrame(id);
        // 40 steps of 0.05 seconds make 2 seconds, time for the window to finish opening before it
        // is drawn.
        for (int i = 0; i < 40; ++i) Step();
    }
    engine::Image Draw(const std::string& name) {
        canvas->Clear(engine::Color::Black());
        engine::UiRenderer::Draw(*canvas);
        engine::Image image = canvas->ReadPixels();
        // Saved before any probe runs, so a failing test still leaves its picture to look at.
        testing_support::SaveScreenshot(image, name, TempDir());
        return image;
    }
    // Turns UI units into image pixels, whose origin is the top left corner: (0, 0) becomes (640,
    // 360) and (-440, -260) becomes (200, 620). There is no range check, so points have to lie on
    // the screen.
    static Rgba8 At(const engine::Image& img, float x, float y) {
        return img.At(static_cast<int>(640 + x), static_cast<int>(360 - y));
    }
    template <typename Test>
    static int Count(const engine::Image& img, float x0, float y0, float x1, float y1, Test test) {
        // Visits the box one unit at a time, leaving out the upper edges x1 and y1; a box from
        // -450 to 450 by -40 to 230 gives 900 times 270 pixels.
        int n = 0;
        for (float y = y0; y < y1; y += 1)
            for (float x = x0; x < x1; x += 1) n += test(At(img, x, y));
        return n;
    }

    ui_test::TestHost host;
    services::Localization texts{services::LanguageIds::Lang2};
    std::unique_ptr<engine::SdlCanvas> canvas;
    std::unique_ptr<ui::GuiManager> gui;
};

// All three channels must be above 200, so a bright but strongly coloured pixel does not pass as
// light.
auto Light = [](Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
// The limit is looser for blue than for red, so dark bluish text counts too: (100, 120, 140) is
// ink, (130, 120, 140) is not.
auto Ink = [](Rgba8 p) { return p.r < 120 && p.g < 130 && p.b < 150; };

TEST_F(ReportsScreenshotTest, TheThreeReportWindowsDrawOverADimmedScreen) {
    struct Case {
        int32_t id;
        const char* picture;
        // Given in UI units from the screen's centre, the lower corner first, as Count expects.
        float textX0, textY0, textX1, textY1;  // a box that holds dark text
    };
    const Case cases[] = {
        {ui::FrameIdTable::CompanyLevel, "company_level", -450, -40, 450, 230},
        {ui::FrameIdTable::DailyReport, "daily_report", -420, 80, 420, 230},
        {ui::FrameIdTable::FlightList, "flight_list", -450, 170, 450, 210},
        {ui::FrameIdTable::Review, "reviews", 60, -200, 460, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        Open(c.id);
        ASSERT_TRUE(gui->GetFrame(c.id)->IsActive());
        engine::Image img = Draw(c.picture);
        EXPECT_TRUE(Light(At(img, -440, -260)));  // the window's light sheet
        EXPECT_FALSE(Light(At(img, 0, 275)));  // its coloured header
        // More than 100 dark pixels are asked for, so a few stray ones cannot pass for text.
        EXPECT_GT(Count(img, c.textX0, c.textY0, c.textX1, c.textY1, Ink), 100);
        EXPECT_LT(At(img, -630, 0).r + At(img, -630, 0).g, 60);  // the dimmed screen around it
        gui->CloseFrame(c.id, true);
        // The closed window gets a few frames to go away, so it is not in the next case's picture.
        for (int i = 0; i < 5; ++i) Step();
    }
}

TEST_F(ReportsScreenshotTest, TheFlightListShowsTheFirstRoutesSwitchedOnFlight) {
    model::PBRoute* route = Controller().Company().allRoutes.empty() ? nullptr : Controller().Company().allRoutes[0].get();
    ASSERT_NE(route, nullptr);
    ASSERT_FALSE(route->flights.empty());
    // Switched on before the opening, because the list picks its flights when it opens.
    route->flights[0]->bActivated = true;
    Open(ui::FrameIdTable::FlightList);
    auto* view = gui->GetFrame(ui::FrameIdTable::FlightList)->Root()->GetComponent<reports::FlightListWrapper>();
    ASSERT_EQ(view->rows.size(), 1u);
    engine::Image img = Draw("flight_list_one_flight");
    // The dark blue first row under the captions.
    const Rgba8 row = At(img, 330, 130);
    // Little red and clear blue together tell the row from the light sheet, which is high in both.
    EXPECT_LT(row.r, 60);
    EXPECT_GT(row.b, 100);
}

TEST_F(ReportsScreenshotTest, TheReviewsRoutesPageShowsAPanelPerRoute) {
    // The page shown last is the one the screen opens on.
    Open(ui::FrameIdTable::Review);
    auto* frame = dynamic_cast<reports::ReviewFrame*>(gui->GetFrame(ui::FrameIdTable::Review));
    ASSERT_NE(frame, nullptr);
    gui->CloseFrame(ui::FrameIdTable::Review, true);
    for (int i = 0; i < 5; ++i) Step();
    // Set while the screen is closed; the next opening reads it and builds the routes page.
    frame->currentPage = 1;
    Open(ui::FrameIdTable::Review);
    auto* view = frame->Root()->GetComponent<reports::ReviewView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->routeItems.size(), Controller().Company().allRoutes.size());
    ASSERT_FALSE(view->routeItems.empty());
    const ui::RouteInfoPanel* panel = view->routeItems[0].Get();
    ASSERT_NE(panel, nullptr);
    // The first panel belongs to the first route, so the panels follow the order of the company's
    // routes.
    EXPECT_EQ(panel->lb_routeName->Text(), Controller().Company().allRoutes[0]->GetDisplayName());
    engine::Image img = Draw("reviews_routes");
    const engine::Vec3 at = panel->transform().Position();
    // The panel's position is already in units from the screen's centre, so the probes below are
    // offsets from it and follow the panel if the layout moves it.
    const float x = at.x, y = at.y;
    EXPECT_TRUE(Light(At(img, x - 120, y + 150)));  // the panel's light sheet
    EXPECT_GT(Count(img, x - 130, y + 160, x + 130, y + 200, Ink), 30);  // the route's name
}

}  // namespace

