/*
 * Draws the training games' pictures in code instead of loading them. RegisterAtlases builds the
 * two atlases the slot machine looks up by name and must run before its sprites ask for them,
 * which the panel's Awake takes care of. Pattern makes the plate images one at a time on first
 * request and keeps them. Both draw their figures with PaintShape.
 */
#include "minigames/training/TrainingArt.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "minigames/training/SlotMachinePanel.h"

namespace training {

namespace {

using engine::Color;
using engine::Image;
using engine::Painter;
using engine::Vec2;

constexpr int kIconSize = 64;
constexpr int kPatternSize = 64;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kInk{0.16f, 0.2f, 0.3f, 1};

// The first corner lies at the angle turn, in radians. Four sides with a turn of pi/4 put the
// corners on the diagonals, which gives an upright square.
std::vector<Vec2> RegularPolygon(Vec2 c, float r, int sides, float turn) {
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i) {
        const float a = turn + static_cast<float>(i) * 2 * engine::kPi / static_cast<float>(sides);
        points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return points;
}

std::vector<Vec2> StarShape(Vec2 c, float outer, float inner, int points) {
    std::vector<Vec2> pts;
    // Even steps lie on the outer radius and odd ones on the inner. Five points make ten corners,
    // 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = -engine::kPi / 2 + static_cast<float>(i) * engine::kPi / static_cast<float>(points);
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

// One of five shapes in a colour, centred in the image.
void PaintShape(Image& img, int shape, Color color) {
    Painter p(img);
    const Vec2 c{img.Width() / 2.0f, img.Height() / 2.0f};
    // For a 64-pixel image r is about 23. The largest factor below, 1.2, reaches about 27.6, still
    // inside the half width of 32.
    const float r = img.Width() * 0.36f;
    switch (shape % 5) {
        case 0: p.FillCircle(c, r, color); break;
        case 1: p.FillPolygon(RegularPolygon(c, r * 1.2f, 4, engine::kPi / 4), color); break;
        case 2: p.FillPolygon(RegularPolygon(c, r * 1.15f, 3, -engine::kPi / 2), color); break;
        case 3: p.FillPolygon(StarShape(c, r * 1.2f, r * 0.5f, 5), color); break;
        default: p.FillPolygon(RegularPolygon(c, r * 1.1f, 6, 0), color); break;
    }
}

// Three colours per set: with five shapes they make fifteen patterns.
const std::array<Color, 3>& SetColors(int32_t gameType) {
    static const std::array<Color, 3> kBook1{Color{0.9f, 0.25f, 0.25f, 1}, Color{0.2f, 0.55f, 0.95f, 1}, Color{0.2f, 0.7f, 0.3f, 1}};
    static const std::array<Color, 3> kBook2{Color{0.95f, 0.6f, 0.1f, 1}, Color{0.6f, 0.3f, 0.85f, 1}, Color{0.1f, 0.7f, 0.75f, 1}};
    static const std::array<Color, 3> kOther{Color{0.4f, 0.4f, 0.45f, 1}, Color{0.6f, 0.5f, 0.35f, 1}, Color{0.3f, 0.5f, 0.6f, 1}};
    return gameType == 1 ? kBook1 : gameType == 2 ? kBook2 : kOther;
}

// The reel items: each a shape of its own on a tile of its own colour.
void PaintItem(Image& img, int index) {
    static const Color kTiles[] = {{0.98f, 0.85f, 0.4f, 1}, {0.6f, 0.85f, 0.98f, 1}, {0.75f, 0.95f, 0.7f, 1},
                                   {0.98f, 0.7f, 0.75f, 1}};
    static const Color kShapes[] = {{0.85f, 0.2f, 0.2f, 1}, {0.15f, 0.35f, 0.8f, 1}, {0.1f, 0.55f, 0.2f, 1}};
    // The cycles of 4 tile colours, 3 shape colours and 5 shapes repeat together only after 60
    // items. Item 5 is a circle like item 0, but on tile colour 1 with shape colour 2.
    Painter(img).FillRoundedRect({2, 2, kIconSize - 4.0f, kIconSize - 4.0f}, 12, kTiles[index % 4]);
    Painter(img).StrokeRoundedRect({2, 2, kIconSize - 4.0f, kIconSize - 4.0f}, 12, 3, kInk);
    PaintShape(img, index, kShapes[index % 3]);
}

}  // namespace

void TrainingArt::RegisterAtlases() {
    // Returns only if both atlases exist; if either is missing, both are built and registered.
    // Repeated calls therefore cost just the lookups.
    if (engine::Atlases::Find(SlotMachinePanel::kItemAtlas) && engine::Atlases::Find(SlotMachinePanel::kPlaceholderAtlas))
        return;
    engine::AtlasBuilder items(std::string(SlotMachinePanel::kItemAtlas), 512);
    // The place in this list, not the id, decides how an item looks, so inserting an id changes
    // the picture of those after it.
    static constexpr int32_t kItems[] = {12001, 12002, 12003, 12004, 12005, 12006, 13001, 13002, 13003, 13004, 13005};
    // Each painter captures its index by value and so keeps its own after the loop has moved on.
    for (size_t i = 0; i < std::size(kItems); ++i)
        items.Add(std::string(SlotMachinePanel::kSpritePrefix) + std::to_string(kItems[i]), kIconSize, kIconSize,
                  [i](Image& img) { PaintItem(img, static_cast<int>(i)); });
    engine::Atlases::Register(items.Build());
    engine::AtlasBuilder placeholder(std::string(SlotMachinePanel::kPlaceholderAtlas), 128);
    placeholder.Add(std::string(SlotMachinePanel::kPlaceholderSprite), kIconSize, kIconSize, [](Image& img) {
        Painter p(img);
        p.FillRoundedRect({2, 2, kIconSize - 4.0f, kIconSize - 4.0f}, 12, Color{0.85f, 0.86f, 0.9f, 1});
        p.StrokeCircle({kIconSize / 2.0f, kIconSize / 2.0f}, 20, 5, Color{0.55f, 0.58f, 0.64f, 1});
        p.Line({18, 46}, {46, 18}, 5, Color{0.55f, 0.58f, 0.64f, 1});
    });
    engine::Atlases::Register(placeholder.Build());
}

std::shared_ptr<const engine::Image> TrainingArt::Pattern(int32_t patternId, int32_t gameType) {
    static std::map<std::pair<int32_t, int32_t>, std::shared_ptr<const engine::Image>> cache;
    // Wraps any id into 0 to 14, negatives included: 17 becomes 2, and -1 becomes (-1 + 15) % 15 =
    // 14.
    const int32_t id = ((patternId % 15) + 15) % 15;
    // All other game types share set 0, so the cache holds at most 15 x 3 = 45 images.
    const int32_t set = gameType == 1 || gameType == 2 ? gameType : 0;
    // A new key yields a null pointer, which marks the image as still to be painted. The reference
    // lets the finished image be stored without a second lookup.
    auto& slot = cache[{id, set}];
    if (slot) return slot;
    auto image = std::make_shared<Image>(kPatternSize, kPatternSize, engine::Rgba8::From(kWhite));
    Painter(*image).StrokeCircle({kPatternSize / 2.0f, kPatternSize / 2.0f}, kPatternSize / 2.0f - 2, 3, kInk);
    // Id 7 gives shape 2, the triangle, in colour 7 / 5 = 1. As id is at most 14, the colour index
    // never passes 2.
    PaintShape(*image, id % 5, SetColors(set)[static_cast<size_t>(id / 5)]);
    slot = image;
    return slot;
}

}  // namespace training
