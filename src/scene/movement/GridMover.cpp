/*
 * Finds a cell path to a target and walks an object along it. Setting a target stores it with its
 * cell; the next fixed step without a path reaches HandleArrival, which calls ComputePath. That
 * tries up to four greedy searches, straightens the result, cuts loops and leaves it in path_.
 * StepAlongPath uses up path_ cell by cell, then the walker settles in its last cell, slides onto
 * the target object if needed, and Arrive informs the character. Throughout, CurGrid and the
 * grid's walker count must change together, which MoveWalkerCount takes care of.
 */
#include "scene/movement/GridMover.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "scene/MovingChar.h"
#include "scene/SceneContext.h"
#include "scene/movement/GridBuilding.h"

namespace scene {
namespace {

constexpr std::string_view kNoPathError = "Grid walker: no path to the destination; walking the last attempt";
// Compared with a squared distance between whole cells, which is either 0 or at least 1, so this
// simply tests for equality.
constexpr float kSameCell = 1e-10f;
constexpr float kNear = 1.0f;           // world units: near enough to a cell's centre
constexpr float kOnTarget = 0.1f;       // world units: on the target object
constexpr float kFacingMove = 0.01f;    // squared world units moved before facing anew
// Both parts of a diagonal step, giving it length 1 so that diagonal walking is no faster.
constexpr float kDiagonal = 0.70710678f;

int Sign(int v) { return (v > 0) - (v < 0); }

float CellDistance(GridPoint a, GridPoint b) {
    const float dx = static_cast<float>(a.x - b.x), dz = static_cast<float>(a.z - b.z);
    return std::sqrt(dx * dx + dz * dz);
}

engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }

// A character does its own turning and gets the raw direction. Without one the object is turned
// directly, and a near-zero direction is skipped because it has no heading.
void Face(engine::GameObject& object, MovingChar* character, engine::Vec3 direction) {
    if (character) {
        character->ChangeForward(direction);
        return;
    }
    if (direction.Length() >= 1e-5f) object.transform().SetRotation(engine::Quat::LookRotation(direction.Normalized()));
}

}  // namespace

// ---- GridMover ----------------------------------------------------------------------

void GridMover::SetLevel(int level) {
    // Sets how hard Search tries: level 1 allows 20 steps and a path of four times the distance in
    // cells. A level outside 0 to 3 keeps the present limits.
    static constexpr float kSteps[] = {10, 20, 40, 100};
    static constexpr float kFactors[] = {2, 4, 8, 16};
    if (level < 0 || level > 3) return;
    maxSteps = kSteps[level];
    maxPathFactor = kFactors[level];
}

GridPoint GridMover::GridOfBuilding(const GridBuilding& building) const {
    (void)building;
    return {};
}

void GridMover::TweenAlongPoints(const std::vector<engine::Vec3>& points) { (void)points; }

// Falls back to a lookup by name when no grid has registered itself yet. Origin and cell size are
// copied, so later changes to the grid's settings do not reach this walker. GridMap's StartY is
// the world z of the origin.
void GridMover::SetUpOnCreate() {
    GridMap* grid = GridMap::Instance();
    if (!grid)
        if (engine::GameObject* object = engine::GameObject::Find(GridMap::kObjectName, true))
            grid = object->GetComponent<GridMap>();
    grid_ = grid;
    char_ = gameObject().GetComponent<MovingChar>();
    if (grid) {
        gridOriginX = GridMap::StartX;
        gridOriginZ = GridMap::StartY;
        cellSize = grid->GridSize();
    }
}

// Takes the walker off its cell, or the cell would keep counting it. The flag guards against a
// removal without an earlier count.
void GridMover::OnDestroy() {
    if (!counted_) return;
    if (GridMap* grid = grid_.Get()) grid->AddWalkerCount(CurGrid.x, CurGrid.z, -1);
    counted_ = false;
}

void GridMover::ClearTarget() {
    o_Target.Reset();
    bEnterLastGrid = false;
    path_.clear();
}

// True does not mean the target was taken: an object without a GridBuilding is accepted and
// changes nothing, so the earlier target stays.
bool GridMover::SetTarget(engine::GameObject* target, GridPoint cell) {
    if (!target) return false;
    if (!target->GetComponent<GridBuilding>()) return true;
    o_Target = target;
    bArrived = false;
    DestGrid = cell;
    return true;
}

// The cell is read once here; if the target moves later, DestGrid stays where it was.
bool GridMover::SetTarget(engine::GameObject* target) {
    if (!target) return false;
    o_Target = target;
    bArrived = false;
    // The walker's cells are the grid's fine cells.
    DestGrid = WorldToFineCell(target->transform().Position());
    return true;
}

// The walker serves as its own target because FixedUpdate and ComputePath do nothing without one.
// HandleArrival recognises this and skips the final slide.
void GridMover::SetTargetSelf(GridPoint cell) {
    o_Target = &gameObject();
    bArrived = false;
    DestGrid = cell;
}

GridPoint GridMover::WorldToFineCell(engine::Vec3 world) const {
    GridPoint cell{static_cast<int>(std::floor((world.x - gridOriginX) / cellSize)),
                   static_cast<int>(std::floor((world.z - gridOriginZ) / cellSize))};
    // Positions outside are pulled to the edge: a raw cell of -1 becomes 0. The inner max keeps
    // the upper bound from falling below the lower one on an empty grid, which std::clamp does not
    // allow.
    if (const GridMap* grid = grid_.Get()) {
        cell.x = std::clamp(cell.x, 0, std::max(0, grid->FineWidth() - 1));
        cell.z = std::clamp(cell.z, 0, std::max(0, grid->FineHeight() - 1));
    }
    return cell;
}

engine::Vec3 GridMover::CellCentre(GridPoint cell) const {
    return {gridOriginX + (static_cast<float>(cell.x) + 0.5f) * cellSize, 0,
            gridOriginZ + (static_cast<float>(cell.z) + 0.5f) * cellSize};
}

// Refuses a step straight back: after A, B the cell A is turned down. Longer loops get through and
// are cut later by RemoveLoops.
bool GridMover::AppendCell(std::vector<GridPoint>& path, GridPoint cell) {
    if (path.size() >= 2) {
        const GridPoint before = path[path.size() - 2];
        const float dx = static_cast<float>(before.x - cell.x), dz = static_cast<float>(before.z - cell.z);
        if (dx * dx + dz * dz < kSameCell) return false;
    }
    path.push_back(cell);
    return true;
}

bool GridMover::IsBlocked(GridPoint cell) const {
    const GridMap* grid = grid_.Get();
    return grid && grid->IsBlocked(cell.x, cell.z);
}

bool GridMover::ReachesDestination(GridPoint cell) const {
    if (cell == DestGrid) return true;
    // A blocked destination, such as a cell inside a building, counts as reached from the eight
    // cells around it; otherwise the walk could not end.
    return IsBlocked(DestGrid) && std::abs(cell.x - DestGrid.x) <= 1 && std::abs(cell.z - DestGrid.z) <= 1;
}

// The old cell has to be released before CurGrid changes, since CurGrid is the record of where the
// walker was counted.
void GridMover::MoveWalkerCount(GridPoint cell) {
    if (GridMap* grid = grid_.Get()) {
        if (counted_) grid->AddWalkerCount(CurGrid.x, CurGrid.z, -1);
        grid->AddWalkerCount(cell.x, cell.z, 1);
        counted_ = true;
    }
    CurGrid = cell;
}

// A greedy walk, not a shortest-path search: it steps toward DestGrid and feels its way round
// obstacles. The flags pick the side to try when the destination lies straight ahead. On failure
// trial_ keeps the cells walked so far, which ComputePath still uses.
bool GridMover::Search(GridPoint start, bool negativeX, bool negativeZ) {
    trial_.clear();
    trial_.push_back(start);
    const int distance = std::abs(DestGrid.x - start.x) + std::abs(DestGrid.z - start.z);
    // With a distance of 5 and a factor of 4, the attempt fails once it holds more than 20 cells,
    // the start included.
    const float longest = maxPathFactor * static_cast<float>(distance);
    GridPoint here = start;
    // Round an obstacle: the step that was blocked is tried again from every cell, and
    // until it is free the walk keeps to the side it took.
    bool detour = false;
    GridPoint blockedStep, sideStep;
    auto take = [&](GridPoint step) {
        const GridPoint next = here + step;
        // A refused step changes nothing, so the caller can go on to try another one from the same
        // cell.
        if (IsBlocked(next) || !AppendCell(trial_, next)) return false;
        here = next;
        return true;
    };
    int steps = 0;
    while (!ReachesDestination(here)) {
        if (static_cast<float>(++steps) > maxSteps) return false;
        if (static_cast<float>(trial_.size()) > longest) return false;
        if (detour) {
            // The blocked step comes first, so the walk turns toward the goal as soon as the
            // obstacle ends.
            if (take(blockedStep)) {
                detour = false;
                continue;
            }
            if (take(sideStep)) continue;
            detour = false;  // a corner: choose afresh
        }
        const int dx = DestGrid.x - here.x, dz = DestGrid.z - here.z;
        // The axis with more left to go leads, and a tie goes to x: offsets (3, -3) step to +x.
        // Since the destination is not reached here, the leading offset is not zero and ahead is a
        // real step.
        const bool alongX = std::abs(dx) >= std::abs(dz);
        const GridPoint ahead = alongX ? GridPoint{Sign(dx), 0} : GridPoint{0, Sign(dz)};
        if (take(ahead)) continue;
        // The other axis: toward the destination when it is off that axis too, else to
        // the side this attempt prefers; then the opposite side, then back.
        const int sign = alongX ? (dz != 0 ? Sign(dz) : (negativeZ ? -1 : 1))
                                : (dx != 0 ? Sign(dx) : (negativeX ? -1 : 1));
        const GridPoint side = alongX ? GridPoint{0, sign} : GridPoint{sign, 0};
        bool moved = false;
        for (GridPoint step : {side, GridPoint{} - side}) {
            if (!take(step)) continue;
            detour = true;
            blockedStep = ahead;
            sideStep = step;
            moved = true;
            break;
        }
        // Going back works only if the walk came from another side. Having come from (4, 5) to (5,
        // 5) with +x blocked, the way back is the cell before and AppendCell refuses it, so the
        // attempt fails.
        if (!moved && !take(GridPoint{} - ahead)) return false;
    }
    return true;
}

// Replaces stretches of the path with straight lines. From a kept cell it looks for the farthest
// later cell in line with it, diagonally or along one axis, that can be reached in fewer steps
// over unblocked cells. For example, (0, 0), (1, 0), (1, 1) becomes (0, 0), (1, 1) in a diagonal
// pass.
bool GridMover::ShortcutPass(std::vector<GridPoint>& cells, bool diagonal) const {
    std::vector<GridPoint> out;
    out.reserve(cells.size());
    bool changed = false;
    size_t i = 0;
    while (i < cells.size()) {
        out.push_back(cells[i]);
        size_t best = 0;
        for (size_t j = cells.size() - 1; j >= i + 2 && j < cells.size(); --j) {
            const GridPoint d = cells[j] - cells[i];
            const bool aligned = diagonal ? (d.x != 0 && std::abs(d.x) == std::abs(d.z)) : ((d.x == 0) != (d.z == 0));
            if (!aligned) continue;
            const int length = std::max(std::abs(d.x), std::abs(d.z));
            // A line of as many steps as the path already takes is passed over, since it would
            // gain nothing.
            if (length >= static_cast<int>(j - i)) continue;  // no shorter
            const GridPoint unit{Sign(d.x), Sign(d.z)};
            bool free = true;
            // Tests the cells strictly between; both ends are already on the path.
            for (int k = 1; k < length && free; ++k) free = !IsBlocked({cells[i].x + unit.x * k, cells[i].z + unit.z * k});
            if (!free) continue;
            best = j;
            break;
        }
        // Zero can mean "none found" because a valid j is at least 2.
        if (best == 0) {
            ++i;
            continue;
        }
        const GridPoint d = cells[best] - cells[i];
        const GridPoint unit{Sign(d.x), Sign(d.z)};
        const int length = std::max(std::abs(d.x), std::abs(d.z));
        for (int k = 1; k < length; ++k) out.push_back({cells[i].x + unit.x * k, cells[i].z + unit.z * k});
        // The end cell was not added above; the next round adds it as its own start, so it appears
        // once.
        i = best;
        changed = true;
    }
    cells = std::move(out);
    return changed;
}

void GridMover::Smooth(std::vector<GridPoint>& cells) const {
    for (int round = 0; round < kSmoothingRounds; ++round) {
        ShortcutPass(cells, true);
        // The second diagonal pass works on the shortened path, where cells may now line up that
        // did not before.
        ShortcutPass(cells, true);
        ShortcutPass(cells, false);
    }
}

// Looks from the end for the last repeat of a cell and drops everything after the first copy up to
// and including the repeat: A B C D B E becomes A B E. The neighbours still join up because both
// copies are the same cell.
void GridMover::RemoveLoops(std::vector<GridPoint>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        for (size_t k = cells.size() - 1; k > i; --k) {
            if (!(cells[k] == cells[i])) continue;
            cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        cells.begin() + static_cast<std::ptrdiff_t>(k) + 1);
            break;
        }
    }
}

void GridMover::ComputePath() {
    if (!o_Target || bOnTower) return;
    bJustStarted = true;
    bPathCalculated = true;
    moveDir = {};
    facingDir = {};
    lastMoveDirWhileJustStarted = {};
    pathReady_ = false;

    // The walker may have been moved since the last path, so the start comes from its real
    // position; the lines below rely on the updated CurGrid.
    MoveWalkerCount(WorldToFineCell(transform().Position()));
    const bool fx = DestGrid.x < CurGrid.x;
    const bool fz = DestGrid.z < CurGrid.z;
    // The four combinations of preferred sides. Going from (3, 4) to (9, 4), fx and fz are false,
    // so the first attempt passes obstacles on the -z side and the second on the +z side.
    const bool orders[4][2] = {{!fx, !fz}, {fx, fz}, {fx, !fz}, {!fx, fz}};
    bool found = false;
    for (const auto& order : orders)
        if ((found = Search(CurGrid, order[0], order[1]))) break;
    // The failed attempt is still smoothed and walked. When it is used up, HandleArrival finds the
    // destination unreached and searches again from there.
    if (!found) engine::Log::Error(kNoPathError);
    Smooth(trial_);
    RemoveLoops(trial_);
    // A copy, so trial_ keeps its storage for the next search.
    path_ = trial_;

    pathReady_ = true;
    computedPathLength_ = static_cast<int>(path_.size());
    if (!path_.empty() && CellDistance(path_.front(), CurGrid) >= 1) bJustStarted = false;
    if (!path_.empty())
        if (MovingChar* character = char_.Get()) character->PlayMoveAnim();
}

// Draws from the building's free cells and ignores the given cell while there are some. Otherwise
// it takes the first unblocked neighbour, starting at -x, and returns the cell itself when all
// eight are blocked.
GridPoint GridMover::RandomFreeCellNear(const GridBuilding& building, GridPoint cell) const {
    const auto& free = building.GridUnblocked;
    if (!free.empty()) {
        const int count = static_cast<int>(free.size());
        return free[static_cast<size_t>(engine::Random::Shared().Range(0, count - 1))];
    }
    for (int dx = -1; dx <= 1; ++dx)
        for (int dz = -1; dz <= 1; ++dz)
            if ((dx || dz) && !IsBlocked({cell.x + dx, cell.z + dz})) return {cell.x + dx, cell.z + dz};
    return cell;
}

GridPoint GridMover::TargetBuildingGridPoint() const {
    if (const engine::GameObject* target = o_Target.Get())
        if (const GridBuilding* building = target->GetComponent<GridBuilding>()) return GridOfBuilding(*building);
    return DestGrid;
}

// ---- GridWalker ---------------------------------------------------------------------

void GridWalker::TweenTo(engine::Vec3 position) { StartSlide({position}, kTargetTweenSeconds, false); }

void GridWalker::TweenAlongPoints(const std::vector<engine::Vec3>& points) {
    StartSlide(points, kPathTweenSeconds, true);
}

// One stage runs per step, in this order: a slide, the path, settling in the last cell, arrival. A
// slide therefore holds up the walk without losing the path. A pause stops the whole step, facing
// included.
void GridWalker::FixedUpdate() {
    if (SceneContext::IsPaused()) return;
    const float dt = engine::Time::fixedDeltaTime;
    if (sliding_) {
        StepSlide(dt);
    } else if (o_Target) {
        if (!path_.empty()) {
            StepAlongPath(dt);
        } else if (bEnterLastGrid) {
            // The offset's y is applied along world z.
            const engine::Vec3 goal = CellCentre(CurGrid) + engine::Vec3{lastCellOffset.x, 0, lastCellOffset.y};
            const engine::Vec3 to = Flat(goal - transform().Position());
            if (to.Length() < kNear) bEnterLastGrid = false;
            else MoveBy(to.Normalized() * (speed * dt));
        } else {
            HandleArrival();
        }
    }
    FaceMovement();
}

void GridWalker::StepAlongPath(float dt) {
    const engine::Vec3 position = transform().Position();
    // The path begins with the cell the walker stands in, so it first heads straight for that
    // cell's centre, from wherever it is.
    if (bJustStarted) {
        const engine::Vec3 to = Flat(CellCentre(path_.front()) - position);
        if (to.Length() < kNear) {
            bJustStarted = false;
        } else {
            const engine::Vec3 dir = to.Normalized();
            // Both directions have length 1, so a distance of 1 between them means a turn of 60
            // degrees or more: the walker has overshot the centre and would otherwise swing back
            // and forth.
            const bool turned = lastMoveDirWhileJustStarted.SqrLength() > 0 &&
                                engine::Vec3::Distance(dir, lastMoveDirWhileJustStarted) >= 1;
            lastMoveDirWhileJustStarted = dir;
            if (turned) {
                bJustStarted = false;
            } else {
                moveDir = dir;
                MoveBy(dir * (speed * dt));
                return;
            }
        }
    }
    const GridPoint here = WorldToFineCell(position);
    const GridPoint next = path_.front();
    // Cells are whole numbers, so less than 1 means the same cell. The step is spent on taking the
    // cell off the path, and movement resumes with the next one.
    if (CellDistance(next, here) < 1) {
        MoveWalkerCount(next);
        path_.erase(path_.begin());
        if (path_.empty()) bEnterLastGrid = true;
        return;
    }
    const int ox = next.x - here.x, oz = next.z - here.z;
    engine::Vec3 dir;
    // Eight directions are possible: equal offsets go diagonally, otherwise the larger one leads,
    // so (2, 1) moves along x.
    if (std::abs(ox) == std::abs(oz)) dir = engine::Vec3{static_cast<float>(Sign(ox)), 0, static_cast<float>(Sign(oz))} * kDiagonal;
    else if (std::abs(ox) > std::abs(oz)) dir = {static_cast<float>(Sign(ox)), 0, 0};
    else dir = {0, 0, static_cast<float>(Sign(oz))};
    moveDir = dir;
    MoveBy(dir * (speed * dt));
}

void GridWalker::HandleArrival() {
    engine::GameObject* target = o_Target.Get();
    if (!target) return;
    // Also the start of a walk, since a new target comes with no path. If cells of an earlier path
    // are left, they are walked first unless ClearTarget dropped them.
    if (!ReachesDestination(CurGrid)) {
        ComputePath();
        return;
    }
    const engine::Vec3 to = Flat(target->transform().Position() - transform().Position());
    // The destination cell is reached but the object may stand off the walker's position, so a
    // short slide covers the rest. StepSlide calls Arrive when it ends.
    if (target != &gameObject() && to.Length() > kOnTarget) {
        Face(gameObject(), char_.Get(), to);
        if (!tweenToTarget_) {
            tweenToTarget_ = true;
            TweenTo(target->transform().Position());
        }
    } else if (!tweenToTarget_) {
        Arrive();
    }
}

void GridWalker::Arrive() {
    // Target and flag are settled before the character is told, so a new target set from
    // OnJustArrived is not wiped out afterwards.
    o_Target.Reset();
    bArrived = true;
    if (MovingChar* character = char_.Get()) {
        character->PlayIdleAnim();
        character->OnJustArrived();
    }
}

void GridWalker::FaceMovement() {
    const engine::Vec3 position = transform().Position();
    // The first call has nothing to compare with and just records the position.
    if (!faceInitialised_) {
        faceInitialised_ = true;
        lastFacingPosition_ = position;
        return;
    }
    const engine::Vec3 moved = Flat(position - lastFacingPosition_);
    // Movement adds up since the last turn, as the stored position is not updated here. A slow
    // walker thus still turns after more than 0.1 units, while tiny jitters do not turn it.
    if (moved.SqrLength() <= kFacingMove) return;
    Face(gameObject(), char_.Get(), moved);
    facingDir = moved.Normalized();
    lastFacingPosition_ = position;
}

void GridWalker::MoveBy(engine::Vec3 delta) { transform().SetPosition(transform().Position() + delta); }

// The present position becomes the first point, so the slide starts without a jump. A running
// slide is replaced.
void GridWalker::StartSlide(std::vector<engine::Vec3> points, float duration, bool facePath) {
    slidePoints_.clear();
    slidePoints_.push_back(transform().Position());
    slidePoints_.insert(slidePoints_.end(), points.begin(), points.end());
    slideDuration_ = duration;
    slideElapsed_ = 0;
    slideFacesPath_ = facePath;
    sliding_ = true;
}

void GridWalker::StepSlide(float dt) {
    slideElapsed_ += dt;
    // A duration of zero or less finishes in this step.
    const float t = slideDuration_ > 0 ? std::min(1.0f, slideElapsed_ / slideDuration_) : 1.0f;
    // An even pace along the points.
    float total = 0;
    for (size_t i = 1; i < slidePoints_.size(); ++i) total += engine::Vec3::Distance(slidePoints_[i - 1], slidePoints_[i]);
    // The distance covered so far, used up segment by segment. With lengths 3 and 1 and t = 0.9,
    // left is 3.6; the first segment takes 3, and the point lies 0.6 along the second.
    float left = total * t;
    // Stands when no segment matches, as with points that all coincide or a rounding remainder at
    // the end.
    engine::Vec3 at = slidePoints_.back();
    for (size_t i = 1; i < slidePoints_.size(); ++i) {
        const float length = engine::Vec3::Distance(slidePoints_[i - 1], slidePoints_[i]);
        // Repeated points give a length of zero and are skipped, which avoids dividing by it.
        if (left <= length && length > 0) {
            at = engine::Vec3::Lerp(slidePoints_[i - 1], slidePoints_[i], left / length);
            if (slideFacesPath_) Face(gameObject(), char_.Get(), Flat(slidePoints_[i] - slidePoints_[i - 1]));
            break;
        }
        left -= length;
    }
    transform().SetPosition(at);
    if (t < 1.0f) return;
    // Both flags are cleared before the character is called, so its callback can start another
    // slide.
    sliding_ = false;
    if (tweenToTarget_) {
        tweenToTarget_ = false;
        Arrive();
    } else if (MovingChar* character = char_.Get()) {
        character->OnMoveByTweenCompleted();
    }
}

}  // namespace scene
