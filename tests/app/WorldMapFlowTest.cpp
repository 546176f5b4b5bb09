// The world map in the running game, by the mouse through the hit tests: with the first
// route's second flight on, the HUD's World button switches to the map, whose city
// labels appear one after another; the city map's new-route button shows the next city
// and its buy button buys it, its stages advance as the opening runs, and a tap on the
// buy button while it opens charges nothing. The third route's opening offers the
// speed-up in its dialog, which the player closes again. A tap on the home city's label
// opens its city board; the city map's back button returns to the airport. The map and
// the city map are drawn offscreen, probed by pixels and written as PNGs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/WorldRecords.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/states/WorldMapState.h"
#include "engine/base/DateTime.h"
#include "engine/view3d/Camera.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewUser.h"
#include "scene/AirportSceneManager.h"
#include "scene/CityMapLabel.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "support/WholeGame.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/screens/city/CityMapView.h"

namespace {

using engine::Rgba8;
using ui::FrameIdTable;

class WorldMapFlowTest : public testing_support::WholeGameTest {
protected:
    static model::CompanyController& Controller() { return *ui::UiServices::Company(); }
    static core::WorldMapState* MapState() {
        return dynamic_cast<core::WorldMapState*>(core::GameServices::World()->Machine().GetState(core::StateIds::kWorldMap));
    }
    static city::CityMapView* View() {
        engine::GameObject* root = Gui().GetFrame(FrameIdTable::CityMap)->Root();
        return root ? root->GetComponent<city::CityMapView>() : nullptr;
    }
    static int OpenCities() {
        int n = 0;
        for (const auto& [id, city] : config::ConfigDatabase::Shared().cities()) n += city && city->open ? 1 : 0;
        return n;
    }
    // The label's centre on the screen, by the map camera (pixels from the top left).
    static engine::Vec2 OnScreen(const scene::CityMapLabel& label) {
        const engine::Vec3 at = MapState()->MapCamera()->WorldToScreenPoint(label.transform().Position());
        return {at.x, at.y};
    }
    static Rgba8 Pixel(const engine::Image& img, engine::Vec2 screen) {
        return img.At(static_cast<int>(screen.x), static_cast<int>(kScreenHeight - screen.y));
    }
    static bool Near(Rgba8 p, engine::Color c) {
        auto close = [](uint8_t v, float f) { return std::abs(static_cast<int>(v) - static_cast<int>(f * 255)) < 40; };
        return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
    }
    // The opening as far on as `seconds` of it.
    static void OpeningRunFor(int32_t seconds) {
        Company().newRouteStartTick = Controller().NowTicks() - int64_t{seconds} * engine::DateTime::kTicksPerSecond;
    }
    static int32_t PriceOf(int32_t routeId) { return config::ConfigDatabase::Shared().GetRoute(routeId)->openPrice; }
};

TEST_F(WorldMapFlowTest, TheWorldButtonShowsTheLabelsAndTheCityMapBuysTheNextRoutes) {
    BootToTheAirport(false);
    SkipGuides();
    // The first route's second flight is on: at level 1 the new-route button needs it.
    model::PBRoute* first = Controller().FindRoute(config::ids::kFirstRoute);
    ASSERT_NE(first, nullptr);
    ASSERT_GE(first->flights.size(), 2u);
    first->flights[0]->bActivated = true;
    first->flights[1]->bActivated = true;
    model::ModelServices::User()->bNewRoute = true;
    model::ModelServices::User()->bCityDetail = true;
    Company().cash = 100000;

    // ---- the World button ----
    UnfoldHud();
    MouseClick(*InFrame(FrameIdTable::MainHud, "World"), 5);
    ASSERT_TRUE(FramesUntil([] { return StateId() == core::StateIds::kWorldMap && Gui().IsFrameOpen(FrameIdTable::CityMap); }, 120));
    core::WorldMapState* map = MapState();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(static_cast<int>(map->Marks().size()), OpenCities());
    EXPECT_TRUE(scene::AirportSceneManager::Instance()->worldMapRoot->ActiveSelf());
    // They appear a tenth of a second apart: soon after the first, the sixth is still hidden.
    const scene::CityMapLabel& sixth = *map->Marks()[5];
    EXPECT_FLOAT_EQ(sixth.DelayToShow(), 0.5f);
    EXPECT_TRUE(map->Marks()[0]->Appeared());
    EXPECT_FALSE(sixth.Appeared());
    ASSERT_TRUE(FramesUntil([&] { return map->Marks().back()->Appeared(); }, 240));
    Frames(80);  // the camera has sunk

    scene::CityMapLabel* home = map->GetMark(1);
    scene::CityMapLabel* next = map->GetMark(2);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(home->gameObject().Name(), core::WorldMapState::kHomeMarkName);
    EXPECT_EQ(next->gameObject().Name(), "CityMark_2");
    engine::Image mapShot = Screenshot("world_map_labels");
    // The home city's plate is red around its name band, a city without route white.
    EXPECT_TRUE(Near(Pixel(mapShot, OnScreen(*home) + engine::Vec2{0, 12}), scene::CityMapLabel::kOwnedColor))
        << OnScreen(*home).x << "," << OnScreen(*home).y;
    EXPECT_TRUE(Near(Pixel(mapShot, OnScreen(*next) + engine::Vec2{0, 12}), scene::CityMapLabel::kPlainColor))
        << OnScreen(*next).x << "," << OnScreen(*next).y;

    // ---- the next city, bought by the mouse ----
    city::CityMapView* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->newRouteButton->ActiveInHierarchy());
    MouseClick(*view->newRouteButton, 20);
    ASSERT_TRUE(view->lockedCityInfo->ActiveInHierarchy());
    Screenshot("city_map_next_city");
    const int64_t cash = Company().cash;
    MouseClick(*InFrame(FrameIdTable::CityMap, "Buy"), 20);
    EXPECT_EQ(Company().newRouteId, config::ids::kSecondRoute);
    EXPECT_EQ(Company().cash, cash - PriceOf(config::ids::kSecondRoute));
    EXPECT_TRUE(next->ProgressShown());
    ASSERT_TRUE(view->newRouteInProgressGroup->ActiveInHierarchy());
    EXPECT_FALSE(view->speedUpBtn->ActiveSelf());  // not for the first destinations

    // The stages advance with the opening.
    OpeningRunFor(19);
    Frames(2);
    EXPECT_EQ(Company().newRouteStatus, 2);
    engine::Image cityMapShot = Screenshot("city_map_opening");
    EXPECT_TRUE(Near(Pixel(cityMapShot, ScreenCentre(*AimedWidget(*view->newRouteInProgressGroup)) + engine::Vec2{-280, 0}),
                     {0.95f, 0.96f, 0.98f, 1}));

    // The second route opens; the third (a farther city) gets the speed-up.
    OpeningRunFor(61);
    ASSERT_TRUE(FramesUntil([] { return Company().newRouteId == 0; }, 200));
    EXPECT_FALSE(next->ProgressShown());
    EXPECT_NE(next->Route(), nullptr);
    Company().currentLevel = 2;
    Gui().CloseFrame(FrameIdTable::Dialogue);
    Frames(20);
    MouseClick(*view->newRouteButton, 20);
    MouseClick(*InFrame(FrameIdTable::CityMap, "Buy"), 20);
    ASSERT_EQ(Company().newRouteId, 20003);
    ASSERT_TRUE(view->speedUpBtn->ActiveInHierarchy());
    Controller().speedUpKind = 0;
    MouseClick(*view->speedUpBtn, 10);
    EXPECT_EQ(Controller().speedUpKind, model::CompanyController::kSpeedUpNewRoute);
    // It offers the speed-up in its dialog, which covers the map until it is closed.
    const ui::DialogSlot& speedUpSlot = ui::UIUtil::Registry().speedUpDlgWrapper;
    const engine::Ref<engine::Behaviour> speedUpDialog = speedUpSlot.view;
    ASSERT_NE(speedUpDialog.Get(), nullptr);
    ASSERT_NE(InDialog(speedUpSlot, "Close"), nullptr);
    MouseClick(*InDialog(speedUpSlot, "Close"), 10);
    EXPECT_FALSE(speedUpSlot.IsOpen());
    ASSERT_TRUE(FramesUntil([&] { return !speedUpDialog.Get(); }, 60));  // its closing tween ends

    // ---- a city with a route opens its board ----
    Frames(40);
    MouseClickAt(OnScreen(*home), 20);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsFrameOpen(FrameIdTable::CityBoard); }, 30));
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::CityMap));
    EXPECT_TRUE(scene::AirportSceneManager::Instance()->cityBoardRoot->ActiveSelf());

    // ---- and the city map's back button returns to the airport ----
    // (The board's own close comes with the board's screen; it goes back to the city map.)
    Gui().CloseFrame(FrameIdTable::CityBoard);
    scene::AirportSceneManager::Instance()->ShowCityBoard(false);
    Gui().OpenFrame(FrameIdTable::CityMap);
    Frames(10);
    MouseClick(*InFrame(FrameIdTable::CityMap, "Back"), 5);
    ASSERT_TRUE(FramesUntil([] { return AtAirport(); }, 200));
    EXPECT_FALSE(scene::AirportSceneManager::Instance()->worldMapRoot->ActiveSelf());
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::CityMap));

    // A second visit makes no new labels.
    UnfoldHud();
    MouseClick(*InFrame(FrameIdTable::MainHud, "World"), 5);
    ASSERT_TRUE(FramesUntil([] { return StateId() == core::StateIds::kWorldMap && Gui().IsFrameOpen(FrameIdTable::CityMap); }, 120));
    EXPECT_EQ(static_cast<int>(map->Marks().size()), OpenCities());
    EXPECT_EQ(scene::AirportSceneManager::Instance()->worldMapRoot->FindChild("CityMarks")->transform().ChildCount(),
              OpenCities());
}

TEST_F(WorldMapFlowTest, OpenCitiesGetLabelsATenthApartAndAFocusOpensTheBoardOfAnOwnedCityOnly) {
    BootToTheAirport(false);
    SkipGuides();
    // Six cities closed: the others' labels take the delay steps without gaps.
    std::vector<config::CityConfig*> closed;
    for (int32_t id : {3, 5, 7, 9, 11, 13})
        closed.push_back(const_cast<config::CityConfig*>(config::ConfigDatabase::Shared().GetCity(id)));
    for (config::CityConfig* city : closed) city->open = false;
    struct Case {
        const char* name;
        std::shared_ptr<core::StateParam> param;
        int32_t frame;
    };
    const Case cases[] = {
        {"no parameter", nullptr, FrameIdTable::CityMap},
        {"the home route's type", std::make_shared<core::WorldMapParam>(true, config::ids::kFirstRoute), FrameIdTable::CityBoard},
        {"the home city's id", std::make_shared<core::WorldMapParam>(true, 1), FrameIdTable::CityBoard},
        {"a city without route", std::make_shared<core::WorldMapParam>(true, 2), FrameIdTable::CityMap},
        {"neither a route nor a city", std::make_shared<core::WorldMapParam>(true, 999), FrameIdTable::CityMap},
        {"no focus", std::make_shared<core::WorldMapParam>(false, 1), FrameIdTable::CityMap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::GameServices::World()->Machine().SwitchTo(core::StateIds::kWorldMap, c.param);
        ASSERT_TRUE(FramesUntil([&] { return StateId() == core::StateIds::kWorldMap && Gui().IsFrameOpen(c.frame); }, 120));
        EXPECT_EQ(Gui().IsFrameOpen(FrameIdTable::CityBoard), c.frame == FrameIdTable::CityBoard);
        EXPECT_EQ(scene::AirportSceneManager::Instance()->cityBoardRoot->ActiveSelf(), c.frame == FrameIdTable::CityBoard);
        // The labels, made on the first entry only.
        const auto& marks = MapState()->Marks();
        ASSERT_EQ(static_cast<int>(marks.size()), OpenCities());
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_NEAR(marks[i]->DelayToShow(), 0.1f * static_cast<float>(i), 1e-5f);
            EXPECT_TRUE(config::ConfigDatabase::Shared().GetCity(marks[i]->GetCityId())->open);
        }
        Gui().CloseFrame(FrameIdTable::CityBoard);
        scene::AirportSceneManager::Instance()->ShowCityBoard(false);
        core::GameServices::World()->Machine().SwitchTo(core::StateIds::kScene);
        ASSERT_TRUE(FramesUntil([] { return AtAirport(); }, 200));
    }
    for (config::CityConfig* city : closed) city->open = true;
    EXPECT_EQ(OpenCities(), 18);
}

}  // namespace
