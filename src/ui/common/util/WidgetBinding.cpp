/*
 * Reads the table of child paths from a template's fields, finds the objects those paths name, and
 * changes or queries widgets through handles. The table comes from SharedPaths or ReadPaths and
 * goes to Resolve with a field name; Find and FindObject wrap the result in the handle that the
 * setters take. Setters look the handle up afresh on each call and keep no pointer. The one state
 * kept between calls is SharedPaths' map of copies.
 */
#include "ui/common/util/WidgetBinding.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Atlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "services/localization/Localization.h"

namespace ui::binding {

namespace {
constexpr std::string_view kWidgetsField = "widgets";
// Descriptions built at run time come and go at new addresses: past this many places the
// shared copies start over (the behaviours keep theirs).
constexpr size_t kMaxSharedPaths = 256;
}  // namespace

// Copies are keyed by the address of the widgets object, so rows configured from the same data get
// the same pointer. Fields without widgets share one empty object and take no place in the map.
std::shared_ptr<const engine::Json> SharedPaths(const engine::Json& fields) {
    static const auto empty = std::make_shared<const engine::Json>(engine::Json::object());
    static std::unordered_map<const engine::Json*, std::shared_ptr<const engine::Json>> shared;
    const engine::Json& widgets = engine::json::Member(fields, kWidgetsField);
    if (!widgets.is_object()) return empty;
    // An equal address is not enough, since other data can come to lie there. On a difference the
    // entry is replaced below, while holders of the former copy keep it unchanged.
    if (auto it = shared.find(&widgets); it != shared.end() && *it->second == widgets) return it->second;
    if (shared.size() >= kMaxSharedPaths) shared.clear();
    auto copy = std::make_shared<const engine::Json>(widgets);
    shared[&widgets] = copy;
    return copy;
}

engine::Json ReadPaths(const engine::Json& fields) {
    const engine::Json& widgets = engine::json::Member(fields, kWidgetsField);
    return widgets.is_object() ? widgets : engine::Json::object();
}

engine::GameObject* Resolve(engine::GameObject& from, const engine::Json& paths, std::string_view field) {
    if (!paths.is_object()) return nullptr;
    const auto it = paths.find(std::string(field));
    // A field left out, or given as something other than text, ends here as null.
    if (it == paths.end() || !it->is_string()) return nullptr;
    return ObjectPath::Resolve(from, it->get<std::string>());
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o && o->ActiveSelf();
}

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (engine::Label* l = label.Get()) l->SetText(std::string(text));
}

void SetText(const engine::Ref<engine::GameObject>& object, std::string_view text) {
    if (auto* label = Part<engine::Label>(object)) label->SetText(std::string(text));
}

void DestroyChildren(engine::GameObject& parent) {
    // The children are gathered first because destroying one changes the list being walked.
    std::vector<engine::GameObject*> old;
    for (engine::Transform* child : parent.transform().Children()) old.push_back(&child->gameObject());
    for (engine::GameObject* child : old) engine::DestroyImmediate(child);
}

void LocalizeLabels(const std::vector<engine::Ref<engine::GameObject>>& labels) {
    const services::Localization& texts = services::Localization::Shared();
    // The key is the label's present text and is overwritten by the result, so a second call would
    // look up the translated text.
    for (const engine::Ref<engine::GameObject>& object : labels)
        if (auto* label = Part<engine::Label>(object)) label->SetText(texts.GetText(label->Text()));
}

void SetSpriteOr(engine::Sprite* sprite, const std::string& atlas, const std::string& name, const char* fallbackAtlas,
                 const char* fallbackName) {
    if (!sprite) return;
    if (engine::Atlases::FindSprite(atlas, name)) sprite->Set(atlas, name);
    else if (fallbackAtlas && fallbackName) sprite->Set(fallbackAtlas, fallbackName);
}

void SetColor(const engine::Ref<engine::Label>& label, engine::Color color) {
    if (engine::Label* l = label.Get()) l->SetColor(color);
}

void SetColor(const engine::Ref<engine::Sprite>& sprite, engine::Color color) {
    if (engine::Sprite* s = sprite.Get()) s->SetColor(color);
}

void SetColor(const engine::Ref<engine::GameObject>& object, engine::Color color) {
    if (auto* widget = Part<engine::Widget>(object)) widget->SetColor(color);
}

void SetFill(const engine::Ref<engine::GameObject>& object, float fill) {
    if (auto* sprite = Part<engine::Sprite>(object)) sprite->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

void SetSprite(const engine::Ref<engine::Sprite>& sprite, std::string_view name) {
    if (engine::Sprite* s = sprite.Get()) s->SetSpriteName(std::string(name));
}

void Replay(const engine::Ref<engine::GameObject>& object, float delay) {
    engine::GameObject* o = object.Get();
    engine::Tweener* tween = o ? o->GetComponent<engine::Tweener>() : nullptr;
    if (!tween) return;
    // The delay is written even when the caller leaves it at 0, replacing the tween's own; the
    // template overload of Replay does not touch it.
    tween->delay = delay;
    tween->ResetToBeginning();
    tween->PlayForward();
}

void Enable(engine::Widget* widget, bool on) {
    if (widget) widget->SetEnabled(on);
}

void PlayParticles(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.Get()) engine::ParticleSystem::PlayAll(*o);
}

void RestartParticles(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.Get()) engine::ParticleSystem::RestartAll(*o);
}

}  // namespace ui::binding
