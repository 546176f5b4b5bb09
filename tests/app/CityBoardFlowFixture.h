#pragma once
// The city board in the running game, reached and played by the mouse: its frame, view,
// board world, die and camera, opening it from the world map, and closing whatever a
// tile opened as the player would.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "config/FixedIds.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/states/WorldMapState.h"
#include "engine/base/Random.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/MeshRenderer.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/Kitchen.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "scene/AirportSceneManager.h"
#include "scene/CityBoardMap.h"
#include "scene/CityMapLabel.h"
#include "scene/board/DiceReplay.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "support/WholeGame.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UiHost.h"
#include "ui/screens/city/CityBoardFrame.h"
#include "ui/screens/city/CityBoardWrapper.h"

namespace city_testing {

using engine::Rgba8;
using ui::FrameIdTable;

// The first route's board ready to open in the airport: its city and route chosen, the
// token on tile 0, and 20 energy with the recovery just restarted.
inline void ReadyTheFirstRoutesBoard() {
    model::CompanyController& controller = *ui::UiServices::Company();
    ui::ScreenLinks::cityBoardCityId = 1;
    ui::ScreenLinks::cityBoardRouteType = config::ids::kFirstRoute;
    controller.FindRoute(config::ids::kFirstRoute)->currentCityTile = 0;
    model::PBViewCompany& company = *model::ModelServices::LiveCompany();
    company.energy = 20;
    company.energyRecoverStartTick = controller.NowTicks();
}

class CityBoardFlowTest : public testing_support::WholeGameTest {
protected:
    static model::CompanyController& Controller() { return *ui::UiServices::Company(); }
    static model::PBRoute& First() { return *Controller().FindRoute(config::ids::kFirstRoute); }
    static scene::CityBoardMap& Board() { return *scene::AirportSceneManager::Instance()->CityBoard(); }
    static city::CityBoardFrame& Frame() { return *dynamic_cast<city::CityBoardFrame*>(Gui().GetFrame(FrameIdTable::CityBoard)); }
    static city::CityBoardWrapper* View() {
        engine::GameObject* root = Frame().Root();
        return root ? root->GetComponent<city::CityBoardWrapper>() : nullptr;
    }
    static scene::DiceReplayer& Die() { return *dynamic_cast<scene::DiceReplayer*>(Board().dice); }
    static core::WorldMapState* MapState() {
        return dynamic_cast<core::WorldMapState*>(core::GameServices::World()->Machine().GetState(core::StateIds::kWorldMap));
    }
    static engine::Camera& BoardCamera() {
        return *scene::AirportSceneManager::Instance()->cityBoardRoot->FindChild("CityBoardCamera")->GetComponent<engine::Camera>();
    }
    // A world point on the screen through a camera, in mouse pixels (y up).
    static engine::Vec2 OnScreen(const engine::Camera& camera, engine::Vec3 world) {
        const engine::Vec3 at = camera.WorldToScreenPoint(world);
        return {at.x, at.y};
    }
    static Rgba8 Pixel(const engine::Image& img, engine::Vec2 screen) {
        return img.At(static_cast<int>(screen.x), static_cast<int>(kScreenHeight - screen.y));
    }
    static bool Near(Rgba8 p, engine::Color c, int tolerance = 40) {
        auto close = [&](uint8_t v, float f) { return std::abs(static_cast<int>(v) - static_cast<int>(f * 255)) < tolerance; };
        return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
    }
    // Whatever the tile opened is closed again as the player would: an offer or a spot
    // by its own button, a mini game by closing it (its close lets the board go on).
    void CloseWhatTheTileOpened() {
        city::CityBoardWrapper* view = View();
        if (!view) return;
        if (view->investDetailGroup->ActiveSelf()) MouseClick(*view->investDetailGroup->FindChild("Close"), 20);
        if (view->SpotDetailGroup->ActiveSelf()) MouseClick(*view->SpotDetailGroup->FindChild("Close"), 10);
        for (int32_t game : {FrameIdTable::Lottery, FrameIdTable::EscapeGame, FrameIdTable::Promotion, FrameIdTable::CardGame})
            if (Gui().IsFrameOpen(game)) {
                Gui().CloseFrame(game);
                Frames(2);
            }
    }
    void OpenTheBoardFromTheWorldMap() {
        UnfoldHud();
        MouseClick(*InFrame(FrameIdTable::MainHud, "World"), 5);
        ASSERT_TRUE(FramesUntil([] { return StateId() == core::StateIds::kWorldMap && Gui().IsFrameOpen(FrameIdTable::CityMap); }, 120));
        core::WorldMapState* map = MapState();
        ASSERT_TRUE(FramesUntil([&] { return map->Marks().back()->Appeared(); }, 240));
        Frames(80);
        scene::CityMapLabel* home = map->GetMark(1);
        ASSERT_NE(home, nullptr);
        MouseClickAt(OnScreen(*map->MapCamera(), home->transform().Position()), 20);
        ASSERT_TRUE(FramesUntil([] { return Gui().IsFrameOpen(FrameIdTable::CityBoard); }, 30));
        Frames(10);
    }
};

}  // namespace city_testing
