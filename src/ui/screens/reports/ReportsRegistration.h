#pragma once
// Puts the report screens' frame classes in place of their stand-ins and their view
// templates over the frame table's; called once at start, before the game world builds
// its frames.

namespace reports {

void RegisterReportScreens();

}  // namespace reports
