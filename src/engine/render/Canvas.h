#pragma once
// The drawing surface every screen and the scene draw on, in screen pixels with the
// origin at the top-left and y down (the backend's own convention; UI and camera code
// convert). The SDL backend implements it for the window and for an offscreen surface;
// tests can use a recording canvas.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Image.h"

namespace engine {

using TextureId = int32_t;  // 0 = none

struct Vertex2D {
    Vec2 position;  // pixels
    Color color;
    Vec2 uv;        // 0..1 within the texture (ignored without one)
};

enum class TextAlign { Left, Center, Right };

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void Clear(Color color) = 0;
    virtual void FillRect(const Rect& pixels, Color color) = 0;
    virtual void FillRoundedRect(const Rect& pixels, float radius, Color color) = 0;
    virtual void StrokeRect(const Rect& pixels, float thickness, Color color) = 0;
    virtual void DrawLine(Vec2 from, Vec2 to, float thickness, Color color) = 0;
    // Triangles, three vertices each, optionally textured.
    virtual void DrawTriangles(const Vertex2D* vertices, int count, TextureId texture = 0) = 0;

    // Textures made from images (procedural atlases, rendered text). The canvas owns them.
    virtual TextureId CreateTexture(const Image& image) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
    // Draws the `source` rectangle of a texture (texture pixels) into `dest` (screen
    // pixels), tinted, optionally flipped horizontally.
    virtual void DrawTexture(TextureId id, const Rect& source, const Rect& dest, Color tint, bool flipX = false) = 0;

    // Text in DejaVu Sans at a pixel size. Measuring needs no drawing.
    virtual Vec2 MeasureText(std::string_view utf8, int pixelSize) = 0;
    virtual void DrawText(std::string_view utf8, Vec2 topLeft, int pixelSize, Color color) = 0;

    // Clipping in screen pixels; Push intersects with the current clip.
    virtual void PushClip(const Rect& pixels) = 0;
    virtual void PopClip() = 0;

    // The pixels drawn so far (RGBA), for screenshots and pixel probes.
    virtual Image ReadPixels() = 0;
};

}  // namespace engine
