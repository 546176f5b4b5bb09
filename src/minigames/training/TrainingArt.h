#pragma once
// The pictures of the training games, drawn by the program: the slot machine's item
// icons (one per reel item, and the placeholder for "no goal item") as two atlases, and
// the plate game's fifteen patterns of each training book's set as images.

#include <cstdint>
#include <memory>

namespace engine {
class Image;
}

namespace training {

class TrainingArt {
public:
    // Registers the slot machine's two atlases unless they are registered.
    static void RegisterAtlases();
    // The pattern picture of a plate: pattern id (0 to 14) of the set of `gameType`.
    // Ids outside 0..14 repeat the set's shapes; it is never null.
    static std::shared_ptr<const engine::Image> Pattern(int32_t patternId, int32_t gameType);
};

}  // namespace training
