#pragma once
// Registers the city map's frame class and view type (once at start, before it opens).

namespace city {

void RegisterCityScreens();

}  // namespace city
