/*
 * Loads the box's centre and size from JSON fields, passing in the current values.
 */
#include "engine/scene/BoxCollider.h"

#include "engine/scene/SceneJson.h"

namespace engine {

void BoxCollider::Configure(const Json& fields) {
    center = scene_json::ReadVec3(fields, "center", center);
    size = scene_json::ReadVec3(fields, "size", size);
}

}  // namespace engine
