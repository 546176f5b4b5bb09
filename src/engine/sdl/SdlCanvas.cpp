#include "engine/sdl/SdlCanvas.h"

#include "engine/render/CanvasTexture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>

#include "engine/base/Log.h"
#include "engine/sdl/SdlFonts.h"

namespace engine {
namespace {

static_assert(sizeof(Rgba8) == 4, "Rgba8 must match SDL_PIXELFORMAT_RGBA32");

SDL_Color ToSdl(Color c) {
    Rgba8 q = Rgba8::From(c);
    return {q.r, q.g, q.b, q.a};
}

SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Segments per rounded corner: enough to look round, few for small radii.
int CornerSegments(float radius) { return std::clamp(static_cast<int>(radius / 2.0f), 3, 16); }

}  // namespace

std::unique_ptr<SdlCanvas> SdlCanvas::CreateOffscreen(int width, int height, std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error) *error = "offscreen canvas size must be positive";
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = std::string("offscreen surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        if (error) *error = std::string("software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlCanvas>(new SdlCanvas(renderer, surface));
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : SdlCanvas(renderer, nullptr) {}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {
    textCache_.reserve(kTextCacheLimit);
    textSlots_.assign(kTextSlots, -1);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ApplyClip();
}

SdlCanvas::~SdlCanvas() {
    // Cached atlas uploads are keyed by canvas; a later canvas at this address must not reuse them.
    engine::CanvasTexture::InvalidateAll();
    for (auto& entry : textCache_) {
        SDL_DestroyTexture(entry.texture);
        SDL_FreeSurface(entry.rgba);
    }
    for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
    if (surface_) {
        // The offscreen renderer is ours; a window's renderer belongs to the window.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

int SdlCanvas::Width() const {
    if (surface_) return surface_->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlCanvas::Height() const {
    if (surface_) return surface_->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlCanvas::SetDrawColor(Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void SdlCanvas::Clear(Color color) {
    SetDrawColor(color);
    SDL_RenderClear(renderer_);
}

void SdlCanvas::FillRect(const Rect& pixels, Color color) {
    if (ClippedAway() || pixels.width <= 0 || pixels.height <= 0) return;
    SetDrawColor(color);
    SDL_FRect r = ToSdl(pixels);
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlCanvas::FillRoundedRect(const Rect& pixels, float radius, Color color) {
    if (ClippedAway() || pixels.width <= 0 || pixels.height <= 0) return;
    radius = std::clamp(radius, 0.0f, std::min(pixels.width, pixels.height) * 0.5f);
    if (radius < 0.5f) return FillRect(pixels, color);

    // A fan from the centre over the outline: four quarter circles joined by the edges.
    const SDL_Color c = ToSdl(color);
    const int segments = CornerSegments(radius);
    const Vec2 centre = pixels.Center();
    const Vec2 corners[4] = {{pixels.XMax() - radius, pixels.y + radius},
                             {pixels.XMax() - radius, pixels.YMax() - radius},
                             {pixels.x + radius, pixels.YMax() - radius},
                             {pixels.x + radius, pixels.y + radius}};
    std::vector<Vec2>& outline = outline_;
    outline.clear();
    for (int corner = 0; corner < 4; ++corner) {
        float start = -kPi / 2 + corner * kPi / 2;  // top-right corner starts pointing up (y down)
        for (int s = 0; s <= segments; ++s) {
            float a = start + (kPi / 2) * s / segments;
            outline.push_back({corners[corner].x + radius * std::cos(a), corners[corner].y + radius * std::sin(a)});
        }
    }
    geometry_.clear();
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[(i + 1) % outline.size()];
        geometry_.push_back({{centre.x, centre.y}, c, {0, 0}});
        geometry_.push_back({{a.x, a.y}, c, {0, 0}});
        geometry_.push_back({{b.x, b.y}, c, {0, 0}});
    }
    Geometry(geometry_.data(), static_cast<int>(geometry_.size()), nullptr);
}

void SdlCanvas::StrokeRect(const Rect& p, float thickness, Color color) {
    if (thickness <= 0) return;
    float t = std::min(thickness, std::min(p.width, p.height) * 0.5f);
    FillRect({p.x, p.y, p.width, t}, color);
    FillRect({p.x, p.YMax() - t, p.width, t}, color);
    FillRect({p.x, p.y + t, t, p.height - 2 * t}, color);
    FillRect({p.XMax() - t, p.y + t, t, p.height - 2 * t}, color);
}

void SdlCanvas::DrawLine(Vec2 from, Vec2 to, float thickness, Color color) {
    if (ClippedAway()) return;
    Vec2 d = to - from;
    float length = d.Length();
    if (thickness <= 1.0f || length < 1e-4f) {
        SetDrawColor(color);
        SDL_RenderDrawLineF(renderer_, from.x, from.y, to.x, to.y);
        return;
    }
    Vec2 n = Vec2{-d.y, d.x} * (thickness * 0.5f / length);
    const SDL_Color c = ToSdl(color);
    const Vec2 q[4] = {from + n, to + n, to - n, from - n};
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    geometry_.clear();
    for (int i : kOrder) geometry_.push_back({{q[i].x, q[i].y}, c, {0, 0}});
    Geometry(geometry_.data(), 6, nullptr);
}

void SdlCanvas::DrawTriangles(const Vertex2D* vertices, int count, TextureId texture) {
    if (ClippedAway() || !vertices || count < 3) return;
    count -= count % 3;
    SDL_Texture* tex = nullptr;
    if (texture != 0) {
        auto it = textures_.find(texture);
        if (it != textures_.end()) tex = it->second.texture;
    }
    geometry_.clear();
    for (int i = 0; i < count; ++i) {
        const Vertex2D& v = vertices[i];
        geometry_.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    if (tex) {
        Geometry(geometry_.data(), count, tex);
        return;
    }
    // Opaque colours blend to themselves, so runs of opaque triangles are written
    // straight and only the others blended, in their order: the software renderer blends
    // a triangle through a scratch surface the size of its bounding box.
    auto opaque = [&](int triangle) {
        const SDL_Vertex* v = &geometry_[static_cast<size_t>(triangle) * 3];
        return v[0].color.a == 255 && v[1].color.a == 255 && v[2].color.a == 255;
    };
    const int triangles = count / 3;
    for (int start = 0; start < triangles;) {
        const bool run = opaque(start);
        int end = start + 1;
        while (end < triangles && opaque(end) == run) ++end;
        if (run) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            OpaqueTriangles(start, end);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        } else {
            Geometry(&geometry_[static_cast<size_t>(start) * 3], (end - start) * 3, nullptr);
        }
        start = end;
    }
}

namespace {

// A software renderer visits every pixel of a triangle's bounding box; a large triangle
// (a floor's half) is drawn tile by tile through the clip, over the tiles it touches.
constexpr float kLargeTriangleArea = 128.0f * 128.0f;
constexpr int kTilePixels = 64;

bool Large(const SDL_Vertex* v) {
    const float minX = std::min({v[0].position.x, v[1].position.x, v[2].position.x});
    const float maxX = std::max({v[0].position.x, v[1].position.x, v[2].position.x});
    const float minY = std::min({v[0].position.y, v[1].position.y, v[2].position.y});
    const float maxY = std::max({v[0].position.y, v[1].position.y, v[2].position.y});
    return !((maxX - minX) * (maxY - minY) < kLargeTriangleArea);
}

// False when the rectangle lies wholly outside one edge of the triangle (with a pixel
// to spare, so a tile holding any pixel of the triangle is never skipped).
bool TouchesTriangle(const SDL_Vertex* v, float x0, float y0, float x1, float y1) {
    const float winding = (v[1].position.x - v[0].position.x) * (v[2].position.y - v[0].position.y) -
                          (v[1].position.y - v[0].position.y) * (v[2].position.x - v[0].position.x);
    if (winding == 0) return true;
    const float sign = winding > 0 ? 1.0f : -1.0f;
    const SDL_FPoint corners[4] = {{x0 - 1, y0 - 1}, {x1 + 1, y0 - 1}, {x1 + 1, y1 + 1}, {x0 - 1, y1 + 1}};
    for (int e = 0; e < 3; ++e) {
        const SDL_FPoint a = v[e].position, b = v[(e + 1) % 3].position;
        bool allOutside = true;
        for (const SDL_FPoint& c : corners) {
            const float side = ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * sign;
            if (side >= 0) {
                allOutside = false;
                break;
            }
        }
        if (allOutside) return false;
    }
    return true;
}

// Our own filler covers flat triangles whose corners are well inside the range where
// SDL's integer edge arithmetic cannot overflow.
constexpr float kOwnTriangleLimit = 8192.0f;

struct FixedCorner {
    int64_t x, y;
};

// SDL's edge function: the cross product of a->b and a->c, in half pixels.
int64_t Edge(const FixedCorner& a, const FixedCorner& b, int64_t cx, int64_t cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// The top-left rule: pixels centred exactly on a top or left edge belong to the triangle.
bool TopLeft(const FixedCorner& a, const FixedCorner& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
    const int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

int64_t CeilDiv(int64_t n, int64_t d) { return -FloorDiv(-n, d); }  // d > 0

}  // namespace

bool SdlCanvas::OwnFillable(const SDL_Vertex* v) {
    const SDL_Color c = v[0].color;
    for (int i = 0; i < 3; ++i) {
        const SDL_Color o = v[i].color;
        if (o.r != c.r || o.g != c.g || o.b != c.b || o.a != c.a) return false;  // shaded: SDL blends the corners
        const float x = v[i].position.x, y = v[i].position.y;
        // NaN fails here too.
        if (!(x > -kOwnTriangleLimit && x < kOwnTriangleLimit && y > -kOwnTriangleLimit && y < kOwnTriangleLimit))
            return false;
    }
    return true;
}

// SDL's software renderer truncates each corner to whole pixels, doubles it (one bit of
// fraction), and fills the pixels of the corners' bounding box, inside the surface and
// the clip, whose centres pass all three edge functions under the top-left rule. Here
// the same integer edge functions give each row's first and last pixel directly, so a
// row is one run of writes instead of a test per pixel of the box.
void SdlCanvas::FillFlatTriangle(const SDL_Vertex* v) {
    FixedCorner p[3];
    for (int i = 0; i < 3; ++i)
        p[i] = {static_cast<int64_t>(static_cast<int>(v[i].position.x)) * 2,
                static_cast<int64_t>(static_cast<int>(v[i].position.y)) * 2};
    const int64_t area = Edge(p[0], p[1], p[2].x, p[2].y);
    if (area == 0) return;  // a flat triangle has no pixels
    const int64_t x0 = std::max<int64_t>({std::min({p[0].x, p[1].x, p[2].x}) / 2, clipX0_, 0});
    const int64_t y0 = std::max<int64_t>({std::min({p[0].y, p[1].y, p[2].y}) / 2, clipY0_, 0});
    const int64_t x1 = std::min<int64_t>({std::max({p[0].x, p[1].x, p[2].x}) / 2, clipX1_, surface_->w});
    const int64_t y1 = std::min<int64_t>({std::max({p[0].y, p[1].y, p[2].y}) / 2, clipY1_, surface_->h});
    if (x0 >= x1 || y0 >= y1) return;
    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    // Edge e runs from corner e+1 to corner e+2; its value at pixel (x, y) is
    // start + stepX * x + stepY * y, and the pixel is in while that plus the bias is >= 0.
    int64_t start[3], stepX[3], stepY[3];
    for (int e = 0; e < 3; ++e) {
        const FixedCorner& a = p[(e + 1) % 3];
        const FixedCorner& b = p[(e + 2) % 3];
        const int64_t bias = TopLeft(a, b, clockwise) ? 0 : -1;
        start[e] = sign * Edge(a, b, 1, 1) + bias;
        stepX[e] = sign * (a.y - b.y) * 2;
        stepY[e] = sign * (b.x - a.x) * 2;
    }
    uint32_t colour;
    const SDL_Color c = v[0].color;
    const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};  // the surface is RGBA32: bytes in that order
    std::memcpy(&colour, bytes, sizeof(colour));
    auto* rows = static_cast<uint8_t*>(surface_->pixels);
    const size_t pitch = static_cast<size_t>(surface_->pitch);
    for (int64_t y = y0; y < y1; ++y) {
        int64_t from = x0, to = x1 - 1;
        for (int e = 0; e < 3 && from <= to; ++e) {
            const int64_t at = start[e] + stepY[e] * y;  // at x = 0
            if (stepX[e] > 0) from = std::max(from, CeilDiv(-at, stepX[e]));
            else if (stepX[e] < 0) to = std::min(to, FloorDiv(at, -stepX[e]));
            else if (at < 0) to = from - 1;
        }
        if (from > to) continue;
        auto* row = reinterpret_cast<uint32_t*>(rows + static_cast<size_t>(y) * pitch);
        std::fill(row + from, row + to + 1, colour);
    }
}

namespace {

// SDL's software renderer draws two triangles in a row that make an axis-aligned
// rectangle of one colour as a filled rectangle (whose pixels differ from the two
// triangles'). True for every such pair, and for a few more: all six corners on two
// columns and two rows, one colour.
bool MayBeRectangle(const SDL_Vertex* v) {
    const SDL_Color c = v[0].color;
    float xs[2] = {v[0].position.x, v[0].position.x}, ys[2] = {v[0].position.y, v[0].position.y};
    for (int i = 1; i < 6; ++i) {
        const SDL_Color o = v[i].color;
        if (o.r != c.r || o.g != c.g || o.b != c.b || o.a != c.a) return false;
        const float x = v[i].position.x, y = v[i].position.y;
        if (x != xs[0] && x != xs[1]) {
            if (xs[0] != xs[1]) return false;
            xs[1] = x;
        }
        if (y != ys[0] && y != ys[1]) {
            if (ys[0] != ys[1]) return false;
            ys[1] = y;
        }
    }
    return true;
}

}  // namespace

void SdlCanvas::OpaqueTriangles(int first, int end) {
    if (!surface_ || !ownTriangles_) return SdlOpaqueTriangles(first, end);
    // Flat triangles are filled here; the others go to SDL in their turn, and what SDL
    // has queued lands before the next of ours. A triangle that may make a rectangle
    // with the one before or after it stays with SDL, with its neighbour, so that SDL
    // pairs them as it would have (SdlOpaqueTriangles never pairs a large one).
    auto at = [&](int t) { return &geometry_[static_cast<size_t>(t) * 3]; };
    auto pairs = [&](int t) {  // triangles t and t + 1
        return t + 1 < end && !Large(at(t)) && !Large(at(t + 1)) && MayBeRectangle(at(t));
    };
    int pending = first;
    bool flushed = false;
    bool pairsWithNext = false;
    for (int t = first; t < end; ++t) {
        const bool pairsWithPrevious = pairsWithNext;
        pairsWithNext = pairs(t);
        const SDL_Vertex* v = at(t);
        if (pairsWithPrevious || pairsWithNext || !OwnFillable(v)) continue;
        if (t > pending) {
            SdlOpaqueTriangles(pending, t);
            flushed = false;
        }
        if (!flushed) {
            SDL_RenderFlush(renderer_);
            flushed = true;
        }
        FillFlatTriangle(v);
        pending = t + 1;
    }
    if (end > pending) SdlOpaqueTriangles(pending, end);
}

void SdlCanvas::SdlOpaqueTriangles(int first, int end) {
    int batch = first;
    auto flush = [&](int upTo) {
        if (upTo > batch) Geometry(&geometry_[static_cast<size_t>(batch) * 3], (upTo - batch) * 3, nullptr);
    };
    for (int t = first; t < end; ++t) {
        const SDL_Vertex* v = &geometry_[static_cast<size_t>(t) * 3];
        if (!Large(v)) continue;
        const float minX = std::min({v[0].position.x, v[1].position.x, v[2].position.x});
        const float maxX = std::max({v[0].position.x, v[1].position.x, v[2].position.x});
        const float minY = std::min({v[0].position.y, v[1].position.y, v[2].position.y});
        const float maxY = std::max({v[0].position.y, v[1].position.y, v[2].position.y});
        flush(t);
        batch = t + 1;
        // The tiles cover the part of the box inside the canvas and the clip in force.
        Rect area{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
        if (!clips_.empty()) area = clips_.back();
        const int x0 = std::max(static_cast<int>(std::floor(minX)) - 1, static_cast<int>(std::lround(area.x)));
        const int y0 = std::max(static_cast<int>(std::floor(minY)) - 1, static_cast<int>(std::lround(area.y)));
        const int x1 = std::min(static_cast<int>(std::ceil(maxX)) + 1, static_cast<int>(std::lround(area.XMax())));
        const int y1 = std::min(static_cast<int>(std::ceil(maxY)) + 1, static_cast<int>(std::lround(area.YMax())));
        for (int ty = y0; ty < y1; ty += kTilePixels) {
            for (int tx = x0; tx < x1; tx += kTilePixels) {
                SDL_Rect tile{tx, ty, std::min(kTilePixels, x1 - tx), std::min(kTilePixels, y1 - ty)};
                if (!TouchesTriangle(v, static_cast<float>(tile.x), static_cast<float>(tile.y),
                                     static_cast<float>(tile.x + tile.w), static_cast<float>(tile.y + tile.h)))
                    continue;
                SDL_RenderSetClipRect(renderer_, &tile);
                Geometry(v, 3, nullptr);
            }
        }
        ApplyClip();
    }
    flush(end);
}

void SdlCanvas::Geometry(const SDL_Vertex* vertices, int count, SDL_Texture* texture) {
    if (SDL_RenderGeometry(renderer_, texture, vertices, count, nullptr, 0) != 0) {
        static bool reported = false;
        if (!reported) Log::Error(std::string("canvas: drawing triangles failed: ") + SDL_GetError());
        reported = true;
    }
}

TextureId SdlCanvas::CreateTexture(const Image& image) {
    if (image.Empty() || image.Width() <= 0 || image.Height() <= 0) return 0;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
    if (!texture) {
        Log::Error("canvas: texture of " + std::to_string(image.Width()) + "x" + std::to_string(image.Height()) +
                   " failed: " + SDL_GetError());
        return 0;
    }
    SDL_UpdateTexture(texture, nullptr, image.Pixels().data(), image.Width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    TextureId id = nextTexture_++;
    // The offscreen canvas keeps the pixels for its direct copies.
    textures_[id] = TextureEntry{texture, surface_ ? image : Image()};
    return id;
}

void SdlCanvas::DestroyTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

void SdlCanvas::DrawTexture(TextureId id, const Rect& source, const Rect& area, Color tint, bool flipX) {
    if (ClippedAway()) return;
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    // The edges, not the origin and the size, go to whole pixels: the renderer truncates
    // both, so quads that share an edge (the nine parts of a sliced sprite) at a fractional
    // position would leave a pixel's gap between them.
    const float left = std::floor(area.x + 0.5f), top = std::floor(area.y + 0.5f);
    const Rect dest{left, top, std::floor(area.XMax() + 0.5f) - left, std::floor(area.y + area.height + 0.5f) - top};
    if (!(dest.width > 0 && dest.height > 0)) return;
    SDL_Color c = ToSdl(tint);
    SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                 static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
    if (!flipX && DirectCopy(RowsOf(it->second.pixels), src, dest.x, dest.y, dest.width, dest.height, c.r, c.g, c.b, c.a)) return;
    SDL_Texture* texture = it->second.texture;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_FRect dst = ToSdl(dest);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0.0, nullptr, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

SdlCanvas::PixelRows SdlCanvas::RowsOf(const Image& image) {
    return {image.Pixels().data(), image.Width(), image.Height(), static_cast<size_t>(image.Width())};
}

bool SdlCanvas::DirectCopy(const PixelRows& image, const SDL_Rect& source, float x, float y, float w, float h, uint8_t r,
                           uint8_t g, uint8_t b, uint8_t a) {
    if (!surface_ || !directCopies_ || image.Empty()) return false;
    // NaN and far-off rectangles fail here, before any conversion.
    if (!(x > -1.0f && y > -1.0f && w >= 1.0f && h >= 1.0f && x + w < 65536.0f && y + h < 65536.0f)) return false;
    // The software renderer truncates the destination to whole pixels.
    const int dx = static_cast<int>(x), dy = static_cast<int>(y);
    const int dw = static_cast<int>(w), dh = static_cast<int>(h);
    const bool colour = (r & g & b) != 255, alpha = a != 255;
    // An untinted copy at its own size has a blitter of SDL's own (a different rounding), and a fast one.
    if (dw == source.w && dh == source.h && !colour && !alpha) return false;
    if (source.w <= 0 || source.h <= 0 || source.x < 0 || source.y < 0 || source.x + source.w > image.width ||
        source.y + source.h > image.height)
        return false;
    // Clipped copies stay with SDL, whose clipping moves the sampling.
    if (dx < clipX0_ || dy < clipY0_ || dx + dw > clipX1_ || dy + dh > clipY1_) return false;
    SDL_RenderFlush(renderer_);  // what SDL has queued lands first

    // SDL's scaling, blending and tinting: nearest source pixel from the middle of each
    // destination pixel in 16.16 fixed point, channels tinted, premultiplied and blended
    // in integers divided by 255. Each source row is prepared once into the row buffer,
    // for all the destination rows that sample it (a stretched sprite repeats its rows
    // and columns); a row wholly opaque is copied and one wholly transparent skipped.
    auto* target = static_cast<uint8_t*>(surface_->pixels);
    const int pitch = surface_->pitch;
    const Rgba8* pixels = image.data;
    const size_t width = image.stride;
    const uint32_t incX = (static_cast<uint32_t>(source.w) << 16) / static_cast<uint32_t>(dw);
    const uint32_t incY = (static_cast<uint32_t>(source.h) << 16) / static_cast<uint32_t>(dh);
    if (copyRow_.size() < static_cast<size_t>(dw)) {
        copyRow_.resize(static_cast<size_t>(dw));
        keepRow_.resize(static_cast<size_t>(dw) * 4);
    }
    if (sourceRow_.size() < static_cast<size_t>(source.w)) sourceRow_.resize(static_cast<size_t>(source.w));
    Rgba8* prepared = copyRow_.data();
    uint32_t preparedRow = UINT32_MAX;
    bool allOpaque = false, allClear = false;
    uint32_t posY = incY / 2;
    for (int row = 0; row < dh; ++row, posY += incY) {
        const uint32_t sourceRow = posY >> 16;
        if (sourceRow != preparedRow) {
            // The source row's pixels are tinted and premultiplied once each, then
            // spread over the destination columns that sample them.
            preparedRow = sourceRow;
            const Rgba8* line = pixels + (static_cast<size_t>(source.y) + sourceRow) * width + static_cast<size_t>(source.x);
            allOpaque = allClear = true;
            for (int i = 0; i < source.w; ++i) {
                const Rgba8 p = line[i];
                uint32_t sr = p.r, sg = p.g, sb = p.b, sa = p.a;
                if (colour) {
                    sr = sr * r / 255;
                    sg = sg * g / 255;
                    sb = sb * b / 255;
                }
                if (alpha) sa = sa * a / 255;
                if (sa < 255) {
                    sr = sr * sa / 255;
                    sg = sg * sa / 255;
                    sb = sb * sa / 255;
                }
                allOpaque = allOpaque && sa == 255;
                allClear = allClear && sa == 0;
                sourceRow_[static_cast<size_t>(i)] = {static_cast<uint8_t>(sr), static_cast<uint8_t>(sg),
                                                      static_cast<uint8_t>(sb), static_cast<uint8_t>(sa)};
            }
            uint32_t posX = incX / 2;
            for (int col = 0; col < dw; ++col, posX += incX) {
                const Rgba8 p = sourceRow_[posX >> 16];
                prepared[col] = p;
                std::memset(&keepRow_[static_cast<size_t>(col) * 4], 255 - p.a, 4);
            }
        }
        if (allClear) continue;
        auto* out = reinterpret_cast<Rgba8*>(target + static_cast<size_t>(dy + row) * static_cast<size_t>(pitch)) + dx;
        if (allOpaque) {
            std::memcpy(out, prepared, static_cast<size_t>(dw) * sizeof(Rgba8));
            continue;
        }
        // destination = prepared + keep * destination / 255 for every channel, the
        // division done as (x + 1 + (x >> 8)) >> 8 (exact up to 255 * 255), with no
        // branch, so that the compiler vectorises it: at alpha 0 it gives the
        // destination back and at 255 the source.
        const uint8_t* from = reinterpret_cast<const uint8_t*>(prepared);
        const uint8_t* keep = keepRow_.data();
        uint8_t* to = reinterpret_cast<uint8_t*>(out);
        const size_t bytes = static_cast<size_t>(dw) * 4;
        for (size_t i = 0; i < bytes; ++i) {
            const auto kept = static_cast<uint16_t>(keep[i] * to[i]);
            to[i] = static_cast<uint8_t>(from[i] + (static_cast<uint16_t>(kept + 1 + (kept >> 8)) >> 8));
        }
    }
    return true;
}

Vec2 SdlCanvas::MeasureText(std::string_view utf8, int pixelSize) { return SdlFonts::Instance().Measure(utf8, pixelSize); }

size_t SdlCanvas::TextHash(int pixelSize, std::string_view text) {
    return std::hash<std::string_view>{}(text) * 31u + static_cast<size_t>(pixelSize);
}

int32_t SdlCanvas::FindText(int pixelSize, std::string_view text, size_t hash) const {
    for (size_t slot = hash & (kTextSlots - 1);; slot = (slot + 1) & (kTextSlots - 1)) {
        const int32_t at = textSlots_[slot];
        if (at < 0) return -1;
        const TextEntry& e = textCache_[static_cast<size_t>(at)];
        if (e.hash == hash && e.pixelSize == pixelSize && e.text == text) return at;
    }
}

void SdlCanvas::IndexText(int32_t entry) {
    size_t slot = textCache_[static_cast<size_t>(entry)].hash & (kTextSlots - 1);
    while (textSlots_[slot] >= 0) slot = (slot + 1) & (kTextSlots - 1);
    textSlots_[slot] = entry;
}

// Linear probing's deletion: the entries after the freed slot that would no longer be
// reached from their home slot move back into it.
void SdlCanvas::UnindexText(int32_t entry) {
    size_t hole = textCache_[static_cast<size_t>(entry)].hash & (kTextSlots - 1);
    while (textSlots_[hole] != entry) hole = (hole + 1) & (kTextSlots - 1);
    textSlots_[hole] = -1;
    for (size_t slot = (hole + 1) & (kTextSlots - 1); textSlots_[slot] >= 0; slot = (slot + 1) & (kTextSlots - 1)) {
        const size_t home = textCache_[static_cast<size_t>(textSlots_[slot])].hash & (kTextSlots - 1);
        // The entry may stay unless its home lies cyclically in (hole, slot].
        const bool reachable = hole < slot ? (home > hole && home <= slot) : (home > hole || home <= slot);
        if (reachable) continue;
        textSlots_[hole] = textSlots_[slot];
        textSlots_[slot] = -1;
        hole = slot;
    }
}

void SdlCanvas::UnlinkText(int32_t entry) {
    TextEntry& e = textCache_[static_cast<size_t>(entry)];
    if (e.newer >= 0) textCache_[static_cast<size_t>(e.newer)].older = e.older;
    else newestText_ = e.older;
    if (e.older >= 0) textCache_[static_cast<size_t>(e.older)].newer = e.newer;
    else oldestText_ = e.newer;
    e.newer = e.older = -1;
}

void SdlCanvas::LinkTextFirst(int32_t entry) {
    TextEntry& e = textCache_[static_cast<size_t>(entry)];
    e.newer = -1;
    e.older = newestText_;
    if (newestText_ >= 0) textCache_[static_cast<size_t>(newestText_)].newer = entry;
    newestText_ = entry;
    if (oldestText_ < 0) oldestText_ = entry;
}

SDL_Texture* SdlCanvas::LineTexture(std::string_view line, int pixelSize, int& width, int& height,
                                     PixelRows& pixels) {
    const auto rowsOf = [](const TextEntry& e) {
        return e.rgba ? PixelRows{static_cast<const Rgba8*>(e.rgba->pixels), e.rgba->w, e.rgba->h,
                                  static_cast<size_t>(e.rgba->pitch) / sizeof(Rgba8)}
                      : PixelRows{};
    };
    const size_t hash = TextHash(pixelSize, line);
    if (const int32_t found = FindText(pixelSize, line, hash); found >= 0) {
        if (found != newestText_) {
            UnlinkText(found);
            LinkTextFirst(found);
        }
        const TextEntry& e = textCache_[static_cast<size_t>(found)];
        width = e.width;
        height = e.height;
        pixels = rowsOf(e);
        return e.texture;
    }
    TTF_Font* font = SdlFonts::Instance().Font(pixelSize);
    if (!font) return nullptr;
    lineText_.assign(line);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, lineText_.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;  // text the font cannot render (empty, not UTF-8)
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    width = surface->w;
    height = surface->h;
    // The offscreen canvas keeps the line's pixels for its direct copies.
    SDL_Surface* rgba = texture && surface_ ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (rgba && (rgba->pitch % static_cast<int>(sizeof(Rgba8))) != 0) {
        SDL_FreeSurface(rgba);  // rows not whole pixels apart: SDL draws this line itself
        rgba = nullptr;
    }

    int32_t entry;
    if (textCache_.size() < kTextCacheLimit) {
        entry = static_cast<int32_t>(textCache_.size());
        textCache_.emplace_back();
    } else {
        entry = oldestText_;
        UnindexText(entry);
        UnlinkText(entry);
        TextEntry& oldest = textCache_[static_cast<size_t>(entry)];
        SDL_DestroyTexture(oldest.texture);
        SDL_FreeSurface(oldest.rgba);
    }
    TextEntry& e = textCache_[static_cast<size_t>(entry)];
    e.pixelSize = pixelSize;
    e.text.assign(line);
    e.hash = hash;
    e.texture = texture;
    e.rgba = rgba;
    e.width = width;
    e.height = height;
    IndexText(entry);
    LinkTextFirst(entry);
    pixels = rowsOf(e);
    return texture;
}

void SdlCanvas::DrawText(std::string_view utf8, Vec2 topLeft, int pixelSize, Color color) {
    if (ClippedAway() || utf8.empty()) return;
    int size = SdlFonts::ClampSize(pixelSize);
    int lineSkip = SdlFonts::Instance().LineSkip(size);
    SDL_Color c = ToSdl(color);
    float y = std::round(topLeft.y);
    float x = std::round(topLeft.x);
    ForEachLine(utf8, [&](std::string_view line) {
        int w = 0, h = 0;
        PixelRows pixels;
        if (!line.empty()) {
            if (SDL_Texture* texture = LineTexture(line, size, w, h, pixels)) {
                const SDL_Rect whole{0, 0, w, h};
                if (!pixels.Empty() && DirectCopy(pixels, whole, x, y, static_cast<float>(w), static_cast<float>(h), c.r, c.g,
                                         c.b, c.a)) {
                    y += static_cast<float>(lineSkip);
                    return;
                }
                SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(texture, c.a);
                SDL_FRect dst{x, y, static_cast<float>(w), static_cast<float>(h)};
                SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
            }
        }
        y += static_cast<float>(lineSkip);
    });
}

void SdlCanvas::PushClip(const Rect& pixels) {
    Rect full{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
    clips_.push_back(Intersect(clips_.empty() ? full : clips_.back(), pixels));
    ApplyClip();
}

void SdlCanvas::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void SdlCanvas::ApplyClip() {
    clipEmpty_ = false;
    clipX0_ = clipY0_ = 0;
    clipX1_ = surface_ ? surface_->w : 0;
    clipY1_ = surface_ ? surface_->h : 0;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.XMax())), y1 = static_cast<int>(std::lround(r.YMax()));
    if (x1 <= x0 || y1 <= y0) {
        // SDL treats an empty clip rectangle as "no clipping"; draw nothing instead.
        clipEmpty_ = true;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &clip);
    if (surface_) {
        // SDL keeps the clip inside the surface.
        clipX0_ = std::max(x0, 0);
        clipY0_ = std::max(y0, 0);
        clipX1_ = std::min(x1, surface_->w);
        clipY1_ = std::min(y1, surface_->h);
    }
}

Image SdlCanvas::ReadPixels() {
    int w = Width(), h = Height();
    Image image(w, h);
    if (w <= 0 || h <= 0) return image;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.Pixels().data(), w * 4) != 0)
        Log::Error(std::string("canvas: reading pixels failed: ") + SDL_GetError());
    return image;
}

void SdlCanvas::Present() {
    if (!surface_) SDL_RenderPresent(renderer_);
}

bool SavePng(const Image& image, const std::string& path, std::string* error) {
    if (image.Empty()) {
        if (error) *error = "no pixels to write";
        return false;
    }
    // SDL only reads the pixels, but its signature takes them as writable.
    void* pixels = const_cast<Rgba8*>(image.Pixels().data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.Width(), image.Height(), 32,
                                                              image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = std::string("surface: ") + SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok && error) *error = "writing " + path + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
