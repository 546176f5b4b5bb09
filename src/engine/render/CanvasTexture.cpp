#include "engine/render/CanvasTexture.h"

namespace engine {

TextureId CanvasTexture::Get(Canvas& canvas, const Image& image) {
    if (image.Empty()) return 0;
    Slot* slot = nullptr;
    for (Slot& s : slots_)
        if (s.canvas == &canvas && s.epochSeen == epoch_ && s.id != 0) slot = &s;
    if (slot && !slot->dirty) {
        slot->lastUse = ++uses_;
        return slot->id;
    }
    if (slot) {
        // A texture of the same live canvas is replaced.
        canvas.DestroyTexture(slot->id);
    } else {
        // A free or stale slot, else the one used longest ago; its texture is just
        // dropped (its canvas may be gone).
        slot = &slots_[0];
        for (Slot& s : slots_) {
            const bool free = s.id == 0 || s.epochSeen != epoch_;
            const bool slotFree = slot->id == 0 || slot->epochSeen != epoch_;
            if (free && !slotFree) slot = &s;
            else if (free == slotFree && s.lastUse < slot->lastUse) slot = &s;
        }
    }
    slot->canvas = &canvas;
    slot->epochSeen = epoch_;
    slot->dirty = false;
    slot->lastUse = ++uses_;
    slot->id = canvas.CreateTexture(image);
    return slot->id;
}

}  // namespace engine
