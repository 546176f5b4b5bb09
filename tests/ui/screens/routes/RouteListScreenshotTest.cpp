// The route list opened by the frame manager on a company built in code and drawn by the
// SDL software renderer offscreen (saved as route_list.png in AIRPORT_SCREENSHOT_DIR, or
// in the test's folder): two owned routes and the one being opened, a price raise
// running. A few pixels are probed: the header, the cards, the red flight count of the
// route without flights, the price raise text and the income bar.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RouteListFixture.h"
#include "engine/render/CanvasTexture.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/UiRenderer.h"
#include "ui/common/items/RouteListItem.h"
#include "support/ScreenshotCanvas.h"

namespace route_list_testing {
namespace {

using engine::Rgba8;

class RouteListScreenshotTest : public RouteListScreenTest {
protected:
    void SetUp() override {
        RouteListScreenTest::SetUp();
        std::string error;
        canvas = testing_support::OpenScreenshotCanvas(&error);
        ASSERT_NE(canvas, nullptr) << error;
        Company().cash = 20000;

        // A route that flies: two flights, a crew, passengers still to come.
        model::PBRoute& flying = *Controller().FindRoute(company_test::kRoute);
        AddFlight(flying, 0);
        AddFlight(flying, 36);
        Crew(flying);
        // The second has no flight and no crew yet; the third is being opened.
        Controller().StartNewRoute(kRoute3);
        Controller().StartRaisePrice();
        Advance(42);
        Open();
        Step(30);
    }
    void TearDown() override {
        canvas.reset();
        engine::CanvasTexture::InvalidateAll();
        RouteListScreenTest::TearDown();
    }
    engine::Image Draw() {
        canvas->Clear(engine::Color::Black());
        engine::UiRenderer::Draw(*canvas);
        engine::Image image = canvas->ReadPixels();
        testing_support::SaveScreenshot(image, "route_list", TempDir());
        return image;
    }
    static Rgba8 At(const engine::Image& img, float x, float y) {
        return img.At(static_cast<int>(640 + x), static_cast<int>(360 - y));
    }
    // Pixels of a UI rectangle (centre, size) for which the test holds.
    template <typename Test>
    static int Count(const engine::Image& img, engine::Rect r, Test test) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x)
                n += test(At(img, static_cast<float>(x), static_cast<float>(y)));
        return n;
    }
    static engine::Rect RectOf(const engine::Ref<engine::GameObject>& widget) {
        return widget.Get()->GetComponent<engine::Widget>()->RootRect();
    }

    std::unique_ptr<engine::SdlCanvas> canvas;
};

TEST_F(RouteListScreenshotTest, TheOpenedListShowsItsHeaderCardsCountdownAndIncomeBar) {
    routes::RouteListView* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->RowObjects().size(), 3u);
    engine::Image img = Draw();

    const Rgba8 header = At(img, -300, 330);  // the navy header
    EXPECT_LT(header.r, 60);
    EXPECT_GT(header.b, 80);
    const Rgba8 card = At(img, -130, 145);  // inside the first card, right of its name
    EXPECT_GT(card.r, 235);
    EXPECT_GT(card.g, 235);
    const Rgba8 margin = At(img, -625, 0);  // the screen's pale background beside the cards
    EXPECT_GT(margin.b, 220);
    EXPECT_LT(margin.r, 240);

    auto red = [](Rgba8 p) { return p.r > 180 && p.g < 80 && p.b < 80; };
    auto orange = [](Rgba8 p) { return p.r > 190 && p.g > 80 && p.g < 150 && p.b < 80; };
    auto light = [](Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    const ui::RouteListItem& idle = *view->routeItems[1];
    EXPECT_GT(Count(img, RectOf(idle.lb_flightCount), red), 20);  // 0/5 in red
    const ui::RouteListItem& busy = *view->routeItems[0];
    EXPECT_EQ(Count(img, RectOf(busy.lb_flightCount), red), 0);
    EXPECT_GT(Count(img, RectOf(view->lb_priceRaised), orange), 40);
    EXPECT_GT(Count(img, RectOf(view->lb_totalIncome), [](Rgba8 p) { return p.r > 200 && p.g > 150 && p.b < 120; }), 40);
    EXPECT_GT(Count(img, RectOf(view->lb_routeCount), [](Rgba8 p) { return p.r < 90 && p.g < 90; }), 40);
    const Rgba8 bar = At(img, -600, -350);  // the income bar at the bottom
    EXPECT_LT(bar.r, 60);
    EXPECT_GT(Count(img, {-560, -330, 200, 30}, light), 30);  // its caption and figure
}

}  // namespace
}  // namespace route_list_testing
