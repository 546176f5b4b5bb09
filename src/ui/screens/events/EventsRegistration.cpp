/*
 * Connects the event screens to the UI at start: frame classes are set by frame id, view types are
 * registered for their templates, and the HUD gets a callback that asks whether an event is
 * running.
 */
#include "ui/screens/events/EventsRegistration.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Templates.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/events/NewRecipeView.h"
#include "ui/screens/events/PendingCloseFrame.h"
#include "ui/common/ScreenLinks.h"
#include "ui/screens/events/FlipBoardFrame.h"
#include "ui/screens/events/FlipBoardWrapper.h"
#include "ui/screens/events/TaskTicketFrame.h"
#include "ui/screens/events/TaskTicketWrapper.h"

namespace events {

void RegisterEventScreens() {
    engine::BehaviourRegistry::Register<NewRecipeView>(NewRecipeView::kTypeName);
    ui::UiBuilder::SetFrameClass<PendingCloseFrame>(ui::FrameIdTable::PendingClose);
    const engine::Json* description = engine::Templates::Find(NewRecipeView::kTemplate);
    // The behaviour and the frame class stay registered when the template is missing; only the
    // copy under the second name is left out.
    if (!description) {
        engine::Log::Warning("Reward popup: template " + std::string(NewRecipeView::kTemplate) + " is missing");
        return;
    }
    engine::Templates::Register(std::string(NewRecipeView::kFrameTableTemplate), *description);
}

void RegisterTimedEventScreens() {
    ui::UiBuilder::SetFrameClass<TaskTicketFrame>(ui::FrameIdTable::TaskTicket);
    ui::UiBuilder::SetFrameClass<FlipBoardFrame>(ui::FrameIdTable::FlipBoard);
    TaskTicketWrapper::Register();
    FlipBoardWrapper::Register();
    // The frame is looked up on each call because instances come and go. Index 1 is the ticket
    // board and 2 the flip board; any other index, or a frame not built yet, counts as not
    // running.
    ui::ScreenLinks::SetTimedEventRunning([](int32_t eventIndex) {
        CommercialEventFrame* frame = nullptr;
        if (eventIndex == 1) frame = TaskTicketFrame::Instance();
        else if (eventIndex == 2) frame = FlipBoardFrame::Instance();
        return frame != nullptr && frame->IsRunning();
    });
}

}  // namespace events
