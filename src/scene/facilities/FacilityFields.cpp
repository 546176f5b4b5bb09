/*
 * Turns the child paths and flags in a facility's JSON fields into objects and booleans. Lookups
 * by path all end in ChildAt, which logs a warning for a path that leads nowhere.
 */
#include "scene/facilities/FacilityFields.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace scene::facility_fields {

engine::GameObject* ChildAt(engine::GameObject& owner, std::string_view path) {
    // An empty path counts as no child asked for, so it gives none without a warning.
    if (path.empty()) return nullptr;
    engine::GameObject* child = owner.FindChild(path);
    if (!child) engine::Log::Warning("Facility " + owner.Name() + ": no child " + std::string(path));
    return child;
}

std::vector<engine::Ref<engine::GameObject>> Children(engine::GameObject& owner, const engine::Json& fields,
                                                      std::string_view key) {
    std::vector<engine::Ref<engine::GameObject>> out;
    const engine::Json& list = engine::json::Member(fields, key);
    if (!list.is_array()) return out;
    for (const auto& item : list) {
        auto path = engine::json::ToText(item);
        if (!path) continue;
        // The result is packed: if the second of three paths is missing, the third child lands at
        // index 1.
        if (engine::GameObject* child = ChildAt(owner, *path)) out.emplace_back(child);
    }
    return out;
}

engine::GameObject* Child(engine::GameObject& owner, const engine::Json& fields, std::string_view key) {
    return ChildAt(owner, engine::json::GetString(fields, key));
}

std::vector<bool> Flags(const engine::Json& fields, std::string_view key) {
    std::vector<bool> out;
    const engine::Json& list = engine::json::Member(fields, key);
    if (!list.is_array()) return out;
    for (const auto& item : list) {
        if (item.is_boolean()) out.push_back(item.get<bool>());
        else if (auto n = engine::json::ToInt64(item)) out.push_back(*n != 0);
        else out.push_back(false);
    }
    return out;
}

}  // namespace scene::facility_fields
