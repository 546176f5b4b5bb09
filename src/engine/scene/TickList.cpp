#include "engine/scene/TickList.h"

#include "engine/scene/Behaviour.h"

namespace engine {

uint32_t& TickList::SlotOf(Behaviour* behaviour) const { return behaviour->listSlots_[which_]; }

void TickList::Add(Behaviour* behaviour) {
    uint32_t& slot = SlotOf(behaviour);
    if (slot != kNoSlot) return;
    slot = static_cast<uint32_t>(entries_.size());
    entries_.push_back(behaviour);
}

void TickList::Remove(Behaviour* behaviour) {
    uint32_t& slot = SlotOf(behaviour);
    if (slot == kNoSlot) return;
    if (slot < entries_.size() && entries_[slot] == behaviour) {
        entries_[slot] = nullptr;
        ++holes_;
    }
    slot = kNoSlot;
}

void TickList::Compact(bool force) {
    if (holes_ == 0) return;
    if (!force && holes_ * 4 < entries_.size()) return;
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Behaviour* b = entries_[i];
        if (!b) continue;
        if (kept != i) {
            entries_[kept] = b;
            SlotOf(b) = static_cast<uint32_t>(kept);
        }
        ++kept;
    }
    entries_.resize(kept);
    holes_ = 0;
}

void TickList::Clear() {
    // No entry is read: by now every behaviour has left the list or been freed.
    entries_.clear();
    holes_ = 0;
}

}  // namespace engine
