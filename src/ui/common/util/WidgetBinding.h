#pragma once
// How screens and list items bind the widgets of their templates: a template gives a
// "widgets" object mapping each field name to a child path (ObjectPath), read in
// Configure and resolved in Awake; a missing path or object leaves the field empty.
// Plus the small setters they share, each doing nothing for an empty handle or a
// missing component.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

namespace ui::binding {

// ---- finding the widgets ---------------------------------------------------------------

// The "widgets" member of a behaviour's fields (an empty object when there is none).
engine::Json ReadPaths(const engine::Json& fields);
// The same, shared by every behaviour made from the same template: one copy per place in
// the data instead of one per row. The copy is checked against the data each time, so a
// template registered anew (perhaps at the same address) gets a fresh one.
std::shared_ptr<const engine::Json> SharedPaths(const engine::Json& fields);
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

// The component of type T on the object at a path from `from`, or an empty handle.
template <typename T>
engine::Ref<T> At(engine::GameObject& from, std::string_view path) {
    engine::GameObject* object = ObjectPath::Resolve(from, path);
    return engine::Ref<T>(object ? object->GetComponent<T>() : nullptr);
}

// The component of type T on a bound object, or null.
template <typename T>
T* Part(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o ? o->GetComponent<T>() : nullptr;
}

// Plays the tween of type T on a bound object again from its start; none, nothing.
template <typename T>
void Replay(const engine::Ref<engine::GameObject>& object) {
    if (T* tween = Part<T>(object)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// ---- setting them ----------------------------------------------------------------------

void Show(const engine::Ref<engine::GameObject>& object, bool on);
bool Shown(const engine::Ref<engine::GameObject>& object);
// The text of a label, or of the label on a bound object.
void SetText(const engine::Ref<engine::Label>& label, std::string_view text);
void SetText(const engine::Ref<engine::GameObject>& object, std::string_view text);
// Destroys every child of the object at once (a list emptied before it is filled again).
void DestroyChildren(engine::GameObject& parent);
// Each label whose own text is a localisation key gets the key's text.
void LocalizeLabels(const std::vector<engine::Ref<engine::GameObject>>& labels);
// The object's sprite, or the stand-in picture when the first atlas lacks the sprite.
void SetSpriteOr(engine::Sprite* sprite, const std::string& atlas, const std::string& name, const char* fallbackAtlas,
                 const char* fallbackName);
void SetColor(const engine::Ref<engine::Label>& label, engine::Color color);
void SetColor(const engine::Ref<engine::Sprite>& sprite, engine::Color color);
// The colour of the widget on a bound object.
void SetColor(const engine::Ref<engine::GameObject>& object, engine::Color color);
// The fill of the sprite on a bound object, held within 0 and 1.
void SetFill(const engine::Ref<engine::GameObject>& object, float fill);
void SetSprite(const engine::Ref<engine::Sprite>& sprite, std::string_view name);
// Plays the tween on a bound object from its start again, after `delay` seconds.
void Replay(const engine::Ref<engine::GameObject>& object, float delay = 0);
void Enable(engine::Widget* widget, bool on);
// The particle systems on a bound object and below it: Play starts those not emitting
// (one already emitting goes on); Restart clears them and starts them from the start.
void PlayParticles(const engine::Ref<engine::GameObject>& object);
void RestartParticles(const engine::Ref<engine::GameObject>& object);
template <typename T>
void Enable(const engine::Ref<T>& widget, bool on) {
    Enable(static_cast<engine::Widget*>(widget.Get()), on);
}

}  // namespace ui::binding
