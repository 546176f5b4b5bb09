#pragma once
// How the list items of this folder find their widgets: a template gives a "widgets"
// object mapping each field name to a child path (ObjectPath), read in Configure and
// resolved in Awake. A missing path or object leaves the field empty.

#include <string_view>

#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/common/util/ObjectPath.h"

namespace ui::item_widgets {

// The object named by `field` in the widgets map, or null.
inline engine::GameObject* ObjectAt(engine::GameObject& from, const engine::Json& widgets, std::string_view field) {
    if (!widgets.is_object()) return nullptr;
    const engine::Json& path = engine::json::Member(widgets, field);
    if (!path.is_string()) return nullptr;
    return ObjectPath::Resolve(from, path.get_ref<const std::string&>());
}

template <typename T>
engine::Ref<T> At(engine::GameObject& from, const engine::Json& widgets, std::string_view field) {
    engine::GameObject* object = ObjectAt(from, widgets, field);
    return engine::Ref<T>(object ? object->GetComponent<T>() : nullptr);
}

inline engine::Ref<engine::GameObject> Object(engine::GameObject& from, const engine::Json& widgets,
                                              std::string_view field) {
    return engine::Ref<engine::GameObject>(ObjectAt(from, widgets, field));
}

// The "widgets" member of a behaviour's fields (kept when the fields have none).
inline void ReadWidgets(const engine::Json& fields, engine::Json& into) {
    const engine::Json& widgets = engine::json::Member(fields, "widgets");
    if (widgets.is_object()) into = widgets;
}

}  // namespace ui::item_widgets
