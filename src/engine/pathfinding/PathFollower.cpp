/*
 * Keeps a walker moving toward its destination, one frame step at a time. Step is the hub: it
 * plans through SearchPath when a plan is due, lets Walk spend the frame's distance along path_,
 * then asks WithinReach whether the walker has arrived. nextPoint_ is the cursor these methods
 * share: points before it are passed, and the distance left is summed from it onward.
 * SetDestination and Teleport only raise needsPlan_, so the search itself waits for the next Step,
 * while MoveTo searches at once.
 */
#include "engine/pathfinding/PathFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/pathfinding/PathGrid.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

void PathFollower::SetGrid(PathGrid* grid) {
    grid_ = Ref<PathGrid>(grid);
    // Remembered apart from the handle, so a follower whose own grid has since been destroyed
    // finds no grid instead of quietly switching to PathGrid::Active().
    hasGrid_ = grid != nullptr;
}

PathGrid* PathFollower::GridToUse() const { return hasGrid_ ? grid_.Get() : PathGrid::Active(); }

void PathFollower::SetDestination(Vec3 destination) {
    destination_ = destination;
    hasDestination_ = true;
    needsPlan_ = true;
    // A walker that had arrived starts again, even when the new destination equals the old one.
    reached_ = false;
}

void PathFollower::MoveTo(Vec3 destination) {
    SetDestination(destination);
    SearchPath();
}

void PathFollower::ClearDestination() {
    hasDestination_ = false;
    needsPlan_ = false;
    ClearPath();
}

void PathFollower::ClearPath() {
    path_.points.clear();
    path_.status = PathStatus::NotSearched;
    // Point 0 is never a walking target; the walk heads for point 1 first.
    nextPoint_ = 1;
    reached_ = false;
    velocity_ = {};
}

void PathFollower::Teleport(Vec3 position, bool clearPath) {
    transform().SetPosition(position);
    velocity_ = {};
    if (!clearPath) return;
    ClearPath();
    // ClearPath has also reset reached_, so a walker that had already arrived walks back to its
    // destination after being teleported away.
    needsPlan_ = hasDestination_;
}

PathStatus PathFollower::SearchPath() {
    // Cleared before the outcome is known, so a failed plan is not repeated every frame; after a
    // failure Step searches again only once the grid's version differs.
    needsPlan_ = false;
    ClearPath();
    sinceReplanCheck_ = 0;
    if (!hasDestination_) return lastStatus_ = PathStatus::NotSearched;
    PathGrid* grid = GridToUse();
    if (!grid) {
        Log::Warning("Path follower on '" + gameObject().Name() + "': no path grid to plan on");
        return lastStatus_ = PathStatus::NotSearched;
    }
    lastStatus_ = grid->FindPath(transform().Position(), destination_, path_);
    // Read after the search, because FindPath may itself run the grid's first scan.
    planVersion_ = grid->Graph().Version();
    if (!path_.Found()) Log::Warning("Path follower on '" + gameObject().Name() + "': " + path_.Describe());
    return lastStatus_;
}

float PathFollower::RemainingDistance() const {
    if (!path_.Found() || nextPoint_ >= path_.points.size()) return 0;
    // The straight line to the next point plus the segments after it: 1 unit to the next point,
    // then segments of 2 and 3, gives 6.
    float remaining = Vec3::Distance(transform().Position(), path_.points[nextPoint_]);
    for (size_t i = nextPoint_ + 1; i < path_.points.size(); ++i)
        remaining += Vec3::Distance(path_.points[i - 1], path_.points[i]);
    return remaining;
}

bool PathFollower::WithinReach(Vec3 position) const {
    // RemainingDistance() <= reachDistance, summed in the same order but left as soon as
    // the sum is too long: a walker far from its end reads only its next point.
    if (!path_.Found() || nextPoint_ >= path_.points.size()) return 0 <= reachDistance;
    float remaining = Vec3::Distance(position, path_.points[nextPoint_]);
    // Distances are never negative, so the sum can only grow and an early no is final.
    if (remaining > reachDistance) return false;
    for (size_t i = nextPoint_ + 1; i < path_.points.size(); ++i) {
        remaining += Vec3::Distance(path_.points[i - 1], path_.points[i]);
        if (remaining > reachDistance) return false;
    }
    return true;
}

void PathFollower::PrefetchFrameState() const {
    // The object's pose and the next point of the path.
    const char* pose = reinterpret_cast<const char*>(&gameObject().transform());
    __builtin_prefetch(pose);
    __builtin_prefetch(pose + 64);
    if (nextPoint_ < path_.points.size()) __builtin_prefetch(path_.points.data() + nextPoint_);
}

void PathFollower::Update() {
    if (!IsPaused()) Step(Time::deltaTime);
}

void PathFollower::Step(float dt) {
    // Reset before any return, so a step that does not walk reports no movement.
    velocity_ = {};
    walked_ = false;
    if (!hasDestination_ || reached_) return;
    if (needsPlan_) {
        SearchPath();
    } else if (replanInterval > 0) {
        sinceReplanCheck_ += dt;
        if (sinceReplanCheck_ >= replanInterval) {
            // Restarts from 0 rather than carrying the excess: with an interval of 0.5 and steps
            // of 0.2, the check comes on the third step, at 0.6.
            sinceReplanCheck_ = 0;
            PathGrid* grid = GridToUse();
            if (grid && grid->Graph().Version() != planVersion_) SearchPath();
        }
    }
    if (!path_.Found()) return;
    if (canMove) Walk(dt);
    if (!WithinReach(walked_ ? walkedTo_ : transform().Position())) return;
    // Set before the callback, which may call MoveTo: that clears reached_ for the new walk, and
    // setting it afterwards would stop the walker.
    reached_ = true;
    velocity_ = {};
    OnTargetReached();
}

void PathFollower::Walk(float dt) {
    float budget = speed * speedMultiplier * dt;
    // Also turns away NaN, and guarantees that dt is not zero for the division below.
    if (!(budget > 0)) return;
    const Vec3 start = transform().Position();
    Vec3 position = start;
    const auto& points = path_.points;
    // One step can pass several points. With a budget of 1 and the next point 0.4 away, the walker
    // takes that point and has 0.6 left; on a following segment of 2 it ends 0.3 of the way along.
    // Repeated points have length 0 and are simply passed, so the division never sees a zero
    // length.
    while (budget > 0 && nextPoint_ < points.size()) {
        const Vec3 toNext = points[nextPoint_] - position;
        const float length = toNext.Length();
        if (length <= budget) {
            position = points[nextPoint_++];
            budget -= length;
        } else {
            position += toNext * (budget / length);
            budget = 0;
        }
    }
    transform().SetPosition(position);
    walked_ = true;
    walkedTo_ = position;
    const Vec3 moved = position - start;
    // Net displacement over time, so a step that cuts round a corner shows less than the walking
    // speed.
    velocity_ = moved / dt;
    if (enableRotation) Face(moved, dt);
}

void PathFollower::Face(Vec3 direction, float dt) {
    // Height is dropped so that slopes do not tilt the object; a purely vertical move leaves its
    // rotation alone.
    const Vec3 flat{direction.x, 0, direction.z};
    if (flat.Length() < 1e-5f) return;
    const Vec3 heading = flat.Normalized();
    Transform& t = transform();
    // Along a straight stretch the heading stays the same frame after frame: once the
    // object faces it, and nothing else has turned it since, there is nothing to do.
    if (facing_ && Vec3::Dot(heading, facedHeading_) >= kSameHeading && t.Rotation() == facedRotation_) return;
    const Quat target = Quat::LookRotation(heading);
    bool turnedFully = true;
    if (rotationSpeed <= 0) {
        t.SetRotation(target);
    } else {
        const Quat current = t.Rotation();
        // q and -q are the same rotation, hence the absolute value; the clamp below keeps rounding
        // from pushing acos out of its domain. A dot of 0.7071 gives 90 degrees; with a maxTurn of
        // 12, the Slerp covers 12/90 of the turn.
        const float dot = std::fabs(current.x * target.x + current.y * target.y + current.z * target.z + current.w * target.w);
        const float angle = 2.0f * std::acos(std::min(1.0f, dot)) * kRad2Deg;
        const float maxTurn = rotationSpeed * dt;
        turnedFully = angle <= maxTurn;
        t.SetRotation(turnedFully ? target : Quat::Slerp(current, target, maxTurn / angle));
    }
    facing_ = turnedFully;
    facedHeading_ = heading;
    // Read back rather than copied from target, so the equality test above compares like with
    // like.
    facedRotation_ = t.Rotation();
}

void PathFollower::OnTargetReached() {
    if (onTargetReached) onTargetReached();
}

void PathFollower::Configure(const Json& fields) {
    // Current values serve as fallbacks, so a field left out keeps its setting.
    speed = json::GetFloat(fields, "speed", speed);
    canMove = json::GetBool(fields, "canMove", canMove);
    enableRotation = json::GetBool(fields, "enableRotation", enableRotation);
    rotationSpeed = json::GetFloat(fields, "rotationSpeed", rotationSpeed);
    reachDistance = json::GetFloat(fields, "reachDistance", reachDistance);
    replanInterval = json::GetFloat(fields, "replanInterval", replanInterval);
}

}  // namespace engine
