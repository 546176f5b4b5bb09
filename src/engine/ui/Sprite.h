#pragma once
// A widget that shows one sprite of an atlas: stretched (simple), nine-sliced (corners
// keep their size), or filled (a horizontal, vertical or radial part shown by a fill
// amount), optionally flipped horizontally. A missing atlas or sprite draws nothing.

#include <string>

#include "engine/render/Atlas.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class SpriteType { Simple, Sliced, Filled };
enum class FillDirection { Horizontal, Vertical, Radial360 };

class Sprite : public Widget {
public:
    const std::string& AtlasName() const { return atlasName_; }
    void SetAtlasName(std::string atlas);
    const std::string& SpriteName() const { return spriteName_; }
    void SetSpriteName(std::string sprite);
    void Set(std::string atlas, std::string sprite);
    const Atlas* GetAtlas() const;
    // The sprite's rectangle and borders in the atlas, or null when it is missing.
    const SpriteData* GetSpriteData() const;

    SpriteType Type() const { return type_; }
    void SetType(SpriteType t);
    FillDirection GetFillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection d);
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Fill from the right (horizontal), from the top (vertical) or anticlockwise (radial).
    bool InvertFill() const { return invertFill_; }
    void SetInvertFill(bool invert);
    bool FlipHorizontally() const { return flipX_; }
    void SetFlipHorizontally(bool flip);

    // Sets the widget's size to the sprite's own size.
    void MakePixelPerfect();

    void OnDraw(UiDrawContext& context) override;
    void Configure(const Json& fields) override;

private:
    void DrawSliced(UiDrawContext& c, const Rect& rect, const SpriteData& s, TextureId tex, Vec2 texSize, Color col);
    void DrawFilled(UiDrawContext& c, const Rect& rect, const SpriteData& s, TextureId tex, Vec2 texSize, Color col);

    std::string atlasName_;
    std::string spriteName_;
    SpriteType type_ = SpriteType::Simple;
    FillDirection fillDirection_ = FillDirection::Horizontal;
    float fillAmount_ = 1;
    bool invertFill_ = false;
    bool flipX_ = false;
};

}  // namespace engine
