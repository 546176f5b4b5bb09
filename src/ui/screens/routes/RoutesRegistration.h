#pragma once
// Puts the route screens' frame classes in place of their stand-ins; called once at
// start, before the game world builds its frames.

namespace routes {

void RegisterRouteScreens();

}  // namespace routes
