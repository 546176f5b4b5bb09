/*
 * MakeCanvas opens the shared fonts and installs their text measurer before it creates the canvas;
 * a test then draws, reads the pixels back into an Image and checks single pixels with Near or
 * whole areas with CountDifferent.
 */
#pragma once
// Pixel probes for screenshot tests: an offscreen canvas, and colour checks with a
// tolerance for the software renderer's rounding.

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlFonts.h"

namespace sdl_test {

inline std::unique_ptr<engine::SdlCanvas> MakeCanvas(int width, int height) {
    std::string error;
    EXPECT_TRUE(engine::SdlFonts::Instance().Open(&error)) << error;
    engine::SdlFonts::Instance().InstallMeasurer();
    auto canvas = engine::SdlCanvas::CreateOffscreen(width, height, &error);
    // An ASSERT cannot be used in a function that returns a value, so a failure still returns the
    // null canvas and callers must check it.
    EXPECT_NE(canvas, nullptr) << error;
    return canvas;
}

inline engine::Rgba8 Rgb(int r, int g, int b) {
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
}

inline testing::AssertionResult Near(engine::Rgba8 actual, engine::Rgba8 expected, int tolerance = 3) {
    // Alpha is not compared. With the default tolerance, 125 to 131 all pass for 128.
    auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                       << ") is not near (" << int(expected.r) << "," << int(expected.g) << ","
                                       << int(expected.b) << ")";
}

// Pixels in a rectangle of the image that differ from `background`.
inline int CountDifferent(const engine::Image& image, int x0, int y0, int x1, int y1, engine::Rgba8 background) {
    // x1 and y1 are exclusive, and the rectangle must lie within the image.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!Near(image.At(x, y), background, 8)) ++n;
    return n;
}

}  // namespace sdl_test
