#pragma once
// Ray casts against the scene's box colliders and against the ground plane y = 0.

#include <cstdint>
#include <limits>

#include "engine/base/Math.h"

namespace engine {

class BoxCollider;
class GameObject;
class Transform;

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    BoxCollider* collider = nullptr;

    GameObject* gameObject() const;
    Transform* transform() const;
};

class Physics {
public:
    static constexpr int32_t kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest enabled box collider on an active object whose layer is in `layerMask`
    // (bit n for layer n) that the ray enters within `maxDistance`. A ray that starts
    // inside a box does not hit that box. The direction need not be of unit length.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, int32_t layerMask = kAllLayers);

    // Where the ray's line meets the ground plane y = 0, at the distance the plane gives:
    // a ray parallel to the ground gives distance 0 (the ray's origin); a ray pointing
    // away from the ground gives a negative distance (a point behind the origin).
    static Vec3 RaycastGround(const Ray& ray, float* distance = nullptr);
};

}  // namespace engine
