/*
 * Connects scene objects to the grid search. Grids and blockers enter a global list in Awake; a
 * rescan gathers the boxes of the active blockers and hands them to the graph. The graph is built
 * and scanned lazily: Graph and Finder both scan first if scanned_ is false, which SetSettings
 * makes it again.
 */
#include "engine/pathfinding/PathGrid.h"

#include <cmath>

#include "engine/pathfinding/BezierPath.h"
#include "engine/pathfinding/PathFollower.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneJson.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Handles read as empty once their behaviour is gone, so a cleared scene leaves no
// dangling entry; empty ones are dropped as the lists are walked.
std::vector<Ref<PathGrid>>& Grids() {
    // Created on first call, so an Awake can register whatever the order of static initialisation.
    static std::vector<Ref<PathGrid>> grids;
    return grids;
}

std::vector<Ref<PathBlocker>>& Blockers() {
    static std::vector<Ref<PathBlocker>> blockers;
    return blockers;
}

}  // namespace

PathGrid* PathGrid::Active() {
    auto& grids = Grids();
    std::erase_if(grids, [](const Ref<PathGrid>& g) { return !g || g->IsDestroyed(); });
    // Grids stand in the order they awoke, so the oldest survivor wins.
    return grids.empty() ? nullptr : grids.front().Get();
}

void PathGrid::RescanAll() {
    auto& grids = Grids();
    std::erase_if(grids, [](const Ref<PathGrid>& g) { return !g || g->IsDestroyed(); });
    for (auto& g : grids) g->Rescan();
}

void PathGrid::Awake() { Grids().push_back(Ref<PathGrid>(this)); }

void PathGrid::Start() {
    // An earlier Graph, Finder or RescanAll call may already have scanned.
    if (!scanned_) Rescan();
}

void PathGrid::SetSettings(const GridGraphSettings& settings) {
    settings_ = settings;
    // The finder is built on *graph_, so it goes before the graph does.
    finder_.reset();
    graph_.reset();
    scanned_ = false;
}

void PathGrid::EnsureGraph() {
    if (graph_) return;
    graph_ = std::make_unique<GridGraph>(settings_);
    finder_ = std::make_unique<PathFinder>(*graph_);
}

void PathGrid::Rescan() {
    EnsureGraph();
    // A member, so its storage is reused from one rescan to the next.
    sceneBoxes_.clear();
    PathBlocker::CollectActive(sceneBoxes_);
    graph_->Rescan(sceneBoxes_);
    scanned_ = true;
}

GridGraph& PathGrid::Graph() {
    if (!scanned_) Rescan();
    return *graph_;
}

PathFinder& PathGrid::Finder() {
    if (!scanned_) Rescan();
    return *finder_;
}

void PathGrid::Configure(const Json& fields) {
    GridGraphSettings s = settings_;
    s.origin = scene_json::ReadVec3(fields, "origin", s.origin);
    s.cellSize = json::GetFloat(fields, "cellSize", s.cellSize);
    s.width = json::GetInt(fields, "width", s.width);
    s.height = json::GetInt(fields, "height", s.height);
    // Goes through SetSettings so that a graph built with the old values is dropped.
    SetSettings(s);
}

BlockerBox PathBlocker::WorldBox() const {
    const Transform& t = transform();
    BlockerBox box;
    box.center = t.TransformPoint(center);
    const Vec3 scale = t.LossyScale();
    // A mirrored object still needs a positive size: 2 at scale -1.5 gives 3.
    box.size = Vec3{size.x * std::fabs(scale.x), size.y * std::fabs(scale.y), size.z * std::fabs(scale.z)};
    // Only the turn about y is carried over; a tilt about x or z does not shape the box.
    box.yawDegrees = t.EulerAngles().y;
    return box;
}

void PathBlocker::Configure(const Json& fields) {
    center = scene_json::ReadVec3(fields, "center", center);
    size = scene_json::ReadVec3(fields, "size", size);
}

void PathBlocker::Awake() { Blockers().push_back(Ref<PathBlocker>(this)); }

void PathBlocker::CollectActive(std::vector<BlockerBox>& out) {
    auto& blockers = Blockers();
    std::erase_if(blockers, [](const Ref<PathBlocker>& b) { return !b || b->IsDestroyed(); });
    // Disabled blockers stay listed and are merely skipped, so they count again once enabled.
    for (auto& b : blockers)
        if (b->IsActiveAndEnabled()) out.push_back(b->WorldBox());
}

void RegisterPathfindingBehaviours() {
    BehaviourRegistry::Register<PathGrid>("PathGrid");
    BehaviourRegistry::Register<PathBlocker>("PathBlocker");
    BehaviourRegistry::Register<PathFollower>("PathFollower");
    BehaviourRegistry::Register<PathCreator>("PathCreator");
}

}  // namespace engine
