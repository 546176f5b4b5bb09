/*
 * Keeps one process-wide warmer function, empty until set, and forwards Warm to it; setting an
 * empty function turns warming off again.
 */
#include "engine/render/FontWarmup.h"

#include <utility>

namespace engine {
namespace {
FontWarmup::Warmer& Current() {
    static FontWarmup::Warmer warmer;
    return warmer;
}
}  // namespace

void FontWarmup::SetWarmer(Warmer warmer) { Current() = std::move(warmer); }
bool FontWarmup::HasWarmer() { return static_cast<bool>(Current()); }
Vec2 FontWarmup::Warm(std::string_view utf8, int pixelSize) {
    return Current() ? Current()(utf8, pixelSize) : Vec2{0, 0};
}

}  // namespace engine
