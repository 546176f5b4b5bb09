/*
 * Draws a named region of an atlas into the widget's rectangle, as one stretched quad, as a
 * nine-part grid with fixed borders, or as a partly filled shape. The setters only store state and
 * mark the widget changed when a value really differs; OnDraw looks the sprite up again by name
 * and picks the path. Widget space has y upwards while image rows run downwards, so each path
 * flips the vertical axis when it chooses its source.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiDraw.h"

namespace engine {
namespace {

Rect SourceRect(const SpriteData& s) {
    return {static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.width), static_cast<float>(s.height)};
}

// The point where a ray from the centre at `angle` (0 = up, clockwise) leaves the rectangle.
Vec2 EdgePoint(const Rect& r, float angle) {
    Vec2 c = r.Center();
    float dx = std::sin(angle), dy = std::cos(angle);
    float hx = r.width / 2, hy = r.height / 2;
    // An almost axis-parallel ray never meets one pair of sides, so that distance becomes huge
    // instead of dividing by zero. In a 40 x 20 rectangle a quarter turn gives tx = 20 and ty =
    // 1e9, and the smaller one puts the point on the right edge.
    float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e9f;
    float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e9f;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Sprite::SetAtlasName(std::string atlas) {
    if (atlas == atlasName_) return;
    atlasName_ = std::move(atlas);
    MarkChanged();
}

void Sprite::SetSpriteName(std::string sprite) {
    if (sprite == spriteName_) return;
    spriteName_ = std::move(sprite);
    MarkChanged();
}

void Sprite::Set(std::string atlas, std::string sprite) {
    SetAtlasName(std::move(atlas));
    SetSpriteName(std::move(sprite));
}

const Atlas* Sprite::GetAtlas() const { return Atlases::Find(atlasName_); }

const SpriteData* Sprite::GetSpriteData() const {
    const Atlas* atlas = GetAtlas();
    // Null for an unknown atlas or sprite, in which case nothing is drawn and MakePixelPerfect
    // leaves the size alone.
    return atlas ? atlas->FindSprite(spriteName_) : nullptr;
}

void Sprite::SetType(SpriteType t) {
    if (t == type_) return;
    type_ = t;
    MarkChanged();
}

void Sprite::SetFillDirection(FillDirection d) {
    if (d == fillDirection_) return;
    fillDirection_ = d;
    MarkChanged();
}

void Sprite::SetFillAmount(float amount) {
    amount = Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    MarkChanged();
}

void Sprite::SetInvertFill(bool invert) {
    if (invert == invertFill_) return;
    invertFill_ = invert;
    MarkChanged();
}

void Sprite::SetFlipHorizontally(bool flip) {
    if (flip == flipX_) return;
    flipX_ = flip;
    MarkChanged();
}

void Sprite::MakePixelPerfect() {
    if (const SpriteData* s = GetSpriteData()) SetDimensions(s->width, s->height);
}

void Sprite::OnDraw(UiDrawContext& c) {
    const Atlas* atlas = GetAtlas();
    const SpriteData* s = atlas ? atlas->FindSprite(spriteName_) : nullptr;
    if (!s || c.alpha <= 0) return;
    TextureId tex = atlas->Texture(*c.canvas);
    Vec2 texSize{static_cast<float>(atlas->GetImage().Width()), static_cast<float>(atlas->GetImage().Height())};
    Color col = GetColor();
    // The context's alpha replaces the colour's own.
    col.a = c.alpha;
    Rect rect = LocalRect();
    // A sliced sprite without borders falls through to the plain quad.
    if (type_ == SpriteType::Sliced && s->HasBorder()) {
        DrawSliced(c, rect, *s, tex, texSize, col);
    } else if (type_ == SpriteType::Filled) {
        DrawFilled(c, rect, *s, tex, texSize, col);
    } else {
        ui_draw::TexturedQuad(c, rect, tex, texSize, SourceRect(*s), col, flipX_);
    }
}

void Sprite::DrawSliced(UiDrawContext& c, const Rect& r, const SpriteData& s, TextureId tex, Vec2 texSize, Color col) {
    float bl = static_cast<float>(s.borderLeft), br = static_cast<float>(s.borderRight);
    float bt = static_cast<float>(s.borderTop), bb = static_cast<float>(s.borderBottom);
    // Only the destination borders swap. The source columns keep the image's order and are
    // mirrored through the index below.
    if (flipX_) std::swap(bl, br);
    // Borders shrink together when the widget is smaller than they are.
    float sx = bl + br > r.width && bl + br > 0 ? r.width / (bl + br) : 1.0f;
    // Borders of 10 and 10 in a height of 10 give a scale of 0.5, so each gets 5 units and the
    // middle row vanishes.
    float sy = bt + bb > r.height && bt + bb > 0 ? r.height / (bt + bb) : 1.0f;
    float dx[4] = {r.x, r.x + bl * sx, r.XMax() - br * sx, r.XMax()};
    float dy[4] = {r.y, r.y + bb * sy, r.YMax() - bt * sy, r.YMax()};  // bottom to top
    float sl = static_cast<float>(s.borderLeft), sr = static_cast<float>(s.borderRight);
    float srcX[4] = {float(s.x), s.x + sl, s.x + s.width - sr, float(s.x + s.width)};
    // The order matches dy: entry 0 is the sprite's bottom edge, which has the highest image row.
    float srcY[4] = {float(s.y + s.height), s.y + s.height - bb, s.y + bt, float(s.y)};  // bottom to top in image rows
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect dest{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            // Skips parts with no area, such as a middle squeezed out by the borders.
            if (dest.width <= 0 || dest.height <= 0) continue;
            // When flipped, the left cell shows the image's right column, and the quad itself is
            // mirrored as well.
            int si = flipX_ ? 2 - i : i;
            Rect src{srcX[si], srcY[j + 1], srcX[si + 1] - srcX[si], srcY[j] - srcY[j + 1]};
            ui_draw::TexturedQuad(c, dest, tex, texSize, src, col, flipX_);
        }
}

void Sprite::DrawFilled(UiDrawContext& c, const Rect& r, const SpriteData& s, TextureId tex, Vec2 texSize, Color col) {
    if (fillAmount_ <= 0) return;
    Rect src = SourceRect(s);
    if (fillDirection_ == FillDirection::Horizontal) {
        // The rectangle and the source are cut by the same fraction, so the picture is uncovered
        // rather than squeezed.
        float w = r.width * fillAmount_, sw = src.width * fillAmount_;
        // Which end stays depends on the fill direction and on the flip.
        bool fromRight = invertFill_ != flipX_;
        Rect dest{invertFill_ ? r.XMax() - w : r.x, r.y, w, r.height};
        // At a fill of 0.25 on a width of 100, an inverted fill covers the last 25 units and shows
        // the image's right quarter. With a flip too, that end displays the image's left quarter,
        // so the part comes from there.
        Rect part{fromRight ? src.XMax() - sw : src.x, src.y, sw, src.height};
        ui_draw::TexturedQuad(c, dest, tex, texSize, part, col, flipX_);
        return;
    }
    if (fillDirection_ == FillDirection::Vertical) {
        float h = r.height * fillAmount_, sh = src.height * fillAmount_;
        Rect dest{r.x, invertFill_ ? r.YMax() - h : r.y, r.width, h};
        // A fill from the bottom takes the last image rows, an inverted one from the top takes the
        // first.
        Rect part{src.x, invertFill_ ? src.y : src.YMax() - sh, src.width, sh};
        ui_draw::TexturedQuad(c, dest, tex, texSize, part, col, flipX_);
        return;
    }
    // Radial: a fan from the top centre, clockwise (anticlockwise when inverted).
    if (fillAmount_ >= 1) {
        // A full circle needs no fan.
        ui_draw::TexturedQuad(c, r, tex, texSize, src, col, flipX_);
        return;
    }
    float total = fillAmount_ * 2 * kPi;
    auto uvOf = [&](Vec2 p) {
        float fx = (p.x - r.x) / r.width, fy = (p.y - r.y) / r.height;
        if (flipX_) fx = 1 - fx;
        // Turns a point into texture coordinates by its position within the rectangle, with the
        // vertical fraction counted up from the sprite's bottom row.
        return Vec2{(src.x + fx * src.width) / texSize.x, (src.YMax() - fy * src.height) / texSize.y};
    };
    // Boundary points: the start, every corner passed, and the end.
    const float cornerAngles[4] = {std::atan2(r.width, r.height), kPi - std::atan2(r.width, r.height),
                                   kPi + std::atan2(r.width, r.height), 2 * kPi - std::atan2(r.width, r.height)};
    // The start, up to four corners and the end make at most 6 points, hence 5 triangles and the
    // 15 vertices below.
    Vec2 pts[6];
    int n = 0;
    pts[n++] = EdgePoint(r, 0);
    for (float a : cornerAngles)
        if (a < total) pts[n++] = EdgePoint(r, invertFill_ ? -a : a);
    pts[n++] = EdgePoint(r, invertFill_ ? -total : total);
    Vec2 centre = r.Center();
    Vertex2D verts[15];
    int v = 0;
    for (int i = 0; i + 1 < n; ++i) {
        // The triangles share the centre, which keeps the fan right for fills beyond half, where
        // the outline is no longer convex.
        for (Vec2 p : {centre, pts[i], pts[i + 1]}) verts[v++] = {c.ToPixels(p.x, p.y), col, uvOf(p)};
    }
    c.canvas->DrawTriangles(verts, v, tex);
}

void Sprite::Configure(const Json& f) {
    atlasName_ = json::GetString(f, "atlas", atlasName_);
    spriteName_ = json::GetString(f, "sprite", spriteName_);
    std::string type = json::GetString(f, "type");
    if (type == "Simple") type_ = SpriteType::Simple;
    else if (type == "Sliced") type_ = SpriteType::Sliced;
    else if (type == "Filled") type_ = SpriteType::Filled;
    std::string dir = json::GetString(f, "fillDirection");
    if (dir == "Horizontal") fillDirection_ = FillDirection::Horizontal;
    else if (dir == "Vertical") fillDirection_ = FillDirection::Vertical;
    else if (dir == "Radial360") fillDirection_ = FillDirection::Radial360;
    // Clamped as in the setter, because the field is written directly.
    fillAmount_ = Clamp01(json::GetFloat(f, "fillAmount", fillAmount_));
    invertFill_ = json::GetBool(f, "invertFill", invertFill_);
    flipX_ = json::GetBool(f, "flipHorizontally", flipX_);
    bool pixelPerfect = json::GetBool(f, "pixelPerfect", false);
    Widget::Configure(f);
    // Comes after the base class has read its fields, so the sprite's own size is the last one
    // set.
    if (pixelPerfect) MakePixelPerfect();
}

}  // namespace engine
