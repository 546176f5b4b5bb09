#pragma once
// What a screenshot test draws on: the fonts open and measuring text, and an offscreen
// canvas with no texture left over from an earlier one.

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/CanvasTexture.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlFonts.h"

namespace testing_support {

// Null, with the reason in `error`, when the fonts or the canvas cannot be had.
inline std::unique_ptr<engine::SdlCanvas> OpenScreenshotCanvas(std::string* error, int width = 1280, int height = 720) {
    if (!engine::SdlFonts::Instance().Open(error)) return nullptr;
    engine::SdlFonts::Instance().InstallMeasurer();
    std::unique_ptr<engine::SdlCanvas> canvas = engine::SdlCanvas::CreateOffscreen(width, height, error);
    if (canvas) engine::CanvasTexture::InvalidateAll();
    return canvas;
}

// Writes the picture as NAME.png into AIRPORT_SCREENSHOT_DIR when that is set, else into
// `fallbackDir` (a test's own temporary folder), and fails the test if it cannot.
inline void SaveScreenshot(const engine::Image& image, const std::string& name, const std::string& fallbackDir) {
    const char* dir = std::getenv("AIRPORT_SCREENSHOT_DIR");
    const std::string folder = dir ? std::string(dir) : fallbackDir;
    std::string error;
    EXPECT_TRUE(engine::SavePng(image, folder + "/" + name + ".png", &error)) << error;
}

// The pixel at a UI point of a 1280 x 720 canvas (UI (0, 0) is the centre, y up).
inline engine::Rgba8 UiPixel(const engine::Image& img, float x, float y) {
    return img.At(static_cast<int>(640 + x), static_cast<int>(360 - y));
}

// The pixels of a UI rectangle for which the test holds.
template <typename Test>
int CountUiPixels(const engine::Image& img, engine::Rect r, Test test) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x)
            if (test(UiPixel(img, static_cast<float>(x), static_cast<float>(y)))) ++n;
    return n;
}

}  // namespace testing_support
