/*
 * Paints the game's built-in pictures in code and collects them in four atlases: common interface
 * parts, icons, characters and facilities. The Add functions register a picture under a name with
 * its width, its height and a callback that paints an image of that size. The callbacks use fixed
 * pixel positions made for that size, so changing a size means moving the shapes as well. Within a
 * callback the order of the calls is the stacking order, with later shapes covering earlier ones.
 */
#include "engine/render/ProceduralArt.h"

#include <cmath>
#include <string>

#include "engine/render/Painter.h"

namespace engine {
namespace {

using art::kCharacterAtlas;
using art::kCommonAtlas;
using art::kFacilityAtlas;
using art::kIconAtlas;

// The shared colours are opaque, so a fully covered pixel takes the new colour outright, whatever
// was painted below.
constexpr Color kWhiteColor{1, 1, 1, 1};
constexpr Color kShade{0.86f, 0.88f, 0.92f, 1};
constexpr Color kOutline{0.12f, 0.16f, 0.24f, 1};
constexpr Color kGold{1.0f, 0.78f, 0.18f, 1};
constexpr Color kGoldDark{0.80f, 0.52f, 0.06f, 1};
constexpr Color kSky{0.35f, 0.72f, 0.98f, 1};
constexpr Color kSkyDark{0.12f, 0.42f, 0.80f, 1};
constexpr Color kRedColor{0.92f, 0.24f, 0.22f, 1};
constexpr Color kGreen{0.30f, 0.78f, 0.36f, 1};
constexpr Color kGrey{0.55f, 0.58f, 0.64f, 1};
constexpr Color kSkin{0.98f, 0.82f, 0.66f, 1};

// The inset is taken off on both sides: 64 x 64 with inset 1 gives a 62 x 62 box at (1, 1). That
// one pixel margin leaves room for the soft edge inside the image.
Rect Full(const Image& img, float inset = 0) {
    return {inset, inset, img.Width() - inset * 2, img.Height() - inset * 2};
}

// Returns twice as many corners as points, switching between the outer and the inner radius. It
// starts at minus a quarter turn, which is straight up because y grows downwards; five points give
// ten corners 36 degrees apart.
std::vector<Vec2> Star(Vec2 c, float outer, float inner, int points) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        float a = -kPi / 2 + i * kPi / points;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

void AddCommon(AtlasBuilder& b) {
    // No inset and no rounding here: the centre of a border pixel lies half a pixel inside the
    // box, which counts as full coverage, so the picture is solid white to its edge.
    b.Add(art::kWhite, 8, 8, [](Image& img) { Painter(img).FillRoundedRect(Full(img), 0, kWhiteColor); });
    b.Add(art::kPanel, 64, 64, [](Image& img) {
        Painter(img).FillRoundedRectGradient(Full(img, 1), 16, kWhiteColor, kShade);
    }, 20);
    b.Add(art::kPanelFramed, 64, 64, [](Image& img) {
        Painter p(img);
        p.FillRoundedRectGradient(Full(img, 1), 16, kWhiteColor, kShade);
        // Uses the same box and radius as the fill, so the 3 pixel frame lies on the fill's own
        // rim.
        p.StrokeRoundedRect(Full(img, 1), 16, 3, Color{0.55f, 0.6f, 0.7f, 1});
    }, 20);
    b.Add(art::kButton, 64, 64, [](Image& img) {
        Painter p(img);
        p.FillRoundedRect(Full(img, 1), 14, Color{0.62f, 0.64f, 0.70f, 1});
        // The light face ends at y 57 while the grey base goes on to 63, which leaves a 6 pixel
        // lip at the bottom that looks like thickness.
        p.FillRoundedRectGradient({1, 1, 62, 56}, 14, kWhiteColor, Color{0.84f, 0.86f, 0.90f, 1});
    }, 20);
    b.Add(art::kButtonPressed, 64, 64, [](Image& img) {
        Painter p(img);
        p.FillRoundedRect(Full(img, 1), 14, Color{0.62f, 0.64f, 0.70f, 1});
        // The face now starts at y 5 and reaches the bottom, so the lip is gone and 4 grey rows
        // show at the top. The gradient is turned round, dark to light, to make the button look
        // sunken.
        p.FillRoundedRectGradient({1, 5, 62, 58}, 14, Color{0.80f, 0.82f, 0.86f, 1}, kWhiteColor);
    }, 20);
    b.Add(art::kRound, 64, 64, [](Image& img) { Painter(img).FillCircle({32, 32}, 31, kWhiteColor); });
    // The ring covers radius 25 to 31 and so ends at the same outer edge as the filled round
    // picture.
    b.Add(art::kRing, 64, 64, [](Image& img) { Painter(img).StrokeCircle({32, 32}, 28, 6, kWhiteColor); });
    // The box is 22 high, so a radius of 10 leaves only about 2 straight pixels at the ends.
    b.Add(art::kBar, 32, 24, [](Image& img) { Painter(img).FillRoundedRect(Full(img, 1), 10, kWhiteColor); }, 11, 11, 11, 11);
    b.Add(art::kCheckBox, 48, 48, [](Image& img) {
        Painter p(img);
        p.FillRoundedRect(Full(img, 2), 10, kWhiteColor);
        p.StrokeRoundedRect(Full(img, 2), 10, 3, kGrey);
    });
    b.Add(art::kCheckMark, 48, 48, [](Image& img) {
        Painter p(img);
        // The two strokes share the point (20, 34), where their round ends form the corner of the
        // tick.
        p.Line({11, 25}, {20, 34}, 6, kWhiteColor);
        p.Line({20, 34}, {37, 13}, 6, kWhiteColor);
    });
    b.Add(art::kTab, 64, 48, [](Image& img) {
        // The box is 60 high in an image 48 high, so the bottom is cut off before its corners
        // begin to round. The tab therefore has round corners at the top only, and the gradient
        // gets just over three quarters of the way to its lower colour.
        Painter(img).FillRoundedRectGradient({1, 1, 62, 60}, 14, kWhiteColor, kShade);
    }, 18, 18, 18, 8);
    b.Add(art::kShadow, 64, 64, [](Image& img) {
        Painter p(img);
        // Eight faint boxes, each one pixel smaller on every side, add up towards the middle. The
        // outermost ring has an alpha of 0.05, and where the eight overlap it comes to about 1 -
        // 0.95^8, or 0.34.
        for (int i = 0; i < 8; ++i) p.FillRoundedRect(Full(img, float(i)), 20, Color{0, 0, 0, 0.05f});
    }, 24);
    b.Add(art::kInputField, 64, 48, [](Image& img) {
        Painter p(img);
        p.FillRoundedRect(Full(img, 1), 8, kWhiteColor);
        p.StrokeRoundedRect(Full(img, 1), 8, 2, kGrey);
    }, 12);
    // A soft round spot whose alpha falls off from the centre: the particles' default.
    b.Add(art::kGlow, 64, 64, [](Image& img) {
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x) {
                // Scaled so that 1 is the distance from the centre to the middle of a side; the
                // corners lie beyond it and clamp to 0.
                const float dx = (x + 0.5f - 32.0f) / 32.0f, dy = (y + 0.5f - 32.0f) / 32.0f;
                const float fall = Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
                // Squaring makes the fade steeper near the centre and gentle at the rim: halfway
                // out the alpha is 0.25. The pixels are set rather than blended, and stay white
                // even where the alpha is 0.
                img.Set(x, y, Rgba8::From({1, 1, 1, fall * fall}));
            }
    });
}

void PaintCoin(Image& img) {
    Painter p(img);
    p.FillCircle({32, 32}, 30, kGoldDark);
    // The lighter disc is smaller and sits 2 pixels higher, so the dark rim is 1 pixel wide at the
    // top and 5 at the bottom, which gives the coin its thickness.
    p.FillCircle({32, 30}, 27, kGold);
    p.StrokeCircle({32, 30}, 19, 3, kGoldDark);
    p.FillPolygon(Star({32, 30}, 11, 5, 5), kGoldDark);
}

void PaintDiamond(Image& img) {
    Painter p(img);
    // The dark outline comes first, then the same five-cornered shape drawn smaller, then the pale
    // top facet. The difference between the first two is what shows as the border.
    p.FillPolygon({{32, 58}, {4, 24}, {16, 8}, {48, 8}, {60, 24}}, kSkyDark);
    p.FillPolygon({{32, 54}, {9, 24}, {19, 11}, {45, 11}, {55, 24}}, kSky);
    p.FillPolygon({{19, 11}, {45, 11}, {40, 24}, {24, 24}}, Color{0.75f, 0.92f, 1, 1});
}

void PaintGear(Image& img) {
    Painter p(img);
    std::vector<Vec2> teeth;
    for (int i = 0; i < 16; ++i) {
        // Corners go in pairs, two at radius 29 and then two at 22, so the 16 corners make four
        // blunt teeth around the full turn.
        float r = (i / 2) % 2 == 0 ? 29.0f : 22.0f;
        float a = i * kPi / 8;
        teeth.push_back({32 + r * std::cos(a), 32 + r * std::sin(a)});
    }
    p.FillPolygon(teeth, kGrey);
    p.FillCircle({32, 32}, 20, kGrey);
    p.FillCircle({32, 32}, 8, Color::Clear());
    p.FillCircle({32, 32}, 8, kWhiteColor);
}

// Two circles over a rounded base, covering y 12 to 44 before dy is added. The callers choose dy
// to make room: -6 ends the cloud at 38, so that rain, snow or lightning fits below it.
void PaintCloud(Painter& p, float dy, Color color) {
    p.FillCircle({24, 30 + dy}, 12, color);
    p.FillCircle({38, 26 + dy}, 14, color);
    p.FillRoundedRect({10, 30 + dy, 44, 14}, 7, color);
}

// The weather pictures, by weather category: sun, cloud, rain, snow, thunderstorm, fog.
void AddWeatherIcons(AtlasBuilder& b) {
    // The number is part of the name under which the picture is stored, so the categories 1 to 6
    // must match the ones used in lookups.
    const auto name = [](int category) { return std::string(art::kWeatherPrefix) + std::to_string(category); };
    b.Add(name(1), 64, 64, [](Image& img) {
        Painter p(img);
        for (int i = 0; i < 8; ++i) {
            // Eight steps of 0.785398 radians make one full turn.
            const float a = static_cast<float>(i) * 0.785398f;
            p.Line({32 + 18 * std::cos(a), 32 + 18 * std::sin(a)}, {32 + 28 * std::cos(a), 32 + 28 * std::sin(a)}, 4, kGold);
        }
        // The rays begin at radius 18 with round ends of 2, so a 2 pixel gap stays between them
        // and the disc of radius 14.
        p.FillCircle({32, 32}, 14, kGold);
    });
    b.Add(name(2), 64, 64, [](Image& img) {
        Painter p(img);
        // Painted before the cloud, which hides its lower left part and so seems to stand in front
        // of the sun.
        p.FillCircle({42, 20}, 11, kGold);
        PaintCloud(p, 4, kShade);
    });
    b.Add(name(3), 64, 64, [](Image& img) {
        Painter p(img);
        PaintCloud(p, -6, kGrey);
        // The drops slant: each ends 4 pixels to the left of where it starts.
        for (float x : {20.0f, 32.0f, 44.0f}) p.Line({x, 46}, {x - 4, 58}, 3, kSky);
    });
    b.Add(name(4), 64, 64, [](Image& img) {
        Painter p(img);
        PaintCloud(p, -6, kShade);
        for (float x : {20.0f, 32.0f, 44.0f}) p.FillCircle({x, 52}, 4, kWhiteColor);
    });
    b.Add(name(5), 64, 64, [](Image& img) {
        Painter p(img);
        PaintCloud(p, -6, kGrey);
        // The bolt starts at y 38, exactly where the raised cloud ends.
        p.FillPolygon({{34, 38}, {24, 52}, {31, 52}, {27, 62}, {40, 46}, {33, 46}, {38, 38}}, kGold);
    });
    b.Add(name(6), 64, 64, [](Image& img) {
        Painter p(img);
        for (float y : {18.0f, 30.0f, 42.0f}) p.FillRoundedRect({8, y, 48, 7}, 3.5f, kShade);
    });
}

void AddIcons(AtlasBuilder& b) {
    b.Add(art::kCoin, 64, 64, PaintCoin);
    b.Add(art::kDiamond, 64, 64, PaintDiamond);
    b.Add(art::kStar, 64, 64, [](Image& img) { Painter(img).FillPolygon(Star({32, 34}, 30, 13, 5), kGold); });
    b.Add(art::kHeart, 64, 64, [](Image& img) {
        Painter p(img);
        // Two round lobes and a triangle make the heart. The triangle's top edge lies at y 30,
        // below the circle centres, so it runs into their widest part without a gap.
        p.FillCircle({21, 24}, 15, kRedColor);
        p.FillCircle({43, 24}, 15, kRedColor);
        p.FillPolygon({{7, 30}, {57, 30}, {32, 58}}, kRedColor);
    });
    b.Add(art::kGear, 64, 64, PaintGear);
    b.Add(art::kClock, 64, 64, [](Image& img) {
        Painter p(img);
        p.FillCircle({32, 32}, 29, kOutline);
        p.FillCircle({32, 32}, 25, kWhiteColor);
        // The long hand points straight up and the short one to the lower right, at about four
        // o'clock.
        p.Line({32, 32}, {32, 14}, 4, kOutline);
        p.Line({32, 32}, {45, 38}, 4, kOutline);
    });
    b.Add(art::kClose, 64, 64, [](Image& img) {
        Painter p(img);
        p.FillCircle({32, 32}, 29, kRedColor);
        p.Line({20, 20}, {44, 44}, 7, kWhiteColor);
        p.Line({44, 20}, {20, 44}, 7, kWhiteColor);
    });
    b.Add(art::kCheck, 64, 64, [](Image& img) {
        Painter p(img);
        p.FillCircle({32, 32}, 29, kGreen);
        p.Line({17, 33}, {28, 44}, 7, kWhiteColor);
        p.Line({28, 44}, {47, 21}, 7, kWhiteColor);
    });
    b.Add(art::kPlus, 64, 64, [](Image& img) {
        Painter p(img);
        p.FillCircle({32, 32}, 29, kGreen);
        p.Line({32, 16}, {32, 48}, 8, kWhiteColor);
        p.Line({16, 32}, {48, 32}, 8, kWhiteColor);
    });
    b.Add(art::kArrowLeft, 64, 64, [](Image& img) { Painter(img).FillPolygon({{8, 32}, {40, 6}, {40, 22}, {58, 22}, {58, 42}, {40, 42}, {40, 58}}, kWhiteColor); });
    // The left arrow mirrored, each x replaced by 64 - x: the tip moves from 8 to 56. A change to
    // one shape needs the same change in the other.
    b.Add(art::kArrowRight, 64, 64, [](Image& img) { Painter(img).FillPolygon({{56, 32}, {24, 6}, {24, 22}, {6, 22}, {6, 42}, {24, 42}, {24, 58}}, kWhiteColor); });
    b.Add(art::kLock, 64, 64, [](Image& img) {
        Painter p(img);
        // The ring is painted first so that the body, which starts at y 28, hides its lower half
        // and leaves only the bow.
        p.StrokeCircle({32, 26}, 13, 6, kGrey);
        p.FillRoundedRect({12, 28, 40, 30}, 6, kGoldDark);
        p.FillCircle({32, 42}, 5, kOutline);
    });
    b.Add(art::kPlane, 64, 64, [](Image& img) {
        Painter p(img);
        // Seen from above with the nose up: a body, swept wings and a tail, mirrored about x 32.
        p.FillRoundedRect({28, 4, 8, 56}, 4, kWhiteColor);
        p.FillPolygon({{32, 22}, {60, 36}, {60, 42}, {32, 34}, {4, 42}, {4, 36}}, kWhiteColor);
        p.FillPolygon({{32, 50}, {44, 58}, {44, 61}, {20, 61}, {20, 58}}, kWhiteColor);
    });
    // The three regions a destination lies in: a map pin over a ground of the region's colour.
    const Color regions[] = {kGreen, kGoldDark, kSkyDark};
    for (int i = 0; i < 3; ++i) {
        const Color ground = regions[i];
        // The names count from 1, so index 0 becomes the picture ending in 1. The callback holds
        // its own copy of the colour and does not depend on the loop's variables.
        b.Add(std::string(art::kLocationPrefix) + std::to_string(i + 1), 64, 64, [ground](Image& img) {
            Painter p(img);
            p.FillCircle({32, 34}, 28, ground);
            p.FillCircle({32, 24}, 14, kRedColor);
            // The triangle starts inside the red disc and narrows to the tip at (32, 56), which
            // turns the disc into a pin.
            p.FillPolygon({{20, 30}, {44, 30}, {32, 56}}, kRedColor);
            p.FillCircle({32, 24}, 6, kWhiteColor);
        });
    }
    b.Add(art::kInfo, 64, 64, [](Image& img) {
        Painter p(img);
        p.FillCircle({32, 32}, 29, kSkyDark);
        p.FillCircle({32, 18}, 5, kWhiteColor);
        p.FillRoundedRect({27, 27, 10, 24}, 3, kWhiteColor);
    });
    b.Add(art::kFood, 64, 64, [](Image& img) {
        Painter p(img);
        p.FillRoundedRect({8, 34, 48, 10}, 5, Color{0.85f, 0.55f, 0.25f, 1});
        // The disc gives the domed top; the green strip and the lower bar are painted afterwards
        // and cut across its lower half.
        p.FillCircle({32, 34}, 22, Color{0.95f, 0.70f, 0.35f, 1});
        p.FillRoundedRect({6, 30, 52, 8}, 4, kGreen);
        p.FillRoundedRect({8, 44, 48, 10}, 5, Color{0.85f, 0.55f, 0.25f, 1});
    });
    b.Add(art::kPerson, 64, 64, [](Image& img) {
        Painter p(img);
        p.FillCircle({32, 20}, 13, kWhiteColor);
        p.FillRoundedRect({12, 36, 40, 26}, 12, kWhiteColor);
    });
    b.Add(art::kRedDot, 32, 32, [](Image& img) {
        Painter p(img);
        p.FillCircle({16, 16}, 15, kWhiteColor);
        // The red disc is 3 pixels smaller in radius, which leaves a white rim around the dot.
        p.FillCircle({16, 16}, 12, kRedColor);
    });
    AddWeatherIcons(b);
}

// Builds a person from the back to the front in a 64 x 96 image. The shirt covers the tops of the
// legs, the head overlaps the shirt by 2 pixels, and the hat and eyes go on top.
void PaintFigure(Image& img, Color shirt, Color trousers, Color hat) {
    Painter p(img);
    p.FillRoundedRect({22, 62, 8, 30}, 4, trousers);
    p.FillRoundedRect({34, 62, 8, 30}, 4, trousers);
    p.FillRoundedRect({14, 34, 36, 34}, 10, shirt);
    p.FillCircle({32, 22}, 14, kSkin);
    // An alpha of 0 stands for no hat, as the passengers pass it.
    if (hat.a > 0) p.FillRoundedRect({17, 6, 30, 10}, 4, hat);
    p.FillCircle({27, 22}, 2, kOutline);
    p.FillCircle({37, 22}, 2, kOutline);
}

// The mouth of a mood variant: a flat line, and for a sad face its ends drawn lower.
void PaintMouth(Image& img, bool sad) {
    Painter p(img);
    p.FillRoundedRect({28, 28, 8, 2}, 1, kOutline);
    if (sad) {
        // These two dots touch the ends of the mouth line and lie 2 pixels lower, so the mouth
        // turns down.
        p.FillRoundedRect({26, 30, 2, 2}, 1, kOutline);
        p.FillRoundedRect({36, 30, 2, 2}, 1, kOutline);
    }
}

void AddMoods(AtlasBuilder& b, const std::string& name, Color shirt, Color trousers, Color hat) {
    for (const bool sad : {false, true}) {
        // Stores two more pictures per character, with the mood's suffix added to the base name.
        // The callback keeps copies of the colours, and must paint the figure before the mouth,
        // since the head would otherwise cover it.
        b.Add(name + (sad ? art::kMoodSad : art::kMoodTired), 64, 96, [=](Image& img) {
            PaintFigure(img, shirt, trousers, hat);
            PaintMouth(img, sad);
        });
    }
}

void AddCharacters(AtlasBuilder& b) {
    // One shirt colour per variant: when the number of variants changes, this list has to change
    // with it.
    const Color shirts[art::kPassengerVariants] = {{0.90f, 0.35f, 0.30f, 1}, {0.30f, 0.60f, 0.90f, 1},
                                                   {0.40f, 0.75f, 0.40f, 1}, {0.85f, 0.65f, 0.25f, 1}};
    for (int i = 0; i < art::kPassengerVariants; ++i) {
        Color shirt = shirts[i];
        // Passenger names count from 0, unlike the locations and weather icons, which count from
        // 1.
        b.Add(art::kPassengerPrefix + std::to_string(i), 64, 96, [shirt](Image& img) {
            PaintFigure(img, shirt, Color{0.25f, 0.28f, 0.40f, 1}, Color::Clear());
        });
    }
    const Color pilotShirt{0.15f, 0.20f, 0.40f, 1}, pilotDark{0.12f, 0.14f, 0.25f, 1};
    b.Add(art::kPilot, 64, 96, [=](Image& img) { PaintFigure(img, pilotShirt, pilotDark, pilotDark); });
    AddMoods(b, art::kPilot, pilotShirt, pilotDark, pilotDark);
    const Color attendantShirt{0.20f, 0.50f, 0.70f, 1}, attendantTrousers{0.18f, 0.30f, 0.45f, 1}, attendantHat{0.85f, 0.25f, 0.25f, 1};
    b.Add(art::kAttendant, 64, 96, [=](Image& img) { PaintFigure(img, attendantShirt, attendantTrousers, attendantHat); });
    AddMoods(b, art::kAttendant, attendantShirt, attendantTrousers, attendantHat);
    b.Add(art::kChef, 64, 96, [](Image& img) { PaintFigure(img, kWhiteColor, kGrey, kWhiteColor); });
}

// The shared shape of the shop, the toilet and the cafe, which differ only in the three colours.
// The roof overlaps the wall by 6 pixels and the sign overlaps the roof by 2, so the order wall,
// roof, sign leaves no gaps.
void PaintBuilding(Image& img, Color wall, Color roof, Color sign) {
    Painter p(img);
    p.FillRoundedRect({8, 30, 112, 62}, 6, wall);
    p.FillRoundedRect({4, 18, 120, 18}, 6, roof);
    p.FillRoundedRect({40, 4, 48, 16}, 4, sign);
    // The door ends at y 92 together with the wall, and the two windows are mirrored about x 64.
    p.FillRoundedRect({52, 58, 24, 34}, 3, Color{0.25f, 0.30f, 0.38f, 1});
    p.FillRoundedRect({16, 46, 26, 20}, 3, kSky);
    p.FillRoundedRect({86, 46, 26, 20}, 3, kSky);
}

void AddFacilities(AtlasBuilder& b) {
    b.Add(art::kCheckInDesk, 128, 96, [](Image& img) {
        Painter p(img);
        p.FillRoundedRect({8, 44, 112, 48}, 6, Color{0.30f, 0.50f, 0.80f, 1});
        // The pale top overlaps the front by 4 pixels, which hides the front's rounded upper
        // corners in the middle of the desk.
        p.FillRoundedRect({8, 38, 112, 10}, 4, Color{0.85f, 0.88f, 0.92f, 1});
        p.FillRoundedRect({20, 10, 32, 24}, 3, kOutline);
        p.FillRoundedRect({76, 10, 32, 24}, 3, kOutline);
    });
    b.Add(art::kGate, 128, 96, [](Image& img) {
        Painter p(img);
        p.FillRoundedRect({10, 14, 16, 78}, 4, kGrey);
        p.FillRoundedRect({102, 14, 16, 78}, 4, kGrey);
        // The beam spans the outer edges of both posts and is painted over their tops, joining
        // them into one frame.
        p.FillRoundedRect({10, 8, 108, 16}, 4, kSkyDark);
        p.FillRoundedRect({30, 60, 68, 10}, 4, kGold);
    });
    b.Add(art::kShop, 128, 96, [](Image& img) { PaintBuilding(img, Color{0.95f, 0.90f, 0.80f, 1}, kRedColor, kGold); });
    b.Add(art::kToilet, 128, 96, [](Image& img) { PaintBuilding(img, Color{0.85f, 0.92f, 0.98f, 1}, kSkyDark, kWhiteColor); });
    b.Add(art::kCafe, 128, 96, [](Image& img) { PaintBuilding(img, Color{0.96f, 0.88f, 0.75f, 1}, Color{0.55f, 0.35f, 0.20f, 1}, kGreen); });
    b.Add(art::kSecurity, 128, 96, [](Image& img) {
        Painter p(img);
        p.FillRoundedRect({30, 10, 12, 82}, 4, kGrey);
        p.FillRoundedRect({86, 10, 12, 82}, 4, kGrey);
        p.FillRoundedRect({30, 10, 68, 12}, 4, kGrey);
        // Reaches 2 pixels into the left post, so the two parts join without a gap.
        p.FillRoundedRect({4, 70, 28, 10}, 3, kOutline);
        p.FillCircle({64, 16}, 5, kGreen);
    });
    b.Add(art::kAirplane, 128, 96, [](Image& img) {
        Painter p(img);
        p.FillRoundedRect({8, 40, 112, 18}, 9, kWhiteColor);
        // The two wings share the edge at y 48 and reach 39 pixels to either side of the body's
        // middle line at y 49. They are painted over the body.
        p.FillPolygon({{50, 48}, {70, 48}, {56, 88}, {44, 88}}, Color{0.80f, 0.84f, 0.90f, 1});
        p.FillPolygon({{50, 48}, {70, 48}, {56, 10}, {44, 10}}, Color{0.80f, 0.84f, 0.90f, 1});
        p.FillPolygon({{8, 44}, {22, 44}, {12, 22}, {4, 22}}, kSkyDark);
        p.FillCircle({112, 49}, 6, kSky);
    });
    b.Add(art::kRunway, 128, 48, [](Image& img) {
        Painter p(img);
        p.FillRoundedRect({0, 0, 128, 48}, 0, Color{0.30f, 0.32f, 0.36f, 1});
        // Dashes of 16 with gaps of 12 start at 6, 34, 62, 90 and 118. The last would end at 134
        // and is cut off by the image's edge at 128.
        for (int x = 6; x < 128; x += 28) p.FillRoundedRect({float(x), 21, 16, 6}, 2, kWhiteColor);
    });
}

}  // namespace

// A builder must receive its pictures before Build is called on it. The result has a fixed order,
// common, icons, characters, facilities, which matters to a caller that picks an atlas by its
// position.
std::vector<std::shared_ptr<Atlas>> BuildProceduralAtlases() {
    AtlasBuilder common(kCommonAtlas, 512), icons(kIconAtlas, 512), characters(kCharacterAtlas, 512), facilities(kFacilityAtlas, 512);
    AddCommon(common);
    AddIcons(icons);
    AddCharacters(characters);
    AddFacilities(facilities);
    return {common.Build(), icons.Build(), characters.Build(), facilities.Build()};
}

}  // namespace engine
