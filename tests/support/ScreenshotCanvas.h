#pragma once
// What a screenshot test draws on: the fonts open and measuring text, and an offscreen
// canvas with no texture left over from an earlier one.

#include <memory>
#include <string>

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

}  // namespace testing_support
