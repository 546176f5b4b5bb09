#pragma once
// A hint group the player opens with a button of its template (ToggleHint) and a screen
// hides (HideHint). Opening plays the group's scale tween from its start.
// Template widgets: "hintGroup" (the group), "ts_hint" (its scale tween).

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
class Tweener;
}  // namespace engine

namespace ui {

class HintWidget : public TemplateItem {
public:
    static constexpr const char* kTypeName = "HintWidget";

    engine::Ref<engine::Tweener> ts_hint;
    engine::Ref<engine::GameObject> hintGroup;

    void ToggleHint();
    void HideHint();
    // The toggle itself, for the items that carry a hint group of their own: a hidden
    // group opens with its tween played from the start, an open one closes.
    static void Toggle(engine::GameObject* group, engine::Tweener* tween);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;
};

}  // namespace ui
