// The route detail of a new game's first route, opened by the frame manager with the
// game's own data and drawn by the SDL software renderer offscreen; a few pixels are
// probed and the picture is written as a PNG (into AIRPORT_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/FixedIds.h"
#include "engine/render/CanvasTexture.h"
#include "engine/scene/Engine.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewEmployee.h"
#include "ui/framework/frames/GuiMessage.h"
#include "services/localization/Localization.h"
#include "support/EngineFixture.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"
#include "ui/screens/routes/RouteDetailFrame.h"
#include "ui/screens/routes/RouteDetailView.h"
#include "ui/screens/routes/RoutesRegistration.h"
#include "ui/screens/routes/RoutesWorld.h"
#include "support/ScreenshotCanvas.h"

namespace {

using engine::Rgba8;
using routes::RouteDetailFrame;
using routes::RouteDetailView;

// These ids must exist in the game's own data: the first test asserts that a new game already owns
// the route, and the hiring of the three people is asserted where it is used.
constexpr int32_t kFirstRoute = 20001;
constexpr int32_t kScriptedPilot = 11010;
constexpr int32_t kScriptedAttendant = 12029;
constexpr int32_t kSparePilot = 11002;

// Each test starts a new game, lets Open bring up the window through the real frame manager,
// drives it with Post and probes the image that Draw returns. Draw also saves the picture, so a
// failed probe can be checked by eye.
class RouteDetailScreenshotTest : public company_test::CompanyTest {
protected:
    // A failed ASSERT here ends SetUp and skips the test body, but TearDown still runs, so what
    // TearDown releases may still be null.
    void SetUp() override {
        CompanyTest::SetUp();
        UseGameData();
        ASSERT_TRUE(texts.LoadJson());
        // The shared localization is a pointer to this fixture's member, so the texts are loaded
        // before it is handed over.
        services::Localization::SetShared(&texts);
        ui::RegisterCommonUiBehaviours();
        ui::RegisterFrameworkBehaviours();
        routes::RegisterRouteScreens();
        ui::UIUtil::ResetDialogs();
        std::string error;
        canvas = testing_support::OpenScreenshotCanvas(&error);
        ASSERT_NE(canvas, nullptr) << error;
        // At takes 640 and 360 as the middle of the picture. Another screen size here would move
        // every probe off its target.
        engine::UiRoot::SetScreenSize(1280, 720);
        engine::UiRoot::ResetSafeArea();

        // The game exists before the routes screens get its controller, and the host knows the
        // frame manager before the manager starts.
        Controller().StartNewGame();
        routes::world::SetController(&Controller());
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        ui::UiServices::SetHost(&host);
        gui->Start();
    }
    void TearDown() override {
        // The frame manager goes first, while the host and the controller are still registered, so
        // frames that close with it can still reach them.
        gui.reset();
        canvas.reset();
        engine::CanvasTexture::InvalidateAll();
        ui::UiServices::SetHost(nullptr);
        routes::world::SetController(nullptr);
        ui::UIUtil::ResetDialogs();
        ui::UiBuilder::ResetFrameClasses();
        CompanyTest::TearDown();
    }
    // The engine moves on before the frame manager. The default step is a twentieth of a second,
    // so 20 steps make one second of UI time.
    void Step(float dt = 0.05f) {
        engine::Engine::Instance().Step(dt);
        gui->Update();
    }
    engine::Image Draw(const std::string& name) {
        // The black ground matters to the probes: what the window doesn't cover stays dark, which
        // the first test checks at the left edge.
        canvas->Clear(engine::Color::Black());
        engine::UiRenderer::Draw(*canvas);
        engine::Image image = canvas->ReadPixels();
        testing_support::SaveScreenshot(image, name, TempDir());
        return image;
    }
    void Open() {
        RouteDetailFrame* frame = RouteDetailFrame::Instance();
        ASSERT_NE(frame, nullptr);
        // The frame is told its route before it opens, because opening fills the window from that
        // route.
        frame->routeType = kFirstRoute;
        gui->OpenFrame(ui::FrameIdTable::RouteDetail);
        // Thirty steps are 1.5 seconds, which gives the window time to be built and to settle
        // before pixels are read.
        for (int i = 0; i < 30; ++i) Step();
        ASSERT_NE(View(), nullptr);
    }
    // Posts a message as a button of the window would.
    void Post(std::string_view name, int32_t number = 0) {
        // The number travels in intValue, for example the child to select. The ten steps
        // afterwards, half a second, let the message be delivered and the window react before the
        // caller checks anything.
        auto message = std::make_unique<ui::GuiDataMessage>(name);
        message->intValue = number;
        ui::GuiManager::OfUiRoot()->Post(std::move(message));
        for (int i = 0; i < 10; ++i) Step();
    }
    static Rgba8 At(const engine::Image& img, float x, float y) {
        // UI coordinates start in the middle of the screen with y upwards, image coordinates at
        // the top left with y downwards. The header probe (420, 318) therefore reads pixel (1060,
        // 42).
        return img.At(static_cast<int>(640 + x), static_cast<int>(360 - y));
    }
    // Pixels of a UI box for which the test holds.
    template <typename Test>
    static int Count(const engine::Image& img, float x0, float y0, float x1, float y1, Test test) {
        // The far edges are left out, so a box from -120 to -20 and from 190 to 207 looks at 100
        // by 17 pixels. Each hit adds the test's true as one.
        int n = 0;
        for (float y = y0; y < y1; y += 1)
            for (float x = x0; x < x1; x += 1) n += test(At(img, x, y));
        return n;
    }
    // Looked up anew at each call and null while the frame has no root, so Open can assert on it.
    RouteDetailView* View() {
        RouteDetailFrame* frame = RouteDetailFrame::Instance();
        engine::GameObject* root = frame ? frame->Root() : nullptr;
        return root ? root->GetComponent<RouteDetailView>() : nullptr;
    }

    ui_test::TestHost host;
    services::Localization texts{services::LanguageIds::Lang2};
    std::unique_ptr<engine::SdlCanvas> canvas;
    std::unique_ptr<ui::GuiManager> gui;
};

TEST_F(RouteDetailScreenshotTest, TheFirstRouteOfANewGameOpensAsACleanWindow) {
    ASSERT_NE(Controller().FindRoute(kFirstRoute), nullptr);
    Open();
    // A new route has no crew: the pilots page is open.
    EXPECT_EQ(RouteDetailFrame::Instance()->selectedChild, config::ids::kPilots);

    engine::Image img = Draw("route_detail");
    // The second condition keeps white out: 255 is above 150 but not above 255 + 60. The limits
    // are loose so that smoothed edges and small colour changes don't matter.
    auto blue = [](Rgba8 p) { return p.b > 150 && p.b > p.r + 60; };
    auto light = [](Rgba8 p) { return p.r > 225 && p.g > 225 && p.b > 225; };
    auto ink = [](Rgba8 p) { return p.r < 110 && p.g < 120 && p.b < 140; };
    auto white = [](Rgba8 p) { return p.r > 240 && p.g > 240 && p.b > 240; };
    // The blue header with the route's name in white letters.
    EXPECT_TRUE(blue(At(img, 420, 318)));
    // Counting pixels in a box shows that text was drawn without tying the test to the shape of
    // the letters.
    EXPECT_GT(Count(img, -500, 290, -160, 316, white), 60);
    // The three light columns with dark text: the figures, the flights caption, the
    // pilots page's title.
    EXPECT_TRUE(light(At(img, -400, -150)));
    EXPECT_TRUE(light(At(img, 0, -150)));
    EXPECT_GT(Count(img, -590, -60, -220, 60, ink), 200);
    EXPECT_GT(Count(img, -50, 228, 50, 252, ink), 40);
    // The six child buttons, the chosen one (pilots) highlighted in yellow.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(light(At(img, 267.0f + 64 * i, 226))) << i;
    // The buttons stand 64 units apart from x = 267, and pilots is the third, so its probe is at x
    // = 395. Yellow means strong red and green with little blue.
    Rgba8 pilots = At(img, 267 + 2 * 64, 226);
    EXPECT_GT(pilots.r, 200);
    EXPECT_GT(pilots.g, 150);
    EXPECT_LT(pilots.b, 120);
    // The screen around the window stays dark.
    EXPECT_LT(At(img, -630, 0).r + At(img, -630, 0).g, 60);
}

TEST_F(RouteDetailScreenshotTest, ACrewedRouteShowsItsFlightRowsThePlanAndTheCrewChoices) {
    model::PBRoute& route = *Controller().FindRoute(kFirstRoute);
    // The spare pilot is hired but never assigned, so that the choice list at the end has one
    // person to offer.
    for (int32_t id : {kScriptedPilot, kScriptedAttendant, kSparePilot}) ASSERT_TRUE(Controller().HireEmployee(id));
    Controller().AssignPilot(*Controller().FindEmployee(kScriptedPilot), &route, 0, false);
    Controller().AssignAttendant(*Controller().FindEmployee(kScriptedAttendant), &route, 0, false);
    // Rows are made for activated flights, so the two set here give the two items asserted after
    // opening.
    route.flights[0]->bActivated = true;
    route.flights[1]->bActivated = true;
    Open();
    // With a pilot and an attendant aboard the frame no longer forces the pilots page.
    ASSERT_EQ(RouteDetailFrame::Instance()->selectedChild, config::ids::kAirplane);
    ASSERT_EQ(View()->allFlgihtItems.size(), 2u);
    engine::Image rows = Draw("route_detail_flights");
    // The flight names of the first two rows, and no third row.
    auto ink = [](Rgba8 p) { return p.r < 110 && p.g < 120; };
    // The rows are 58 units apart: the box goes from 190 to 132 and then to 74. The last one must
    // hold no dark pixel at all.
    EXPECT_GT(Count(rows, -120, 190, -20, 207, ink), 30);
    EXPECT_GT(Count(rows, -120, 132, -20, 149, ink), 30);
    EXPECT_EQ(Count(rows, -120, 74, -20, 91, ink), 0);

    Post("AdjustFlightsMsg");
    ASSERT_TRUE(View()->adjustFlightsGroup->ActiveInHierarchy());
    engine::Image plan = Draw("route_detail_flight_plan");
    EXPECT_LT(At(plan, -500, 0).r, 140);  // the window dimmed behind the panel

    // The flight panel is closed first, so the crew list is drawn over the plain window.
    Post("CloseAdjustFlightsMsg");
    Post("SelectConfigChildMsg", config::ids::kPilots);
    // Messages are told apart by their name, so the spelling has to stay the same as on the
    // receiving side.
    Post("TryAssiginStaffMsg");
    ASSERT_TRUE(View()->crew2ChooseGroup->ActiveInHierarchy());
    EXPECT_EQ(View()->crewChoiceItems.size(), 2u);  // the spare pilot and the empty item
    Draw("route_detail_crew_choice");
}

TEST_F(RouteDetailScreenshotTest, TheCrewPageTheRecruitResultAndThePopupsDrawOverTheWindow) {
    model::PBRoute& route = *Controller().FindRoute(kFirstRoute);
    // Only an attendant is hired. The pilot's place stays free for the candidate recruited at the
    // end.
    ASSERT_TRUE(Controller().HireEmployee(kScriptedAttendant));
    Controller().AssignAttendant(*Controller().FindEmployee(kScriptedAttendant), &route, 0, false);
    Open();
    // No pilot anywhere: the pilots page first.
    ASSERT_EQ(RouteDetailFrame::Instance()->selectedChild, config::ids::kPilots);
    Post("SelectConfigChildMsg", config::ids::kAttendants);
    // The first card shows a filled crew member because the attendant was assigned to the first
    // crew.
    ASSERT_TRUE(View()->crewCards[0].validCrewDetail->ActiveInHierarchy());
    Draw("route_detail_crew");

    Post("SelectConfigChildMsg", config::ids::kFood);
    ASSERT_TRUE(View()->foodInfoGroup->ActiveInHierarchy());
    Draw("route_detail_food");

    Post("SelectConfigChildMsg", config::ids::kAirplane);
    Post("ClickItemObjMsg");
    ASSERT_TRUE(View()->itemDetailGroup->ActiveInHierarchy());
    Draw("route_detail_item");
    Post("CloseItemObjMsg");
    Post("ClickMainParameterMsg", 4);
    ASSERT_TRUE(View()->explainGroup->ActiveInHierarchy());
    Draw("route_detail_explain");

    // Recruiting runs its three seconds, then the candidate is hired into the crew.
    Post("SelectConfigChildMsg", config::ids::kPilots);
    Post("TryRecruitStaffMsg");
    ASSERT_TRUE(View()->recruitRunning);
    // Post has already run half a second, which is why the progress is still running above. These
    // 70 steps add 3.5 seconds and carry it past its three.
    for (int i = 0; i < 70; ++i) Step();
    ASSERT_FALSE(View()->recruitRunning);
    ASSERT_GT(RouteDetailFrame::Instance()->recruitCandidate, 0);
    engine::Image recruit = Draw("route_detail_recruit");
    EXPECT_LT(At(recruit, -500, 0).r, 140);  // dimmed behind the result
    Post("HireStaffMsg");
    // The reference taken at the start is still the controller's route, so the hired pilot shows
    // up in it directly.
    EXPECT_NE(route.pilot, nullptr);
    EXPECT_FALSE(View()->recruitResultGroupGo->ActiveInHierarchy());
}

}  // namespace
