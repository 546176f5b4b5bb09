/*
 * Maps a widget's local shapes to canvas pixels and issues the draw calls. Upright shapes go to
 * the canvas as rectangles; rotated or mirrored ones become two triangles. Both routes place their
 * corners through ToPixels, where the y axis changes direction.
 */
#include "engine/ui/UiDraw.h"

#include <cmath>

namespace engine {

Vec2 UiDrawContext::ToPixels(float x, float y) const {
    Vec3 r = toRoot.MultiplyPoint({x, y, 0});
    // With centre (400, 300) and 2 pixels per unit, the root point (10, 20) lands on (420, 260).
    return {centre.x + r.x * pixelsPerUnit, centre.y - r.y * pixelsPerUnit};
}

Rect UiDrawContext::ToPixelRect(const Rect& local) const {
    // Two opposite corners are enough only while the rectangle is not rotated.
    Vec2 tl = ToPixels(local.x, local.YMax());
    Vec2 br = ToPixels(local.XMax(), local.y);
    return {std::min(tl.x, br.x), std::min(tl.y, br.y), std::fabs(br.x - tl.x), std::fabs(br.y - tl.y)};
}

bool UiDrawContext::IsAxisAligned() const {
    const float eps = 1e-4f;
    // Mirrored widgets fail the sign tests and so take the triangle route, which keeps the
    // mirroring that ToPixelRect would lose.
    return std::fabs(toRoot.At(1, 0)) < eps && std::fabs(toRoot.At(0, 1)) < eps && toRoot.At(0, 0) > 0 && toRoot.At(1, 1) > 0;
}

float UiDrawContext::ScaleY() const {
    // Both terms are needed: after a quarter turn At(1, 1) is 0 and the scale sits in At(0, 1).
    return std::sqrt(toRoot.At(0, 1) * toRoot.At(0, 1) + toRoot.At(1, 1) * toRoot.At(1, 1));
}

namespace ui_draw {

void Quad(UiDrawContext& c, const Rect& local, Color color) {
    if (color.a <= 0) return;
    if (c.IsAxisAligned()) {
        c.canvas->FillRect(c.ToPixelRect(local), color);
        return;
    }
    Vec2 p0 = c.ToPixels(local.x, local.y), p1 = c.ToPixels(local.x, local.YMax());
    Vec2 p2 = c.ToPixels(local.XMax(), local.YMax()), p3 = c.ToPixels(local.XMax(), local.y);
    // The triangles share the diagonal from p0 to p2.
    Vertex2D v[6] = {{p0, color, {}}, {p1, color, {}}, {p2, color, {}}, {p0, color, {}}, {p2, color, {}}, {p3, color, {}}};
    c.canvas->DrawTriangles(v, 6, 0);
}

void TexturedQuad(UiDrawContext& c, const Rect& local, TextureId texture, Vec2 size, const Rect& source, Color color,
                  bool flipX) {
    if (texture == 0 || color.a <= 0 || local.width <= 0 || local.height <= 0) return;
    if (c.IsAxisAligned()) {
        c.canvas->DrawTexture(texture, source, c.ToPixelRect(local), color, flipX);
        return;
    }
    float u0 = source.x / size.x, u1 = source.XMax() / size.x;
    // For a source at y 16 with height 32 in a texture 64 high, the bottom edge gets 0.75 and the
    // top edge 0.25.
    float v0 = source.YMax() / size.y, v1 = source.y / size.y;  // texture rows run downwards
    if (flipX) std::swap(u0, u1);
    Vec2 corners[4] = {{local.x, local.y}, {local.x, local.YMax()}, {local.XMax(), local.YMax()}, {local.XMax(), local.y}};
    Vec2 uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    TexturedCorners(c, corners, uv, texture, color);
}

// Corners and uvs pair up by index and must go round the shape in order, since the split runs from
// corner 0 to corner 2.
void TexturedCorners(UiDrawContext& c, const Vec2 (&local)[4], const Vec2 (&uv)[4], TextureId texture, Color color) {
    Vertex2D v[4];
    for (int i = 0; i < 4; ++i) v[i] = {c.ToPixels(local[i].x, local[i].y), color, uv[i]};
    Vertex2D tris[6] = {v[0], v[1], v[2], v[0], v[2], v[3]};
    c.canvas->DrawTriangles(tris, 6, texture);
}

}  // namespace ui_draw
}  // namespace engine
