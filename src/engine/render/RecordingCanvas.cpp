/*
 * Drawing calls go through Record, which counts the call, stamps the clip in force and returns a
 * command for the caller to fill in. Clips sit on a stack already intersected with their parents,
 * so the top entry alone is the effective clip. Text boxes are sized by TextMetrics, the same
 * source MeasureText uses. The queries at the end scan stored commands, so calls made with
 * recording off show up only in the draw count.
 */
#include "engine/render/RecordingCanvas.h"

#include <algorithm>

#include "engine/render/RenderHooks.h"

namespace engine {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// Use the returned reference before the next Record: a growing vector can move stored commands,
// and the scratch command is overwritten.
RecordingCanvas::Command& RecordingCanvas::Record(Op op) {
    ++drawCount_;
    Command& c = recording_ ? commands_.emplace_back() : scratch_;
    c = Command{};
    c.op = op;
    if (!clips_.empty()) {
        c.clip = clips_.back();
        c.clipped = true;
    }
    return c;
}

void RecordingCanvas::Clear(Color color) { Record(Op::Clear).color = color; }

void RecordingCanvas::FillRect(const Rect& pixels, Color color) {
    auto& c = Record(Op::FillRect);
    c.rect = pixels;
    c.color = color;
}

void RecordingCanvas::FillRoundedRect(const Rect& pixels, float, Color color) {
    auto& c = Record(Op::FillRoundedRect);
    c.rect = pixels;
    c.color = color;
}

void RecordingCanvas::StrokeRect(const Rect& pixels, float, Color color) {
    auto& c = Record(Op::StrokeRect);
    c.rect = pixels;
    c.color = color;
}

void RecordingCanvas::DrawLine(Vec2 from, Vec2 to, float, Color color) {
    auto& c = Record(Op::Line);
    // The size is the signed offset to the end point: a line from (10, 5) to (4, 5) has width -6.
    c.rect = {from.x, from.y, to.x - from.x, to.y - from.y};
    c.color = color;
}

void RecordingCanvas::DrawTriangles(const Vertex2D* vertices, int count, TextureId texture) {
    auto& c = Record(Op::Triangles);
    c.vertexCount = count;
    c.texture = texture;
    // An empty call still counts as a draw but keeps the default rectangle.
    if (count <= 0 || !vertices) return;
    // The bounding box of the vertices, and the first vertex's colour.
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, vertices[i].position.x);
        x1 = std::max(x1, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y);
        y1 = std::max(y1, vertices[i].position.y);
    }
    c.rect = {x0, y0, x1 - x0, y1 - y0};
    c.color = vertices[0].color;
}

TextureId RecordingCanvas::CreateTexture(const Image&) {
    // Ids are never reused, and TexturesCreated relies on this counter rising by one per texture.
    TextureId id = nextTexture_++;
    textures_.push_back(id);
    return id;
}

void RecordingCanvas::DestroyTexture(TextureId id) { std::erase(textures_, id); }

void RecordingCanvas::DrawTexture(TextureId id, const Rect& source, const Rect& dest, Color tint, bool flipX) {
    auto& c = Record(Op::Texture);
    c.texture = id;
    c.source = source;
    c.rect = dest;
    c.color = tint;
    c.flipX = flipX;
}

Vec2 RecordingCanvas::MeasureText(std::string_view utf8, int pixelSize) { return TextMetrics::Measure(utf8, pixelSize); }

void RecordingCanvas::DrawText(std::string_view utf8, Vec2 topLeft, int pixelSize, Color color) {
    auto& c = Record(Op::Text);
    Vec2 size = TextMetrics::Measure(utf8, pixelSize);
    c.rect = {topLeft.x, topLeft.y, size.x, size.y};
    c.pixelSize = pixelSize;
    c.color = color;
    // The scratch command's text is never read, so the copy is skipped when not recording.
    if (recording_) c.text.assign(utf8);
}

void RecordingCanvas::PushClip(const Rect& pixels) {
    Rect clip = clips_.empty() ? pixels : Intersect(clips_.back(), pixels);
    // Recorded before the push: rect holds the narrowed clip, while the command's own clip field
    // still holds the outer one.
    Record(Op::PushClip).rect = clip;
    clips_.push_back(clip);
}

void RecordingCanvas::PopClip() {
    // An unmatched pop leaves the stack alone but is still recorded.
    if (!clips_.empty()) clips_.pop_back();
    Record(Op::PopClip);
}

Image RecordingCanvas::ReadPixels() { return Image(width_, height_); }

std::vector<std::string> RecordingCanvas::Texts() const {
    std::vector<std::string> out;
    for (const auto& c : commands_)
        if (c.op == Op::Text) out.push_back(c.text);
    return out;
}

// The pointer lasts until commands are next added or cleared.
const RecordingCanvas::Command* RecordingCanvas::FindText(std::string_view fragment) const {
    for (const auto& c : commands_)
        if (c.op == Op::Text && c.text.find(fragment) != std::string::npos) return &c;
    return nullptr;
}

size_t RecordingCanvas::Count(Op op) const {
    return static_cast<size_t>(std::count_if(commands_.begin(), commands_.end(), [op](const Command& c) { return c.op == op; }));
}

}  // namespace engine
