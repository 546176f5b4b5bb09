/*
 * Paints the images behind the reliefs in code, anew on each call: a character's coloured picture,
 * the depth of a bust, and a wavy height field. Picture works in layers: a lit background, then
 * the figure from the atlas, then the fading for the mood. Depth shares its size with Picture, so
 * that a pixel of one belongs to the same pixel of the other.
 */
#include "scene/relief/ReliefPictures.h"

#include <algorithm>
#include <cmath>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "engine/render/Atlas.h"
#include "engine/render/ProceduralArt.h"

namespace scene::relief_pictures {

namespace {

// How much of the colour a mood keeps (the rest turns grey).
float Saturation(std::string_view mood) {
    if (mood == kTired) return 0.35f;
    if (mood == kWeary) return 0.7f;
    return 1.0f;
}

// Blends by the upper colour's alpha and returns an opaque pixel, taking the lower one as opaque.
engine::Rgba8 Mix(engine::Rgba8 under, engine::Rgba8 over) {
    const float a = over.a / 255.0f;
    auto channel = [a](uint8_t u, uint8_t o) { return static_cast<uint8_t>(std::lround(u * (1 - a) + o * a)); };
    return {channel(under.r, over.r), channel(under.g, over.g), channel(under.b, over.b), 255};
}

// Moves each channel towards the pixel's grey and leaves alpha alone. With keep 0.35, the colour
// 200, 100, 50 has a grey of 124.2 and becomes 151, 116, 98. A keep of 1 changes nothing.
engine::Rgba8 Desaturate(engine::Rgba8 c, float keep) {
    const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    auto channel = [grey, keep](uint8_t v) { return static_cast<uint8_t>(std::lround(grey + (v - grey) * keep)); };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

}  // namespace

engine::Image Picture(int32_t characterId, std::string_view mood) {
    const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(characterId);
    // An id without a record still gets a picture: a fixed green background and, below, the pilot
    // figure.
    const engine::Color quality = person ? person->GetQualityColor() : engine::Color{0.6f, 0.88f, 0.556f, 1};
    engine::Image image(kPictureWidth, kPictureHeight, engine::Rgba8::From(quality));
    // A soft light from the top.
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x) {
            engine::Rgba8 c = image.At(x, y);
            // The factor falls from 1.15 in the top row to almost 0.85 in the bottom one. A
            // channel of 240 would reach 276 at the top, hence the limit of 255 before the cast.
            const float light = 1.15f - 0.3f * static_cast<float>(y) / kPictureHeight;
            c = {static_cast<uint8_t>(std::min(255.0f, c.r * light)), static_cast<uint8_t>(std::min(255.0f, c.g * light)),
                 static_cast<uint8_t>(std::min(255.0f, c.b * light)), 255};
            image.Set(x, y, c);
        }
    const char* figure = person && person->type == 1 ? engine::art::kAttendant : engine::art::kPilot;
    const engine::Atlas* atlas = engine::Atlases::Find(engine::art::kCharacterAtlas);
    const engine::SpriteData* sprite = atlas ? atlas->FindSprite(figure) : nullptr;
    if (sprite && sprite->width > 0 && sprite->height > 0) {
        // The figure fills the picture's height, scaled by the nearest pixel.
        const float scale = static_cast<float>(kPictureHeight) / static_cast<float>(sprite->height);
        const int drawnWidth = static_cast<int>(static_cast<float>(sprite->width) * scale);
        // Centres the figure. The width uses the same scale as the height, which keeps its
        // proportions.
        const int left = (kPictureWidth - drawnWidth) / 2;
        for (int y = 0; y < kPictureHeight; ++y)
            for (int x = 0; x < drawnWidth; ++x) {
                // The limit keeps rounding in the division from reaching past the sprite into its
                // neighbour in the atlas.
                const int sx = sprite->x + std::min(sprite->width - 1, static_cast<int>(static_cast<float>(x) / scale));
                const int sy = sprite->y + std::min(sprite->height - 1, static_cast<int>(static_cast<float>(y) / scale));
                const engine::Rgba8 over = atlas->GetImage().At(sx, sy);
                if (over.a > 0) image.Set(left + x, y, Mix(image.At(left + x, y), over));
            }
    }
    const float keep = Saturation(mood);
    // Done last, so that background and figure fade together.
    for (engine::Rgba8& c : image.Pixels()) c = Desaturate(c, keep);
    return image;
}

engine::Image Depth() {
    engine::Image image(kPictureWidth, kPictureHeight);
    // A head over shoulders: two soft ellipses, white at their middle.
    struct Blob {
        float cx, cy, rx, ry, peak;
    };
    // Centres and radii are shares of the picture's width and height. The shoulders reach down to
    // 1.15 and are cut off by the lower edge.
    const Blob blobs[] = {{0.5f, 0.3f, 0.28f, 0.22f, 1.0f}, {0.5f, 0.85f, 0.48f, 0.3f, 0.7f}};
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x) {
            const float u = static_cast<float>(x) / kPictureWidth;
            const float v = static_cast<float>(y) / kPictureHeight;
            float depth = 0;
            for (const Blob& b : blobs) {
                const float dx = (u - b.cx) / b.rx, dy = (v - b.cy) / b.ry;
                // This is 1 at the middle of an ellipse and 0 on its rim; the root makes a dome of
                // it. Halfway out on the head it is 0.75, which gives a grey of 221. Where the
                // ellipses meet the higher one counts, and outside both the depth stays 0, which
                // AvatarLoader turns into clear pixels.
                const float d = 1 - (dx * dx + dy * dy);
                if (d > 0) depth = std::max(depth, b.peak * std::sqrt(d));
            }
            const auto g = static_cast<uint8_t>(std::lround(depth * 255));
            image.Set(x, y, {g, g, g, 255});
        }
    return image;
}

engine::Image Heights(int width, int height) {
    // A negative size counts as 0, and the loops then have nothing to paint.
    engine::Image image(std::max(width, 0), std::max(height, 0));
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            // The two waves add at most 0.5 either way, so the sum stays within 0 to 1. At x = 0,
            // y = 0 it is 0.75, a grey of 191.
            const double h = 0.5 + 0.25 * std::sin(x * 0.031) + 0.25 * std::cos(y * 0.027);
            const auto g = static_cast<uint8_t>(std::lround(std::clamp(h, 0.0, 1.0) * 255));
            image.Set(x, y, {g, g, g, 255});
        }
    return image;
}

}  // namespace scene::relief_pictures
