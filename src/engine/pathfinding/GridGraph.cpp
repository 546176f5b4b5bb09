/*
 * Keeps walkability and costs per cell, with a padded mirror for the search whose blocked border
 * stands in for bounds tests. A cell's state is derived from its forbidden mark and the box scan,
 * and its move bits are derived from the walkability of the cells around it. Hence every update
 * refreshes cells first, then moves, then calls Changed, which raises the version and marks the
 * component labels stale. Blocker edits only alter the list; Rescan brings them into the grid.
 * Labels are rebuilt when next asked for.
 */
#include "engine/pathfinding/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Runs in the constructor's initialiser, before any array is sized, so every later index
// calculation rests on the clamped sides.
GridGraphSettings Checked(GridGraphSettings s) {
    GridGraphSettings fixed = s;
    fixed.width = std::clamp(s.width, 1, GridGraph::kMaxSide);
    fixed.height = std::clamp(s.height, 1, GridGraph::kMaxSide);
    // The negated comparison also catches NaN. The next test then replaces NaN and infinities with
    // 1, so the order of the two matters.
    if (!(s.cellSize >= GridGraph::kMinCellSize)) fixed.cellSize = GridGraph::kMinCellSize;
    if (!std::isfinite(s.cellSize)) fixed.cellSize = 1.0f;
    if (fixed.width != s.width || fixed.height != s.height || fixed.cellSize != s.cellSize) {
        Log::Warning("Path grid: settings " + std::to_string(s.width) + " x " + std::to_string(s.height) +
                     " cells of " + std::to_string(s.cellSize) + " out of range; using " +
                     std::to_string(fixed.width) + " x " + std::to_string(fixed.height) + " of " +
                     std::to_string(fixed.cellSize));
    }
    return fixed;
}

}  // namespace

GridGraph::GridGraph(const GridGraphSettings& settings) : settings_(Checked(settings)) {
    const size_t cells = static_cast<size_t>(CellCount());
    walkable_.assign(cells, 1);
    forbidden_.assign(cells, 0);
    blockedByBoxes_.assign(cells, 0);
    cost_.assign(cells, 1.0f);
    // All padded cells start blocked and only the inner ones are opened, which leaves the border
    // blocked for good.
    paddedWalkable_.assign(static_cast<size_t>(PaddedCount()), 0);
    paddedCost_.assign(static_cast<size_t>(PaddedCount()), 1.0f);
    paddedMoves_.assign(static_cast<size_t>(PaddedCount()), 0);
    for (int z = 0; z < Height(); ++z)
        for (int x = 0; x < Width(); ++x) paddedWalkable_[static_cast<size_t>(PaddedIndex({x, z}))] = 1;
    // A separate pass, because the moves of a cell read neighbours that must already be set.
    for (int z = 0; z < Height(); ++z)
        for (int x = 0; x < Width(); ++x) RefreshMoves(PaddedIndex({x, z}));
}

// Expects the padded index of a real cell: from a border index the neighbour reads could leave the
// array. A blocked cell gets no moves at all.
void GridGraph::RefreshMoves(int padded) {
    const uint8_t* walkable = paddedWalkable_.data();
    uint16_t moves = 0;
    if (walkable[padded]) {
        for (int k = 0; k < 4; ++k)
            if (walkable[padded + StepOffset(k)]) moves |= static_cast<uint16_t>(1u << k);
        // Diagonal k needs its two straight side steps: x side 0 or 1, z side 2 or 3.
        for (int k = 4; k < 8; ++k) {
            // Step 5 goes to -x and +z, so it needs bits 1 and 2, which the loop above has already
            // set. This keeps paths from cutting the corner of a blocked cell.
            const int sideX = kStepX[k] > 0 ? 0 : 1, sideZ = kStepZ[k] > 0 ? 2 : 3;
            if (walkable[padded + StepOffset(k)] && (moves >> sideX & 1u) && (moves >> sideZ & 1u))
                moves |= static_cast<uint16_t>(1u << k);
        }
        for (int k = 0; k < 4; ++k) {
            // For a run towards +x arriving at (5, 3), the stop bit is set when (5, 4) is open but
            // (4, 4) is blocked, or likewise with (5, 2) and (4, 2).
            const int back = -StepOffset(k);
            const int side = k < 2 ? StepOffset(2) : StepOffset(0);
            if ((walkable[padded + side] && !walkable[padded + back + side]) ||
                (walkable[padded - side] && !walkable[padded + back - side]))
                moves |= static_cast<uint16_t>(1u << (kStopBit + k));
        }
    }
    paddedMoves_[static_cast<size_t>(padded)] = moves;
}

// Moves and stop bits read at most one cell away in each axis, so a change of walkability can only
// affect this block of 3 x 3.
void GridGraph::RefreshMovesAround(GridCell cell) {
    for (int dz = -1; dz <= 1; ++dz)
        for (int dx = -1; dx <= 1; ++dx)
            if (Contains({cell.x + dx, cell.z + dz})) RefreshMoves(PaddedIndex({cell.x + dx, cell.z + dz}));
}

GridCell GridGraph::CellAt(Vec3 world) const {
    // floor rather than a plain cast, which would round towards zero and put points just below the
    // origin into cell 0. With origin -50 and cell size 1, x = -50.5 gives cell -1 and x = 3.7
    // gives cell 53.
    const float fx = std::floor((world.x - settings_.origin.x) / settings_.cellSize);
    const float fz = std::floor((world.z - settings_.origin.z) / settings_.cellSize);
    // Far-off or non-number points land just off the grid rather than overflowing.
    auto toInt = [](float f) { return std::isfinite(f) ? static_cast<int>(std::clamp(f, -2.0f, 1e6f)) : -1; };
    return {toInt(fx), toInt(fz)};
}

Vec3 GridGraph::CellCenter(GridCell cell) const {
    const float s = settings_.cellSize;
    return {settings_.origin.x + (static_cast<float>(cell.x) + 0.5f) * s, settings_.origin.y,
            settings_.origin.z + (static_cast<float>(cell.z) + 0.5f) * s};
}

// Combines two independent marks, so lifting the forbidden mark does not open a cell that a box
// still covers. Moves and version are left to the caller.
void GridGraph::RefreshCell(GridCell cell) {
    const size_t i = static_cast<size_t>(Index(cell));
    walkable_[i] = (forbidden_[i] == 0 && blockedByBoxes_[i] == 0) ? 1 : 0;
    const size_t p = static_cast<size_t>(PaddedIndex(cell));
    paddedWalkable_[p] = walkable_[i];
    paddedCost_[p] = cost_[i];
}

void GridGraph::SetForbidden(GridCell cell, bool forbidden) {
    if (!Contains(cell)) return;
    forbidden_[static_cast<size_t>(Index(cell))] = forbidden ? 1 : 0;
    RefreshCell(cell);
    RefreshMovesAround(cell);
    Changed();
}

void GridGraph::SetCost(GridCell cell, float cost) {
    if (!Contains(cell)) return;
    // std::clamp would let NaN through, so it is replaced first.
    if (std::isnan(cost)) cost = 1.0f;
    float& stored = cost_[static_cast<size_t>(Index(cell))];
    // The old value leaves the count before it is overwritten and the new one enters after, so
    // costlyCells_ stays exact when a cell is set repeatedly. Moves need no refresh, as they
    // depend on walkability alone.
    costlyCells_ -= stored > 1.0f ? 1 : 0;
    stored = std::clamp(cost, 1.0f, kMaxCost);
    costlyCells_ += stored > 1.0f ? 1 : 0;
    RefreshCell(cell);
    Changed();
}

int GridGraph::AddBlocker(const BlockerBox& box) {
    // No Changed call here or in the other blocker edits: the grid itself stays as it was until
    // Rescan.
    blockers_.push_back({nextBlockerId_, box});
    return nextBlockerId_++;
}

bool GridGraph::UpdateBlocker(int id, const BlockerBox& box) {
    for (auto& b : blockers_) {
        if (b.id != id) continue;
        b.box = box;
        return true;
    }
    return false;
}

bool GridGraph::RemoveBlocker(int id) {
    return std::erase_if(blockers_, [id](const Blocker& b) { return b.id == id; }) > 0;
}

// The id counter is not reset, so an old id cannot match a blocker added later.
void GridGraph::ClearBlockers() { blockers_.clear(); }

// Only ever sets marks, so several boxes can add to one array; Rescan clears it beforehand.
void GridGraph::BlockFootprint(const BlockerBox& box, std::vector<uint8_t>& blocked) const {
    const float halfX = std::fabs(box.size.x) * 0.5f;
    const float halfZ = std::fabs(box.size.z) * 0.5f;
    if (!std::isfinite(halfX) || !std::isfinite(halfZ) || !std::isfinite(box.center.x) ||
        !std::isfinite(box.center.z))
        return;
    // The box's local x axis on the floor, turned as the engine turns objects.
    const float yaw = std::isfinite(box.yawDegrees) ? box.yawDegrees : 0.0f;
    const Vec3 axis = Quat::Euler({0, yaw, 0}) * Vec3::Right();
    const float ax = axis.x, az = axis.z;
    // Half sides of the rectangle around the turned box. A 4 x 2 box at 45 degrees gives 0.707 * 2
    // + 0.707 * 1, about 2.12, on both axes.
    const float extentX = std::fabs(ax) * halfX + std::fabs(az) * halfZ;
    const float extentZ = std::fabs(az) * halfX + std::fabs(ax) * halfZ;
    const float s = settings_.cellSize;
    const auto& o = settings_.origin;
    // Cells whose centres can lie inside the footprint's bounding rectangle.
    const int x0 = std::max(0, static_cast<int>(std::ceil((box.center.x - extentX - o.x) / s - 0.5f)));
    const int x1 = std::min(Width() - 1, static_cast<int>(std::floor((box.center.x + extentX - o.x) / s - 0.5f)));
    const int z0 = std::max(0, static_cast<int>(std::ceil((box.center.z - extentZ - o.z) / s - 0.5f)));
    const int z1 = std::min(Height() - 1, static_cast<int>(std::floor((box.center.z + extentZ - o.z) / s - 0.5f)));
    constexpr float kEdge = 1e-4f;  // a centre exactly on an edge counts as inside
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const Vec3 c = CellCenter({x, z});
            const float dx = c.x - box.center.x, dz = c.z - box.center.z;
            const float along = dx * ax + dz * az;    // on the box's local x
            // (-az, ax) is the axis (ax, az) turned a quarter, so this dot product measures along
            // the box's other side.
            const float across = -dx * az + dz * ax;  // on the box's local z
            if (std::fabs(along) <= halfX + kEdge && std::fabs(across) <= halfZ + kEdge)
                blocked[static_cast<size_t>(Index({x, z}))] = 1;
        }
    }
}

void GridGraph::Rescan(std::span<const BlockerBox> extra) {
    // Forbidden marks live in their own array and survive this. The extra boxes are not stored, so
    // a caller passes them again at each scan that should count them.
    std::fill(blockedByBoxes_.begin(), blockedByBoxes_.end(), uint8_t{0});
    for (const auto& b : blockers_) BlockFootprint(b.box, blockedByBoxes_);
    for (const auto& box : extra) BlockFootprint(box, blockedByBoxes_);
    for (int z = 0; z < Height(); ++z)
        for (int x = 0; x < Width(); ++x) RefreshCell({x, z});
    for (int z = 0; z < Height(); ++z)
        for (int x = 0; x < Width(); ++x) RefreshMoves(PaddedIndex({x, z}));
    Changed();
}

std::optional<GridCell> GridGraph::NearestWalkable(Vec3 world, float maxDistance) const {
    const GridCell home = CellAt(world);
    if (IsWalkable(home)) return home;
    // Written so that a NaN distance is refused as well as a negative one.
    if (!(maxDistance >= 0)) return std::nullopt;
    // Start the rings at the grid cell nearest to the point, so a point off the grid
    // looks at the edge first.
    const GridCell clamped{std::clamp(home.x, 0, Width() - 1), std::clamp(home.z, 0, Height() - 1)};
    const float s = settings_.cellSize;
    // Rings beyond the grid's longer side hold no cell.
    const float sideLimit = static_cast<float>(std::max(Width(), Height()));
    // The minimum is taken in float before the cast, so even an infinite maxDistance gives a valid
    // ring count.
    const int maxRing = static_cast<int>(std::min(std::ceil(maxDistance / s) + 1.0f, sideLimit));
    std::optional<GridCell> best;
    // Starts as the search limit and becomes the best distance once a cell is found.
    float bestSq = maxDistance * maxDistance;
    for (int r = 0; r <= maxRing; ++r) {
        // Every centre on ring r is at least r - 1/2 cells from the point (from its
        // projection onto the grid, for a point off the grid, which is nearer still).
        const float ringNear = std::max(0.0f, (static_cast<float>(r) - 0.5f) * s);
        // With a cell found at 1.2 and cell size 1, ring 2 starts at 1.5 and cannot beat it. Ring
        // 1 starts at 0.5, so it is still searched after a find on ring 0.
        if (best && ringNear * ringNear > bestSq) break;
        for (int dz = -r; dz <= r; ++dz) {
            const bool edgeRow = dz == -r || dz == r;
            // Top and bottom rows are walked in full, the rows between only at their two ends:
            // ring 2 visits 5 + 2 + 2 + 2 + 5 = 16 cells.
            for (int dx = -r; dx <= r; dx += (edgeRow || r == 0) ? 1 : 2 * r) {
                const GridCell c{clamped.x + dx, clamped.z + dz};
                if (!IsWalkable(c)) continue;
                const Vec3 d = CellCenter(c) - world;
                const float sq = d.x * d.x + d.z * d.z;
                // The first find may lie exactly at the limit; later ones must be strictly nearer,
                // so ties keep the earlier cell.
                if (sq <= bestSq && (!best || sq < bestSq)) {
                    bestSq = sq;
                    best = c;
                }
            }
        }
    }
    return best;
}

const uint32_t* GridGraph::Components() const {
    if (componentsDirty_) LabelComponents();
    return components_.data();
}

bool GridGraph::Connected(GridCell a, GridCell b) const {
    // Blocked cells all carry label 0 and would compare as joined, and off-grid cells have no
    // valid index, so both are ruled out first.
    if (!IsWalkable(a) || !IsWalkable(b)) return false;
    const uint32_t* labels = Components();
    return labels[PaddedIndex(a)] == labels[PaddedIndex(b)];
}

void GridGraph::LabelComponents() const {
    // A diagonal step needs both side cells walkable, so the parts joined by diagonal
    // steps are exactly the parts joined by straight steps.
    components_.assign(static_cast<size_t>(PaddedCount()), 0);
    const int w = PaddedWidth();
    const int steps[4] = {1, -1, w, -w};
    // Labels start at 1, since 0 means blocked or not yet reached.
    uint32_t next = 1;
    for (int p = 0; p < PaddedCount(); ++p) {
        if (!paddedWalkable_[static_cast<size_t>(p)] || components_[static_cast<size_t>(p)]) continue;
        floodStack_.clear();
        floodStack_.push_back(p);
        // Cells are labelled when pushed, not when popped, so none enters the stack twice. The
        // explicit stack also avoids deep recursion on large open grids, and the blocked border
        // stops the flood at the edges.
        components_[static_cast<size_t>(p)] = next;
        while (!floodStack_.empty()) {
            const int at = floodStack_.back();
            floodStack_.pop_back();
            for (int step : steps) {
                const size_t n = static_cast<size_t>(at + step);
                if (paddedWalkable_[n] && !components_[n]) {
                    components_[n] = next;
                    floodStack_.push_back(static_cast<int>(n));
                }
            }
        }
        ++next;
    }
    componentsDirty_ = false;
}

}  // namespace engine
