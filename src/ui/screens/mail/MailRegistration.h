#pragma once
// Puts the mail screen's frame class in place of its stand-in and its view template over
// the frame table's; called once at start, before the game world builds its frames.

namespace mail {

void RegisterMailScreen();

}  // namespace mail
