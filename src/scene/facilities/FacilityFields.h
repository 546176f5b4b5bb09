#pragma once
// Reading the child objects and flags that a facility's template fields name, for the
// facility kinds that keep their own places (seats, cabins, conveyor ends).

#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace scene::facility_fields {

// The children named by a list of child paths (a missing one is logged and left out).
std::vector<engine::Ref<engine::GameObject>> Children(engine::GameObject& owner, const engine::Json& fields,
                                                      std::string_view key);
// The child named by a path, or none (a missing one is logged).
engine::GameObject* Child(engine::GameObject& owner, const engine::Json& fields, std::string_view key);
engine::GameObject* ChildAt(engine::GameObject& owner, std::string_view path);
// A list of flags (numbers count as true when not 0).
std::vector<bool> Flags(const engine::Json& fields, std::string_view key);

}  // namespace scene::facility_fields
