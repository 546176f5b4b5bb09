#pragma once
// Puts the main screen into the game: the HUD's and the resource bar's frame classes
// (in place of their stand-ins) and their view templates (hud_main and hud_empty_frame,
// taking the stand-ins' names), the behaviours those name, the refill advert's reward,
// and the input modes of the 3D states with the HUD's part in them. Called once at start, before the frames are
// built; calling it again does no harm.

namespace hud {

void RegisterMainHud();

}  // namespace hud
