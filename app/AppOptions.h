#pragma once
// The command line of the airport executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    bool help = false;
    bool headless = false;
    std::optional<int> frames;       // stop after this many frames
    std::string screenshot;          // PNG of the last frame, written on exit
    std::optional<uint64_t> seed;    // random seed (a fresh one when absent)
    std::string dataDir;             // writable data folder (default: the engine's)
    std::string contentDir;          // game content folder (default: see ResolveContentDir)
    std::string level = "main";      // first level
};

struct ParseResult {
    AppOptions options;
    std::string error;  // empty when the command line was understood
};

// Accepts "--flag value" and "--flag=value".
ParseResult ParseAppOptions(const std::vector<std::string>& args);
std::string UsageText();

// Frames a headless run takes when --frames is not given.
inline constexpr int kDefaultHeadlessFrames = 60;

}  // namespace app
