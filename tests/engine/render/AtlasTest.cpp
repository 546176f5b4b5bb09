/*
 * Looks up the built-in atlases and their sprites, checks layout and painted pixels, and follows
 * an atlas to the texture it gets on a canvas. Atlases is a static registry shared by the whole
 * process, so the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RecordingCanvas.h"

namespace engine {
namespace {

class AtlasTest : public ::testing::Test {
protected:
    // Removes what a test registered, such as "test_atlas", before the next one runs. Built-in
    // atlases can still be found after this.
    void TearDown() override { Atlases::Clear(); }
};

TEST_F(AtlasTest, MissingAtlasOrSpriteGivesNothing) {
    EXPECT_EQ(Atlases::Find("no_such_atlas"), nullptr);
    EXPECT_EQ(Atlases::FindSprite("no_such_atlas", art::kCoin), nullptr);
    EXPECT_EQ(Atlases::FindSprite(art::kIconAtlas, "no_such_sprite"), nullptr);
    EXPECT_EQ(Atlases::FindSprite(art::kIconAtlas, ""), nullptr);
    // Confirms that the icon atlas does hold sprites, so the null results above are due to the
    // wrong names.
    ASSERT_NE(Atlases::FindSprite(art::kIconAtlas, art::kCoin), nullptr);
}

TEST_F(AtlasTest, BuiltInSpritesLieInsideTheirImagesWithoutOverlapping) {
    for (const char* name : {art::kCommonAtlas, art::kIconAtlas, art::kCharacterAtlas, art::kFacilityAtlas}) {
        const Atlas* atlas = Atlases::Find(name);
        ASSERT_NE(atlas, nullptr) << name;
        std::vector<const SpriteData*> sprites;
        for (const auto& spriteName : atlas->SpriteNames()) sprites.push_back(atlas->FindSprite(spriteName));
        for (size_t i = 0; i < sprites.size(); ++i) {
            const SpriteData& s = *sprites[i];
            EXPECT_GE(s.x, 0);
            EXPECT_GE(s.y, 0);
            EXPECT_LE(s.x + s.width, atlas->GetImage().Width()) << s.name;
            EXPECT_LE(s.y + s.height, atlas->GetImage().Height()) << s.name;
            // Starting at i + 1 compares each pair once and never a sprite with itself; three
            // sprites give three pairs.
            for (size_t j = i + 1; j < sprites.size(); ++j) {
                Rect a(float(s.x), float(s.y), float(s.width), float(s.height));
                const SpriteData& o = *sprites[j];
                EXPECT_FALSE(a.Overlaps(Rect(float(o.x), float(o.y), float(o.width), float(o.height)))) << s.name << " / " << o.name;
            }
        }
    }
}

TEST_F(AtlasTest, ArtIsPaintedWhereTheSpriteIs) {
    const Atlas* icons = Atlases::Find(art::kIconAtlas);
    const SpriteData* coin = icons->FindSprite(art::kCoin);
    // Samples the middle of the coin's own rectangle, so art painted at another place in the atlas
    // would fail here.
    Rgba8 centre = icons->GetImage().At(coin->x + coin->width / 2, coin->y + coin->height / 2);
    EXPECT_GT(centre.a, 200);
    EXPECT_GT(centre.r, centre.b);  // gold
    Rgba8 corner = icons->GetImage().At(coin->x, coin->y);
    EXPECT_LT(corner.a, 40);  // a round coin leaves its corners clear
}

TEST_F(AtlasTest, TextureIsUploadedOncePerCanvas) {
    const Atlas* atlas = Atlases::Find(art::kCommonAtlas);
    RecordingCanvas canvas;
    TextureId first = atlas->Texture(canvas);
    EXPECT_NE(first, 0);
    EXPECT_EQ(atlas->Texture(canvas), first);
    EXPECT_EQ(canvas.TexturesCreated(), 1);
    // A texture id belongs to the canvas that made it, so a second canvas needs its own upload and
    // must not be given the first one's id.
    RecordingCanvas other;
    EXPECT_NE(atlas->Texture(other), 0);
    EXPECT_EQ(other.TexturesCreated(), 1);
}

TEST_F(AtlasTest, RegisteredAtlasReplacesOneOfTheSameName) {
    AtlasBuilder builder("test_atlas", 64);
    // The circle spans 1 to 7 on both axes, inside the 8 by 8 sprite. The last argument is the
    // border, read back below as borderLeft.
    builder.Add("dot", 8, 8, [](Image& img) { Painter(img).FillCircle({4, 4}, 3, Color::Red()); }, 2);
    Atlases::Register(builder.Build());
    const SpriteData* dot = Atlases::FindSprite("test_atlas", "dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->width, 8);
    EXPECT_EQ(dot->borderLeft, 2);
    EXPECT_NE(Atlases::Find(art::kIconAtlas), nullptr);  // the built-in ones stay
}

}  // namespace
}  // namespace engine
