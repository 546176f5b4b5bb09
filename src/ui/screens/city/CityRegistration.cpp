#include "ui/screens/city/CityRegistration.h"

#include "engine/scene/Templates.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/city/CityMapFrame.h"
#include "ui/screens/city/CityMapView.h"
#include "ui/screens/city/CityBoardFrame.h"
#include "ui/screens/city/CityBoardWrapper.h"
#include "ui/screens/city/ScenarioFrame.h"
#include "ui/screens/city/ScenarioView.h"
#include "net/platform/AdManager.h"
#include "scene/CityBoardMap.h"
#include "scene/input/WorldMapInputMode.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/GuiManager.h"

namespace city {

namespace {
CityBoardFrame* BoardFrame() {
    ui::GuiManager* gui = ui::UiServices::Host().Gui();
    return gui ? dynamic_cast<CityBoardFrame*>(gui->GetFrame(ui::FrameIdTable::CityBoard)) : nullptr;
}
}  // namespace

void RegisterCityScreens() {
    ui::UiBuilder::SetFrameClass<CityMapFrame>(ui::FrameIdTable::CityMap);
    engine::BehaviourRegistry::Register<CityMapView>(CityMapView::kTypeName);
    ui::UiBuilder::SetFrameClass<CityBoardFrame>(ui::FrameIdTable::CityBoard);
    engine::BehaviourRegistry::Register<CityBoardWrapper>(CityBoardWrapper::kTypeName);
    ui::UiBuilder::SetFrameClass<ScenarioFrame>(ui::FrameIdTable::Scenario);
    engine::BehaviourRegistry::Register<ScenarioView>(ScenarioView::kTypeName);
    // The energy advert's reward, the company's refreshes and the end of a tile's mini
    // game reach the board screen (each does nothing while it is closed).
    net::AdManager::SetRewardStep(net::AdPlacements::kCityBoard, [] {
        if (CityBoardFrame* board = BoardFrame()) board->OnEnergyAdReward();
    });
    ui::ScreenLinks::SetCityBoardContinuer([] {
        if (CityBoardFrame* board = BoardFrame()) board->ContinueAfterEvent();
    });
    // A touch on the world map while the board is open folds the remote dice.
    scene::WorldMapInputMode::foldRemoteDice = [] {
        if (CityBoardFrame* board = BoardFrame()) board->FoldRemoteDice();
    };
    ui::ScreenLinks::SetCityBoard({
        [] {
            const CityBoardFrame* board = BoardFrame();
            return board && board->IsActive();
        },
        [] {
            if (CityBoardFrame* board = BoardFrame()) board->RefreshEnergy();
        },
        [] {
            CityBoardFrame* board = BoardFrame();
            if (board && board->IsActive()) board->StopAutoMoveAndTell();
        },
        [] {
            if (CityBoardFrame* board = BoardFrame()) board->RefreshPromotion();
        },
        // A level-up switches the board's automatic move off; the screen leaves its
        // automatic look only when the move was on.
        [] {
            CityBoardFrame* frame = BoardFrame();
            scene::CityBoardMap* board = frame && frame->IsActive() ? frame->Board() : nullptr;
            if (board && board->ConsumeAutoMove()) frame->OnEndAutoMove();
        },
    });
}

}  // namespace city
