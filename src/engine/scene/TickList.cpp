/*
 * Keeps behaviours sorted by scene order, so additions and removals find their place by binary
 * search. Removing only nulls an entry, and Compact erases the nulls later. `holes_` must match
 * the number of null entries, because LiveCount is derived from it.
 */
#include "engine/scene/TickList.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"

namespace engine {

// Holes keep their order number, so the search works across them.
std::vector<TickList::Entry>::iterator TickList::Find(uint64_t order) {
    return std::lower_bound(entries_.begin(), entries_.end(), order,
                            [](const Entry& e, uint64_t o) { return e.order < o; });
}

void TickList::Add(Behaviour* behaviour) {
    const uint64_t order = behaviour->sceneOrder_;
    if (entries_.empty() || entries_.back().order < order) {
        entries_.push_back({order, behaviour});
        return;
    }
    auto it = Find(order);
    if (it != entries_.end() && it->order == order) {
        if (it->behaviour) return;  // already in
        it->behaviour = behaviour;  // its old hole is still there
        --holes_;
        return;
    }
    entries_.insert(it, {order, behaviour});
}

void TickList::Remove(const Behaviour* behaviour) {
    auto it = Find(behaviour->sceneOrder_);
    if (it == entries_.end() || it->behaviour != behaviour) return;
    it->behaviour = nullptr;
    ++holes_;
}

void TickList::RemoveAt(size_t position) {
    if (!entries_[position].behaviour) return;
    entries_[position].behaviour = nullptr;
    ++holes_;
}

void TickList::Compact() {
    // With 3 holes, 12 entries are squeezed (3 * 4 = 12) but 13 are left alone.
    if (holes_ == 0 || holes_ * 4 < entries_.size()) return;
    std::erase_if(entries_, [](const Entry& e) { return e.behaviour == nullptr; });
    holes_ = 0;
}

void TickList::Clear() {
    entries_.clear();
    holes_ = 0;
}

}  // namespace engine
