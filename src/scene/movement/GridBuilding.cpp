/*
 * Answers which cell of a building a walker should head for, and sizes the building's cell lists.
 * GridMap fills the lists when it marks the building placed and blocked; NearestFreeCell then
 * reads the occupied cells and asks the grid which are blocked at that moment. AllocateLists has
 * to run before the filling, since it empties what is there.
 */
#include "scene/movement/GridBuilding.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace scene {
namespace {

constexpr std::string_view kNoFreeCellWarning = "Grid building: no free cell near the target";

float Distance(GridPoint a, GridPoint b) {
    float dx = static_cast<float>(a.x - b.x);
    float dz = static_cast<float>(a.z - b.z);
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

// Depends on SizeX alone. From 2 to 5 the count is the square of 2 * (SizeX - 1), so 4 gives 6 * 6
// = 36. GridMap uses it as the limit of GridsBlocked, so a size outside 1 to 5 gets no blocked
// cells listed.
int GridBuilding::BlockedCount() const {
    switch (SizeX) {
        case 1:
        case 2: return 4;
        case 3: return 16;
        case 4: return 36;
        case 5: return 64;
        default: return 0;
    }
}

void GridBuilding::AllocateLists() {
    GridsOccupied.clear();
    GridsBlocked.clear();
    GridUnblocked.clear();
    GridForWander.clear();
    GridsOccupied.reserve(static_cast<size_t>(std::max(0, OccupiedCount())));
    GridsBlocked.reserve(static_cast<size_t>(std::max(0, BlockedCount())));
    // FreeCount can be negative: 5 by 1 gives 20 - 64 = -44. Without the clamp the cast to size_t
    // would ask for an enormous reserve.
    GridUnblocked.reserve(static_cast<size_t>(std::max(0, FreeCount())));
    GridForWander.reserve(static_cast<size_t>(std::max(0, WanderCount())));
}

bool GridBuilding::Contains(int x, int z) const {
    for (GridPoint c : GridsOccupied)
        if (c.x == x && c.z == z) return true;
    return false;
}

GridPoint GridBuilding::NearestFreeCell(GridPoint target) const {
    const GridMap* grid = GridMap::Instance();
    // Without a grid nothing counts as blocked.
    auto blocked = [grid](GridPoint c) { return grid ? grid->IsBlocked(c.x, c.z) : false; };
    if (Contains(target.x, target.z) && !blocked(target)) return target;

    GridPoint best{-1, -1};
    float bestDistance = kFarAway;
    for (GridPoint c : GridsOccupied) {
        if (blocked(c)) continue;
        float d = Distance(c, target);
        // The strict comparison keeps the first of two equally near cells, in the order of
        // GridsOccupied.
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    if (bestDistance < kFarAway) return best;

    // Reached when no cell of the building is free. Neighbours off the grid count as blocked, so
    // they are not returned.
    for (GridPoint c : GridsOccupied) {
        for (int i = -1; i <= 1; ++i) {
            for (int j = -1; j <= 1; ++j) {
                GridPoint n{c.x + i, c.z + j};
                if (blocked(n)) continue;
                float d = Distance(n, target);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = n;
                }
            }
        }
    }
    if (bestDistance < kFarAway) return best;
    engine::Log::Warning(kNoFreeCellWarning);
    return {-1, -1};
}

// The present values serve as defaults, so a missing field keeps its value. A new size does not
// touch the lists; AllocateLists has to run for that.
void GridBuilding::Configure(const engine::Json& fields) {
    using engine::json::GetInt;
    PosX = GetInt(fields, "posX", PosX);
    PosY = GetInt(fields, "posY", PosY);
    SizeX = GetInt(fields, "sizeX", SizeX);
    SizeY = GetInt(fields, "sizeY", SizeY);
    type = GetInt(fields, "type", type);
    level = GetInt(fields, "level", level);
}

}  // namespace scene
