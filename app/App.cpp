/*
 * Takes the game from parsed options to an exit code. RunApp settles the folders and the log, then
 * the proxy, random seed, preferences and fonts, opens an offscreen canvas or a window, picks the
 * audio, registers behaviours and loads the first level. RunHeadless or RunWindow then calls
 * RunFrame until a frame limit or a quit request ends the loop. Both work on the shared engine,
 * audio, input and render hook state, which ShutDown winds down before the canvas, the window and
 * SDL itself go.
 */
#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>

#include "app/GameRegistration.h"
#include "app/HeadlessClock.h"
#include "app/PlaceholderTitle.h"
#include "core/StartNotice.h"
#include "engine/audio/Audio.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/base/WritableFolder.h"
#include "engine/input/RawInput.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ServerSettings.h"
#include "engine/render/RenderHooks.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlDesktop.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/SceneRenderer.h"

namespace app {
namespace {

constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
// A frame longer than this (a stall, a debugger) advances the game by this much only.
constexpr float kMaxFrameSeconds = 0.1f;
constexpr const char* kLogFileName = "airport.log";
constexpr const char* kPrefsFileName = "prefs.json";
const engine::Color kBackdrop = engine::Color::Black();
constexpr const char* kNoDisplayText = "no display: run with --headless, or set DISPLAY";

namespace fs = std::filesystem;

void Fail(const std::string& message) {
    engine::Log::Error(message);
    std::fprintf(stderr, "airport: %s\n", message.c_str());
}

std::string ExecutableDir(const char* argv0) {
    std::error_code ec;
    // On Linux this link names the running binary, whatever argv0 or the working directory says.
    // If it cannot be read, argv0 is made absolute instead. With neither, the result is empty and
    // ResolveContentDir ends up with the relative folder "data".
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    return exe.parent_path().string();
}

void SetUpFolders(const AppOptions& options, const char* argv0) {
    engine::Files::SetContentDir(ResolveContentDir(options, argv0));
    // The data folder has to be settled before the log file, and later the preferences file, is
    // placed in it.
    if (!options.dataDir.empty()) engine::Files::SetDataDir(options.dataDir);
    const std::string& dataDir = engine::Files::DataDir();
    // The log goes to the folder only where it can be written (else to stderr alone).
    if (engine::CheckWritableFolder(dataDir)) engine::Log::SetFile(engine::Files::Combine(dataDir, kLogFileName));
    engine::Log::Info("content folder " + engine::Files::ContentDir() + ", data folder " + dataDir);
}


void SeedRandom(const AppOptions& options) {
    // A fresh seed is made of two random_device draws, one shifted into the high 32 bits. The seed
    // is logged either way, so a run can be repeated by passing the number to --seed.
    uint64_t seed = options.seed ? *options.seed : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    engine::Random::Shared().Seed(seed);
    engine::Log::Info("random seed " + std::to_string(seed));
}

// Missing sound does not stop the game: a failed open logs a warning and sets the null backend,
// the same one a headless run uses.
void PickAudio(bool headless) {
    if (!headless) {
        std::string error;
        if (auto audio = engine::SdlAudio::Open(&error)) {
            engine::Audio::SetBackend(std::move(audio));
        } else {
            engine::Log::Warning("no sound: " + error);
            engine::Audio::SetBackend(nullptr);
        }
    } else {
        engine::Audio::SetBackend(nullptr);
    }
    engine::Audio::AddStandardClips();
    engine::Log::Info(std::string("audio backend ") + std::string(engine::Audio::Backend().Name()));
}

void RegisterBehaviours(const AppOptions& options) {
    engine::SceneRenderer::RegisterBehaviours();
    engine::BehaviourRegistry::Register<PlaceholderTitle>(PlaceholderTitle::kTypeName);
    RegisterGameBehaviours(GameRegistration{.unattended = options.headless});
}

void DrawFrame(engine::Canvas& canvas) {
    canvas.Clear(kBackdrop);
    engine::RenderHooks::Render(canvas);
}

// One frame of the loop: game step, drawing, and the end of this frame's input edges.
void RunFrame(engine::Canvas& canvas, float dt, bool draw = true) {
    // Cameras turn screen points into rays during the step: give them this frame's size.
    engine::Camera::SetScreenSize(canvas.Width(), canvas.Height());
    // The step comes before drawing, so the picture shows this frame's state, and before EndFrame,
    // so behaviours can still read this frame's input edges.
    engine::Engine::Instance().Step(dt);
    engine::Audio::Backend().Update(dt);
    if (draw) DrawFrame(canvas);
    engine::RawInput::Instance().EndFrame();
}

bool WriteScreenshot(engine::Canvas& canvas, const std::string& path) {
    std::string error;
    if (!engine::SavePng(canvas.ReadPixels(), path, &error)) {
        Fail("screenshot not written: " + error);
        return false;
    }
    engine::Log::Info("screenshot written to " + path);
    return true;
}

int RunHeadless(const AppOptions& options, engine::SdlCanvas& canvas) {
    const int frames = options.frames.value_or(kDefaultHeadlessFrames);
    // A headless run keeps time by its frames: the wall clock (and with it the game clock)
    // moves 1/60 s a frame, the same steps in every run.
    {
        // The launch time is read before Install replaces the clock source. The block ends the
        // clock's life straight after the loop, and its destructor takes the source out again,
        // because the installed callback points at this local object.
        HeadlessClock clock(engine::DateTime::Now().Ticks());
        clock.Install();
        for (int i = 0; i < frames && !engine::Engine::Instance().QuitRequested(); ++i) {
            // Nobody sees a headless frame: only the last one is drawn, for the screenshot.
            RunFrame(canvas, kHeadlessFrameSeconds, i + 1 == frames);
            clock.NextFrame();
        }
    }
    if (!options.screenshot.empty() && !WriteScreenshot(canvas, options.screenshot)) return kExitFailure;
    return kExitOk;
}

int RunWindow(const AppOptions& options, engine::SdlWindow& window) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int frame = 0; !engine::Engine::Instance().QuitRequested(); ++frame) {
        if (options.frames && frame >= *options.frames) break;
        window.PumpEvents();
        auto now = Clock::now();
        // After a stall of 0.25 s, dt is 0.1 s. As last still moves on to now, the other 0.15 s is
        // dropped and not made up in later frames.
        float dt = std::min(kMaxFrameSeconds, std::chrono::duration<float>(now - last).count());
        last = now;
        RunFrame(window.Canvas(), dt);
        // With --frames 3 the loop runs frames 0, 1 and 2, so frame 2 is the last. Its pixels are
        // read before Present, since SDL does not promise the back buffer's contents afterwards.
        bool lastFrame = options.frames && frame + 1 >= *options.frames;
        if (lastFrame && !options.screenshot.empty()) WriteScreenshot(window.Canvas(), options.screenshot);
        window.Present();
        // Hold the frame rate the game asks for, even where the display has no vsync.
        int fps = engine::Time::targetFrameRate > 0 ? engine::Time::targetFrameRate : 60;
        // The deadline counts from the frame's start, so the work is part of the period: at 60
        // frames a second, 5 ms of work leaves about 11.7 ms of sleep. A frame that is already
        // late does not wait.
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)));
    }
    return kExitOk;
}

// The order matters. Behaviours go while the render hooks still stand, because some remove their
// own pass as they are destroyed. Preferences are saved after that, so changes made during the
// quit are included, and the log file is let go last so the earlier steps can still write to it.
void ShutDown() {
    engine::Engine::Instance().Quit();  // behaviours hear of the quit (once) before they go
    engine::Engine::Instance().Reset();
    engine::SceneRenderer::Uninstall();
    engine::RenderHooks::Clear();
    engine::Audio::SetBackend(nullptr);
    engine::Preferences::Instance().Save();
    engine::Log::SetFile({});
}

}  // namespace

bool CheckDataFolder(bool headless) {
    const std::string& dataDir = engine::Files::DataDir();
    std::string reason;
    if (engine::CheckWritableFolder(dataDir, &reason)) return true;
    engine::Log::Error("data folder " + dataDir + " cannot be written (" + reason + "): progress will not be kept");
    // A headless run has nobody to read a dialog; RunApp reports the same condition through
    // kExitNotSaved.
    if (!headless) core::StartNotice::DataFolderNotWritable(dataDir, reason);
    return false;
}

std::string ResolveContentDir(const AppOptions& options, const char* argv0) {
    if (!options.contentDir.empty()) return options.contentDir;
#ifdef AIRPORT_DATA_DIR
    // The build tree's folder counts only if it exists on this machine, so an executable moved
    // elsewhere falls through to the folder beside it. A folder given by option is returned
    // unchecked.
    if (engine::Files::DirExists(AIRPORT_DATA_DIR)) return AIRPORT_DATA_DIR;
#endif
    return (fs::path(ExecutableDir(argv0)) / "data").string();
}

int RunApp(const AppOptions& options, const char* argv0) {
    SetUpFolders(options, argv0);
    // The web proxy is a deployment setting: every HTTP request and the message socket
    // go through it from the start.
    engine::net::HttpClient::Shared().SetProxy(engine::net::ServerSettings::Load().proxy);
    SeedRandom(options);
    engine::Preferences::UseFile(engine::Files::Combine(engine::Files::DataDir(), kPrefsFileName));

    std::string error;
    if (!engine::SdlFonts::Instance().Open(&error)) {
        Fail(error);
        return kExitFailure;
    }
    engine::SdlFonts::Instance().InstallMeasurer();

    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::SdlCanvas> offscreen;
    if (options.headless) {
        offscreen = engine::SdlCanvas::CreateOffscreen(kScreenWidth, kScreenHeight, &error);
        if (!offscreen) {
            Fail("no offscreen canvas: " + error);
            return kExitFailure;
        }
        // There is no window here to supply a size, so the input is given the offscreen canvas's
        // dimensions.
        engine::RawInput::Instance().SetScreenSize(kScreenWidth, kScreenHeight);
    } else {
        if (std::string why; !engine::SdlWindow::HasDisplay(&why)) {
            engine::Log::Info("no window can be made: " + why);
            Fail(kNoDisplayText);
            return kExitFailure;
        }
        window = engine::SdlWindow::Open(kWindowTitle, kScreenWidth, kScreenHeight, &error);
        if (!window) {
            Fail("no window: " + error + " (try --headless)");
            return kExitFailure;
        }
    }
    PickAudio(options.headless);
    // The clipboard and the browser of the desktop the window is on.
    if (!options.headless) engine::platform::Platform::Instance().SetDesktop(engine::SdlDesktop());
    // Types must be registered before LoadNow below, because a level file refers to behaviours by
    // their type names.
    RegisterBehaviours(options);
    const bool dataDirWritable = CheckDataFolder(options.headless);
    engine::SceneRenderer::Install();

    int code = kExitOk;
    if (!engine::Levels::LoadNow(options.level)) {
        Fail("level \"" + options.level + "\" could not be loaded from " + engine::Files::ContentDir());
        code = kExitFailure;
    } else {
        code = options.headless ? RunHeadless(options, *offscreen) : RunWindow(options, *window);
    }

    ShutDown();
    offscreen.reset();
    window.reset();
    engine::ShutdownSdl();
    // Only a successful run is changed to kExitNotSaved; a level or screenshot failure keeps its
    // own code.
    if (code == kExitOk && options.headless && !dataDirWritable) code = kExitNotSaved;
    return code;
}

}  // namespace app
