/*
 * Draws a picture from one of two sources: a shared image, made into a canvas texture while
 * drawing, or a texture id supplied by the caller. Setting one source drops the other. Drawing
 * first settles the texture and its size, then offers the job to an enabled mesh modifier on the
 * object. Without one, the widget draws itself as a single quad, or as up to four bands around a
 * hole.
 */
#include "engine/ui/TextureWidget.h"

#include <algorithm>

#include "engine/ui/UiDraw.h"

namespace engine {

void TextureWidget::SetImage(std::shared_ptr<const Image> image) {
    image_ = std::move(image);
    // OnDraw prefers the external texture, so a leftover id here would hide the new image.
    externalTexture_ = 0;
    texture_.Forget();
    MarkChanged();
}

// The widget keeps only the id. The size is in texture pixels and is needed to place the source
// rectangle; if either side is zero or less, nothing is drawn.
void TextureWidget::SetTexture(TextureId texture, Vec2 size) {
    externalTexture_ = texture;
    externalSize_ = size;
    image_.reset();
    MarkChanged();
}

void TextureWidget::SetUvRect(const Rect& uv) {
    if (uv == uvRect_) return;
    uvRect_ = uv;
    MarkChanged();
}

void TextureWidget::SetClipRect(const Rect& rect, TextureClip mode) {
    if (rect == clipRect_ && mode == clipMode_) return;
    // Stored as given, even if it reaches outside 0..1; drawing clamps each part.
    clipRect_ = rect;
    clipMode_ = mode;
    MarkChanged();
}

void TextureWidget::MakePixelPerfect() {
    // Without an image or texture the widget keeps its dimensions. Fractions of an external size
    // are cut off.
    if (image_) SetDimensions(image_->Width(), image_->Height());
    else if (externalTexture_) SetDimensions(static_cast<int>(externalSize_.x), static_cast<int>(externalSize_.y));
}

void TextureWidget::OnDraw(UiDrawContext& c) {
    TextureId tex = externalTexture_;
    Vec2 size = externalSize_;
    if (!tex && image_) {
        tex = texture_.Get(*c.canvas, *image_);
        size = {static_cast<float>(image_->Width()), static_cast<float>(image_->Height())};
    }
    if (!tex || size.x <= 0 || size.y <= 0) return;
    // The modifier's mesh replaces the drawing below, which is the part that applies uvRect_ and
    // clipRect_.
    if (DrawModifiedMesh(c, tex)) return;
    Color col = GetColor();
    col.a = c.alpha;
    const Rect local = LocalRect();
    // A part of the widget's rectangle (normalised, y up) with the matching part of the
    // source (y down the image rows).
    auto drawPart = [&](float x0, float y0, float x1, float y1) {
        // Clamping lets callers pass bands that lie partly or wholly outside the widget; those
        // with nothing left are dropped by the test below.
        x0 = std::clamp(x0, 0.0f, 1.0f), x1 = std::clamp(x1, 0.0f, 1.0f);
        y0 = std::clamp(y0, 0.0f, 1.0f), y1 = std::clamp(y1, 0.0f, 1.0f);
        if (x1 <= x0 || y1 <= y0) return;
        const Rect part{local.x + x0 * local.width, local.y + y0 * local.height, (x1 - x0) * local.width,
                        (y1 - y0) * local.height};
        // The y axis is turned over here. With the full uv rectangle, the widget's top quarter (y0
        // 0.75, y1 1) reads the source from 0 to 0.25, the first image rows.
        const Rect uv{uvRect_.x + x0 * uvRect_.width, uvRect_.y + (1 - y1) * uvRect_.height, (x1 - x0) * uvRect_.width,
                      (y1 - y0) * uvRect_.height};
        // The source is read in whole texels: a thin part of a small image still takes
        // one, or the backend would draw nothing for it.
        Rect src{uv.x * size.x, uv.y * size.y, std::max(uv.width * size.x, 1.0f), std::max(uv.height * size.y, 1.0f)};
        // Moves a part that was widened to one texel back inside the texture. At x 63.8 of a 64
        // pixel wide texture, a width of 1 would pass the edge, so x becomes 63.
        src.x = std::min(src.x, size.x - src.width);
        src.y = std::min(src.y, size.y - src.height);
        ui_draw::TexturedQuad(c, part, tex, size, src, col);
    };
    const float cx0 = clipRect_.x, cy0 = clipRect_.y;
    const float cx1 = clipRect_.x + clipRect_.width, cy1 = clipRect_.y + clipRect_.height;
    switch (clipMode_) {
        case TextureClip::None:
            drawPart(0, 0, 1, 1);
            break;
        case TextureClip::Inside:
            drawPart(cx0, cy0, cx1, cy1);
            break;
        case TextureClip::Outside:
            // Four bands around the hole: below, above, and left and right beside it.
            if (clipRect_.width <= 0 || clipRect_.height <= 0) {
                // An empty hole hides nothing, so one quad does the work of the bands.
                drawPart(0, 0, 1, 1);
                break;
            }
            drawPart(0, 0, 1, cy0);
            drawPart(0, cy1, 1, 1);
            // The side bands cover only the hole's height, so no band overlaps another and
            // translucent images are not blended twice. A hole of (0.25, 0.25, 0.5, 0.5) leaves
            // side bands from y 0.25 to 0.75.
            drawPart(0, std::max(cy0, 0.0f), cx0, std::min(cy1, 1.0f));
            drawPart(cx1, std::max(cy0, 0.0f), 1, std::min(cy1, 1.0f));
            break;
    }
}

// Returns true whenever an enabled modifier ran, even if it left no triangles, so a modifier can
// empty the mesh to hide the picture.
bool TextureWidget::DrawModifiedMesh(UiDrawContext& c, TextureId tex) {
    UiMeshModifier* modifier = gameObject().GetComponent<UiMeshModifier>();
    if (!modifier || !modifier->Enabled()) return false;
    const Rect local = LocalRect();
    const Rgba8 color = Rgba8::From(GetColor());
    // The modifier gets a fresh quad on each draw, so its changes do not pile up.
    mesh_.Clear();
    mesh_.kind = UiGraphicKind::Image;
    auto vertex = [&](float x, float y, float u, float v) { return UiVertex{{x, y, 0}, color, {u, v}, {}, {}}; };
    mesh_.AddQuad(vertex(local.x, local.y, 0, 0), vertex(local.x, local.YMax(), 0, 1), vertex(local.XMax(), local.YMax(), 1, 1),
                  vertex(local.XMax(), local.y, 1, 0));
    modifier->ModifyMesh(*this, mesh_);
    triangles_.clear();
    const auto count = static_cast<int32_t>(mesh_.vertices.size());
    for (int32_t index : mesh_.indices) {
        // The modifier may have changed both lists, so an index outside the vertices is skipped
        // instead of read.
        if (index < 0 || index >= count) continue;
        const UiVertex& v = mesh_.vertices[static_cast<size_t>(index)];
        // The final alpha already holds the widget's own.
        Color col{v.color.r / 255.0f, v.color.g / 255.0f, v.color.b / 255.0f, c.alpha};
        // The mesh's v runs up the widget; the image's rows run down.
        triangles_.push_back({c.ToPixels(v.position.x, v.position.y), col, {v.uv.x, 1 - v.uv.y}});
    }
    // Rounds down to whole triangles: 7 vertices draw 6.
    const auto drawn = static_cast<int>(triangles_.size() / 3 * 3);
    if (drawn > 0) c.canvas->DrawTriangles(triangles_.data(), drawn, tex);
    return true;
}

}  // namespace engine
