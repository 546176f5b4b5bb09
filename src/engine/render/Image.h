/*
 * Keeps its pixels in one row-major array, so pixel (x, y) sits at y * width + x, and turns float
 * colours into bytes. At reads a place outside the image as transparent black and Set ignores it,
 * while Pixels() hands out the raw array.
 */
#pragma once
// An RGBA8 image in memory: procedural art is painted into these and uploaded as textures.

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
    static Rgba8 From(Color c) {
        // Adding 0.5 rounds instead of cutting off: 0.5 becomes 128, and 1.0 gives 255.5, which is
        // cut to 255.
        auto q = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {}) : width_(width), height_(height), pixels_(size_t(width) * height, fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    Rgba8 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
        return pixels_[size_t(y) * width_ + x];
    }
    void Set(int x, int y, Rgba8 c) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        pixels_[size_t(y) * width_ + x] = c;
    }
    const std::vector<Rgba8>& Pixels() const { return pixels_; }
    // Callers may change the values but not the vector's length, which must stay width times
    // height.
    std::vector<Rgba8>& Pixels() { return pixels_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace engine
