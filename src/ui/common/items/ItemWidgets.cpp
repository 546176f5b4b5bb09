/*
 * Finds a list item's widgets by field name and changes them through handles that may be empty.
 * ReadPaths takes the table of paths from the template's fields, and Resolve turns one entry into
 * an object for the header's Find and FindObject. The setters fetch the pointer on each call and
 * skip a null one.
 */
#include "ui/common/items/ItemWidgets.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "ui/common/util/ObjectPath.h"

namespace ui::item_widgets {

namespace {
constexpr std::string_view kWidgetsField = "widgets";
}

engine::Json ReadPaths(const engine::Json& fields) {
    const engine::Json& widgets = engine::json::Member(fields, kWidgetsField);
    return widgets.is_object() ? widgets : engine::Json::object();
}

// Gives null for a table that is not an object, a field it lacks or an entry that is not a string,
// so only string entries reach the path lookup.
engine::GameObject* Resolve(engine::GameObject& from, const engine::Json& paths, std::string_view field) {
    if (!paths.is_object()) return nullptr;
    const auto it = paths.find(std::string(field));
    if (it == paths.end() || !it->is_string()) return nullptr;
    return ObjectPath::Resolve(from, it->get<std::string>());
}

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->SetText(std::move(text));
}

void SetColor(const engine::Ref<engine::Label>& label, engine::Color color) {
    if (engine::Label* l = label.Get()) l->SetColor(color);
}

void SetColor(const engine::Ref<engine::Sprite>& sprite, engine::Color color) {
    if (engine::Sprite* s = sprite.Get()) s->SetColor(color);
}

void SetSprite(const engine::Ref<engine::Sprite>& sprite, std::string name) {
    if (engine::Sprite* s = sprite.Get()) s->SetSpriteName(std::move(name));
}

void Enable(engine::Widget* widget, bool on) {
    if (widget) widget->SetEnabled(on);
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

}  // namespace ui::item_widgets
