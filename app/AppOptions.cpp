/*
 * Turns the command line into AppOptions, or into an error message for the caller to print.
 * ParseAppOptions walks the arguments once, splits off an inline value where there is one, and
 * checks each value before going on. The first bad argument ends the walk, and a repeated option
 * overwrites the earlier one.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <limits>

#include "engine/base/Files.h"

namespace app {
namespace {

// Well below the largest int, so the frame loops can compute frame + 1 without overflow.
constexpr int kMaxFrames = 100'000'000;

// The whole text must be the number: "12x" fails because parsing stops at the x, and a value too
// large for T fails through ec. from_chars also refuses leading spaces and a plus sign, and a
// minus sign when T is unsigned.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string UsageText() {
    return "Usage: airport [options]\n"
           "\n"
           "  --help              show this text and exit\n"
           "  --headless          run without a window, drawing offscreen; each frame is 1/60 s\n"
           "  --frames N          stop after N frames (headless default: 60)\n"
           "  --screenshot FILE   write the last frame as a PNG file\n"
           "  --seed S            seed the random source (a run with the same seed repeats)\n"
           "  --data-dir DIR      folder for preferences, saves and the log\n"
           "  --content-dir DIR   folder with the game's tables, texts and levels\n"
           "  --level NAME        start this level instead of \"main\"\n";
}

ParseResult ParseAppOptions(const std::vector<std::string>& args) {
    ParseResult result;
    AppOptions& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Only the first equals sign splits, so "--data-dir=a=b" gives the value "a=b".
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        // Without an inline value this takes the next argument and moves i past it, so the loop
        // does not read it again as a flag. It returns false when no argument is left.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        auto fail = [&](std::string message) {
            result.error = std::move(message);
            return result;
        };
        std::string text;
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this, so a later bad argument is still reported as an error.
            o.help = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--frames") {
            int n = 0;
            if (!value(text) || !ParseNumber(text, n) || n < 1 || n > kMaxFrames)
                return fail("--frames needs a whole number from 1 to " + std::to_string(kMaxFrames));
            o.frames = n;
        } else if (flag == "--screenshot") {
            // The empty check catches "--screenshot=", as an empty name means elsewhere that no
            // screenshot was asked for.
            if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file name");
        } else if (flag == "--seed") {
            uint64_t s = 0;
            if (!value(text) || !ParseNumber(text, s)) return fail("--seed needs a whole number");
            o.seed = s;
        } else if (flag == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
        } else if (flag == "--content-dir") {
            if (!value(o.contentDir) || o.contentDir.empty()) return fail("--content-dir needs a folder");
        } else if (flag == "--level") {
            if (!value(o.level) || !engine::Files::IsSafeRelativePath(o.level))
                return fail("--level needs a level name (a relative name inside the levels folder)");
        } else {
            return fail("unknown option " + args[i]);
        }
    }
    return result;
}

}  // namespace app
