#pragma once
// Movers that walk a character from fine cell to fine cell of the logic grid with a
// search of their own (beside the path follower every passenger uses).
//
// GridMover holds the target, the cells and the path, and finds the path: a greedy walk
// of single steps along the axes toward the destination that steps round blocked and
// off-grid cells (the other axis, then the opposite direction), tried with four orders
// of side steps; then diagonal and straight shortcuts over free cells, three times, and
// the removal of loops.
//
// GridWalker walks that path in the physics step (not while the game clock is paused):
// toward each next cell along the dominant axis (or the diagonal), into the centre of
// the last one, then a one-second slide onto the target object, and it turns its object
// to face the way it moves. Nothing in the game hands a walker a target; the airport's
// walkers only turn to face their movement.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "scene/movement/GridMap.h"

namespace engine {
class GameObject;
}

namespace scene {

class GridBuilding;
class MovingChar;

class GridMover : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "GridMover";
    static constexpr float kConstructionOrigin = 904.0f;
    static constexpr float kConstructionCellSize = 2.0f;
    static constexpr float kConstructionMaxSteps = 180.0f;
    static constexpr float kConstructionMaxPathFactor = 8.0f;
    static constexpr int kSmoothingRounds = 3;

    engine::Vec3 moveDir;
    engine::Vec3 moveTarget;
    engine::Vec3 facingDir;
    engine::Ref<engine::GameObject> o_Target;
    GridPoint DestGrid;
    GridPoint CurGrid;
    bool bArrived = false;
    bool bJustStarted = false;
    engine::Vec3 lastMoveDirWhileJustStarted;
    bool bEnterLastGrid = false;
    bool bOnTower = false;
    float gridOriginX = kConstructionOrigin;
    float gridOriginZ = kConstructionOrigin;
    float cellSize = kConstructionCellSize;
    float maxSteps = kConstructionMaxSteps;
    float maxPathFactor = kConstructionMaxPathFactor;
    int nFrameOnPathfindingRequest = 0;
    bool bPathCalculated = false;
    float speed = 1.0f;

    // Levels 0 to 3 choose the search's limits: 10, 20, 40 or 100 steps and 2, 4, 8 or
    // 16 times the distance; other levels leave them.
    void SetLevel(int level);

    // ---- overridable, in this order ----
    // The cell of a grid building (none in the base).
    virtual GridPoint GridOfBuilding(const GridBuilding& building) const;
    // Slides through the points (nothing in the base).
    virtual void TweenAlongPoints(const std::vector<engine::Vec3>& points);
    // Finds the grid and the character, and takes the grid's origin and cell size.
    virtual void SetUpOnCreate();
    virtual void ClearTarget();
    // False without an object; true with nothing changed when the object is no grid
    // building; otherwise the object and the cell become the target.
    virtual bool SetTarget(engine::GameObject* target, GridPoint cell);
    // False without an object; otherwise the object and its position's logic cell.
    virtual bool SetTarget(engine::GameObject* target);
    // Finds the path from the current cell to the destination (the start of a walk).
    virtual void ComputePath();
    // One of the building's free cells (drawn below one less than their count), or a free
    // neighbour of the cell when it has none; the cell itself when nothing near is free.
    virtual GridPoint RandomFreeCellNear(const GridBuilding& building, GridPoint cell) const;
    // The cell of the target's grid building, else the logic cell of the target.
    virtual GridPoint TargetBuildingGridPoint() const;

    // The walker's own object is the target, at the cell.
    void SetTargetSelf(GridPoint cell);
    int PathLength() const { return static_cast<int>(path_.size()); }
    const std::vector<GridPoint>& Path() const { return path_; }
    bool PathReady() const { return pathReady_; }
    // floor((x - origin x) / cell size), likewise for z, each kept on the grid.
    GridPoint WorldToFineCell(engine::Vec3 world) const;
    engine::Vec3 CellCentre(GridPoint cell) const;
    // Appends the cell unless it is the second-to-last cell; whether it was added.
    static bool AppendCell(std::vector<GridPoint>& path, GridPoint cell);

protected:
    void Awake() override { SetUpOnCreate(); }
    void OnDestroy() override;
    bool IsBlocked(GridPoint cell) const;
    // The search's goal is met at the cell: the destination, or a cell next to a
    // destination that is blocked.
    bool ReachesDestination(GridPoint cell) const;
    // Moves the walker count from the current cell to `cell`.
    void MoveWalkerCount(GridPoint cell);

    std::vector<GridPoint> path_;
    bool pathReady_ = false;
    int computedPathLength_ = 0;
    engine::Ref<GridMap> grid_;
    engine::Ref<MovingChar> char_;

private:
    // One greedy search into trial_; `negativeX`/`negativeZ` choose the side steps.
    bool Search(GridPoint start, bool negativeX, bool negativeZ);
    void Smooth(std::vector<GridPoint>& cells) const;
    bool ShortcutPass(std::vector<GridPoint>& cells, bool diagonal) const;
    static void RemoveLoops(std::vector<GridPoint>& cells);

    std::vector<GridPoint> trial_;
    bool counted_ = false;
};

class GridWalker : public GridMover {
public:
    static constexpr std::string_view kTypeName = "GridWalker";
    static constexpr float kTargetTweenSeconds = 1.0f;
    static constexpr float kPathTweenSeconds = 2.0f;

    float UpForceCoef = 20.0f;
    engine::Vec2 lastCellOffset;

    void TweenAlongPoints(const std::vector<engine::Vec3>& points) override;
    // Slides onto the position over a second.
    virtual void TweenTo(engine::Vec3 position);
    // The path is used up: slide onto the target, arrive, or search again.
    virtual void HandleArrival();

    bool TweeningToTarget() const { return tweenToTarget_; }
    bool Sliding() const { return sliding_; }

protected:
    void FixedUpdate() override;

private:
    void StepAlongPath(float dt);
    void Arrive();
    void FaceMovement();
    void StartSlide(std::vector<engine::Vec3> points, float duration, bool facePath);
    void StepSlide(float dt);
    void MoveBy(engine::Vec3 delta);

    bool tweenToTarget_ = false;
    bool faceInitialised_ = false;
    engine::Vec3 lastFacingPosition_;
    // The slide under way.
    std::vector<engine::Vec3> slidePoints_;
    float slideDuration_ = 0;
    float slideElapsed_ = 0;
    bool sliding_ = false;
    bool slideFacesPath_ = false;
};

}  // namespace scene
