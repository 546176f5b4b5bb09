/*
 * Draws shapes by asking, for the centre of each pixel near the shape, how much of that pixel the
 * shape covers. Boxes, circles and lines get the answer from a signed distance, polygons from
 * counting sample points. Paint walks the clipped bounds and passes covered pixels to Blend, which
 * mixes the colour into the image; the gradient box has its own loop because its colour changes by
 * row. Blending happens at once, so a later shape lies over an earlier one and the order of calls
 * matters.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Signed distance from p to a rounded box centred at c with half size h and radius r.
float RoundedBoxDistance(Vec2 p, Vec2 c, Vec2 h, float r) {
    // The box is shrunk by r and the rounding is added back as distance. With half size 32 and r
    // 16, an offset of (32, 0) gives 16 - 16 = 0, on the edge, while the corner (32, 32) gives
    // 22.6 - 16 = 6.6, outside.
    float qx = std::fabs(p.x - c.x) - (h.x - r);
    float qy = std::fabs(p.y - c.y) - (h.y - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Coverage of a pixel from a signed distance (negative inside), one pixel of soft edge.
float EdgeCoverage(float distance) { return Clamp01(0.5f - distance); }

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    // Clamping t to the segment makes the ends of a line round. A segment of no length uses its
    // start point, which avoids dividing by zero and gives a dot.
    float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    return Vec2::Distance(p, a + ab * t);
}

// Counts the edges crossed on the way right from p; an odd count means inside.
bool InsidePolygon(const std::vector<Vec2>& pts, Vec2 p) {
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        // One end must be above p and the other not, so a corner shared by two edges is not
        // counted twice, and the division below never meets a level edge.
        if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
            p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            inside = !inside;
    }
    return inside;
}

}  // namespace

// Source-over blending with colours not multiplied by alpha. Half-covering opaque black with white
// gives 128, still opaque. Over an empty pixel the colour stays pure and only alpha is halved, so
// soft edges get no dark fringe.
void Painter::Blend(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= image_.Width() || y >= image_.Height()) return;
    float a = Clamp01(color.a * coverage);
    // A fully transparent colour changes nothing, so it can't be used to erase.
    if (a <= 0) return;
    Rgba8 dst = image_.At(x, y);
    float da = dst.a / 255.0f;
    float outA = a + da * (1 - a);
    auto mix = [&](float src, uint8_t d) {
        if (outA <= 0) return 0.0f;
        return (src * a + (d / 255.0f) * da * (1 - a)) / outA;
    };
    image_.Set(x, y, Rgba8::From({mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), outA}));
}

// The bounds must enclose the shape, or it is cut off. They grow by a pixel on each side because
// the soft edge reaches half a pixel outside, and are then clipped to the image.
template <typename Coverage>
void Painter::Paint(const Rect& bounds, Color color, Coverage coverage) {
    int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
    int x1 = std::min(image_.Width(), static_cast<int>(std::ceil(bounds.XMax())) + 1);
    int y1 = std::min(image_.Height(), static_cast<int>(std::ceil(bounds.YMax())) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float c = coverage(Vec2{x + 0.5f, y + 0.5f});
            if (c > 0) Blend(x, y, color, c);
        }
}

void Painter::FillRoundedRect(const Rect& rect, float radius, Color color) {
    Vec2 c = rect.Center(), h{rect.width / 2, rect.height / 2};
    // A radius above half the shorter side is reduced to it, which gives a capsule or a circle.
    // The sides must not be negative, as std::clamp needs its low bound below or equal to the high
    // one.
    float r = std::clamp(radius, 0.0f, std::min(h.x, h.y));
    Paint(rect, color, [&](Vec2 p) { return EdgeCoverage(RoundedBoxDistance(p, c, h, r)); });
}

void Painter::FillRoundedRectGradient(const Rect& rect, float radius, Color top, Color bottom) {
    Vec2 c = rect.Center(), h{rect.width / 2, rect.height / 2};
    float r = std::clamp(radius, 0.0f, std::min(h.x, h.y));
    int y0 = std::max(0, static_cast<int>(std::floor(rect.y)) - 1);
    int y1 = std::min(image_.Height(), static_cast<int>(std::ceil(rect.YMax())) + 1);
    int x0 = std::max(0, static_cast<int>(std::floor(rect.x)) - 1);
    int x1 = std::min(image_.Width(), static_cast<int>(std::ceil(rect.XMax())) + 1);
    for (int y = y0; y < y1; ++y) {
        // Measured at the middle of the row. The clamp covers the extra rows just outside the box,
        // and a box without height takes the top colour.
        float t = rect.height > 0 ? Clamp01((y + 0.5f - rect.y) / rect.height) : 0.0f;
        Color col = Color::Lerp(top, bottom, t);
        for (int x = x0; x < x1; ++x) {
            float cov = EdgeCoverage(RoundedBoxDistance({x + 0.5f, y + 0.5f}, c, h, r));
            if (cov > 0) Blend(x, y, col, cov);
        }
    }
}

void Painter::StrokeRoundedRect(const Rect& rect, float radius, float thickness, Color color) {
    Vec2 c = rect.Center(), h{rect.width / 2, rect.height / 2};
    float r = std::clamp(radius, 0.0f, std::min(h.x, h.y));
    float half = thickness / 2;
    // The stroke lies just inside the box edge.
    Paint(rect, color, [&](Vec2 p) {
        // Moves the centre line inwards by half the thickness. At thickness 3 the coverage is one
        // half at the box edge and 3 pixels inside it, and full between them.
        float d = RoundedBoxDistance(p, c, h, r) + half;
        return EdgeCoverage(std::fabs(d) - half);
    });
}

void Painter::FillCircle(Vec2 centre, float radius, Color color) {
    Rect bounds{centre.x - radius, centre.y - radius, radius * 2, radius * 2};
    Paint(bounds, color, [&](Vec2 p) { return EdgeCoverage(Vec2::Distance(p, centre) - radius); });
}

// Unlike the box stroke, the ring is centred on its radius: radius 28 and thickness 6 cover 25 to
// 31.
void Painter::StrokeCircle(Vec2 centre, float radius, float thickness, Color color) {
    float outer = radius + thickness / 2;
    Rect bounds{centre.x - outer, centre.y - outer, outer * 2, outer * 2};
    Paint(bounds, color, [&](Vec2 p) { return EdgeCoverage(std::fabs(Vec2::Distance(p, centre) - radius) - thickness / 2); });
}

void Painter::FillPolygon(const std::vector<Vec2>& points, Color color) {
    if (points.size() < 3) return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (Vec2 p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // 4 x 4 samples per pixel give the edge coverage.
    Paint({x0, y0, x1 - x0, y1 - y0}, color, [&](Vec2 p) {
        int hits = 0;
        // The samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel in both directions; an
        // edge through its middle gives 8 hits, a coverage of 0.5.
        for (int sy = 0; sy < 4; ++sy)
            for (int sx = 0; sx < 4; ++sx)
                if (InsidePolygon(points, {p.x - 0.5f + (sx + 0.5f) / 4, p.y - 0.5f + (sy + 0.5f) / 4})) ++hits;
        return hits / 16.0f;
    });
}

void Painter::Line(Vec2 from, Vec2 to, float thickness, Color color) {
    // The box is widened by half the thickness to hold the round ends.
    float half = thickness / 2;
    Rect bounds{std::min(from.x, to.x) - half, std::min(from.y, to.y) - half, std::fabs(to.x - from.x) + thickness,
                std::fabs(to.y - from.y) + thickness};
    Paint(bounds, color, [&](Vec2 p) { return EdgeCoverage(SegmentDistance(p, from, to) - half); });
}

}  // namespace engine
