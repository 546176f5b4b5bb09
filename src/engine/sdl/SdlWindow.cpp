/*
 * Opens the window with its renderer and canvas, then turns polled SDL events into calls on the
 * RawInput and Engine singletons. Pointer and touch positions are given in canvas pixels counted
 * from the bottom left, so RawInput must hear of each canvas size change. Each successful start of
 * SDL's video is paired with one SDL_QuitSubSystem, on the failure paths as well as in the
 * destructor.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/input/RawInput.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// SDL counts left, middle, right as 1, 2, 3, whereas input expects 0 for left, 1 for right and 2
// for middle. Other buttons give -1, which Handle drops.
int MouseButtonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// SDL finger ids are 64-bit; RawInput keeps an int.
int FingerIndex(SDL_FingerID id) { return static_cast<int>(id & 0x7FFFFFFF); }

}  // namespace

bool SdlWindow::HasDisplay(std::string* why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why) *why = std::string("SDL video failed to start: ") + SDL_GetError();
        return false;
    }
    // The driver is known only while video runs, so its name is copied before the subsystem is
    // released.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    const bool shows = !name.empty() && name != "dummy" && name != "offscreen";
    if (!shows && why) *why = "the video driver \"" + name + "\" has no screen";
    // SDL counts subsystem starts, so this gives back only the start made above; a window that is
    // already open keeps its video.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shows;
}

// Each step that fails undoes the ones before it, in reverse order, after SDL_GetError has been
// read for the message.
std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("SDL video failed to start: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE);
    if (!window) {
        if (error) *error = std::string("window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // An accelerated renderer with vsync is tried first. The software fallback asks for no vsync,
    // so Present may then return without waiting for the screen.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Log::Warning(std::string("window: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        if (error) *error = std::string("renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // A game that is watched while it idles: keep the screen awake.
    SDL_DisableScreenSaver();
    // The constructor is private, which std::make_unique cannot reach. From here the SdlWindow
    // owns both handles.
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), canvas_(std::make_unique<SdlCanvas>(renderer)) {
    // Reads the size from canvas_, so the canvas must exist by now; RawInput then knows the screen
    // before the first event.
    UpdateScreenSize();
}

SdlWindow::~SdlWindow() {
    canvas_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::UpdateScreenSize() { RawInput::Instance().SetScreenSize(canvas_->Width(), canvas_->Height()); }

// Scales by the ratio of canvas to window size and flips y. With an 800x600 window and a 1600x1200
// canvas, (200, 150) becomes (400, 1200 - 300) = (400, 900). The std::max calls avoid dividing by
// zero when a side is reported as 0.
Vec2 SdlWindow::ToInput(float x, float y) const {
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    float sx = static_cast<float>(canvas_->Width()) / std::max(1, windowW);
    float sy = static_cast<float>(canvas_->Height()) / std::max(1, windowH);
    return {x * sx, canvas_->Height() - y * sy};
}

void SdlWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void SdlWindow::Handle(const SDL_Event& e) {
    RawInput& input = RawInput::Instance();
    switch (e.type) {
        case SDL_QUIT: Engine::Instance().Quit(); break;
        case SDL_MOUSEMOTION: input.OnMouseMove(ToInput(e.motion.x, e.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = MouseButtonIndex(e.button.button);
            if (button < 0) break;
            // The pointer is moved first, so the press or release is registered at the place of
            // the click even if no motion event came before it.
            input.OnMouseMove(ToInput(e.button.x, e.button.y));
            input.OnMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: {
            float delta = e.wheel.preciseY;
            // With flipped ("natural") scrolling SDL reports the opposite sign; negating it gives
            // the same direction on every system.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
            input.OnMouseWheel(delta);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touches skip ToInput because they are already fractions of the window: y = 0.25 on a
            // canvas 1000 high becomes 750 from the bottom.
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            // Finger positions are 0..1 across the window, top-left origin.
            Vec2 position{e.tfinger.x * canvas_->Width(), (1.0f - e.tfinger.y) * canvas_->Height()};
            input.OnTouch(FingerIndex(e.tfinger.fingerId), phase, position);
            break;
        }
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so a held key reports one press until its release.
            if (!e.key.repeat) input.OnKey(static_cast<int>(e.key.keysym.sym), true);
            break;
        case SDL_KEYUP: input.OnKey(static_cast<int>(e.key.keysym.sym), false); break;
        // Typed characters come through this event as UTF-8, apart from the key codes above, so
        // layout and shift are already applied.
        case SDL_TEXTINPUT: input.OnTextInput(e.text.text); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::Instance().SetFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: Engine::Instance().SetFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: Engine::Instance().SetPaused(true); break;
                case SDL_WINDOWEVENT_RESTORED: Engine::Instance().SetPaused(false); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(); break;
                default: break;
            }
            break;
        default: break;
    }
}

}  // namespace engine
