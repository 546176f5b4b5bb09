#include "ui/screens/city/CityRegistration.h"

#include "engine/scene/Templates.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/city/CityMapFrame.h"
#include "ui/screens/city/CityMapView.h"

namespace city {

void RegisterCityScreens() {
    ui::UiBuilder::SetFrameClass<CityMapFrame>(ui::FrameIdTable::CityMap);
    engine::BehaviourRegistry::Register<CityMapView>(CityMapView::kTypeName);
}

}  // namespace city
