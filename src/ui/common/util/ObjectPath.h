#pragma once
// Object references written in templates as paths from the object that holds them:
// "a/b" is a descendant, each leading "../" goes up one parent, "" and "." are the
// object itself. Views name their widgets this way: a "widgets" object (field name ->
// path) and lists of paths (the labels whose text is a localisation key, for example).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace ui {

class ObjectPath {
public:
    using Object = engine::Ref<engine::GameObject>;

    // The object at the path, or null when a step is missing.
    static engine::GameObject* Resolve(engine::GameObject& from, std::string_view path);
    // The first T on the object at the path (the object itself for an empty path), or
    // none.
    template <typename T>
    static engine::Ref<T> ComponentAt(engine::GameObject& from, std::string_view path) {
        engine::GameObject* object = Resolve(from, path);
        return engine::Ref<T>(object ? object->GetComponent<T>() : nullptr);
    }
    // The paths of a template's list field (entries that are no text are skipped; none
    // when the field is no list).
    static std::vector<std::string> ReadList(const engine::Json& fields, std::string_view key);
    // The objects at these paths, in order; missing ones are left out.
    static std::vector<Object> ResolveAll(engine::GameObject& from, const std::vector<std::string>& paths);
    // Fills each object field of `owner` that the "widgets" map names with the object at
    // its path; a field without a path or object is left as it was.
    template <typename Owner>
    static void Bind(engine::GameObject& from, const engine::Json& widgets, Owner& owner,
                     const std::vector<std::pair<std::string_view, Object Owner::*>>& fields) {
        for (const auto& [name, member] : fields) {
            const std::string path = engine::json::GetString(widgets, name);
            if (path.empty()) continue;
            if (engine::GameObject* object = Resolve(from, path)) owner.*member = Object(object);
        }
    }
};

}  // namespace ui
