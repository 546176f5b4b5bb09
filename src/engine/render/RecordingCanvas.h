#pragma once
// A canvas that draws nothing and records every call, so tests and benchmarks can check
// what the UI and the scene would draw (texts, rectangles, clips) without pixels.

#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/CanvasTexture.h"

namespace engine {

class RecordingCanvas : public Canvas {
public:
    enum class Op { Clear, FillRect, FillRoundedRect, StrokeRect, Line, Triangles, Texture, Text, PushClip, PopClip };

    struct Command {
        Op op = Op::Clear;
        Rect rect;             // fill/stroke rectangle, texture destination, text box, clip
        Rect source;           // texture source rectangle
        Color color;
        TextureId texture = 0;
        bool flipX = false;
        int pixelSize = 0;     // text
        int vertexCount = 0;   // triangles
        std::string text;
        Rect clip;             // the clip in force when the command was recorded
        bool clipped = false;  // a clip was in force
    };

    RecordingCanvas(int width = 1280, int height = 720) : width_(width), height_(height) {}
    // Its textures die with it: cached textures are made again on the next canvas.
    ~RecordingCanvas() override { CanvasTexture::InvalidateAll(); }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Resize(int width, int height) { width_ = width; height_ = height; }

    void Clear(Color color) override;
    void FillRect(const Rect& pixels, Color color) override;
    void FillRoundedRect(const Rect& pixels, float radius, Color color) override;
    void StrokeRect(const Rect& pixels, float thickness, Color color) override;
    void DrawLine(Vec2 from, Vec2 to, float thickness, Color color) override;
    void DrawTriangles(const Vertex2D* vertices, int count, TextureId texture = 0) override;
    TextureId CreateTexture(const Image& image) override;
    void DestroyTexture(TextureId id) override;
    void DrawTexture(TextureId id, const Rect& source, const Rect& dest, Color tint, bool flipX = false) override;
    Vec2 MeasureText(std::string_view utf8, int pixelSize) override;
    void DrawText(std::string_view utf8, Vec2 topLeft, int pixelSize, Color color) override;
    void PushClip(const Rect& pixels) override;
    void PopClip() override;
    // A blank image of the canvas size (nothing is rasterised).
    Image ReadPixels() override;

    const std::vector<Command>& Commands() const { return commands_; }
    // Keeps the vector's storage, so a benchmark's steady frames do not allocate.
    void ClearCommands() { commands_.clear(); }
    // Stop storing commands (count only), for benchmarks.
    void SetRecording(bool record) { recording_ = record; }
    size_t DrawCount() const { return drawCount_; }

    // The recorded texts in drawing order, and the first text command containing `fragment`.
    std::vector<std::string> Texts() const;
    const Command* FindText(std::string_view fragment) const;
    size_t Count(Op op) const;
    int LiveTextures() const { return static_cast<int>(textures_.size()); }
    int TexturesCreated() const { return nextTexture_ - 1; }

private:
    Command& Record(Op op);

    int width_, height_;
    std::vector<Command> commands_;
    std::vector<Rect> clips_;
    std::vector<TextureId> textures_;
    TextureId nextTexture_ = 1;
    bool recording_ = true;
    size_t drawCount_ = 0;
    Command scratch_;
};

}  // namespace engine
