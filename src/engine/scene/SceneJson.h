#pragma once
// Lenient reads of vectors from template and level files: [x, y, z] or {"x", "y", "z"};
// a missing or malformed component keeps the fallback's value.

#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Math.h"

namespace engine::scene_json {

Vec3 ReadVec3(const Json& object, std::string_view key, Vec3 fallback);

}  // namespace engine::scene_json
