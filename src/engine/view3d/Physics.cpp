/*
 * Walks the current scene's object tree depth first, tests each eligible box in its own local
 * space with a slab test, and keeps the nearest entry found so far. The public cast normalizes the
 * ray first, because the distances compared during the walk are world units only for a unit
 * direction. The ground cast is separate plane arithmetic that touches no scene objects.
 */
#include "engine/view3d/Physics.h"

#include <cmath>

#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

bool InMask(int layer, int32_t mask) {
    // The range test must come first, since shifting a 32-bit value by a negative count or by 32
    // or more is undefined. Mask 5 admits layers 0 and 2.
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u);
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The distance at which a ray (unit direction, world space) enters the collider's box,
// and the box face's normal; false when it misses or starts inside.
bool EnterBox(const BoxCollider& box, const Ray& ray, float& enter, Vec3& normal) {
    const Transform& t = box.transform();
    const Mat4 worldToLocal = t.WorldToLocalMatrix();
    const Vec3 origin = worldToLocal.MultiplyPoint(ray.origin);
    // Left unnormalized on purpose: the matrix maps the ray linearly, so a parameter found in
    // local space is also the distance along the world ray, even for a scaled box.
    const Vec3 direction = worldToLocal.MultiplyVector(ray.direction);
    if (!Finite(origin) || !Finite(direction)) return false;  // a box scaled to nothing

    const Vec3 half = box.size * 0.5f;
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {box.center.x - std::fabs(half.x), box.center.y - std::fabs(half.y), box.center.z - std::fabs(half.z)};
    const float hi[3] = {box.center.x + std::fabs(half.x), box.center.y + std::fabs(half.y), box.center.z + std::fabs(half.z)};
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int axis = -1;
    float side = 0;
    for (int a = 0; a < 3; ++a) {
        // A ray parallel to this pair of faces never crosses them, so it misses unless it already
        // runs between them; dividing would give infinities or NaN.
        if (std::fabs(d[a]) < 1e-12f) {
            if (o[a] < lo[a] || o[a] > hi[a]) return false;
            continue;
        }
        float t1 = (lo[a] - o[a]) / d[a];
        float t2 = (hi[a] - o[a]) / d[a];
        float faceSide = -1.0f;  // entering through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            faceSide = 1.0f;
        }
        // The last slab entered decides the hit. From z = -3 along +z, a unit cube at the origin
        // gives t1 = 2.5, t2 = 3.5 and normal (0, 0, -1).
        if (t1 > tNear) {
            tNear = t1;
            axis = a;
            side = faceSide;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (axis < 0 || tNear < 0) return false;
    enter = tNear;
    Vec3 localNormal{axis == 0 ? side : 0.0f, axis == 1 ? side : 0.0f, axis == 2 ? side : 0.0f};
    normal = (t.Rotation() * localNormal).Normalized();
    return true;
}

struct Search {
    const Ray& ray;
    float maxDistance;
    int32_t layerMask;
    RaycastHit& best;
    bool found = false;

    // Reached from a root through active objects only, so the object's own flag says
    // whether it is active in the hierarchy (a torn-down object reads destroyed).
    void Visit(GameObject& object) {
        if (!object.ActiveSelf() || object.IsDestroyed()) return;
        // The mask filters only this object's own boxes; its children are still visited below.
        if (InMask(object.Layer(), layerMask)) {
            for (const auto& behaviour : object.Behaviours()) {
                auto* box = dynamic_cast<BoxCollider*>(behaviour.get());
                if (!box || !box->Enabled() || box->IsDestroyed()) continue;
                float enter = 0;
                Vec3 normal;
                if (!EnterBox(*box, ray, enter, normal) || enter > maxDistance) continue;
                // On equal distances the box visited first stays.
                if (found && enter >= best.distance) continue;
                found = true;
                best.distance = enter;
                best.point = ray.GetPoint(enter);
                best.normal = normal;
                best.collider = box;
            }
        }
        for (Transform* child : object.transform().Children()) Visit(child->gameObject());
    }
};

}  // namespace

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    Ray unit{ray.origin, ray.direction.Normalized()};
    // A NaN limit would make every `enter > maxDistance` test false and so accept hits at any
    // distance.
    if (unit.direction.SqrLength() == 0 || !Finite(unit.origin) || std::isnan(maxDistance)) return false;
    RaycastHit best;
    Search search{unit, maxDistance, layerMask, best};
    for (const auto& root : Scene::Current().Roots()) search.Visit(*root);
    // On a miss the caller's `hit` keeps its old contents.
    if (search.found) hit = best;
    return search.found;
}

Vec3 Physics::RaycastGround(const Ray& ray, float* distance) {
    const Plane ground{Vec3::Up(), 0.0f};
    float enter = 0;
    ground.Raycast(ray, enter);  // false for parallel (enter 0) and behind (enter < 0): both are used
    if (distance) *distance = enter;
    return ray.GetPoint(enter);
}

}  // namespace engine
