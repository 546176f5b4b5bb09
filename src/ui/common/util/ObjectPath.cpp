#include "ui/common/util/ObjectPath.h"

#include "engine/scene/GameObject.h"

namespace ui {

engine::GameObject* ObjectPath::Resolve(engine::GameObject& from, std::string_view path) {
    engine::GameObject* at = &from;
    while (!path.empty()) {
        if (path == "." || path == "..") {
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
            return at->FindChild(path);
        }
    }
    return at;
}

}  // namespace ui
