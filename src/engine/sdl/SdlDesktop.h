#pragma once
// The desktop's clipboard and browser through SDL, for the platform stand-in.

#include "engine/platform/Platform.h"

namespace engine {

// SDL's clipboard and SDL_OpenURL (which starts the system's URL opener without a
// shell). Only http and https addresses are handed on.
platform::Desktop SdlDesktop();

}  // namespace engine
