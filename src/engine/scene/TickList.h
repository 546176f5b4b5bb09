#pragma once
// An ordered list of behaviours that the scene walks: every registered behaviour, or
// those that take part in one of the frame passes. A removal leaves a hole, so a walk
// under way keeps its positions; holes are squeezed out between passes once they are a
// good part of the list, which keeps the walk over a dense array without a sweep of
// every behaviour on every frame that destroys one.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

// The scene's lists. Each behaviour keeps its slot in every list it is in.
enum class SceneList : uint8_t { All, Update, LateUpdate, FixedUpdate };
inline constexpr size_t kSceneListCount = 4;
inline constexpr uint32_t kNoSlot = UINT32_MAX;

class TickList {
public:
    explicit TickList(SceneList which) : which_(static_cast<size_t>(which)) {}

    // Slots, holes included; a hole reads null.
    size_t Size() const { return entries_.size(); }
    Behaviour* At(size_t slot) const { return entries_[slot]; }
    size_t LiveCount() const { return entries_.size() - holes_; }

    // Appends: the newest behaviour is walked last.
    void Add(Behaviour* behaviour);
    // Leaves a hole in its slot; nothing when it is not in the list.
    void Remove(Behaviour* behaviour);
    // Squeezes the holes out, keeping the order, once they are a quarter of the list
    // (or always with `force`). Never called while the list is walked.
    void Compact(bool force = false);
    // Forgets every entry without reading it (the behaviours are gone).
    void Clear();

private:
    uint32_t& SlotOf(Behaviour* behaviour) const;

    std::vector<Behaviour*> entries_;
    size_t holes_ = 0;
    size_t which_;
};

}  // namespace engine
