/*
 * Builds the two meshes that the plates share and switches a plate's physics through its life in
 * the game. Bind runs when a plate wakes, Hold on each pick and release, Remove once it is
 * matched, and PlateUnder turns a tap's ray into a plate. The body and collider are kept as refs
 * on the plate itself, and the methods pass over whichever of them is missing.
 */
#include "minigames/training/PlateBody.h"

#include <cmath>
#include <utility>

#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/view3d/Mesh.h"
#include "engine/view3d/MeshRenderer.h"
#include "minigames/training/PlateMatchGame.h"

namespace training {

namespace {

constexpr int kRimSegments = 24;

// The renderer colours each triangle by the texture under its middle, so the top is a
// grid of small cells inside the circle: the pattern shows cell by cell.
constexpr int kTopCells = 18;

std::shared_ptr<const engine::Mesh> BuildPlateMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    const float r = PlateBody::kRadius;
    const float half = PlateBody::kThickness / 2;
    const engine::Vec2 edgeUv{0.01f, 0.5f};
    const float cell = 2 * r / kTopCells;
    for (int i = 0; i < kTopCells; ++i)
        for (int j = 0; j < kTopCells; ++j) {
            const float x0 = -r + i * cell, z0 = -r + j * cell;
            const float cx = x0 + cell / 2, cz = z0 + cell / 2;
            // A cell counts when its middle lies in the circle. The first corner cell's middle is
            // at about (-0.302, -0.302), and 0.183 is more than r * r, 0.102, so it is left out.
            if (cx * cx + cz * cz > r * r) continue;
            const auto base = static_cast<int32_t>(mesh->vertices.size());
            for (const auto& [x, z] : {std::pair{x0, z0}, std::pair{x0 + cell, z0}, std::pair{x0 + cell, z0 + cell},
                                       std::pair{x0, z0 + cell}}) {
                mesh->vertices.push_back({x, half, z});
                mesh->uv.push_back({0.5f + x / (2 * r), 0.5f + z / (2 * r)});
            }
            // Each cell owns its four corners, numbered round from base. Both triangles are wound
            // so that their normals point up; swapping two indices would turn one over.
            mesh->triangles.insert(mesh->triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    // The rim and the bottom.
    const auto ring = static_cast<int32_t>(mesh->vertices.size());
    for (int i = 0; i < kRimSegments; ++i) {
        const float a = static_cast<float>(i) * 2 * engine::kPi / kRimSegments;
        mesh->vertices.push_back({std::cos(a) * r, half, std::sin(a) * r});
        mesh->uv.push_back(edgeUv);
    }
    for (int i = 0; i < kRimSegments; ++i) {
        const float a = static_cast<float>(i) * 2 * engine::kPi / kRimSegments;
        mesh->vertices.push_back({std::cos(a) * r, -half, std::sin(a) * r});
        mesh->uv.push_back(edgeUv);
    }
    mesh->vertices.push_back({0, -half, 0});
    mesh->uv.push_back(edgeUv);
    // From ring on come 24 top points, 24 bottom points and the centre pushed just above, hence
    // ring + 48.
    const int32_t bottomCentre = ring + 2 * kRimSegments;
    for (int32_t i = 0; i < kRimSegments; ++i) {
        const int32_t next = (i + 1) % kRimSegments;
        const int32_t top = ring + i, topNext = ring + next, bottom = ring + kRimSegments + i,
                      bottomNext = ring + kRimSegments + next;
        mesh->triangles.insert(mesh->triangles.end(), {top, topNext, bottomNext, top, bottomNext, bottom});
        mesh->triangles.insert(mesh->triangles.end(), {bottomCentre, bottom, bottomNext});
    }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

std::shared_ptr<const engine::Mesh> PlateBody::PlateMesh() {
    static const std::shared_ptr<const engine::Mesh> mesh = BuildPlateMesh();
    return mesh;
}

std::shared_ptr<const engine::Mesh> PlateBody::HullMesh() {
    static const std::shared_ptr<const engine::Mesh> mesh = [] {
        auto hull = std::make_shared<engine::Mesh>();
        // Points alone, with no triangles: the mesh serves a collider only as a convex hull, which
        // is why Bind sets convex along with it.
        for (float y : {kThickness / 2, -kThickness / 2})
            for (int i = 0; i < kRimSegments; ++i) {
                const float a = static_cast<float>(i) * 2 * engine::kPi / kRimSegments;
                hull->vertices.push_back({std::cos(a) * kRadius, y, std::sin(a) * kRadius});
                hull->uv.push_back({0, 0});
            }
        hull->RecalculateBounds();
        return hull;
    }();
    return mesh;
}

void PlateBody::Bind(MatchPlate& plate) {
    engine::GameObject& object = plate.gameObject();
    plate.rgBdy = engine::Ref<engine::RigidBody>(object.GetComponent<engine::RigidBody>());
    plate.collider = engine::Ref<engine::MeshCollider>(object.GetComponent<engine::MeshCollider>());
    if (engine::MeshCollider* hull = plate.collider.Get()) {
        hull->mesh = HullMesh();
        hull->convex = true;
    }
}

void PlateBody::Hold(MatchPlate& plate, bool held) {
    engine::RigidBody* body = plate.rgBdy.Get();
    if (!body) return;
    if (held) {
        // MatchPlate turns a picked plate through its transform, so the body must not fall or be
        // pushed meanwhile.
        body->Sleep();
        body->SetFreezeRotation(true);
        body->SetConstraints(engine::RigidBody::kFreezeAll);
        return;
    }
    body->WakeUp();
    body->SetFreezeRotation(false);
    body->SetConstraints(engine::RigidBody::kNone);
}

void PlateBody::Remove(MatchPlate& plate) {
    if (engine::RigidBody* body = plate.rgBdy.Get()) engine::Destroy(body);
    if (engine::MeshCollider* hull = plate.collider.Get()) engine::Destroy(hull);
    // Empty refs make a later Hold or Remove on this plate do nothing.
    plate.rgBdy = {};
    plate.collider = {};
}

MatchPlate* PlateBody::PlateUnder(const engine::PhysicsWorld& world, const engine::Ray& ray, int layer) {
    engine::PhysicsHit hit;
    // Layer 8 gives the mask 256. Layer 31 would reach the sign bit of the int, so it and any
    // layer out of range fall back to all layers.
    const int32_t mask = layer >= 0 && layer < 31 ? (1 << layer) : engine::PhysicsWorld::kAllLayers;
    if (!world.Raycast(ray, hit, engine::PhysicsWorld::kInfinity, mask) || !hit.gameObject) return nullptr;
    // The collider may sit on a child of the plate, so the search goes up; a hit on something else
    // gives null.
    return hit.gameObject->GetComponentInParent<MatchPlate>();
}

}  // namespace training
