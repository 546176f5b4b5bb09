#pragma once
// Walks its object along a planned path to a destination at a given speed, turning to
// face the way it goes, and reports reaching the target once per plan.
//
// Plans are synchronous: MoveTo plans at once; a destination set otherwise, or a path
// cleared by Teleport, is planned on the next step. While walking, every
// `replanInterval` seconds the follower plans again if the grid has changed since its
// plan (a rescan), and a failed plan is retried the same way.
//
// The frame step is skipped while this follower is paused or all followers are (the
// game clock's pause). A subclass that wants its own frame logic overrides Update and
// calls Step itself.

#include <functional>

#include "engine/base/Math.h"
#include "engine/pathfinding/PathFinder.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class PathGrid;

class PathFollower : public Behaviour {
public:
    // Units per second; the speed walked is speed x speedMultiplier.
    float speed = 3.0f;
    // The game speed mode (1 normally, more while time runs faster).
    float speedMultiplier = 1.0f;
    // Off: the follower keeps its path but does not walk it.
    bool canMove = true;
    // Turn to face the direction of movement.
    bool enableRotation = true;
    // Degrees per second when turning; 0 or less turns at once.
    float rotationSpeed = 720.0f;
    // The target counts as reached within this distance of the path's end.
    float reachDistance = 0.1f;
    // Seconds between checks for a changed grid while walking; 0 or less never checks.
    float replanInterval = 0.5f;

    // The game clock's pause for every follower.
    static void SetAllPaused(bool paused) { allPaused_ = paused; }
    static bool AllPaused() { return allPaused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    bool IsPaused() const { return paused_ || allPaused_; }

    // The grid to plan on; without one, PathGrid::Active() at each plan.
    void SetGrid(PathGrid* grid);

    // Sets the destination and plans at once from the current position.
    void MoveTo(Vec3 destination);
    // Sets the destination; planned on the next step.
    void SetDestination(Vec3 destination);
    bool HasDestination() const { return hasDestination_; }
    Vec3 Destination() const { return destination_; }
    // Forgets the destination and the path.
    void ClearDestination();

    // Plans from the current position to the destination now (nothing without one).
    // Returns the plan's status.
    PathStatus SearchPath();
    // Moves the object; with clearPath the path is dropped and planned anew (from the
    // new position) on the next step.
    void Teleport(Vec3 position, bool clearPath = true);
    void ClearPath();

    // The frame step: plans when needed, walks, turns and reports the target reached.
    void Step(float dt);

    bool HasPath() const { return path_.Found(); }
    const Path& CurrentPath() const { return path_; }
    // The last plan's status (NotSearched before any).
    PathStatus LastPlanStatus() const { return lastStatus_; }
    bool ReachedEndOfPath() const { return reached_; }
    // Distance left along the path (0 without one).
    float RemainingDistance() const;
    // The movement of the last step, in units per second.
    Vec3 Velocity() const { return velocity_; }
    // The world position the last step walked to (false: it did not walk).
    bool WalkedLastStep() const { return walked_; }
    Vec3 WalkedTo() const { return walkedTo_; }

    void Configure(const Json& fields) override;
    void PrefetchFrameState() const override;

protected:
    void Update() override;
    // Runs once per plan when the path's end is reached; calls onTargetReached.
    virtual void OnTargetReached();

private:
    PathGrid* GridToUse() const;
    void Walk(float dt);
    void Face(Vec3 direction, float dt);
    // RemainingDistance() <= reachDistance from the position, without walking the whole path.
    bool WithinReach(Vec3 position) const;

    // Headings closer than this cosine (about 0.08 degrees) count as the same.
    static constexpr float kSameHeading = 1.0f - 1e-6f;

    // What a step reads and writes comes first, next to the settings above, so that a
    // crowd's step touches few cache lines per walker.
    bool hasDestination_ = false;
    bool needsPlan_ = false;
    bool reached_ = false;
    bool paused_ = false;
    // The heading last turned to fully, and the world rotation that gave.
    bool facing_ = false;
    bool walked_ = false;
    float sinceReplanCheck_ = 0;
    size_t nextPoint_ = 1;
    Path path_;
    Vec3 velocity_;
    Vec3 walkedTo_;
    Vec3 facedHeading_;
    Quat facedRotation_;

    Ref<PathGrid> grid_;
    bool hasGrid_ = false;
    Vec3 destination_;
    PathStatus lastStatus_ = PathStatus::NotSearched;
    uint64_t planVersion_ = 0;
    static inline bool allPaused_ = false;

public:
    // Called once when the end of the planned path is reached.
    std::function<void()> onTargetReached;
};

}  // namespace engine
