#include "engine/render/CanvasTexture.h"

namespace engine {

TextureId CanvasTexture::Get(Canvas& canvas, const Image& image) {
    if (image.Empty()) return 0;
    bool stale = canvas_ != &canvas || epoch_seen_ != epoch_ || id_ == 0;
    if (!stale && !dirty_) return id_;
    // A texture of the same live canvas is replaced; one of an old canvas is just dropped.
    if (!stale && id_ != 0) canvas.DestroyTexture(id_);
    canvas_ = &canvas;
    epoch_seen_ = epoch_;
    dirty_ = false;
    id_ = canvas.CreateTexture(image);
    return id_;
}

}  // namespace engine
