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
#include "ui/common/ScreenLinks.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/GuiManager.h"

namespace city {

void RegisterCityScreens() {
    ui::UiBuilder::SetFrameClass<CityMapFrame>(ui::FrameIdTable::CityMap);
    engine::BehaviourRegistry::Register<CityMapView>(CityMapView::kTypeName);
    ui::UiBuilder::SetFrameClass<CityBoardFrame>(ui::FrameIdTable::CityBoard);
    engine::BehaviourRegistry::Register<CityBoardWrapper>(CityBoardWrapper::kTypeName);
    ui::UiBuilder::SetFrameClass<ScenarioFrame>(ui::FrameIdTable::Scenario);
    engine::BehaviourRegistry::Register<ScenarioView>(ScenarioView::kTypeName);
    // The energy advert's reward reaches the open board.
    net::AdManager::SetRewardStep(net::AdPlacements::kCityBoard, [] {
        ui::GuiManager* gui = ui::UiServices::Host().Gui();
        if (auto* board = gui ? dynamic_cast<CityBoardFrame*>(gui->GetFrame(ui::FrameIdTable::CityBoard)) : nullptr)
            board->OnEnergyAdReward();
    });
}

}  // namespace city
