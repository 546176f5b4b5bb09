#pragma once
// engine::Canvas over an SDL renderer: a window's, or SDL's software renderer drawing
// into an RGBA surface in memory (headless runs, screenshots, pixel tests), so the
// same drawing code targets both. Text comes from SdlFonts; rendered lines are kept in
// a bounded cache of textures. Offscreen, scaled or tinted texture copies that lie
// inside the clip are written straight into the surface, with the very arithmetic of
// SDL's own blitter (same pixels, a fraction of its per-pixel work).

#include <cstddef>
#include <list>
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

private:
    SdlCanvas(SDL_Renderer* renderer, SDL_Surface* surface);
    void ApplyClip();
    bool ClippedAway() const { return clipEmpty_; }
    void SetDrawColor(Color color);
    void Geometry(const SDL_Vertex* vertices, int count, SDL_Texture* texture);
    // Draws triangles [first, end) of geometry_, all opaque, in their order.
    void OpaqueTriangles(int first, int end);
    // The texture of one line of text at a size (white; tinted when drawn), or null;
    // `pixels` gets its RGBA copy (offscreen canvases) or null.
    SDL_Texture* LineTexture(std::string_view line, int pixelSize, int& width, int& height, const Image*& pixels);
    // Copies `source` of an image into the offscreen surface where SDL would scale or
    // tint it; false (nothing drawn) where SDL must draw it itself.
    bool DirectCopy(const Image& image, const SDL_Rect& source, float x, float y, float w, float h, uint8_t r,
                    uint8_t g, uint8_t b, uint8_t a);

    struct TextEntry {
        int pixelSize;
        std::string text;
        SDL_Texture* texture;
        int width, height;
        Image pixels;  // offscreen canvases only
    };
    struct TextureEntry {
        SDL_Texture* texture;
        Image pixels;  // offscreen canvases only
    };
    struct TextKey {
        int pixelSize;
        std::string_view text;
        bool operator==(const TextKey&) const = default;
    };
    struct TextKeyHash {
        size_t operator()(const TextKey& k) const;
    };

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target (owned, with the renderer)
    std::unordered_map<TextureId, TextureEntry> textures_;
    TextureId nextTexture_ = 1;
    std::vector<Rect> clips_;
    bool clipEmpty_ = false;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  // the clip in force, in whole pixels
    bool directCopies_ = true;
    std::vector<Rgba8> copyRow_;     // one destination row of a direct copy, tinted and premultiplied
    std::vector<uint8_t> keepRow_;   // 255 - its alphas, once per channel
    std::vector<Rgba8> sourceRow_;   // the source row it samples, tinted and premultiplied
    std::vector<SDL_Vertex> geometry_;  // reused for each shape
    std::vector<Vec2> outline_;         // rounded rectangle outline, reused
    // Text textures, most recently used first; the keys view the entries' texts.
    std::list<TextEntry> textCache_;
    std::unordered_map<TextKey, std::list<TextEntry>::iterator, TextKeyHash> textIndex_;
};

// Writes an image as a PNG file; false with a message on failure.
bool SavePng(const Image& image, const std::string& path, std::string* error);

}  // namespace engine
