#pragma once
// A texture made from an image on first use, once per canvas. When the backend replaces
// its canvas (or a test's canvas goes away) it calls InvalidateAll, and every cached
// texture is made again on its next use.

#include <cstdint>

#include "engine/render/Canvas.h"

namespace engine {

class CanvasTexture {
public:
    CanvasTexture() = default;
    CanvasTexture(const CanvasTexture&) {}  // a copy uploads its own texture
    CanvasTexture& operator=(const CanvasTexture&) {
        Forget();
        return *this;
    }

    // The texture of `image` on `canvas`, created now when needed; 0 for an empty image.
    TextureId Get(Canvas& canvas, const Image& image);
    // The image changed: the next Get uploads it again.
    void MarkChanged() { dirty_ = true; }
    // Drops the cached id without destroying it (its canvas may be gone).
    void Forget() {
        canvas_ = nullptr;
        id_ = 0;
    }

    static void InvalidateAll() { ++epoch_; }

private:
    Canvas* canvas_ = nullptr;
    TextureId id_ = 0;
    uint64_t epoch_seen_ = 0;
    bool dirty_ = false;
    static inline uint64_t epoch_ = 1;
};

}  // namespace engine
