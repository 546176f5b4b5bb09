#pragma once
// Sprite atlases: one image holding many named sprites, each a rectangle of the image
// with optional slicing borders. Atlases are registered by name; the procedural ones
// are painted on first use. A missing atlas or sprite is reported as null, never drawn.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/CanvasTexture.h"
#include "engine/render/Image.h"

namespace engine {

struct SpriteData {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // pixels in the atlas image, y down
    // Slicing borders in pixels: the edges that keep their size when the sprite is stretched.
    int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
    bool HasBorder() const { return borderLeft > 0 || borderRight > 0 || borderTop > 0 || borderBottom > 0; }
};

class Atlas {
public:
    Atlas(std::string name, Image image) : name_(std::move(name)), image_(std::move(image)) {}

    const std::string& Name() const { return name_; }
    const Image& GetImage() const { return image_; }
    void AddSprite(SpriteData sprite);
    // Null when the atlas has no sprite of that name.
    const SpriteData* FindSprite(std::string_view spriteName) const;
    std::vector<std::string> SpriteNames() const;
    size_t SpriteCount() const { return sprites_.size(); }

    // The atlas texture on this canvas, uploaded on first use.
    TextureId Texture(Canvas& canvas) const { return texture_.Get(canvas, image_); }

private:
    std::string name_;
    Image image_;
    std::map<std::string, SpriteData, std::less<>> sprites_;
    mutable CanvasTexture texture_;
};

// Paints sprites one by one and packs them into rows of one atlas image.
class AtlasBuilder {
public:
    using Paint = std::function<void(Image&)>;
    explicit AtlasBuilder(std::string name, int width = 1024) : name_(std::move(name)), width_(width) {}

    // A sprite of w x h pixels painted by `paint` into an empty image of that size.
    // Border: left, right, top, bottom slicing borders.
    void Add(std::string spriteName, int w, int h, Paint paint, int border = 0);
    void Add(std::string spriteName, int w, int h, Paint paint, int left, int right, int top, int bottom);
    std::shared_ptr<Atlas> Build();

private:
    struct Pending {
        SpriteData data;
        Image pixels;
    };
    std::string name_;
    int width_;
    std::vector<Pending> pending_;
};

class Atlases {
public:
    static void Register(std::shared_ptr<Atlas> atlas);
    // Null for an unknown name. The built-in procedural atlases are painted on first lookup.
    static const Atlas* Find(std::string_view atlasName);
    static const SpriteData* FindSprite(std::string_view atlasName, std::string_view spriteName);
    static std::vector<std::string> Names();
    // Forgets every atlas (the built-in ones are painted again on the next lookup).
    static void Clear();
};

}  // namespace engine
