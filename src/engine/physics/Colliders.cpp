/*
 * Turns colliders into Bullet shapes and moves them in and out of the simulation.
 * BuildColliderShape makes one collider's shape, CombineShapes joins those of a body or static
 * collider into one, and FreeShape undoes that. JoinWorld and LeaveWorld decide whether a collider
 * belongs to a RigidBody or stands in the world as a static object. Shapes are raw pointers once
 * they leave CombineShapes, so whoever receives one must pass it to FreeShape.
 */
#include "engine/physics/Colliders.h"

#include <cmath>

#include "engine/base/Json.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/view3d/Mesh.h"
#include "engine/view3d/MeshRenderer.h"

namespace engine {
namespace {

// A triangle mesh shape that keeps its triangles.
class OwnedTriangleShape : public btBvhTriangleMeshShape {
public:
    // Bullet's mesh shape only points at the triangles, so they must live as long as it does. The
    // base is initialised before the member, so get() still sees the pointer that the move then
    // takes.
    explicit OwnedTriangleShape(std::unique_ptr<btTriangleMesh> triangles)
        : btBvhTriangleMeshShape(triangles.get(), true), triangles_(std::move(triangles)) {}

private:
    std::unique_ptr<btTriangleMesh> triangles_;
};

// Scale is baked into the vertices. Returns null when no finite point or valid triangle remains,
// and the collider then adds nothing.
std::unique_ptr<btCollisionShape> MeshShape(const Mesh& mesh, Vec3 scale, bool convex) {
    const auto count = static_cast<int32_t>(mesh.vertices.size());
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (Vec3 v : mesh.vertices)
            if (Finite(v)) hull->addPoint(ToBt(v.Scale(scale)), false);
        if (hull->getNumPoints() == 0) return nullptr;
        // Points were added without refreshing the bounds, which would be repeated work per
        // vertex; this does it once.
        hull->recalcLocalAabb();
        return hull;
    }
    auto triangles = std::make_unique<btTriangleMesh>();
    // Leftover indices that do not fill a triangle are ignored: 7 indices give triangles at 0 and
    // 3.
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const int32_t a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;  // a bad index
        const Vec3 va = mesh.vertices[a].Scale(scale), vb = mesh.vertices[b].Scale(scale), vc = mesh.vertices[c].Scale(scale);
        if (!Finite(va) || !Finite(vb) || !Finite(vc)) continue;
        triangles->addTriangle(ToBt(va), ToBt(vb), ToBt(vc), true);
    }
    if (triangles->getNumTriangles() == 0) return nullptr;
    return std::make_unique<OwnedTriangleShape>(std::move(triangles));
}

}  // namespace

std::unique_ptr<btCollisionShape> BuildColliderShape(SolidCollider& collider, Vec3 scale, bool forBody, Vec3& offset) {
    offset = {};
    // Recorded before any early return, so a mesh collider without a mesh counts as up to date and
    // is not rebuilt at every step.
    collider.built_ = collider.CurrentShapeFields();
    if (!Finite(scale)) return nullptr;
    if (auto* box = dynamic_cast<PhysicsBoxCollider*>(&collider)) {
        // Bullet takes half extents, and a mirrored scale must not make them negative: size 2 at
        // scale -3 gives 3.
        const Vec3 half{std::fabs(box->size.x * scale.x) * 0.5f, std::fabs(box->size.y * scale.y) * 0.5f,
                        std::fabs(box->size.z * scale.z) * 0.5f};
        if (!Finite(half) || !Finite(box->center)) return nullptr;
        offset = box->center.Scale(scale);
        // Bullet keeps a margin inside each box; a flat box keeps a thin one.
        auto shape = std::make_unique<btBoxShape>(ToBt(half));
        const float thinnest = std::min(half.x, std::min(half.y, half.z));
        // Half extents of 0.5, 0.01 and 0.5 give a margin of 0.005, while a unit cube gets 0.04.
        shape->setMargin(std::min(0.04f, thinnest * 0.5f));
        return shape;
    }
    if (auto* meshCollider = dynamic_cast<MeshCollider*>(&collider)) {
        const Mesh* mesh = meshCollider->UsedMesh();
        if (!mesh) return nullptr;
        return MeshShape(*mesh, scale, forBody || meshCollider->convex);
    }
    return nullptr;
}

btCollisionShape* CombineShapes(const std::vector<SolidCollider*>& colliders, Vec3 scale, bool forBody) {
    std::vector<std::pair<std::unique_ptr<btCollisionShape>, Vec3>> parts;
    for (SolidCollider* collider : colliders) {
        Vec3 offset;
        std::unique_ptr<btCollisionShape> shape = BuildColliderShape(*collider, scale, forBody, offset);
        if (!shape) continue;
        shape->setUserPointer(collider);  // a ray cast's hit names its collider
        parts.emplace_back(std::move(shape), offset);
    }
    // A shape with an offset needs the compound even when alone, because only a child carries a
    // local position.
    if (parts.size() == 1 && parts.front().second == Vec3{}) return parts.front().first.release();
    auto* compound = new btCompoundShape();
    for (auto& [shape, offset] : parts) {
        btTransform local;
        local.setIdentity();
        local.setOrigin(ToBt(offset));
        // A Bullet compound does not own its children, which is why FreeShape deletes them one by
        // one.
        compound->addChildShape(local, shape.release());
    }
    return compound;
}

void FreeShape(btCollisionShape* shape) {
    if (!shape) return;
    if (shape->isCompound()) {
        auto* compound = static_cast<btCompoundShape*>(shape);
        // Removal moves the last child into the gap, so going from the end keeps the remaining
        // indices valid.
        for (int i = compound->getNumChildShapes() - 1; i >= 0; --i) {
            btCollisionShape* child = compound->getChildShape(i);
            compound->removeChildShapeByIndex(i);
            delete child;
        }
    }
    delete shape;
}

void SolidCollider::JoinWorld() {
    if (joined_) return;
    joined_ = true;
    GameObject& object = AsBehaviour().gameObject();
    // Only a body already in a world takes the collider; otherwise it is added as a static one, or
    // to nothing when no ancestor has a world.
    if (auto* body = object.GetComponent<RigidBody>(); body && body->InWorld()) {
        body->RebuildShape();
        return;
    }
    if (PhysicsWorld* world = FindPhysicsWorld(object)) world->AddStatic(*this);
}

void SolidCollider::LeaveWorld() {
    // Disabling and then destroying a collider calls this twice; the second call ends here.
    if (!joined_) return;
    joined_ = false;
    if (world_) world_->RemoveStatic(*this);
    if (RigidBody* body = body_) body->RebuildShape();
}

void MeshCollider::Configure(const Json& fields) { convex = json::GetBool(fields, "convex", convex); }

// The collider's own mesh wins, then the first live renderer that has one. RefreshShapes compares
// the returned pointer, so another Mesh object triggers a rebuild while an edit inside the same
// one does not.
const Mesh* MeshCollider::UsedMesh() const {
    if (mesh) return mesh.get();
    // Read before every step: a walk without a list of its own.
    for (const auto& behaviour : gameObject().Behaviours()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(behaviour.get());
        if (renderer && !renderer->IsDestroyed() && renderer->shape == MeshRenderer::Shape::Mesh && renderer->mesh)
            return renderer->mesh.get();
    }
    return nullptr;
}

}  // namespace engine
