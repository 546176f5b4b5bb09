#pragma once
// A widget that shows a whole image (or a part of it, by a uv rectangle), such as a
// portrait or a picture made at run time. The image becomes a texture on first draw.

#include <memory>

#include "engine/render/CanvasTexture.h"
#include "engine/render/Image.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/Widget.h"

namespace engine {

// Which part of the widget a clip rectangle keeps.
enum class TextureClip { None, Inside, Outside };

class TextureWidget : public Widget {
public:
    void SetImage(std::shared_ptr<const Image> image);
    const Image* GetImage() const { return image_.get(); }
    bool HasTexture() const { return image_ != nullptr || externalTexture_ != 0; }
    // A texture the caller made on the canvas itself (size in texture pixels).
    void SetTexture(TextureId texture, Vec2 size);
    // The shown part of the image: 0..1, x to the right, y down the image rows.
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv);
    // Tells the widget that the image's pixels changed.
    void MarkImageChanged() { texture_.MarkChanged(); MarkChanged(); }
    void MakePixelPerfect();
    // Draws only inside, or only outside, a rectangle in normalised widget coordinates
    // (x, y, width, height; (0, 0, 1, 1) is the whole widget, y from the bottom edge up).
    // A spotlight mask keeps the outside: the hole shows what lies beneath.
    void SetClipRect(const Rect& rect, TextureClip mode);
    Rect ClipRect() const { return clipRect_; }
    TextureClip ClipMode() const { return clipMode_; }

    void OnDraw(UiDrawContext& context) override;

private:
    // Draws through a mesh modifier on the object; false when there is none.
    bool DrawModifiedMesh(UiDrawContext& context, TextureId texture);
    mutable UiMesh mesh_;
    std::vector<Vertex2D> triangles_;
    std::shared_ptr<const Image> image_;
    mutable CanvasTexture texture_;
    TextureId externalTexture_ = 0;
    Vec2 externalSize_;
    Rect uvRect_{0, 0, 1, 1};
    Rect clipRect_{0, 0, 1, 1};
    TextureClip clipMode_ = TextureClip::None;
};

}  // namespace engine
