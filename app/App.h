#pragma once
// The game's run: set-up from the options, the frame loop (a window in real time, or
// headless with fixed 1/60 s frames), and shut-down. Returns the process exit code.

#include "app/AppOptions.h"

namespace app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 720;
inline constexpr const char* kWindowTitle = "Airport";

int RunApp(const AppOptions& options, const char* argv0);

// The content folder: --content-dir, else the build tree's data folder, else a data
// folder beside the executable.
std::string ResolveContentDir(const AppOptions& options, const char* argv0);

}  // namespace app
