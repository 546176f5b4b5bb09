#pragma once
// engine::Canvas over an SDL renderer: a window's, or SDL's software renderer drawing
// into an RGBA surface in memory (headless runs, screenshots, pixel tests), so the
// same drawing code targets both. Text comes from SdlFonts; rendered lines are kept in
// a bounded cache of textures. Offscreen, scaled or tinted texture copies that lie
// inside the clip are written straight into the surface, with the very arithmetic of
// SDL's own blitter (same pixels, a fraction of its per-pixel work); so are opaque
// one-colour triangles, with the edge arithmetic of SDL's software triangle filler.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Canvas.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlCanvas : public Canvas {
public:
    static constexpr size_t kTextCacheLimit = 512;

    // An offscreen canvas of this size; null with a message when SDL refuses.
    static std::unique_ptr<SdlCanvas> CreateOffscreen(int width, int height, std::string* error);
    // Draws through a renderer owned by someone else (the window).
    explicit SdlCanvas(SDL_Renderer* renderer);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    int Width() const override;
    int Height() const override;

    void Clear(Color color) override;
    void FillRect(const Rect& pixels, Color color) override;
    void FillRoundedRect(const Rect& pixels, float radius, Color color) override;
    void StrokeRect(const Rect& pixels, float thickness, Color color) override;
    void DrawLine(Vec2 from, Vec2 to, float thickness, Color color) override;
    void DrawTriangles(const Vertex2D* vertices, int count, TextureId texture = 0) override;

    TextureId CreateTexture(const Image& image) override;
    void DestroyTexture(TextureId id) override;
    void DrawTexture(TextureId id, const Rect& source, const Rect& dest, Color tint, bool flipX = false) override;

    Vec2 MeasureText(std::string_view utf8, int pixelSize) override;
    void DrawText(std::string_view utf8, Vec2 topLeft, int pixelSize, Color color) override;

    void PushClip(const Rect& pixels) override;
    void PopClip() override;

    Image ReadPixels() override;

    // Shows the frame (window canvases).
    void Present();
    size_t CachedTextCount() const { return textCache_.size(); }
    size_t TextureCount() const { return textures_.size(); }
    // Off: every copy goes through SDL (tests compare both ways pixel for pixel).
    void SetDirectCopies(bool on) { directCopies_ = on; }
    // Off: SDL fills every triangle (tests compare both ways pixel for pixel).
    void SetOwnTriangles(bool on) { ownTriangles_ = on; }

private:
    SdlCanvas(SDL_Renderer* renderer, SDL_Surface* surface);
    void ApplyClip();
    bool ClippedAway() const { return clipEmpty_; }
    void SetDrawColor(Color color);
    void Geometry(const SDL_Vertex* vertices, int count, SDL_Texture* texture);
    // Draws triangles [first, end) of geometry_, all opaque, in their order: offscreen,
    // the flat ones through FillFlatTriangle, the others through SDL.
    void OpaqueTriangles(int first, int end);
    void SdlOpaqueTriangles(int first, int end);
    // One colour and corners in range: FillFlatTriangle gives it SDL's own pixels.
    static bool OwnFillable(const SDL_Vertex* v);
    void FillFlatTriangle(const SDL_Vertex* v);
    // RGBA rows in memory: an image's, or a surface's (whose rows may be padded).
    struct PixelRows {
        const Rgba8* data = nullptr;
        int width = 0, height = 0;
        size_t stride = 0;  // pixels from one row to the next
        bool Empty() const { return !data || width <= 0 || height <= 0; }
    };
    static PixelRows RowsOf(const Image& image);
    // The texture of one line of text at a size (white; tinted when drawn), or null;
    // `pixels` gets its RGBA rows (offscreen canvases) or empty rows.
    SDL_Texture* LineTexture(std::string_view line, int pixelSize, int& width, int& height, PixelRows& pixels);
    // Copies `source` of an image into the offscreen surface where SDL would scale or
    // tint it; false (nothing drawn) where SDL must draw it itself.
    bool DirectCopy(const PixelRows& image, const SDL_Rect& source, float x, float y, float w, float h, uint8_t r,
                    uint8_t g, uint8_t b, uint8_t a);

    // A cached line: its texture and (offscreen) its RGBA surface. The entries sit in one
    // array that never grows past the limit, linked most recently used first, and an
    // open-addressed index finds them by size and text; a new line past the limit takes
    // over the least recently used entry, keeping its string's room, so that a steady
    // stream of new texts (a counting figure) needs no allocation of the canvas's own.
    struct TextEntry {
        int pixelSize = 0;
        std::string text;
        size_t hash = 0;
        SDL_Texture* texture = nullptr;
        SDL_Surface* rgba = nullptr;  // offscreen canvases only
        int width = 0, height = 0;
        int32_t newer = -1, older = -1;  // neighbours in the most recently used order
    };
    static constexpr size_t kTextSlots = kTextCacheLimit * 2;  // index slots, a power of two
    static size_t TextHash(int pixelSize, std::string_view text);
    int32_t FindText(int pixelSize, std::string_view text, size_t hash) const;
    void IndexText(int32_t entry);
    void UnindexText(int32_t entry);
    void UnlinkText(int32_t entry);
    void LinkTextFirst(int32_t entry);
    struct TextureEntry {
        SDL_Texture* texture;
        Image pixels;  // offscreen canvases only
    };

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target (owned, with the renderer)
    std::unordered_map<TextureId, TextureEntry> textures_;
    TextureId nextTexture_ = 1;
    std::vector<Rect> clips_;
    bool clipEmpty_ = false;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  // the clip in force, in whole pixels
    bool directCopies_ = true;
    bool ownTriangles_ = true;
    std::vector<Rgba8> copyRow_;     // one destination row of a direct copy, tinted and premultiplied
    std::vector<uint8_t> keepRow_;   // 255 - its alphas, once per channel
    std::vector<Rgba8> sourceRow_;   // the source row it samples, tinted and premultiplied
    std::vector<SDL_Vertex> geometry_;  // reused for each shape
    std::vector<Vec2> outline_;         // rounded rectangle outline, reused
    // Text textures (see TextEntry).
    std::vector<TextEntry> textCache_;
    std::vector<int32_t> textSlots_;  // entry per slot, -1 when free
    int32_t newestText_ = -1, oldestText_ = -1;
    std::string lineText_;  // the line being rendered, NUL-terminated for SDL_ttf
};

// Writes an image as a PNG file; false with a message on failure.
bool SavePng(const Image& image, const std::string& path, std::string* error);

}  // namespace engine
