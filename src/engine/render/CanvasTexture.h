#pragma once
// A texture made from an image on first use, once per canvas; the last two canvases
// keep theirs (a frame drawn on the window and on an offscreen canvas uploads nothing
// again). When the backend replaces its canvas (or a test's canvas goes away) it calls
// InvalidateAll, and every cached texture is made again on its next use.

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
    // The image changed: the next Get on each canvas uploads it again.
    void MarkChanged() {
        for (Slot& slot : slots_) slot.dirty = true;
    }
    // Drops the cached ids without destroying them (their canvases may be gone).
    void Forget() {
        for (Slot& slot : slots_) slot = Slot{};
    }

    static void InvalidateAll() { ++epoch_; }

private:
    struct Slot {
        Canvas* canvas = nullptr;
        TextureId id = 0;
        uint64_t epochSeen = 0;
        uint64_t lastUse = 0;
        bool dirty = false;
    };
    static constexpr int kCanvases = 2;
    Slot slots_[kCanvases];
    uint64_t uses_ = 0;
    static inline uint64_t epoch_ = 1;
};

}  // namespace engine
