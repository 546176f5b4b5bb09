#pragma once
// Puts the staff screens' frame classes and views in place of their stand-ins, the
// training-game advert's reward, and the staff side of the links between the staff
// screens and the route detail; called once at start, before the game world builds its
// frames.

namespace staff {

void RegisterStaffScreens();

}  // namespace staff
