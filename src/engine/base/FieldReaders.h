#pragma once
// Reads of vectors and colours from level and template fields: [x, y, z] and
// [r, g, b] or [r, g, b, a] with channels in 0..1. Anything malformed keeps the fallback.

#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Math.h"

namespace engine::fields {

Vec3 GetVec3(const Json& j, std::string_view key, Vec3 fallback);
Vec2 GetVec2(const Json& j, std::string_view key, Vec2 fallback);
Color GetColor(const Json& j, std::string_view key, Color fallback);

}  // namespace engine::fields
