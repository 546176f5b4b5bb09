#pragma once
// How the list items of this folder find their widgets: a template gives a "widgets"
// object mapping each field name to a child path (ObjectPath), read in Configure and
// resolved in Awake. A missing path or object leaves the field empty. Plus the small
// setters the items share, each doing nothing for an empty handle.

#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/common/util/ObjectPath.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace ui::item_widgets {

// The "widgets" member of a behaviour's fields (an empty object when there is none).
engine::Json ReadPaths(const engine::Json& fields);
// The object at the path named by `field`, or null.
engine::GameObject* Resolve(engine::GameObject& from, const engine::Json& paths, std::string_view field);

template <typename T>
engine::Ref<T> Find(engine::GameObject& from, const engine::Json& paths, std::string_view field) {
    engine::GameObject* object = Resolve(from, paths, field);
    return engine::Ref<T>(object ? object->GetComponent<T>() : nullptr);
}

inline engine::Ref<engine::GameObject> FindObject(engine::GameObject& from, const engine::Json& paths,
                                                  std::string_view field) {
    return engine::Ref<engine::GameObject>(Resolve(from, paths, field));
}

void SetText(const engine::Ref<engine::Label>& label, std::string text);
void SetColor(const engine::Ref<engine::Label>& label, engine::Color color);
void SetColor(const engine::Ref<engine::Sprite>& sprite, engine::Color color);
void SetSprite(const engine::Ref<engine::Sprite>& sprite, std::string name);
void Enable(engine::Widget* widget, bool on);
template <typename T>
void Enable(const engine::Ref<T>& widget, bool on) {
    Enable(static_cast<engine::Widget*>(widget.Get()), on);
}
void Show(const engine::Ref<engine::GameObject>& object, bool on);

}  // namespace ui::item_widgets
