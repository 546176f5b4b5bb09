#pragma once
// A placeable building on the logic grid: its logic position and size, and four lists of
// fine cells that the grid fills when the building is placed and blocked (the cells it
// stands on, those blocked for walking, those left free, and the cells to wander to).
// Each list has a fixed capacity that follows from the building's size.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "scene/movement/GridMap.h"

namespace scene {

class GridBuilding : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "GridBuilding";
    static constexpr float kFarAway = 100000000.0f;

    int PosX = 0;
    int PosY = 0;
    int SizeX = 1;
    int SizeY = 1;
    int index = 0;
    int type = 0;
    int level = 0;
    bool bNotValid = false;

    std::vector<GridPoint> GridsBlocked;
    std::vector<GridPoint> GridsOccupied;
    std::vector<GridPoint> GridUnblocked;
    std::vector<GridPoint> GridForWander;

    // Capacities of the lists, from the size.
    int OccupiedCount() const { return SizeX * SizeY * 4; }
    int BlockedCount() const;
    int FreeCount() const { return OccupiedCount() - BlockedCount(); }
    int WanderCount() const { return SizeX * 4 - 1; }

    // Empties the lists and reserves their capacities.
    void AllocateLists();
    bool Contains(int x, int z) const;
    // The cell to walk to for a target cell: the target itself when it is one of the
    // building's cells and not blocked, else the nearest unblocked cell of the building,
    // else the nearest unblocked neighbour of its cells; (-1, -1) when there is none.
    GridPoint NearestFreeCell(GridPoint target) const;

    // Fields: "posX", "posY", "sizeX", "sizeY", "type", "level".
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override { AllocateLists(); }
};

}  // namespace scene
