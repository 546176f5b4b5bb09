#pragma once
// The game's run: set-up from the options, the frame loop (a window in real time, or
// headless with fixed 1/60 s frames), and shut-down. Returns the process exit code.

#include "app/AppOptions.h"

namespace app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
// A headless run that could not write its data folder: it played, but kept nothing.
inline constexpr int kExitNotSaved = 3;

inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 720;
inline constexpr const char* kWindowTitle = "Airport";

int RunApp(const AppOptions& options, const char* argv0);

// Tries to write the data folder. When it cannot be created or written the game plays on
// without saves: one log line says so, and a player in a window (not `headless`) is told
// in a dialog as soon as the game can show one. False then.
bool CheckDataFolder(bool headless);

// The content folder: --content-dir, else the build tree's data folder, else a data
// folder beside the executable.
std::string ResolveContentDir(const AppOptions& options, const char* argv0);

}  // namespace app
