#pragma once
// Scene side of path finding. A PathGrid object holds the walkable grid of its level and
// the path finder that searches it; PathBlocker marks an object's box as not walkable.
// A rescan reads every active blocker's current box, so moved, added or removed
// furniture counts after the next RescanAll.
//
// Level file fields:
//   {"type": "PathGrid", "fields": {"origin": [-50, 0, -50], "cellSize": 1, "width": 100, "height": 100}}
//   {"type": "PathBlocker", "fields": {"center": [0, 0.5, 0], "size": [2, 1, 3]}}

#include <memory>
#include <vector>

#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathFinder.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class PathGrid : public Behaviour {
public:
    // The first grid still alive, or null.
    static PathGrid* Active();
    // Rescans every live grid.
    static void RescanAll();

    // Replaces the grid (its fixed destinations go with it); scanned on next use.
    void SetSettings(const GridGraphSettings& settings);
    const GridGraphSettings& Settings() const { return settings_; }

    // Recomputes walkability from the graph's own blocker boxes and every active
    // PathBlocker in the scene.
    void Rescan();
    // The graph and its finder, scanned once before first use.
    GridGraph& Graph();
    PathFinder& Finder();
    PathStatus FindPath(Vec3 from, Vec3 to, Path& out, const PathQuery& query = {}) {
        return Finder().FindPath(from, to, out, query);
    }

    void Configure(const Json& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void EnsureGraph();

    GridGraphSettings settings_;
    std::unique_ptr<GridGraph> graph_;
    std::unique_ptr<PathFinder> finder_;
    std::vector<BlockerBox> sceneBoxes_;
    bool scanned_ = false;
};

// An object's box (in its own space, like a box collider) that paths keep out of.
class PathBlocker : public Behaviour {
public:
    Vec3 center;
    Vec3 size{1, 1, 1};

    // The box in world space: centred where the object puts `center`, scaled with the
    // object and turned with its y rotation.
    BlockerBox WorldBox() const;
    void Configure(const Json& fields) override;

    // Appends the world boxes of every active, enabled blocker.
    static void CollectActive(std::vector<BlockerBox>& out);

protected:
    void Awake() override;
};

// Registers "PathGrid", "PathBlocker", "PathFollower" and "PathCreator" for level and
// template files.
void RegisterPathfindingBehaviours();

}  // namespace engine
