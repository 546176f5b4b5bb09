#pragma once
// Puts the route screens' frame classes in place of their stand-ins and the route
// detail's advert reward in place; called once at start, before the game world builds
// its frames.

namespace routes {

void RegisterRouteScreens();

}  // namespace routes
