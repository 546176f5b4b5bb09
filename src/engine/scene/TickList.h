#pragma once
// An ordered list of behaviours that the scene walks: every registered behaviour, or
// the started ones that take part in one frame pass. Entries stay sorted by the order
// in which the behaviours were added to the scene, whenever each one joins. A removal
// leaves a hole, so a walk under way keeps its positions; holes are squeezed out
// between passes once they are a good part of the list. Neither removal nor squeezing
// reads the behaviours, so a frame that destroys one does not sweep every behaviour.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

// The scene's lists.
enum class SceneList : uint8_t { All, Update, LateUpdate, FixedUpdate };
inline constexpr size_t kSceneListCount = 4;

class TickList {
public:
    // Positions, holes included; a hole reads null.
    size_t Size() const { return entries_.size(); }
    Behaviour* At(size_t position) const { return entries_[position].behaviour; }
    size_t LiveCount() const { return entries_.size() - holes_; }

    // Puts it in its place by the order it was added to the scene: at the end when it is
    // the newest (the usual case), else between its neighbours. Never called while the
    // list is walked, except for the newest behaviour.
    void Add(Behaviour* behaviour);
    // Leaves a hole; nothing when it is not in the list.
    void Remove(const Behaviour* behaviour);
    void RemoveAt(size_t position);
    // Squeezes the holes out once they are a quarter of the list. Never called while
    // the list is walked.
    void Compact();
    // Forgets every entry.
    void Clear();

private:
    struct Entry {
        uint64_t order;
        Behaviour* behaviour;
    };
    std::vector<Entry>::iterator Find(uint64_t order);

    std::vector<Entry> entries_;
    size_t holes_ = 0;
};

}  // namespace engine
