/*
 * Runs the image effects as plain loops over raw RGBA8 arrays, indexed as y * width + x. A pass
 * first gives its target the size of the source and then overwrites the whole of it, which matters
 * because a reused image still holds the previous frame. The radial blur and the edge smoothing
 * read neighbouring pixels while they write, so their source and target must be different images.
 * The glow goes through three stored images, mask, row blur and column blur, before it is added to
 * the frame. Apart from the mask and the glow layer, the results keep the source's alpha.
 */
#include "engine/render/ImagePasses.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Weighted brightness in 0..1, without regard to alpha. The weights add up to 1, so white gives 1
// and pure green 0.587.
inline float Luma(Rgba8 c) { return (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255.0f; }
// Takes values on the 0..255 scale, not 0..1. The clamp comes before the cast because converting
// an out-of-range float to uint8_t is undefined.
inline uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

}  // namespace

// At an unchanged size the old pixels stay as they are; otherwise the image is replaced by a
// transparent black one.
void EnsureImageSize(Image& image, int width, int height) {
    if (image.Width() == width && image.Height() == height) return;
    image = Image(width, height);
}

void CopyImage(const Image& src, Image& dst) {
    EnsureImageSize(dst, src.Width(), src.Height());
    std::copy(src.Pixels().begin(), src.Pixels().end(), dst.Pixels().begin());
}

void RadialBlurPass(const Image& src, Image& dst, const RadialBlurParams& params) {
    const int w = src.Width(), h = src.Height();
    EnsureImageSize(dst, w, h);
    // Leaving here keeps the division by the half size and the clamps to w - 1 and h - 1 valid.
    if (w == 0 || h == 0) return;
    // The offsets are fractions of the way to the centre. Positive ones step towards it and
    // negative ones away from it, so the samples lie evenly on both sides of the pixel.
    static constexpr float kSamples[10] = {-0.08f, -0.05f, -0.03f, -0.02f, -0.01f, 0.01f, 0.02f, 0.03f, 0.05f, 0.08f};
    // Maps 0..50 to 0..1. At 0 the samples all fall on the pixel itself and the mix is 0, so the
    // image comes out unchanged.
    const float radius = std::clamp(params.radius, 0.0f, 50.0f) / 50.0f;
    const float cx = 0.5f * static_cast<float>(w), cy = 0.5f * static_cast<float>(h);
    // Distance 1 is the middle of the farther sides; corners lie beyond it. For 200 x 100 a corner
    // is at about 1.12.
    const float norm = 1.0f / std::max(cx, cy);
    const Rgba8* in = src.Pixels().data();
    Rgba8* out = dst.Pixels().data();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float dx = cx - static_cast<float>(x), dy = cy - static_cast<float>(y);
            const Rgba8 c = in[static_cast<size_t>(y) * w + x];
            float r = c.r, g = c.g, b = c.b;
            for (float s : kSamples) {
                // With full radius and sampleDist 1, a pixel 100 to the left of the centre takes
                // its 0.08 sample 8 pixels to the right.
                const float k = s * params.sampleDist * radius;
                const int sx = std::clamp(static_cast<int>(static_cast<float>(x) + dx * k), 0, w - 1);
                const int sy = std::clamp(static_cast<int>(static_cast<float>(y) + dy * k), 0, h - 1);
                const Rgba8 t = in[static_cast<size_t>(sy) * w + sx];
                r += t.r;
                g += t.g;
                b += t.b;
            }
            // Eleven values were summed: the ten samples and the pixel itself.
            r /= 11.0f;
            g /= 11.0f;
            b /= 11.0f;
            const float dist = std::sqrt(dx * dx + dy * dy) * norm;
            // The share of the blurred colour. At full radius and strength 2.2, a distance of 0.25
            // gives 0.55, and from about 0.45 outwards the blur replaces the pixel entirely.
            const float t = std::clamp(dist * params.sampleStrength * radius, 0.0f, 1.0f);
            out[static_cast<size_t>(y) * w + x] = {Byte(c.r + (r - c.r) * t), Byte(c.g + (g - c.g) * t),
                                                   Byte(c.b + (b - c.b) * t), c.a};
        }
    }
}

void GlowMaskPass(const Image& src, Image& mask, Color tint, float threshold) {
    EnsureImageSize(mask, src.Width(), src.Height());
    const Rgba8* in = src.Pixels().data();
    Rgba8* out = mask.Pixels().data();
    const size_t n = src.Pixels().size();
    for (size_t i = 0; i < n; ++i) {
        const Rgba8 c = in[i];
        // The comparison is strict, so a pixel exactly at the threshold stays out. The mask's
        // alpha comes from the tint, not from the source.
        out[i] = Luma(c) > threshold ? Rgba8{Byte(c.r * tint.r), Byte(c.g * tint.g), Byte(c.b * tint.b), Byte(255.0f * tint.a)}
                             : Rgba8{};
    }
}

// The steps must run in this order, since each blur direction reads the finished result of the
// step before. The blur_ image holds plain averages; the factor is only stored here, and whoever
// adds the layer multiplies by it.
void GlowPass::BuildLayer(const Image& src, float factor) {
    const int w = src.Width(), h = src.Height();
    GlowMaskPass(src, mask_, Color::White(), kThreshold);
    EnsureImageSize(tmp_, w, h);
    EnsureImageSize(blur_, w, h);
    // A separable box blur: rows into tmp_, then columns into blur_ scaled by the factor.
    const int r = kBlurRadius;
    // The window is 2 * 3 + 1 = 7 pixels wide. A lone white pixel becomes 36 in its row after the
    // first blur and 5 after the second.
    const float inv = 1.0f / static_cast<float>(2 * r + 1);
    const Rgba8* m = mask_.Pixels().data();
    Rgba8* t = tmp_.Pixels().data();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int sr = 0, sg = 0, sb = 0, sa = 0;
            for (int k = -r; k <= r; ++k) {
                // Past the border the edge pixel is repeated, so there are still seven values and
                // dividing by seven does not darken the rim.
                const Rgba8 c = m[static_cast<size_t>(y) * w + std::clamp(x + k, 0, w - 1)];
                sr += c.r;
                sg += c.g;
                sb += c.b;
                sa += c.a;
            }
            t[static_cast<size_t>(y) * w + x] = {Byte(sr * inv), Byte(sg * inv), Byte(sb * inv), Byte(sa * inv)};
        }
    }
    factor_ = std::clamp(factor, 0.0f, 4.0f);
    Rgba8* o = blur_.Pixels().data();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int sr = 0, sg = 0, sb = 0, sa = 0;
            for (int k = -r; k <= r; ++k) {
                const Rgba8 c = t[static_cast<size_t>(std::clamp(y + k, 0, h - 1)) * w + x];
                sr += c.r;
                sg += c.g;
                sb += c.b;
                sa += c.a;
            }
            o[static_cast<size_t>(y) * w + x] = {Byte(sr * inv), Byte(sg * inv), Byte(sb * inv), Byte(sa * inv)};
        }
    }
}

// BuildLayer has to come first because it fills both blur_ and factor_. The sum saturates in Byte:
// 200 plus a glow of 40 at factor 2 is 280 and is stored as 255.
void GlowPass::Run(const Image& src, Image& dst, float factor) {
    BuildLayer(src, factor);
    EnsureImageSize(dst, src.Width(), src.Height());
    const Rgba8* in = src.Pixels().data();
    const Rgba8* g = blur_.Pixels().data();
    Rgba8* out = dst.Pixels().data();
    const size_t n = src.Pixels().size();
    for (size_t i = 0; i < n; ++i)
        out[i] = {Byte(in[i].r + g[i].r * factor_), Byte(in[i].g + g[i].g * factor_), Byte(in[i].b + g[i].b * factor_), in[i].a};
}

void FogPass(const Image& src, Image& dst, const Mat4& corners, Color fogColor, float density) {
    const int w = src.Width(), h = src.Height();
    EnsureImageSize(dst, w, h);
    if (w == 0 || h == 0) return;
    // Only the first three columns of a row are read as the ray; the fourth is ignored.
    auto row = [&](int i) { return Vec3{corners.At(i, 0), corners.At(i, 1), corners.At(i, 2)}; };
    const Vec3 tl = row(0), tr = row(1), br = row(2), bl = row(3);
    const float d = std::clamp(density, 0.0f, 1.0f);
    const Rgba8* in = src.Pixels().data();
    Rgba8* out = dst.Pixels().data();
    for (int y = 0; y < h; ++y) {
        // Dividing by h - 1 puts the first row exactly on the top corners and the last on the
        // bottom ones. A single row uses 0, which avoids dividing by zero.
        const float v = h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0.0f;
        const Vec3 left = Vec3::Lerp(tl, bl, v), right = Vec3::Lerp(tr, br, v);
        for (int x = 0; x < w; ++x) {
            const float u = w > 1 ? static_cast<float>(x) / static_cast<float>(w - 1) : 0.0f;
            const Vec3 ray = Vec3::Lerp(left, right, u);
            // The interpolated rays are not unit length, so the slope is |y| / length. The ray (0,
            // -3, 4) has length 5 and slope 0.6, which leaves 0.4 of the density; an upward ray
            // counts like a downward one.
            const float len = ray.Length();
            // A ray along the ground is all fog; one straight down none. A zero ray none.
            const float haze = len > 1e-5f ? d * (1.0f - std::min(1.0f, std::abs(ray.y) / len)) : 0.0f;
            const Rgba8 c = in[static_cast<size_t>(y) * w + x];
            out[static_cast<size_t>(y) * w + x] = {Byte(c.r + (fogColor.r * 255.0f - c.r) * haze),
                                                   Byte(c.g + (fogColor.g * 255.0f - c.g) * haze),
                                                   Byte(c.b + (fogColor.b * 255.0f - c.b) * haze), c.a};
        }
    }
}

void FxaaPass(const Image& src, Image& dst, Vec2 rcpFrame) {
    const int w = src.Width(), h = src.Height();
    EnsureImageSize(dst, w, h);
    if (w == 0 || h == 0) return;
    // One screen pixel of the frame in source pixels (1 when the image is the screen).
    const int sx = std::max(1, static_cast<int>(std::lround(rcpFrame.x * static_cast<float>(w))));
    // A source 2160 high for a 1080 high screen steps 2 pixels; one 270 high rounds to 0 and is
    // raised to 1, as a step of 0 would compare the pixel with itself.
    const int sy = std::max(1, static_cast<int>(std::lround(rcpFrame.y * static_cast<float>(h))));
    static constexpr float kEdgeThreshold = 0.125f;
    const Rgba8* in = src.Pixels().data();
    Rgba8* out = dst.Pixels().data();
    auto at = [&](int x, int y) { return in[static_cast<size_t>(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgba8 c = at(x, y), n = at(x, y - sy), s = at(x, y + sy), e = at(x + sx, y), wv = at(x - sx, y);
            const float lc = Luma(c), ln = Luma(n), ls = Luma(s), le = Luma(e), lw = Luma(wv);
            const float lo = std::min({lc, ln, ls, le, lw}), hi = std::max({lc, ln, ls, le, lw});
            // Flat areas are copied untouched, which keeps fine shading sharp; 0.125 is about 32
            // of 255 grey levels.
            if (hi - lo < kEdgeThreshold) {
                out[static_cast<size_t>(y) * w + x] = c;
                continue;
            }
            // Blend across the edge: with the vertical pair for a horizontal edge, else the horizontal pair.
            const bool horizontalEdge = std::abs(ln + ls - 2 * lc) >= std::abs(le + lw - 2 * lc);
            // The pixel counts twice and the two neighbours once. A white pixel with white above
            // and black below becomes 765 / 4, stored as 191.
            const Rgba8 a = horizontalEdge ? n : wv, b = horizontalEdge ? s : e;
            out[static_cast<size_t>(y) * w + x] = {Byte((2 * c.r + a.r + b.r) * 0.25f), Byte((2 * c.g + a.g + b.g) * 0.25f),
                                                   Byte((2 * c.b + a.b + b.b) * 0.25f), c.a};
        }
    }
}

}  // namespace engine
