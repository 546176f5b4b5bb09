#pragma once
// Object references written in templates as paths from the object that holds them:
// "a/b" is a descendant, each leading "../" goes up one parent, "" and "." are the
// object itself.

#include <string_view>

namespace engine {
class GameObject;
}

namespace ui {

class ObjectPath {
public:
    // The object at the path, or null when a step is missing.
    static engine::GameObject* Resolve(engine::GameObject& from, std::string_view path);
};

}  // namespace ui
