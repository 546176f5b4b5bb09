#pragma once
// Puts the shop's and the recruiting offer's frame classes and views in place of their
// stand-ins, their advert rewards (the recruit advert, the shop's refresh after a diamond
// advert), and their side of the links with the main HUD; called once at start, before
// the game world builds its frames.

namespace shop {

void RegisterShopScreens();

}  // namespace shop
