/*
 * The fonts go first, because closing them needs SDL2_ttf still running.
 */
#include "engine/sdl/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/sdl/SdlFonts.h"

namespace engine {

void ShutdownSdl() {
    SdlFonts::Instance().Close();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace engine
