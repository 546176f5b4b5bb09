#pragma once
// Puts the facility detail's and the build list's frame classes in place of their
// stand-ins and registers their views; called once at start, before the game world
// builds its frames.

namespace facility {

void RegisterFacilityScreens();

}  // namespace facility
