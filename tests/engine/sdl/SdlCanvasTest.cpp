// The SDL canvas drawn offscreen: shapes, clipping, textures and text land on the pixels
// they should, and the text cache stays bounded.

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CanvasProbe.h"
#include "engine/render/RenderHooks.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect;
using engine::Rgba8;
using engine::Vec2;
using engine::Vertex2D;
using sdl_test::Near;
using sdl_test::Rgb;

// Every test starts from a new canvas of 200 by 100 pixels cleared to black, so a probe that
// expects (0, 0, 0) means that nothing was drawn there.
class SdlCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = sdl_test::MakeCanvas(200, 100);
        ASSERT_NE(canvas, nullptr);
        canvas->Clear(Color::Black());
    }
    Image Pixels() { return canvas->ReadPixels(); }
    std::unique_ptr<engine::SdlCanvas> canvas;
};

TEST_F(SdlCanvasTest, RectanglesLinesAndRoundedCornersCoverTheirPixels) {
    canvas->FillRect({10, 10, 30, 20}, Color::Red());
    canvas->FillRoundedRect({100, 10, 60, 60}, 20, Color(0, 1, 0));
    canvas->StrokeRect({10, 50, 40, 40}, 3, Color(0, 0, 1));
    canvas->DrawLine({60, 95}, {190, 95}, 4, Color::White());
    // Half of white over red leaves red at 255 and lifts green and blue from 0 to about 128, the
    // value probed at (20, 20).
    canvas->FillRect({10, 10, 30, 20}, Color(1, 1, 1, 0.5f));  // blends over the red
    Image px = Pixels();
    EXPECT_EQ(px.Width(), 200);
    EXPECT_EQ(px.Height(), 100);
    EXPECT_TRUE(Near(px.At(20, 20), Rgb(255, 128, 128)));
    EXPECT_TRUE(Near(px.At(45, 20), Rgb(0, 0, 0))) << "right of the rectangle";
    EXPECT_TRUE(Near(px.At(130, 40), Rgb(0, 255, 0))) << "middle of the rounded box";
    // The corner's circle has its centre at (120, 30) and radius 20. The probe is 18 pixels away
    // on both axes, about 25.5 in a straight line, so it falls outside the curve but inside the
    // plain rectangle.
    EXPECT_TRUE(Near(px.At(102, 12), Rgb(0, 0, 0))) << "outside the rounded corner";
    EXPECT_TRUE(Near(px.At(130, 11), Rgb(0, 255, 0))) << "top edge between the corners";
    EXPECT_TRUE(Near(px.At(11, 70), Rgb(0, 0, 255))) << "left side of the outline";
    EXPECT_TRUE(Near(px.At(30, 70), Rgb(0, 0, 0))) << "inside the outline";
    EXPECT_TRUE(Near(px.At(120, 95), Rgb(255, 255, 255))) << "on the thick line";
    EXPECT_TRUE(Near(px.At(120, 90), Rgb(0, 0, 0))) << "beside the thick line";
}

TEST_F(SdlCanvasTest, TrianglesAreFilledWithTheirVertexColours) {
    const Color c = Color::Rgb255(200, 100, 50);
    // Two triangles: one covering the top-left corner, one the bottom-right; a stray
    // vertex beyond the last whole triangle is ignored.
    Vertex2D v[7] = {{{0, 0}, c, {}},     {{100, 0}, c, {}},   {{0, 100}, c, {}},
                     {{200, 100}, c, {}}, {{200, 50}, c, {}},  {{150, 100}, c, {}},
                     {{0, 0}, c, {}}};
    // Seven vertices are two triangles and one left over. The first triangle's long edge is x + y
    // = 100 and the second's is x + y = 250, so (90, 90) with sum 180 and (160, 60) with sum 220
    // lie between them and stay black.
    canvas->DrawTriangles(v, 7);
    Image px = Pixels();
    EXPECT_TRUE(Near(px.At(10, 10), Rgb(200, 100, 50)));
    EXPECT_TRUE(Near(px.At(90, 90), Rgb(0, 0, 0))) << "beyond the first triangle's long edge";
    EXPECT_TRUE(Near(px.At(195, 95), Rgb(200, 100, 50)));
    EXPECT_TRUE(Near(px.At(160, 60), Rgb(0, 0, 0)));
}

TEST_F(SdlCanvasTest, ClipsNestByIntersectionAndAnEmptyClipDrawsNothing) {
    canvas->PushClip({20, 20, 100, 60});
    canvas->PushClip({60, 0, 100, 100});  // intersects to x 60..120, y 20..80
    canvas->FillRect({0, 0, 200, 100}, Color::Red());
    canvas->PushClip({150, 0, 10, 10});  // outside the current clip: empty
    // An empty intersection must not be taken for "no clip": this fill would then turn the whole
    // canvas blue, and the red and black probes below would fail.
    canvas->FillRect({0, 0, 200, 100}, Color(0, 0, 1));
    canvas->DrawText("hidden", {0, 0}, 20, Color::White());
    canvas->PopClip();
    canvas->PopClip();
    // Two pops leave only the first clip, which ends at y 80, so this square at y 90 must not
    // show. It would appear if a pop had dropped the whole stack.
    canvas->FillRect({20, 90, 10, 10}, Color(0, 1, 0));  // outside the first clip
    canvas->PopClip();
    canvas->FillRect({190, 0, 10, 10}, Color::White());  // no clip any more
    Image px = Pixels();
    EXPECT_TRUE(Near(px.At(70, 50), Rgb(255, 0, 0)));
    EXPECT_TRUE(Near(px.At(40, 50), Rgb(0, 0, 0))) << "left of the inner clip";
    EXPECT_TRUE(Near(px.At(130, 50), Rgb(0, 0, 0))) << "right of the outer clip";
    EXPECT_TRUE(Near(px.At(70, 10), Rgb(0, 0, 0))) << "above both";
    EXPECT_TRUE(Near(px.At(25, 95), Rgb(0, 0, 0))) << "clipped by the first clip";
    EXPECT_TRUE(Near(px.At(195, 5), Rgb(255, 255, 255)));
}

TEST_F(SdlCanvasTest, TexturesDrawTintedFlippedAndDestroyed) {
    Image image(2, 1);
    image.Set(0, 0, {255, 255, 255, 255});
    image.Set(1, 0, {255, 0, 0, 255});
    engine::TextureId id = canvas->CreateTexture(image);
    ASSERT_NE(id, 0);
    EXPECT_EQ(canvas->CreateTexture(Image()), 0) << "an empty image makes no texture";
    // The two texels are stretched to 20 pixels each, and the probes at x 5 and 35 keep well away
    // from the seam at 20, where filtering could mix them. The tint multiplies each channel: white
    // becomes yellow, while red has no blue to lose and stays red.
    canvas->DrawTexture(id, {0, 0, 2, 1}, {0, 0, 40, 20}, Color(1, 1, 0));
    canvas->DrawTexture(id, {0, 0, 2, 1}, {100, 0, 40, 20}, Color::White(), true);
    Image px = Pixels();
    EXPECT_TRUE(Near(px.At(5, 10), Rgb(255, 255, 0))) << "white texel tinted yellow";
    EXPECT_TRUE(Near(px.At(35, 10), Rgb(255, 0, 0)));
    EXPECT_TRUE(Near(px.At(105, 10), Rgb(255, 0, 0))) << "flipped: red on the left";
    EXPECT_TRUE(Near(px.At(135, 10), Rgb(255, 255, 255)));

    canvas->DestroyTexture(id);
    // A count of zero also shows that the empty image above left no entry behind.
    EXPECT_EQ(canvas->TextureCount(), 0u);
    // The target is a part of the canvas not drawn on before, so any colour there could only come
    // from the destroyed texture.
    canvas->DrawTexture(id, {0, 0, 2, 1}, {0, 50, 40, 20}, Color::White());  // a stale id draws nothing
    EXPECT_TRUE(Near(Pixels().At(5, 60), Rgb(0, 0, 0)));
}

// Pixels that differ between two canvases of one size.
size_t DifferingPixels(engine::SdlCanvas& a, engine::SdlCanvas& b) {
    // The comparison is exact, unlike Near. A size mismatch is reported but does not stop the
    // function, so the loop runs to the shorter length and stays inside both images.
    const Image got = a.ReadPixels(), want = b.ReadPixels();
    EXPECT_EQ(got.Pixels().size(), want.Pixels().size());
    size_t differing = 0;
    for (size_t i = 0; i < std::min(got.Pixels().size(), want.Pixels().size()); ++i)
        differing += got.Pixels()[i] == want.Pixels()[i] ? 0 : 1;
    return differing;
}

// Two offscreen canvases of one size, the second with `leaveToSdl` applied to it.
template <typename LeaveToSdl>
std::pair<std::unique_ptr<engine::SdlCanvas>, std::unique_ptr<engine::SdlCanvas>> CanvasPair(LeaveToSdl leaveToSdl) {
    auto ours = sdl_test::MakeCanvas(160, 120);
    auto viaSdl = sdl_test::MakeCanvas(160, 120);
    // Creation can fail and give null, so the setting is applied only to a real canvas; callers
    // assert both pointers before they draw.
    if (viaSdl) leaveToSdl(*viaSdl);
    return {std::move(ours), std::move(viaSdl)};
}

TEST(SdlCanvasCopies, DirectCopiesMatchSdlsOwnPixelForPixel) {
    // The same random copies, texts and clips on a canvas that writes scaled and tinted
    // copies itself and on one that leaves every copy to SDL.
    auto [direct, viaSdl] = CanvasPair([](engine::SdlCanvas& c) { c.SetDirectCopies(false); });
    ASSERT_NE(direct, nullptr);
    ASSERT_NE(viaSdl, nullptr);
    std::mt19937 random(46);
    // Gives 0 to n - 1, and n must be above zero. The fixed seed makes a failing step number lead
    // back to the same step on the next run.
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    Image image(32, 32);
    for (Rgba8& p : image.Pixels()) {
        // Kind 0 gives alpha 0, kind 1 gives 255, and kinds 2 and 3 take a random alpha, so about
        // half of the texels need real blending.
        const int kind = below(4);  // transparent, opaque or two kinds of in between
        p = {static_cast<uint8_t>(below(256)), static_cast<uint8_t>(below(256)), static_cast<uint8_t>(below(256)),
             static_cast<uint8_t>(kind == 0 ? 0 : kind == 1 ? 255 : below(256))};
    }
    // Each canvas has a texture of its own made from the same image, and an id is used only with
    // the canvas that returned it.
    const engine::TextureId a = direct->CreateTexture(image), b = viaSdl->CreateTexture(image);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    for (engine::SdlCanvas* c : {direct.get(), viaSdl.get()}) c->Clear(Color::Rgb255(30, 60, 90));
    // Counts the open clips, so that a pop is made only when one is open and no more than three
    // nest.
    int clips = 0;
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE(step);
        // Values 0 to 5 copy a texture, 6 and 7 draw text, and 8 opens a clip while fewer than
        // three are open. The rest, including an 8 with three open, close a clip if there is one.
        const int what = below(10);
        // x runs from -10 to 169.9 and y from -10 to 129.9 on a canvas of 160 by 120, so copies
        // also cross or miss its edges, at positions in tenths of a pixel.
        const float x = below(1800) / 10.0f - 10, y = below(1400) / 10.0f - 10;
        const Color tint = below(3) == 0 ? Color::White()
                                         : Color(below(256) / 255.0f, below(256) / 255.0f, below(256) / 255.0f,
                                                 below(256) / 255.0f);
        if (what < 6) {
            // The corner is at most 23 and the size at most 8, so the source ends at 31 or before
            // and stays inside the 32 by 32 image.
            const Rect source{static_cast<float>(below(24)), static_cast<float>(below(24)),
                              static_cast<float>(1 + below(8)), static_cast<float>(1 + below(8))};
            // About one copy in three keeps its source size; the others are scaled to between 1
            // and 60.9 pixels a side.
            const bool ownSize = below(3) == 0;
            const Rect dest{x, y, ownSize ? source.width : 1 + below(600) / 10.0f,
                            ownSize ? source.height : 1 + below(600) / 10.0f};
            const bool flip = below(8) == 0;
            // All random values are drawn before this point, so both canvases get the same
            // arguments. A call to below inside the two draw calls would give them different ones.
            direct->DrawTexture(a, source, dest, tint, flip);
            viaSdl->DrawTexture(b, source, dest, tint, flip);
        } else if (what < 8) {
            const std::string text = "Gate " + std::to_string(below(40));
            const int size = 10 + below(14);
            direct->DrawText(text, {x, y}, size, tint);
            viaSdl->DrawText(text, {x, y}, size, tint);
        } else if (what == 8 && clips < 3) {
            const Rect clip{x, y, 20.0f + below(120), 20.0f + below(100)};
            direct->PushClip(clip);
            viaSdl->PushClip(clip);
            ++clips;
        } else if (clips > 0) {
            direct->PopClip();
            viaSdl->PopClip();
            --clips;
        }
        if (step % 50 == 49) {
            // Comparing after every fiftieth step, from step 49 to 599, limits the slow read-backs
            // to twelve. The assert stops at the first mismatch, because later draws blend over a
            // wrong pixel and would only spread it.
            ASSERT_EQ(DifferingPixels(*direct, *viaSdl), 0u);
        }
    }
    // Two canvases that drew nothing would also agree, so over 5000 of the 19200 pixels must have
    // left the clear colour.
    EXPECT_GT(sdl_test::CountDifferent(direct->ReadPixels(), 0, 0, 160, 120, Rgb(30, 60, 90)), 5000) << "drew something";
}

TEST(SdlCanvasTriangles, OwnFlatTrianglesMatchSdlsPixelForPixel) {
    // The same triangles on a canvas that fills flat opaque triangles itself and on one
    // that leaves every triangle to SDL: a table of the cases that matter (shared
    // edges, both windings, edges on pixel centres, corners off the canvas, fractions
    // that truncate, slivers, a clip, two halves that SDL fills as one rectangle), then
    // random mixes with shaded and translucent ones and rectangles.
    auto [own, viaSdl] = CanvasPair([](engine::SdlCanvas& c) { c.SetOwnTriangles(false); });
    ASSERT_NE(own, nullptr);
    ASSERT_NE(viaSdl, nullptr);
    // Before C++20 a lambda cannot capture a structured binding by a plain reference default, so
    // both canvases are captured by name.
    auto same = [&, &own = own, &viaSdl = viaSdl]() { return DifferingPixels(*own, *viaSdl); };
    const Color red = Color::Red(), green(0, 1, 0), blue(0, 0, 1);
    struct Case {
        const char* name;
        std::vector<Vertex2D> vertices;
        Rect clip;  // none when empty
    };
    auto tri = [](std::vector<Vertex2D>& out, Vec2 a, Vec2 b, Vec2 c, Color colour) {
        for (Vec2 p : {a, b, c}) out.push_back({p, colour, {}});
    };
    std::vector<Case> cases;
    auto add = [&](const char* name, std::initializer_list<std::array<Vec2, 3>> triangles, Rect clip = {}) {
        Case c{name, {}, clip};
        int i = 0;
        // Colours alternate between red and green, so a pixel on a shared edge shows which
        // triangle took it. In one colour, a pixel given to the wrong neighbour would go unseen.
        for (const auto& t : triangles) tri(c.vertices, t[0], t[1], t[2], i++ % 2 ? green : red);
        cases.push_back(std::move(c));
    };
    add("a square's two halves", {{{{10, 10}, {50, 10}, {50, 50}}}, {{{10, 10}, {50, 50}, {10, 50}}}});
    add("the same the other way round", {{{{10, 10}, {50, 50}, {50, 10}}}, {{{10, 10}, {10, 50}, {50, 50}}}});
    add("a fan about one corner", {{{{80, 60}, {120, 20}, {140, 60}}}, {{{80, 60}, {140, 60}, {120, 100}}},
                                   {{{80, 60}, {120, 100}, {60, 110}}}, {{{80, 60}, {60, 110}, {40, 40}}}});
    // Truncation goes toward zero: 30.9 becomes 30, and -0.7 becomes 0, where rounding down would
    // give -1. Corners on both sides of zero tell the two apart.
    add("fractions and negatives truncate", {{{{-0.7f, -0.9f}, {30.9f, 0.4f}, {12.5f, 25.99f}}},
                                             {{{-20.5f, 60.2f}, {10.6f, 40.4f}, {5.1f, 90.9f}}}});
    add("corners off every side", {{{{-200, -100}, {400, 30}, {80, 300}}}});
    // The last triangle has its three corners on one line and so no area; the two slivers beside
    // it still give the case something to draw.
    add("slivers and a flat one", {{{{0, 0}, {159, 1}, {80, 2}}}, {{{5, 5}, {6, 110}, {7, 60}}},
                                   {{{10, 10}, {20, 20}, {30, 30}}}});
    add("one pixel and less", {{{{40, 40}, {42, 40}, {40, 42}}}, {{{50, 50}, {51, 50}, {50, 51}}}, {{{60, 60}, {60.9f, 60}, {60, 60.9f}}}});
    add("a large one in a clip", {{{{-10, 5}, {150, -30}, {100, 130}}}}, Rect{20, 15, 90, 70});
    // The clip starts left of the canvas and ends at x 40, so only columns 0 to 39 may be painted.
    add("a clip off the canvas", {{{{0, 0}, {159, 0}, {0, 119}}}}, Rect{-20, -20, 60, 200});
    add("far off and near the limit", {{{{-8000, -8000}, {8100, 20}, {30, 8150}}}, {{{-9000, 0}, {60, 60}, {0, 90}}}});
    // Two halves of one colour make a rectangle, which SDL fills as one (its own pixels).
    for (const auto& [name, r] : std::initializer_list<std::pair<const char*, Rect>>{
             {"a rectangle in one colour", {20, 20, 40, 30}}, {"a rectangle at fractions", {20.6f, 10.3f, 33.5f, 7.8f}},
             {"a rectangle off the canvas", {-10.5f, 100.5f, 60.2f, 40.7f}}}) {
        Case c{name, {}, {}};
        // The corners run round the rectangle from the top left: a, b, d, e. The two triangles
        // after this share the diagonal from a to d.
        const Vec2 a{r.x, r.y}, b{r.XMax(), r.y}, d{r.XMax(), r.YMax()}, e{r.x, r.YMax()};
        tri(c.vertices, a, b, d, blue);
        tri(c.vertices, a, d, e, blue);
        tri(c.vertices, e, d, {r.x + 5, r.YMax() + 9.5f}, blue);  // a third that shares an edge
        tri(c.vertices, {90, 90}, {130, 90.5f}, {110, 119.5f}, blue);
        cases.push_back(std::move(c));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (engine::SdlCanvas* canvas : {own.get(), viaSdl.get()}) {
            canvas->Clear(Color::Black());
            // The canvases are reused for every case, so each push needs its pop under the same
            // condition, or a clip would carry over into the next case.
            if (c.clip.width > 0) canvas->PushClip(c.clip);
            canvas->DrawTriangles(c.vertices.data(), static_cast<int>(c.vertices.size()));
            if (c.clip.width > 0) canvas->PopClip();
        }
        EXPECT_EQ(same(), 0u);
        // Guards against a case that passes only because both canvases stayed black.
        EXPECT_GT(sdl_test::CountDifferent(own->ReadPixels(), 0, 0, 160, 120, Rgb(0, 0, 0)), 0) << "drew something";
    }

    std::mt19937 random(46);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    auto colour = [&](bool opaque) {
        return Color(below(256) / 255.0f, below(256) / 255.0f, below(256) / 255.0f, opaque ? 1.0f : below(256) / 255.0f);
    };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        std::vector<Vertex2D> vertices;
        for (int t = 0; t < 60; ++t) {
            // Of the twelve values, 0 to 7 give one opaque colour, 8 a colour for each corner, 9
            // one colour with random alpha, and 10 and 11 a rectangle made of two triangles.
            const int kind = below(12);  // mostly flat opaque, some shaded, some translucent, rectangles
            if (kind >= 10) {
                const Color c = colour(true);
                const float x0 = below(1800) / 10.0f - 10, y0 = below(1400) / 10.0f - 10;
                // The sides are 0 to 59.9 long, so a rectangle may have no width or height at all.
                const float x1 = x0 + below(600) / 10.0f, y1 = y0 + below(600) / 10.0f;
                tri(vertices, {x0, y0}, {x1, y0}, {x1, y1}, c);
                // Both forms use the same three corners in the same winding; kind 11 only starts
                // one corner later. The match must therefore not depend on which vertex of the
                // second half comes first.
                tri(vertices, kind == 10 ? Vec2{x0, y0} : Vec2{x1, y1}, kind == 10 ? Vec2{x1, y1} : Vec2{x0, y1},
                    kind == 10 ? Vec2{x0, y1} : Vec2{x0, y0}, c);
                continue;
            }
            const float size = below(4) == 0 ? 300.0f : 40.0f;
            const Vec2 at{below(2000) / 10.0f - 20, below(1600) / 10.0f - 20};
            const Color flat = colour(kind != 9);
            for (int corner = 0; corner < 3; ++corner) {
                // A corner lies up to half of size from the middle on each axis: 20 pixels for
                // most triangles, 150 for about one in four, which is enough to reach past the
                // canvas.
                const Vec2 p{at.x + (below(2001) - 1000) * size / 2000.0f, at.y + (below(2001) - 1000) * size / 2000.0f};
                vertices.push_back({p, kind == 8 ? colour(true) : flat, {}});
            }
        }
        const bool clipped = below(3) == 0;
        const Rect clip{static_cast<float>(below(80)), static_cast<float>(below(60)), 20.0f + below(100),
                        20.0f + below(80)};
        for (engine::SdlCanvas* canvas : {own.get(), viaSdl.get()}) {
            canvas->Clear(Color::Rgb255(30, 60, 90));
            if (clipped) canvas->PushClip(clip);
            // The whole mix goes through in one call, so flat, shaded and translucent triangles
            // overlap within a batch. Filling some of them separately must still keep the order,
            // or the overlaps would differ.
            canvas->DrawTriangles(vertices.data(), static_cast<int>(vertices.size()));
            if (clipped) canvas->PopClip();
        }
        ASSERT_EQ(same(), 0u);
    }
}

TEST_F(SdlCanvasTest, TextIsDrawnInsideItsMeasuredBox) {
    Vec2 size = canvas->MeasureText("Airport", 24);
    ASSERT_GT(size.x, 40.0f);
    ASSERT_GT(size.y, 20.0f);
    EXPECT_GT(canvas->MeasureText("Airport terminal", 24).x, size.x);
    EXPECT_FLOAT_EQ(canvas->MeasureText("a\nb", 24).y, 2 * canvas->MeasureText("a", 24).y);
    // This goes through the measurer that MakeCanvas installed, so layout code without a canvas
    // gets the same width as the canvas itself.
    EXPECT_FLOAT_EQ(engine::TextMetrics::Measure("Airport", 24).x, size.x) << "after InstallMeasurer";

    canvas->DrawText("Airport", {20, 30}, 24, Color::White());
    Image px = Pixels();
    int x1 = 20 + static_cast<int>(size.x), y1 = 30 + static_cast<int>(size.y);
    EXPECT_GT(sdl_test::CountDifferent(px, 20, 30, x1, y1, Rgb(0, 0, 0)), 50) << "glyph pixels in the box";
    // The strip ends at row 27, two short of the box's top at 30, and the next check likewise
    // starts two pixels past the right side, which leaves room for soft glyph edges.
    EXPECT_EQ(sdl_test::CountDifferent(px, 0, 0, 200, 28, Rgb(0, 0, 0)), 0) << "nothing above the box";
    EXPECT_EQ(sdl_test::CountDifferent(px, x1 + 2, 0, 200, 100, Rgb(0, 0, 0)), 0) << "nothing right of it";

    // Malformed UTF-8 and empty text draw nothing and do not fail.
    canvas->DrawText("\xff\xfe", {0, 80}, 12, Color::White());
    canvas->DrawText("", {0, 80}, 12, Color::White());
}

TEST_F(SdlCanvasTest, TextCacheStaysWithinItsLimit) {
    // Every label is a new string and so needs its own entry; the last 40 come when the cache is
    // already full and must each push one out.
    for (size_t i = 0; i < engine::SdlCanvas::kTextCacheLimit + 40; ++i)
        canvas->DrawText("label " + std::to_string(i), {0, 0}, 12, Color::White());
    EXPECT_EQ(canvas->CachedTextCount(), engine::SdlCanvas::kTextCacheLimit);
    // Adding to a full cache has to evict again, so the count stays exactly at the limit.
    canvas->DrawText("label 0", {0, 0}, 12, Color::White());  // evicted earlier, made again
    EXPECT_EQ(canvas->CachedTextCount(), engine::SdlCanvas::kTextCacheLimit);
}

TEST_F(SdlCanvasTest, SavePngWritesAPngFile) {
    canvas->FillRect({0, 0, 50, 50}, Color::Red());
    auto path = std::filesystem::temp_directory_path() / "airport-canvas-test.png";
    std::string error;
    ASSERT_TRUE(engine::SavePng(Pixels(), path.string(), &error)) << error;
    std::ifstream in(path, std::ios::binary);
    // The buffer starts as zeros, so a file that is too short fails the comparison below instead
    // of leaving it to read unset bytes.
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    in.close();
    std::filesystem::remove(path);

    EXPECT_FALSE(engine::SavePng(Pixels(), "/nonexistent-folder/x.png", &error));
    EXPECT_FALSE(error.empty());
    // The same path was writable a moment ago, so this refusal comes from the empty image. The
    // error text is not checked again, since it may still hold the message from the call before.
    EXPECT_FALSE(engine::SavePng(Image(), path.string(), &error));
}

}  // namespace
