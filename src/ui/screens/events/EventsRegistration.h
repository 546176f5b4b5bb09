#pragma once
// Puts the event screens' frame classes in place of their stand-ins; called once at
// start, before the game world builds its frames.

namespace events {

void RegisterEventScreens();
// The timed events' task-ticket board and flip board, and their running test for the
// HUD and the company.
void RegisterTimedEventScreens();

}  // namespace events
