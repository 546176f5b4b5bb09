#pragma once
// The walkable area as a grid of square cells on the world x/z plane: which cells can be
// walked, what entering each costs, and which cells are joined. Blocker boxes and
// forbidden cells decide walkability; PathFinder searches it.
//
// Inputs and when they apply:
//   blocker boxes (AddBlocker ...)  at the next Rescan, which recomputes walkability;
//   forbidden cells and cell costs   at once.
// Every change that can alter a path raises Version(), so cached results know they are
// stale.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct GridCell {
    int x = 0;
    int z = 0;
    constexpr bool operator==(const GridCell&) const = default;
};

struct GridGraphSettings {
    Vec3 origin{-50, 0, -50};  // world x and z of the grid's lower corner; y is the floor height
    float cellSize = 1.0f;
    int width = 100;   // cells along x
    int height = 100;  // cells along z
};

// A box in world space; only its footprint on the floor matters. It may be turned about
// the vertical axis.
struct BlockerBox {
    Vec3 center;
    Vec3 size{1, 1, 1};
    float yawDegrees = 0;
};

class GridGraph {
public:
    static constexpr int kMaxSide = 4096;
    static constexpr float kMinCellSize = 0.01f;
    static constexpr float kMaxCost = 1000.0f;

    // Settings out of range are clamped (and logged): sides to [1, kMaxSide], the cell
    // size to at least kMinCellSize.
    explicit GridGraph(const GridGraphSettings& settings = {});

    const GridGraphSettings& Settings() const { return settings_; }
    int Width() const { return settings_.width; }
    int Height() const { return settings_.height; }
    int CellCount() const { return settings_.width * settings_.height; }
    float CellSize() const { return settings_.cellSize; }

    bool Contains(GridCell cell) const {
        return cell.x >= 0 && cell.z >= 0 && cell.x < settings_.width && cell.z < settings_.height;
    }
    // The cell a world point lies in (it may be off the grid).
    GridCell CellAt(Vec3 world) const;
    // The centre of a cell at floor height.
    Vec3 CellCenter(GridCell cell) const;

    // Off-grid cells are not walkable.
    bool IsWalkable(GridCell cell) const { return Contains(cell) && walkable_[Index(cell)] != 0; }
    // Marks a cell as never walkable (or lifts the mark); applies at once.
    void SetForbidden(GridCell cell, bool forbidden);
    bool IsForbidden(GridCell cell) const { return Contains(cell) && forbidden_[Index(cell)] != 0; }
    // Cost of stepping onto the cell, as a multiplier of the step's length: clamped to
    // [1, kMaxCost] (a non-number counts as 1); applies at once.
    void SetCost(GridCell cell, float cost);
    float Cost(GridCell cell) const { return Contains(cell) ? cost_[Index(cell)] : 1.0f; }
    // True when some cell costs more than 1 (searches of uniform grids take a faster way).
    bool HasCosts() const { return costlyCells_ > 0; }

    // Blocker boxes, applied by Rescan. Ids are never reused.
    int AddBlocker(const BlockerBox& box);
    bool UpdateBlocker(int id, const BlockerBox& box);
    bool RemoveBlocker(int id);
    void ClearBlockers();
    size_t BlockerCount() const { return blockers_.size(); }

    // Recomputes walkability: a cell is blocked when it is forbidden or its centre lies
    // inside the footprint of a registered blocker or of one of `extra` (boxes that count
    // for this scan only, such as the scene's blocker objects).
    void Rescan(std::span<const BlockerBox> extra = {});

    // The walkable cell whose centre is nearest to the point, within `maxDistance` world
    // units of it; the point's own cell when that is walkable. None when there is none.
    std::optional<GridCell> NearestWalkable(Vec3 world, float maxDistance) const;

    // True when a walk from one walkable cell to the other exists.
    bool Connected(GridCell a, GridCell b) const;

    // Raised by every change that can alter a path (rescans, forbidden cells, costs).
    uint64_t Version() const { return version_; }

    // --- For the search: cells are also numbered on a grid with a one-cell border of
    // never-walkable cells, so a neighbour step needs no bounds test.
    // The eight steps: four straight ones, then the diagonals.
    static constexpr int kStepX[8] = {1, -1, 0, 0, 1, -1, 1, -1};
    static constexpr int kStepZ[8] = {0, 0, 1, -1, 1, 1, -1, -1};
    int StepOffset(int step) const { return kStepX[step] + kStepZ[step] * PaddedWidth(); }
    int PaddedWidth() const { return settings_.width + 2; }
    int PaddedCount() const { return (settings_.width + 2) * (settings_.height + 2); }
    int PaddedIndex(GridCell cell) const { return (cell.z + 1) * PaddedWidth() + cell.x + 1; }
    GridCell CellOfPadded(int padded) const {
        return {padded % PaddedWidth() - 1, padded / PaddedWidth() - 1};
    }
    // Per padded cell: non-zero when walkable; its moves (below); the step cost
    // multiplier; the component number (0 for blocked cells).
    // Moves: bit k (0..7) set when step k may be taken from the cell (onto a walkable
    // cell, a diagonal only with both side cells walkable); bit kStopBit + k (k 0..3)
    // set when a straight run in direction k that arrives here must stop, because a side
    // opens here that was closed one cell back (where a jump-point search branches).
    static constexpr int kStopBit = 8;
    static constexpr uint16_t kStepBits = 0xFF;
    const uint8_t* PaddedWalkable() const { return paddedWalkable_.data(); }
    const uint16_t* PaddedMoves() const { return paddedMoves_.data(); }
    const float* PaddedCost() const { return paddedCost_.data(); }
    const uint32_t* Components() const;

private:
    int Index(GridCell cell) const { return cell.z * settings_.width + cell.x; }
    void BlockFootprint(const BlockerBox& box, std::vector<uint8_t>& blocked) const;
    void RefreshCell(GridCell cell);
    void RefreshMoves(int padded);
    void RefreshMovesAround(GridCell cell);
    void Changed() {
        ++version_;
        componentsDirty_ = true;
    }
    void LabelComponents() const;

    struct Blocker {
        int id;
        BlockerBox box;
    };

    GridGraphSettings settings_;
    std::vector<uint8_t> walkable_;
    std::vector<uint8_t> forbidden_;
    std::vector<uint8_t> blockedByBoxes_;
    std::vector<float> cost_;
    std::vector<uint8_t> paddedWalkable_;
    std::vector<uint16_t> paddedMoves_;
    std::vector<float> paddedCost_;
    std::vector<Blocker> blockers_;
    int nextBlockerId_ = 1;
    int costlyCells_ = 0;
    uint64_t version_ = 1;
    // Connected parts, labelled when first asked for after a change.
    mutable std::vector<uint32_t> components_;
    mutable std::vector<int> floodStack_;
    mutable bool componentsDirty_ = true;
};

}  // namespace engine
