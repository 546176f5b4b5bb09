#pragma once
// Loads the glyphs of a text into the font backend's cache ahead of their first use, so
// the first screens that show them do not stall. The backend installs the warmer; without
// one (no window) warming does nothing and reports a zero size.

#include <functional>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class FontWarmup {
public:
    // Loads the glyphs of `utf8` at the pixel size; returns the size of the glyphs' cache
    // texture (or of the laid-out text when the backend keeps no single texture).
    using Warmer = std::function<Vec2(std::string_view utf8, int pixelSize)>;
    static void SetWarmer(Warmer warmer);
    static bool HasWarmer();
    static Vec2 Warm(std::string_view utf8, int pixelSize);
};

}  // namespace engine
