#pragma once
// The game window: an SDL window with its renderer and canvas, and the event pump that
// turns SDL events into RawInput (bottom-left origin), focus and minimise into the
// engine's focus and pause, and a close request into Engine::Quit. Key codes passed
// to RawInput::OnKey are SDL key codes (printable keys are their ASCII characters).

#include <memory>
#include <string>

#include "engine/sdl/SdlCanvas.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlWindow {
public:
    // A display can show a window: SDL's video starts, on a driver that draws to a screen
    // (not its dummy or offscreen driver, which SDL_VIDEODRIVER may pick, and where a
    // window would open unseen). False with SDL's reason or the driver's name.
    static bool HasDisplay(std::string* why = nullptr);
    // Opens a resizable window; null with a message when there is no display.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, std::string* error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlCanvas& Canvas() { return *canvas_; }
    // Handles every pending event.
    void PumpEvents();
    void Present() { canvas_->Present(); }

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
    void Handle(const SDL_Event& event);
    // Window coordinates (top-left origin) to canvas pixels with the origin bottom-left.
    Vec2 ToInput(float x, float y) const;
    void UpdateScreenSize();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace engine
