#pragma once
// Puts the event screens' frame classes in place of their stand-ins; called once at
// start, before the game world builds its frames.

namespace events {

void RegisterEventScreens();

}  // namespace events
