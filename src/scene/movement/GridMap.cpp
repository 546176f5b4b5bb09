/*
 * Stores the state of the fine cells in one flat array and converts logic positions, world
 * positions and indexes into it. Awake builds the cells and then the hidden overlay, which needs
 * their dimensions. Placing a building with MarkBuilding records its cells in the building's list;
 * MarkBlocked then sets the blocked flags and sorts that list into blocked, free and wander cells,
 * so placing has to come first. Access goes through a bounds check that yields null off the grid.
 * GridBlocker marks an area without a building through the same call.
 */
#include "scene/movement/GridMap.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/base/FieldReaders.h"
#include "engine/view3d/MeshRenderer.h"
#include "scene/movement/GridBuilding.h"

namespace scene {
namespace {

constexpr std::string_view kOverlayName = "GridOverlay";
// Reaches two cells to either side, a square of 5 by 5 cells.
constexpr int kNearRadius = 2;
constexpr float kZeroSize = 1e-10f;
// Larger than the indexes of the default grid, so the first free cell found replaces it.
constexpr int kCornerStart = 1000;
const engine::Color kOverlayColour{1, 1, 1, 0.5f};

GridPoint ReadPoint(const engine::Json& fields, std::string_view key, GridPoint fallback) {
    engine::Vec2 v = engine::fields::GetVec2(fields, key, {static_cast<float>(fallback.x), static_cast<float>(fallback.z)});
    return {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y))};
}

}  // namespace

GridMap::~GridMap() {
    // A second grid that goes away must not clear the reference to the first.
    if (instance_.Get() == this) instance_.Reset();
}

void GridMap::Configure(const engine::Json& fields) {
    logicWidth = engine::json::GetInt(fields, "logicWidth", logicWidth);
    logicHeight = engine::json::GetInt(fields, "logicHeight", logicHeight);
}

void GridMap::Awake() {
    // The first grid to wake stays the shared one; a later one still builds its own cells.
    if (!instance_) instance_ = this;
    BuildCells();
    BuildOverlay();
}

void GridMap::BuildCells() {
    fineWidth_ = std::max(0, logicWidth * RealGridCountOfOneLogicGrid);
    fineHeight_ = std::max(0, logicHeight * RealGridCountOfOneLogicGrid);
    gridSize_ = LogicGridWidth / static_cast<float>(RealGridCountOfOneLogicGrid);
    cells_.assign(static_cast<size_t>(fineWidth_) * static_cast<size_t>(fineHeight_), GridCell{});
    // Cells of equal x lie together. With a height of 100, cell (2, 3) is at 3 + 2 * 100 = 203,
    // the same formula as CellIndex, and the two must stay in step.
    for (int x = 0; x < fineWidth_; ++x)
        for (int z = 0; z < fineHeight_; ++z) cells_[static_cast<size_t>(z + x * fineHeight_)].coordinate = {x, z};
}

void GridMap::BuildOverlay() {
    auto* object = engine::GameObject::Create(std::string(kOverlayName), &gameObject());
    float width = static_cast<float>(fineWidth_) * gridSize_;
    float height = static_cast<float>(fineHeight_) * gridSize_;
    // The quad is placed by its centre: a width of 100 from -50 puts it at x = 0.
    object->transform().SetPosition({StartX + width / 2, kOverlayHeight, StartY + height / 2});
    // A quad stands upright, so a quarter turn about x lays it on the floor.
    object->transform().SetLocalEulerAngles({90, 0, 0});
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->shape = engine::MeshRenderer::Shape::Quad;
    renderer->size = {width, height, 1};
    renderer->color = kOverlayColour;
    renderer->SetEnabled(false);
    overlay_ = renderer;
}

void GridMap::ShowGridMesh(bool visible) {
    if (auto* r = overlay_.Get()) r->SetEnabled(visible);
}

bool GridMap::IsGridMeshShown() const {
    auto* r = overlay_.Get();
    return r && r->Enabled();
}

int GridMap::CellIndex(int x, int z) const {
    if (x < 0 || z < 0 || x > fineWidth_ - 1 || z > fineHeight_ - 1) return -1;
    return z + x * fineHeight_;
}

const GridCell* GridMap::CellAt(int x, int z) const {
    int i = CellIndex(x, z);
    return i < 0 ? nullptr : &cells_[static_cast<size_t>(i)];
}

GridCell* GridMap::MutableCell(int x, int z) {
    int i = CellIndex(x, z);
    return i < 0 ? nullptr : &cells_[static_cast<size_t>(i)];
}

// Needs floor, since a plain cast rounds toward zero: with the default origin, x = -50.5 gives
// cell -1, while a cast would give 0, a cell on the grid.
GridPoint GridMap::WorldToLogicCell(engine::Vec3 world) {
    return {static_cast<int>(std::floor((world.x - StartX) / LogicGridWidth)),
            static_cast<int>(std::floor((world.z - StartY) / LogicGridWidth))};
}

// The half cell moves from the corner to the middle: with the default settings cell 0 has its
// centre at -49.5. The height is 0, whatever the floor is.
engine::Vec3 GridMap::FineCellCenter(int x, int z) {
    float s = LogicGridWidth / static_cast<float>(RealGridCountOfOneLogicGrid);
    return {StartX + static_cast<float>(x) * s + s / 2, 0, StartY + static_cast<float>(z) * s + s / 2};
}

bool GridMap::IsBlocked(int x, int z) const {
    const GridCell* c = CellAt(x, z);
    return !c || c->blocked;
}

engine::GameObject* GridMap::BuildingAt(int x, int z) const {
    const GridCell* c = CellAt(x, z);
    return c ? c->occupant.Get() : nullptr;
}

void GridMap::AddWalkerCount(int x, int z, int n) {
    // A position off the grid is ignored. The sum is not limited, so callers have to pair an added
    // walker with a removed one.
    if (GridCell* c = MutableCell(x, z)) c->walkerCount += n;
}

bool GridMap::IsAreaFree(GridPoint p, GridPoint w) const {
    const int r = RealGridCountOfOneLogicGrid;
    const int x0 = r * p.x, z0 = r * p.z, x1 = r * (p.x + w.x), z1 = r * (p.z + w.z);
    // The end is exclusive: on 100 cells, a size of 2 at 98 ends at 100 and fits, while a size of
    // 3 ends at 101 and does not.
    if (x1 > fineWidth_ || z1 > fineHeight_) return false;
    for (int x = x0; x < x1; ++x)
        for (int z = z0; z < z1; ++z)
            if (const GridCell* c = CellAt(x, z); c && c->occupied) return false;
    return true;
}

// The object's own cells do not count, so a building can be tested at a place that overlaps where
// it stands now. A null object or a start off the grid counts as taken.
bool GridMap::IsAreaTakenByOther(const engine::GameObject* object, GridPoint p, GridPoint w) const {
    const int r = RealGridCountOfOneLogicGrid;
    if (!object || CellIndex(r * p.x, r * p.z) < 0) return true;
    for (int i = 0; i < r * w.x; ++i) {
        for (int j = 0; j < r * w.z; ++j) {
            const GridCell* c = CellAt(r * p.x + i, r * p.z + j);
            if (c && c->occupied && c->occupant.Get() != object) return true;
        }
    }
    return false;
}

// Removal must repeat the position and size used for placing; otherwise the near counts no longer
// balance and occupants of other cells are cleared.
void GridMap::MarkBuilding(engine::GameObject* object, GridPoint p, GridPoint w, bool place) {
    if (!object || p.x < 0 || p.z < 0) return;
    if (static_cast<float>(w.x * w.x + w.z * w.z) < kZeroSize) return;
    GridBuilding* building = object->GetComponent<GridBuilding>();
    const int r = RealGridCountOfOneLogicGrid;
    for (int i = 0; i < r * w.x; ++i) {
        for (int j = 0; j < r * w.z; ++j) {
            const int x = r * p.x + i, z = r * p.z + j;
            GridCell* cell = MutableCell(x, z);
            if (!cell) continue;
            cell->occupied = place;
            if (place) {
                cell->occupant = object;
                // The building's list stops at its capacity, 16 cells for a size of 2 by 2;
                // further cells are still marked on the grid.
                if (building && static_cast<int>(building->GridsOccupied.size()) < building->OccupiedCount())
                    building->GridsOccupied.push_back({x, z});
            } else {
                cell->occupant.Reset();
            }
            // The cell counts itself as near. With a factor of 1, a 2 by 2 building therefore
            // gives its own four cells a count of 4 each.
            for (int dx = -kNearRadius; dx <= kNearRadius; ++dx)
                for (int dz = -kNearRadius; dz <= kNearRadius; ++dz)
                    if (GridCell* near = MutableCell(x + dx, z + dz)) near->nearBuildingCount += place ? 1 : -1;
        }
    }
}

void GridMap::MarkBlocked(engine::GameObject* object, GridPoint p, GridPoint w, bool block) {
    if (!object) return;
    const int r = RealGridCountOfOneLogicGrid;
    for (int i = 0; i < w.x * r; ++i)
        for (int j = 0; j < w.z * r; ++j)
            if (GridCell* cell = MutableCell(p.x * r + i, p.z * r + j)) cell->blocked = block;
    // Unblocking changes the flags and leaves the building's lists as they were.
    if (!block) return;
    // Runs after the flags are set, because the sorting reads them back through IsBlocked.
    if (GridBuilding* building = object->GetComponent<GridBuilding>()) FillBuildingCells(*building);
}

void GridMap::FillBuildingCells(GridBuilding& b) {
    const GridMap* grid = Instance();
    GridPoint corner{kCornerStart, kCornerStart};
    for (GridPoint c : b.GridsOccupied) {
        const bool blocked = grid ? grid->IsBlocked(c.x, c.z) : false;
        auto& list = blocked ? b.GridsBlocked : b.GridUnblocked;
        const int capacity = blocked ? b.BlockedCount() : b.FreeCount();
        // The first cell whose list is already full ends the whole loop, so neither list grows
        // past its count.
        if (static_cast<int>(list.size()) >= capacity) break;
        list.push_back(c);
        // A cell takes over when either coordinate is smaller, so the result depends on the order:
        // after (4, 7), the cell (5, 6) wins by its z.
        if (!blocked && (c.z < corner.z || c.x < corner.x)) corner = c;
    }
    const int length = b.WanderCount();
    if (length <= 0) return;
    b.GridForWander.assign(static_cast<size_t>(length), GridPoint{});
    b.GridForWander[0] = corner;
    // Odd slots run along x and even slots along z, forming an L from the corner. SizeX = 2 gives
    // a length of 7: the corner, then k = 1 to 3 filling slots 1 to 6. The bound keeps slot 2 * k
    // inside the list.
    for (int k = 1; 2 * k - 1 < length - 1; ++k) {
        b.GridForWander[static_cast<size_t>(2 * k - 1)] = {corner.x + k, corner.z};
        b.GridForWander[static_cast<size_t>(2 * k)] = {corner.x, corner.z + k};
    }
}

void GridBlocker::Configure(const engine::Json& fields) {
    size = ReadPoint(fields, "size", size);
    posOffset = ReadPoint(fields, "posOffset", posOffset);
    bBlock = engine::json::GetBool(fields, "block", bBlock);
}

void GridBlocker::Update() {
    if (initialized_) return;
    GridMap* grid = GridMap::Instance();
    // Tries again next frame, so a blocker may exist before the grid does.
    if (!grid) return;
    const float l = GridMap::LogicGridWidth;
    engine::Vec3 p = transform().Position();
    engine::Vec3 corner{p.x - l * (l * static_cast<float>(size.x) * 0.5f), 0,
                        p.z - l * (l * static_cast<float>(size.z) * 0.5f)};
    logicPos = GridMap::WorldToLogicCell(corner);
    if (bBlock) {
        // The offset is subtracted: logicPos (58, 58) with offset (1, 0) blocks from (57, 58). The
        // member logicPos itself keeps the value without the offset.
        grid->MarkBlocked(&gameObject(), logicPos - posOffset, size, true);
        engine::Log::Debug("Grid blocker " + gameObject().Name() + " blocks " + std::to_string(size.x) + " x " +
                           std::to_string(size.z) + " cells at " + std::to_string(logicPos.x) + ", " +
                           std::to_string(logicPos.z));
    }
    // Also set when bBlock is false, so turning bBlock on afterwards has no effect.
    initialized_ = true;
}

void InitialRotation::Configure(const engine::Json& fields) {
    angle = engine::fields::GetVec3(fields, "angle", angle);
}

// Applied once at the start; a later change of angle does not turn the object.
void InitialRotation::Start() {
    transform().SetEulerAngles(angle);
}

}  // namespace scene
