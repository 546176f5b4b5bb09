/*
 * Fills a platform::Desktop with two lambdas over SDL; openUrl is true only for an http(s) address
 * that SDL_OpenURL accepts.
 */
#include "engine/sdl/SdlDesktop.h"

#include <SDL.h>

#include "engine/net/Url.h"

namespace engine {

platform::Desktop SdlDesktop() {
    platform::Desktop desktop;
    desktop.setClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    desktop.openUrl = [](const std::string& url) { return net::IsHttpUrl(url) && SDL_OpenURL(url.c_str()) == 0; };
    return desktop;
}

}  // namespace engine
