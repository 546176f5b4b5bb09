#pragma once
// Small numeric, geometric, parsing and texture helpers shared by the cameras, the mini
// games and the debug drawing. Everything is a pure function except the random helpers
// (on the engine's shared random source) and FillPie, which paints through one shared
// pixel buffer (main thread only).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace services {

class MathUtil {
public:
    static constexpr float Tolerance = 0.0001f;
    static constexpr int32_t PixelBufferSize = 1024;

    enum class BoundsAnchor : int32_t { BOT_CENTER = 0, BOT_BOTTOM_CENTER = 1, BOT_LEFT_BOTTOM = 2 };

    // An axis-aligned box by centre and size.
    struct Bounds {
        engine::Vec3 center;
        engine::Vec3 size;
        engine::Vec3 Min() const { return center - size * 0.5f; }
        engine::Vec3 Max() const { return center + size * 0.5f; }
        bool operator==(const Bounds&) const = default;
    };

    // ---- numbers and randomness ----
    static bool ApproximatelyEqual(float a, float b);
    static float Clamp(float min, float value, float max);
    static float DegToRad(float degrees) { return degrees * 0.01745329f; }
    static int64_t DaysToMillis(int32_t days) { return static_cast<int64_t>(days) * 86400000LL; }
    static float BiasCurve(float x, float p);
    static bool Chance(float p);
    // A random order of 0 .. n - 1; empty for n <= 0.
    static std::vector<int32_t> RandomPermutation(int32_t n);
    static int32_t HexDigitValue(char c);

    // ---- screen coordinates (y up against the screen's y down) ----
    static engine::Vec2 FlipScreenY(engine::Vec2 p);
    static engine::Vec3 FlipScreenY(engine::Vec3 p);

    // ---- text ----
    // The leading characters whose widths (2 for a CJK ideograph, 1 otherwise) first
    // reach `maxWidth`, the one that reaches it included.
    static std::string TruncateByWidth(std::string_view text, int32_t maxWidth);
    // The leading digits as a number kept within [min, max], as text. A text that does
    // not start with a digit is returned unchanged.
    static std::string ClampNumberText(std::string_view text, int32_t min, int32_t max);
    // "(r,g,b,a)", as ParseColor reads it.
    static std::string ColorToText(engine::Color c);
    // "(r,g,b,a)": the first and last characters are dropped. Missing or bad parts read 0.
    static engine::Color ParseColor(std::string_view text);
    static engine::Vec2 ParseVector2(std::string_view text, char separator = '\\');
    static engine::Vec3 ParseVector3(std::string_view text, char separator = '\\');
    static std::vector<engine::Vec3> ParseVector3List(std::string_view text, char listSeparator, char partSeparator);

    // ---- bounds, rectangles and rays ----
    static Bounds MakeBounds(engine::Vec3 size, BoundsAnchor anchor);
    // Touching boxes overlap.
    static bool BoundsOverlap(const Bounds& a, const Bounds& b);
    // The common box; false (out unchanged) when it has no volume, so touching boxes give false.
    static bool BoundsIntersection(const Bounds& a, const Bounds& b, Bounds& out);
    static bool BoundsContains(const Bounds& bounds, engine::Vec3 point);
    static bool RayHitsBounds(const engine::Ray& ray, const Bounds& bounds);
    static bool RayHitsBounds(const engine::Ray& ray, const Bounds& bounds, float& distance);
    static Bounds TransformBounds(const engine::Mat4& matrix, const Bounds& bounds);
    static Bounds TransformBounds(const engine::Transform* transform, const Bounds& bounds);
    static bool IsZeroWidth(const Bounds& bounds) { return ApproximatelyEqual(bounds.size.x, 0); }
    static bool RectsOverlap(const engine::Rect& a, const engine::Rect& b);
    // Segment AB against segment CD. Segments of equal or opposite slope are rejected.
    static bool SegmentIntersection(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, engine::Vec2& point);
    // Segment AB against the edges CD, DE, EF, FC; the hit nearest to A wins.
    static bool SegmentQuadIntersection(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, engine::Vec2 e,
                                        engine::Vec2 f, engine::Vec2& point);

    // ---- textures ----
    // A pie filled clockwise from twelve o'clock over `degrees`, the rest in `empty`.
    static void FillPie(engine::Image& texture, engine::Color filled, engine::Color empty, float degrees);
    // The room of the shared pixel buffer (it grows, never shrinks).
    static size_t PixelBufferCapacity();
};

}  // namespace services
