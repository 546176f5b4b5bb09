#pragma once
// The airport's logic grid: one scene object that lays square cells over the floor and
// records, per cell, whether a building stands on it, whether walking through it is
// blocked, how many building cells are near and how many grid walkers stand on it.
// Buildings are placed and blockers marked in logic cells; the grid stores fine cells,
// RealGridCountOfOneLogicGrid of them along each side of a logic cell. Placing, testing
// and blocking all convert with that one factor, so a building and a blocker of the same
// logic area always cover the same fine cells.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace scene {

class GridBuilding;

// A cell position on the grid (logic or fine cells, as the caller says).
struct GridPoint {
    int x = 0;
    int z = 0;
    friend bool operator==(GridPoint a, GridPoint b) { return a.x == b.x && a.z == b.z; }
    friend GridPoint operator+(GridPoint a, GridPoint b) { return {a.x + b.x, a.z + b.z}; }
    friend GridPoint operator-(GridPoint a, GridPoint b) { return {a.x - b.x, a.z - b.z}; }
};

struct GridCell {
    GridPoint coordinate;
    int nearBuildingCount = 0;  // building cells within two cells in x and z
    bool occupied = false;      // a building stands on it
    bool blocked = false;       // walking through it is not allowed
    bool walkable = true;
    int reserved = 0;
    int walkerCount = 0;
    engine::Ref<engine::GameObject> occupant;
};

class GridMap : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "GridMap";
    // The grid's scene object.
    static constexpr std::string_view kObjectName = "LogicGrid";

    // Class-wide settings.
    static inline float StartX = -50.0f;
    static inline float StartY = -50.0f;
    static inline float LogicGridWidth = 1.0f;
    static inline int RealGridCountOfOneLogicGrid = 1;
    static constexpr float kOverlayHeight = 0.05f;

    // The grid in use (the first one created), or null.
    static GridMap* Instance() { return instance_.Get(); }

    int logicWidth = 100;
    int logicHeight = 100;

    ~GridMap() override;

    int FineWidth() const { return fineWidth_; }
    int FineHeight() const { return fineHeight_; }
    float GridSize() const { return gridSize_; }
    const std::vector<GridCell>& Cells() const { return cells_; }

    // -1 off the grid, else z + x * fineHeight.
    int CellIndex(int x, int z) const;
    const GridCell* CellAt(int x, int z) const;
    static GridPoint WorldToLogicCell(engine::Vec3 world);
    static engine::Vec3 FineCellCenter(int x, int z);
    // Off the grid counts as blocked.
    bool IsBlocked(int x, int z) const;
    engine::GameObject* BuildingAt(int x, int z) const;
    void AddWalkerCount(int x, int z, int n);

    // Logic position and size; converted to fine cells with the class-wide factor.
    bool IsAreaFree(GridPoint logicPos, GridPoint logicSize) const;
    bool IsAreaTakenByOther(const engine::GameObject* object, GridPoint logicPos, GridPoint logicSize) const;
    void MarkBuilding(engine::GameObject* object, GridPoint logicPos, GridPoint logicSize, bool place);
    void MarkBlocked(engine::GameObject* object, GridPoint logicPos, GridPoint logicSize, bool block);

    void ShowGridMesh(bool visible);
    bool IsGridMeshShown() const;

    // Fields: "logicWidth", "logicHeight".
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    GridCell* MutableCell(int x, int z);
    void BuildCells();
    void BuildOverlay();
    static void FillBuildingCells(GridBuilding& building);

    static inline engine::Ref<GridMap> instance_;
    int fineWidth_ = 50;
    int fineHeight_ = 50;
    float gridSize_ = 1.0f;
    std::vector<GridCell> cells_;
    engine::Ref<engine::MeshRenderer> overlay_;
};

// Marks its logic area blocked on the grid once, on its first frame after the grid exists.
class GridBlocker : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "GridBlocker";

    GridPoint logicPos;
    GridPoint size{1, 1};
    GridPoint posOffset;
    bool bBlock = true;

    bool Initialized() const { return initialized_; }
    // Fields: "size" [x, z], "posOffset" [x, z], "block".
    void Configure(const engine::Json& fields) override;

protected:
    void Update() override;

private:
    bool initialized_ = false;
};

// Sets its object's world Euler angles when the object starts.
class InitialRotation : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "InitialRotation";
    engine::Vec3 angle;
    // Fields: "angle" [x, y, z].
    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
};

// The four unit steps of the grid.
struct GridDirections {
    static constexpr engine::Vec3 StepPlusX() { return {1, 0, 0}; }
    static constexpr engine::Vec3 StepPlusZ() { return {0, 0, 1}; }
    static constexpr engine::Vec3 StepMinusX() { return {-1, 0, 0}; }
    static constexpr engine::Vec3 StepMinusZ() { return {0, 0, -1}; }
};

}  // namespace scene
