#include "ui/screens/events/EventsRegistration.h"

#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/events/PendingCloseFrame.h"

namespace events {

void RegisterEventScreens() { ui::UiBuilder::SetFrameClass<PendingCloseFrame>(ui::FrameIdTable::PendingClose); }

}  // namespace events
