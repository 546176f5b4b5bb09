#pragma once
// Puts the task screens' frame classes (the main task panel, the sign-in board and the
// activity centre) in place of their stand-ins and their view templates over the frame
// table's; called once at start, before the game world builds its frames.

namespace tasks {

void RegisterTaskScreens();

}  // namespace tasks
