/*
 * Walks template paths from an object to the object they name, and reads lists of such paths.
 */
#include "ui/common/util/ObjectPath.h"

#include "engine/scene/GameObject.h"

namespace ui {

engine::GameObject* ObjectPath::Resolve(engine::GameObject& from, std::string_view path) {
    engine::GameObject* at = &from;
    // Consumes leading "./" and "../" steps one by one: "../a/b" moves to the parent, then asks it
    // for "a/b".
    while (!path.empty()) {
        if (path == "." || path == "..") {
            // At a root object this yields null, like a missing child.
            if (path == "..") at = at->Parent();
            return at;
        }
        if (path.starts_with("./")) {
            path.remove_prefix(2);
        } else if (path.starts_with("../")) {
            at = at->Parent();
            if (!at) return nullptr;
            path.remove_prefix(3);
        } else {
            // The rest goes to FindChild whole, so a ".." after a name is not handled as a step
            // here.
            return at->FindChild(path);
        }
    }
    return at;
}

std::vector<std::string> ObjectPath::ReadList(const engine::Json& fields, std::string_view key) {
    std::vector<std::string> paths;
    const engine::Json& list = engine::json::Member(fields, key);
    if (!list.is_array()) return paths;
    for (const engine::Json& item : list)
        if (item.is_string()) paths.push_back(item.get<std::string>());
    return paths;
}

std::vector<ObjectPath::Object> ObjectPath::ResolveAll(engine::GameObject& from, const std::vector<std::string>& paths) {
    std::vector<Object> objects;
    // Skipping missing objects means result indexes need not match path indexes.
    for (const std::string& path : paths)
        if (engine::GameObject* object = Resolve(from, path)) objects.emplace_back(object);
    return objects;
}

}  // namespace ui
