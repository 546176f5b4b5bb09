#pragma once
// Anti-aliased painting into an RGBA image, for the procedural art: rounded boxes,
// circles, rings, polygons and lines, each blended over what is already there.

#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Image.h"

namespace engine {

class Painter {
public:
    explicit Painter(Image& image) : image_(image) {}

    // Rectangles are in image pixels, y down, like the image rows.
    void FillRoundedRect(const Rect& rect, float radius, Color color);
    // A rounded box shaded from `top` to `bottom`.
    void FillRoundedRectGradient(const Rect& rect, float radius, Color top, Color bottom);
    void StrokeRoundedRect(const Rect& rect, float radius, float thickness, Color color);
    void FillCircle(Vec2 centre, float radius, Color color);
    void StrokeCircle(Vec2 centre, float radius, float thickness, Color color);
    // A filled polygon (even-odd rule), points in order.
    void FillPolygon(const std::vector<Vec2>& points, Color color);
    void Line(Vec2 from, Vec2 to, float thickness, Color color);
    // Blends one pixel with coverage 0..1.
    void Blend(int x, int y, Color color, float coverage);

private:
    template <typename Coverage>
    void Paint(const Rect& bounds, Color color, Coverage coverage);
    Image& image_;
};

}  // namespace engine
