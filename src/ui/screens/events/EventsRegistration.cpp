#include "ui/screens/events/EventsRegistration.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Templates.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/events/NewRecipeView.h"
#include "ui/screens/events/PendingCloseFrame.h"

namespace events {

void RegisterEventScreens() {
    engine::BehaviourRegistry::Register<NewRecipeView>(NewRecipeView::kTypeName);
    ui::UiBuilder::SetFrameClass<PendingCloseFrame>(ui::FrameIdTable::PendingClose);
    const engine::Json* description = engine::Templates::Find(NewRecipeView::kTemplate);
    if (!description) {
        engine::Log::Warning("Reward popup: template " + std::string(NewRecipeView::kTemplate) + " is missing");
        return;
    }
    engine::Templates::Register(std::string(NewRecipeView::kFrameTableTemplate), *description);
}

}  // namespace events
