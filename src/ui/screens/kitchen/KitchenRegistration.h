#pragma once
// Puts the kitchen screen's frame class in place of its stand-in, registers its view and
// line rows, its links for the company's notices and the kitchen's advert rewards; called
// once at start, before the game world builds its frames.

namespace kitchen {

void RegisterKitchenScreen();

}  // namespace kitchen
