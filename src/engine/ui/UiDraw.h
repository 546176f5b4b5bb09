#pragma once
// What a widget gets when it is drawn: the canvas, its transform into UI-root space, its
// final alpha, the clip in force, and helpers that turn local rectangles into canvas
// pixels (axis-aligned rectangles and textures where possible, triangles when rotated).

#include "engine/base/Math.h"
#include "engine/render/Canvas.h"

namespace engine {

struct UiDrawContext {
    Canvas* canvas = nullptr;
    Mat4 toRoot;              // widget local space -> UI-root space
    float alpha = 1;          // the widget's final alpha
    float pixelsPerUnit = 1;  // canvas pixels per UI unit
    Vec2 centre;              // canvas pixel of the UI origin
    Rect clip;                // UI-root space
    bool clipped = false;

    // Canvas pixel (top-left origin, y down) of a point in the widget's local space.
    Vec2 ToPixels(float x, float y) const;
    // Canvas pixel rectangle of a local rectangle (for axis-aligned drawing).
    Rect ToPixelRect(const Rect& local) const;
    // No rotation and a positive scale: rectangles stay rectangles.
    bool IsAxisAligned() const;
    // Vertical scale of the widget into UI-root space.
    float ScaleY() const;
};

namespace ui_draw {
// A solid rectangle in the widget's local space.
void Quad(UiDrawContext& context, const Rect& local, Color color);
// A part of a texture (source in texture pixels) stretched over a local rectangle.
void TexturedQuad(UiDrawContext& context, const Rect& local, TextureId texture, Vec2 textureSize, const Rect& source,
                  Color color, bool flipX = false);
// Two triangles with explicit corners and uvs (bottom-left, top-left, top-right, bottom-right).
void TexturedCorners(UiDrawContext& context, const Vec2 (&local)[4], const Vec2 (&uv)[4], TextureId texture, Color color);
}  // namespace ui_draw

}  // namespace engine
