#pragma once
// A 1280 x 720 canvas that accepts every call and draws nothing, so a benchmark measures
// the drawing pass itself; it counts the triangle vertices it was handed.

#include <cstdint>
#include <string_view>

#include "engine/render/Canvas.h"

namespace bench {

class NullCanvas : public engine::Canvas {
public:
    int Width() const override { return 1280; }
    int Height() const override { return 720; }
    void Clear(engine::Color) override {}
    void FillRect(const engine::Rect&, engine::Color) override {}
    void FillRoundedRect(const engine::Rect&, float, engine::Color) override {}
    void StrokeRect(const engine::Rect&, float, engine::Color) override {}
    void DrawLine(engine::Vec2, engine::Vec2, float, engine::Color) override {}
    void DrawTriangles(const engine::Vertex2D*, int count, engine::TextureId) override { vertices += count; }
    engine::TextureId CreateTexture(const engine::Image&) override { return 0; }
    void DestroyTexture(engine::TextureId) override {}
    void DrawTexture(engine::TextureId, const engine::Rect&, const engine::Rect&, engine::Color, bool) override {}
    engine::Vec2 MeasureText(std::string_view, int) override { return {}; }
    void DrawText(std::string_view, engine::Vec2, int, engine::Color) override {}
    void PushClip(const engine::Rect&) override {}
    void PopClip() override {}
    engine::Image ReadPixels() override { return {}; }

    int64_t vertices = 0;
};

}  // namespace bench
