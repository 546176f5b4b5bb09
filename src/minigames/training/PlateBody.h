#pragma once
// The plates' body: the shared plate mesh, and what the game asks of a plate's physics:
// bind its body and collider, hold it still (picked) or let it go, remove body and
// collider (matched), and find the plate under a ray.

#include <memory>

#include "engine/base/Math.h"

namespace engine {
struct Mesh;
class PhysicsWorld;
}

namespace training {

class MatchPlate;

class PlateBody {
public:
    static constexpr float kRadius = 0.32f;
    static constexpr float kThickness = 0.06f;

    // A round plate of kRadius and kThickness: its top shows the whole texture, its rim
    // and bottom the texture's left edge.
    static std::shared_ptr<const engine::Mesh> PlateMesh();
    // The plate's outline for its collider: the rim's two rings (a convex hull).
    static std::shared_ptr<const engine::Mesh> HullMesh();
    static void Bind(MatchPlate& plate);
    static void Hold(MatchPlate& plate, bool held);
    static void Remove(MatchPlate& plate);
    // The plate whose collider the ray meets first among the world's objects on `layer`,
    // or null.
    static MatchPlate* PlateUnder(const engine::PhysicsWorld& world, const engine::Ray& ray, int layer);
};

}  // namespace training
