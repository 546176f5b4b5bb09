/*
 * Works on plain values through static calls, so no object has to be set up first. The text
 * parsers share one path: Split cuts the text, ParseParts turns a fixed number of pieces into
 * floats, and a bad piece is logged and read as 0 instead of stopping the caller. The box helpers
 * convert centre and size to corners, work on those, and convert back where they return a box. The
 * segment tests build on ApproximatelyEqual, and the quad test on the single-segment one. FillPie
 * composes its picture in a static buffer and then converts it into the image's own pixels.
 */
#include "services/util/MathUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Transform.h"
#include "engine/view3d/Camera.h"

namespace services {
namespace {

using engine::Vec2;
using engine::Vec3;

// Painted pies go through this buffer; it keeps its room between calls.
std::vector<engine::Color>& PixelBuffer() {
    // Built on the first call and kept for the rest of the run, so a reference to it stays valid,
    // while pointers to its elements do not survive a resize.
    static std::vector<engine::Color> buffer(MathUtil::PixelBufferSize);
    return buffer;
}

// The code point of the UTF-8 sequence at `i` and its length (a stray byte reads as itself).
char32_t DecodeAt(std::string_view text, size_t i, size_t& length) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow. A stray continuation byte (0x80 to
    // 0xBF) falls through to 0 and is taken alone, so a caller's walk still moves forward.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (i + static_cast<size_t>(extra) >= text.size()) extra = 0;  // cut short: the byte alone
    // The mask keeps the payload bits of the lead byte, and each continuation byte adds six more.
    // E4 BD A0 gives 0x4, then 0x13D, then 0x4F60.
    char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    length = static_cast<size_t>(extra) + 1;
    return cp;
}

float ParseFloat(std::string_view part) {
    // strtof needs a terminated string, which a view into a larger text does not offer, hence the
    // copy.
    std::string s(part);
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // An untouched end pointer means that no number was read, as with an empty part. Trailing
    // characters after a number pass without a warning: "1.5x" reads as 1.5.
    if (end == s.c_str()) engine::Log::Warning("MathUtil: \"" + s + "\" is not a number");
    return end == s.c_str() ? 0.0f : v;
}

// Returns views into `text`, so the text must outlive them. There is at least one part: an empty
// text gives one empty part, and "a,,b" gives three with an empty one in the middle.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Parts beyond N are ignored and missing ones keep the 0 from the initialisation; a wrong count is
// only logged.
template <size_t N>
std::array<float, N> ParseParts(std::string_view text, char separator) {
    std::array<float, N> out{};
    std::vector<std::string_view> parts = Split(text, separator);
    if (parts.size() != N)
        engine::Log::Warning("MathUtil: \"" + std::string(text) + "\" does not have " + std::to_string(N) + " parts");
    for (size_t i = 0; i < N && i < parts.size(); ++i) out[i] = ParseFloat(parts[i]);
    return out;
}

}  // namespace

// ---- numbers and randomness ------------------------------------------------------------

bool MathUtil::ApproximatelyEqual(float a, float b) {
    // The tolerance grows with the larger magnitude: 1000 and 1000.0005 are equal, as the limit
    // there is about 0.001. Against 0 only the tiny denormal term is left, so a value such as
    // 0.00001 does not count as zero.
    return std::abs(b - a) <
           std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
}

float MathUtil::Clamp(float min, float value, float max) {
    // The lower bound is tested first, so it wins for a value below both bounds if they are
    // reversed. NaN fails both tests and comes back as it is.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// An S-shaped curve for x in [0, 1] that keeps 0, 0.5 and 1 in place when p is positive. With p =
// 1 it returns x; with p = 2, x = 0.25 gives 0.0625 / (0.0625 + 0.5625) = 0.1. Outside that range
// a fractional p gives NaN, as pow then gets a negative base.
float MathUtil::BiasCurve(float x, float p) {
    const float a = std::pow(x, p);
    return a / (a + std::pow(1.0f - x, p));
}

bool MathUtil::Chance(float p) {
    // A certain outcome draws nothing, so it does not advance the shared random sequence.
    if (p >= 1.0f) return true;
    // The chance has steps of 1/10000: p = 0.25 succeeds for draws below 2500.
    return static_cast<float>(engine::Random::Shared().Range(0, 10000)) < p * 10000.0f;
}

std::vector<int32_t> MathUtil::RandomPermutation(int32_t n) {
    if (n <= 0) return {};
    std::vector<int32_t> pool(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) pool[i] = i;
    std::vector<int32_t> result(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        // Draws from the numbers not yet used, which fill the first n - i places of the pool. The
        // last of them then moves into the gap, so no number comes twice: with n = 4 and a first k
        // of 1, the result starts with 1 and the pool's front becomes 0, 3, 2.
        const int32_t k = engine::Random::Shared().Range(0, n - i);
        result[i] = pool[k];
        pool[k] = pool[n - i - 1];
    }
    return result;
}

int32_t MathUtil::HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Any other character reads as 0, so the result alone cannot tell it from the digit '0'.
    return 0;
}

// The flip is its own inverse: with a height of 1080, y = 100 becomes 980 and 980 becomes 100
// again.
Vec2 MathUtil::FlipScreenY(Vec2 p) { return {p.x, static_cast<float>(engine::Camera::ScreenHeight()) - p.y}; }
Vec3 MathUtil::FlipScreenY(Vec3 p) { return {p.x, static_cast<float>(engine::Camera::ScreenHeight()) - p.y, p.z}; }

// ---- text ------------------------------------------------------------------------------

std::string MathUtil::TruncateByWidth(std::string_view text, int32_t maxWidth) {
    std::string out;
    int32_t width = 0;
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        const char32_t cp = DecodeAt(text, i, length);
        // Whole sequences are appended, so a character is not cut in the middle. Adding comes
        // before the width test, so a text that isn't empty yields at least one character even for
        // a width of 0, and a wide one may overshoot: a limit of 3 lets two ideographs through, 4
        // wide.
        out.append(text.substr(i, length));
        i += length;
        width += (cp >= 0x4E00 && cp <= 0x9FA5) ? 2 : 1;
        if (width >= maxWidth) break;
    }
    return out;
}

std::string MathUtil::ClampNumberText(std::string_view text, int32_t min, int32_t max) {
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits == 0) return std::string(text);
    int64_t value = 0;
    // The cap stops a long run of digits from overflowing. It lies far above any int32_t, so a
    // capped value still compares as too large.
    for (size_t i = 0; i < digits; ++i) value = std::min<int64_t>(value * 10 + (text[i] - '0'), INT64_C(1) << 40);
    std::string result(text);
    if (value < min) {
        result = std::to_string(min);
        // Keeps the number in step with the text, so that the test against `max` below has the
        // last word if min is above max.
        value = min;
    }
    if (value > max) return std::to_string(max);
    // A number already in range gives back the text as it came, so "007" keeps its zeros within 0
    // to 99.
    return result;
}

std::string MathUtil::ColorToText(engine::Color c) {
    std::ostringstream s;
    s << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
    return s.str();
}

engine::Color MathUtil::ParseColor(std::string_view text) {
    // Too short to hold both brackets; this also keeps the size - 2 below from wrapping around.
    if (text.size() < 2) return {0, 0, 0, 0};
    std::array<float, 4> p = ParseParts<4>(text.substr(1, text.size() - 2), ',');
    return {p[0], p[1], p[2], p[3]};
}

Vec2 MathUtil::ParseVector2(std::string_view text, char separator) {
    std::array<float, 2> p = ParseParts<2>(text, separator);
    return {p[0], p[1]};
}

Vec3 MathUtil::ParseVector3(std::string_view text, char separator) {
    std::array<float, 3> p = ParseParts<3>(text, separator);
    return {p[0], p[1], p[2]};
}

std::vector<Vec3> MathUtil::ParseVector3List(std::string_view text, char listSeparator, char partSeparator) {
    std::vector<Vec3> out;
    // An empty text still counts as one piece, so the list then holds a single zero vector.
    for (std::string_view piece : Split(text, listSeparator)) out.push_back(ParseVector3(piece, partSeparator));
    return out;
}

// ---- bounds, rectangles and rays -------------------------------------------------------

MathUtil::Bounds MathUtil::MakeBounds(Vec3 size, BoundsAnchor anchor) {
    switch (anchor) {
        case BoundsAnchor::BOT_BOTTOM_CENTER: return {{0, size.y / 2, 0}, size};
        case BoundsAnchor::BOT_LEFT_BOTTOM: return {size * 0.5f, size};
        case BoundsAnchor::BOT_CENTER: break;
    }
    return {{0, 0, 0}, size};
}

bool MathUtil::BoundsOverlap(const Bounds& a, const Bounds& b) {
    const Vec3 amin = a.Min(), amax = a.Max(), bmin = b.Min(), bmax = b.Max();
    // Boxes are apart as soon as one axis separates them. The strict comparisons let shared faces
    // count as overlap.
    if (amin.x > bmax.x || amax.x < bmin.x) return false;
    if (amin.y > bmax.y || amax.y < bmin.y) return false;
    if (amin.z > bmax.z || amax.z < bmin.z) return false;
    return true;
}

bool MathUtil::BoundsIntersection(const Bounds& a, const Bounds& b, Bounds& out) {
    const Vec3 amin = a.Min(), amax = a.Max(), bmin = b.Min(), bmax = b.Max();
    // The common box runs from the larger minimum to the smaller maximum on each axis: 0 to 2 and
    // 1 to 3 give 1 to 2, so centre 1.5 and size 1.
    const Vec3 lo{std::max(amin.x, bmin.x), std::max(amin.y, bmin.y), std::max(amin.z, bmin.z)};
    const Vec3 hi{std::min(amax.x, bmax.x), std::min(amax.y, bmax.y), std::min(amax.z, bmax.z)};
    if (!(lo.x < hi.x && lo.y < hi.y && lo.z < hi.z)) return false;
    out = {(lo + hi) * 0.5f, hi - lo};
    return true;
}

bool MathUtil::BoundsContains(const Bounds& bounds, Vec3 p) {
    const Vec3 lo = bounds.Min(), hi = bounds.Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool MathUtil::RayHitsBounds(const engine::Ray& ray, const Bounds& bounds) {
    float distance = 0;
    return RayHitsBounds(ray, bounds, distance);
}

// `distance` is in multiples of the direction's length, so it is a true distance only for a unit
// direction. It is written on a hit only, and is 0 when the ray starts inside the box.
bool MathUtil::RayHitsBounds(const engine::Ray& ray, const Bounds& bounds, float& distance) {
    // Slabs: the ray's entry is the latest entry over the three axes.
    const Vec3 lo = bounds.Min(), hi = bounds.Max();
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float mn[3] = {lo.x, lo.y, lo.z}, mx[3] = {hi.x, hi.y, hi.z};
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing would give infinity or NaN. The ray either
        // stays between them all the way, leaving the limits as they are, or misses.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < mn[i] || o[i] > mx[i]) return false;
            continue;
        }
        float t1 = (mn[i] - o[i]) / d[i], t2 = (mx[i] - o[i]) / d[i];
        // A negative direction meets the far face first, so the two are put in order. From x = -5
        // along +1, a box from -1 to 1 is entered at 4 and left at 6.
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        // Leaving one slab before entering another means that the ray passes the box by.
        if (tmin > tmax) return false;
    }
    // The whole overlap lies behind the origin.
    if (tmax < 0) return false;
    distance = std::max(tmin, 0.0f);
    return true;
}

MathUtil::Bounds MathUtil::TransformBounds(const engine::Mat4& m, const Bounds& bounds) {
    const Vec3 lo = bounds.Min(), hi = bounds.Max();
    // Start values turned inside out, so the first corner replaces both.
    Vec3 rmin{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec3 rmax = -rmin;
    // The three bits of `i` choose low or high for x, y and z, so 5 means high x, low y, high z.
    // All eight corners are needed, since a rotation can make any of them the extreme. The result
    // is again axis-aligned and may be larger than the turned box: a square of side 2 turned by 45
    // degrees gets sides of about 2.83.
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        // The affine part only: rotation, scale and translation.
        const Vec3 p = m.MultiplyVector(corner) + Vec3{m.At(0, 3), m.At(1, 3), m.At(2, 3)};
        rmin = {std::min(rmin.x, p.x), std::min(rmin.y, p.y), std::min(rmin.z, p.z)};
        rmax = {std::max(rmax.x, p.x), std::max(rmax.y, p.y), std::max(rmax.z, p.z)};
    }
    return {(rmin + rmax) * 0.5f, rmax - rmin};
}

MathUtil::Bounds MathUtil::TransformBounds(const engine::Transform* transform, const Bounds& bounds) {
    // No transform means that the box is already in the space wanted.
    if (!transform) return bounds;
    return TransformBounds(transform->LocalToWorldMatrix(), bounds);
}

bool MathUtil::RectsOverlap(const engine::Rect& a, const engine::Rect& b) {
    auto anyCorner = [](const engine::Rect& in, const engine::Rect& r) {
        return in.Contains({r.x, r.y}) || in.Contains({r.XMax(), r.y}) || in.Contains({r.x, r.YMax()}) ||
               in.Contains({r.XMax(), r.YMax()});
    };
    return anyCorner(a, b) || anyCorner(b, a);
}

bool MathUtil::SegmentIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& point) {
    // Cleared first, so a caller that gets false finds (0, 0) and not an older point.
    point = {0, 0};
    const Vec2 bv = b - a, dv = d - c;
    auto eq = ApproximatelyEqual;
    if (eq(bv.x * bv.x + bv.y * bv.y, 0) || eq(dv.x * dv.x + dv.y * dv.y, 0)) return false;
    if ((eq(bv.x, 0) && eq(dv.x, 0)) || (eq(bv.y, 0) && eq(dv.y, 0))) return false;
    if (!eq(bv.x, 0) && !eq(dv.x, 0)) {
        const float sb = bv.y / bv.x, sd = dv.y / dv.x;
        if (eq(sb, sd) || eq(sb, -sd)) return false;
    }
    if (!eq(bv.y, 0) && !eq(dv.y, 0)) {
        const float sb = bv.x / bv.y, sd = dv.x / dv.y;
        if (eq(sb, sd) || eq(sb, -sd)) return false;
    }
    const float cross = bv.x * dv.y - bv.y * dv.x;
    if (eq(cross, 0)) return false;
    // The position of the crossing along AB, 0 at a and 1 at b. For (0,0)-(4,0) against
    // (1,-1)-(1,3), cross is 16 and s is 4 / 16 = 0.25, so p is (1, 0).
    const float s = (c.x * dv.y + a.y * dv.x - c.y * dv.x - a.x * dv.y) / cross;
    const Vec2 p = a + bv * s;
    // The same position along CD, read from x unless CD is vertical, where that would divide by
    // zero. In the example above it comes from y: (0 + 1) / 4 = 0.25.
    const float t = !eq(dv.x, 0) ? (p.x - c.x) / dv.x : eq(dv.y, 0) ? -1.0f : (p.y - c.y) / dv.y;
    // Both positions must lie on their segments; the small margin lets hits at the end points
    // survive rounding.
    if (s > -Tolerance && s < 1 + Tolerance && t > -Tolerance && t < 1 + Tolerance) {
        point = p;
        return true;
    }
    return false;
}

bool MathUtil::SegmentQuadIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2 e, Vec2 f, Vec2& point) {
    point = {0, 0};
    const Vec2 edges[4][2] = {{c, d}, {d, e}, {e, f}, {f, c}};
    bool found = false;
    float best = 0;
    for (const auto& edge : edges) {
        Vec2 hit;
        if (!SegmentIntersection(a, b, edge[0], edge[1], hit)) continue;
        const Vec2 off = hit - a;
        // Squared distances order the hits as true ones would, without a square root.
        const float dist = off.x * off.x + off.y * off.y;
        // Strictly nearer, so on a tie, such as a hit on a shared corner, the earlier edge keeps
        // its point.
        if (!found || dist < best) {
            found = true;
            best = dist;
            point = hit;
        }
    }
    return found;
}

// ---- textures --------------------------------------------------------------------------

void MathUtil::FillPie(engine::Image& texture, engine::Color filled, engine::Color empty, float degrees) {
    const int w = texture.Width(), h = texture.Height();
    if (w <= 0 || h <= 0) return;
    std::vector<engine::Color>& buffer = PixelBuffer();
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
    // Grows only, so a smaller image later reuses the room; `count`, not the buffer's size, bounds
    // the work below.
    if (buffer.size() < count) buffer.resize(count);
    std::fill(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count), engine::Color::Clear());
    const float a = std::clamp(degrees, 0.0f, 360.0f);
    const int cx = w / 2, cy = h / 2;
    // The quarters in clockwise order from twelve o'clock, each with its starting direction.
    static constexpr float kStartX[4] = {0, 1, 0, -1};
    static constexpr float kStartY[4] = {-1, 0, 1, 0};
    const bool allEmpty = ApproximatelyEqual(a, 0), allFilled = ApproximatelyEqual(a, 360);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            engine::Color& out = buffer[static_cast<size_t>(y) * w + x];
            if (allEmpty || allFilled) {
                out = allFilled ? filled : empty;
                continue;
            }
            // The centre column and row belong to the right and lower quarters, so each pixel
            // falls into exactly one.
            const int q = x >= cx ? (y < cy ? 0 : 1) : (y >= cy ? 2 : 3);
            const float start = 90.0f * static_cast<float>(q);
            // Only the quarter in which the pie ends needs an angle. At 135 degrees the first is
            // filled, the second is split 45 degrees in, and the other two are empty.
            if (a >= start + 90.0f) {
                out = filled;
            } else if (a <= start) {
                out = empty;
            } else {
                const float dx = static_cast<float>(x - cx), dy = static_cast<float>(y - cy);
                const float len = std::sqrt(dx * dx + dy * dy);
                const float cosine = len > 0 ? (dx * kStartX[q] + dy * kStartY[q]) / len : 0.0f;
                // A cosine falls as its angle grows from 0 to 180 degrees, so a larger cosine
                // means a smaller angle from the quarter's start. This compares angles without an
                // arc cosine for each pixel.
                out = cosine > std::cos(DegToRad(a - start)) ? filled : empty;
            }
        }
    }
    // The image's rows run from the top, as the buffer's do, so no mirroring is needed.
    std::vector<engine::Rgba8>& pixels = texture.Pixels();
    // Writes straight into the image's own pixels, which must hold width times height entries.
    for (size_t i = 0; i < count; ++i) pixels[i] = engine::Rgba8::From(buffer[i]);
}

// Counts the buffer's elements, not bytes. A call before the first pie creates the buffer and
// reports its starting size.
size_t MathUtil::PixelBufferCapacity() { return PixelBuffer().size(); }

}  // namespace services
