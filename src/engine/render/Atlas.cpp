/*
 * Packs painted sprites into one image and keeps finished atlases in a process-wide map by name.
 * Build places the sprites, copies their pixels and leaves the builder empty for reuse. Lookups
 * through Atlases return raw pointers, which last only while the registry or another owner holds
 * the atlas.
 */
#include "engine/render/Atlas.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/ProceduralArt.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Atlas>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Atlas>, std::less<>> atlases;
    return atlases;
}
bool gDefaultsBuilt = false;

void EnsureDefaults() {
    if (gDefaultsBuilt) return;
    // Set before building, so a lookup made during the painting returns instead of starting over.
    gDefaultsBuilt = true;
    for (auto& atlas : BuildProceduralAtlases()) Registry()[atlas->Name()] = atlas;
}

// Copies `src` into `dst` at (x, y) and repeats its outer pixels one pixel outwards, so
// that filtering at a sprite's edge never picks up its neighbour.
void Blit(Image& dst, const Image& src, int x, int y) {
    // Needs one free pixel on every side of the target. For a source 4 wide, sx = -1 reads column
    // 0 and sx = 4 reads column 3.
    for (int sy = -1; sy <= src.Height(); ++sy)
        for (int sx = -1; sx <= src.Width(); ++sx) {
            int cx = std::clamp(sx, 0, src.Width() - 1), cy = std::clamp(sy, 0, src.Height() - 1);
            dst.Set(x + sx, y + sy, src.At(cx, cy));
        }
}

}  // namespace

void Atlas::AddSprite(SpriteData sprite) {
    std::string key = sprite.name;
    // Replaces a sprite of the same name; pointers to other sprites stay valid, as map entries do
    // not move.
    sprites_[key] = std::move(sprite);
}

const SpriteData* Atlas::FindSprite(std::string_view spriteName) const {
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> Atlas::SpriteNames() const {
    std::vector<std::string> names;
    for (auto& [name, _] : sprites_) names.push_back(name);
    return names;
}

void AtlasBuilder::Add(std::string spriteName, int w, int h, Paint paint, int border) {
    Add(std::move(spriteName), w, h, std::move(paint), border, border, border, border);
}

void AtlasBuilder::Add(std::string spriteName, int w, int h, Paint paint, int left, int right, int top, int bottom) {
    if (w <= 0 || h <= 0) return;
    Pending p;
    p.data.name = std::move(spriteName);
    p.data.width = w;
    p.data.height = h;
    p.data.borderLeft = left;
    p.data.borderRight = right;
    p.data.borderTop = top;
    p.data.borderBottom = bottom;
    p.pixels = Image(w, h);
    // Painted now, not in Build, so whatever `paint` refers to need only live through this call.
    if (paint) paint(p.pixels);
    pending_.push_back(std::move(p));
}

std::shared_ptr<Atlas> AtlasBuilder::Build() {
    // Shelf packing, tallest sprites first, with two pixels between sprites.
    std::vector<Pending*> order;
    // These pointers reach into pending_, which must not change until the last loop is done.
    for (auto& p : pending_) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [](Pending* a, Pending* b) { return a->data.height > b->data.height; });
    // Two pixels leave room for the one-pixel rim Blit adds to each neighbour.
    const int gap = 2;
    int x = gap, y = gap, shelf = 0;
    for (Pending* p : order) {
        // At width 64, sprites 28 wide go at x = 2 and 32; a third would need 62 + 28 + 2 = 92, so
        // it opens a new shelf.
        if (x + p->data.width + gap > width_) {
            x = gap;
            y += shelf + gap;
            shelf = 0;
        }
        p->data.x = x;
        p->data.y = y;
        x += p->data.width + gap;
        shelf = std::max(shelf, p->data.height);
    }
    // Rounds up to a power of two: one shelf 60 high needs 64 and gets 64, one of 61 gets 128.
    int height = 1;
    while (height < y + shelf + gap) height *= 2;
    Image image(width_, height);
    for (Pending* p : order) Blit(image, p->pixels, p->data.x, p->data.y);
    auto atlas = std::make_shared<Atlas>(name_, std::move(image));
    for (auto& p : pending_) atlas->AddSprite(p.data);
    pending_.clear();
    return atlas;
}

void Atlases::Register(std::shared_ptr<Atlas> atlas) {
    if (!atlas) return;
    // Built-in atlases go in first, so a later lookup cannot overwrite this one with a built-in of
    // the same name.
    EnsureDefaults();
    std::string name = atlas->Name();
    Registry()[name] = std::move(atlas);
}

const Atlas* Atlases::Find(std::string_view atlasName) {
    EnsureDefaults();
    auto& reg = Registry();
    auto it = reg.find(atlasName);
    return it == reg.end() ? nullptr : it->second.get();
}

const SpriteData* Atlases::FindSprite(std::string_view atlasName, std::string_view spriteName) {
    const Atlas* atlas = Find(atlasName);
    return atlas ? atlas->FindSprite(spriteName) : nullptr;
}

std::vector<std::string> Atlases::Names() {
    EnsureDefaults();
    std::vector<std::string> names;
    for (auto& [name, _] : Registry()) names.push_back(name);
    return names;
}

void Atlases::Clear() {
    Registry().clear();
    gDefaultsBuilt = false;
}

}  // namespace engine
