#include "engine/ui/TextureWidget.h"

#include "engine/ui/UiDraw.h"

namespace engine {

void TextureWidget::SetImage(std::shared_ptr<const Image> image) {
    image_ = std::move(image);
    externalTexture_ = 0;
    texture_.Forget();
    MarkChanged();
}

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

void TextureWidget::MakePixelPerfect() {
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
    Color col = GetColor();
    col.a = c.alpha;
    Rect src{uvRect_.x * size.x, uvRect_.y * size.y, uvRect_.width * size.x, uvRect_.height * size.y};
    ui_draw::TexturedQuad(c, LocalRect(), tex, size, src, col);
}

}  // namespace engine
