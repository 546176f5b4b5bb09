/*
 * Binds the two facility frame ids to their frame classes and registers the view behaviour of
 * each; the registered names are the classes' own kTypeName constants, so renaming one there
 * changes the name used here too.
 */
#include "ui/screens/facility/FacilityRegistration.h"

#include "engine/scene/Templates.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/facility/DecorationFrame.h"
#include "ui/screens/facility/DecorationList.h"
#include "ui/screens/facility/FacilityDetailFrame.h"
#include "ui/screens/facility/FacilityDetailView.h"

namespace facility {

void RegisterFacilityScreens() {
    ui::UiBuilder::SetFrameClass<FacilityDetailFrame>(ui::FrameIdTable::FacilityDetail);
    engine::BehaviourRegistry::Register<FacilityDetailView>(FacilityDetailView::kTypeName);
    ui::UiBuilder::SetFrameClass<DecorationFrame>(ui::FrameIdTable::Decoration);
    engine::BehaviourRegistry::Register<DecorationList>(DecorationList::kTypeName);
}

}  // namespace facility
