#pragma once
// A skill of a staff member as a small icon with its name, and a hint with the skill's
// description that a tap on the icon shows and hides.

#include <cstdint>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
class Tweener;
}  // namespace engine

namespace ui {

class SkillItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "SkillItem";
    // The colour the hint's description is written in.
    static constexpr std::string_view kHintTextColorTag = "[4a3a32]";

    engine::Ref<engine::Sprite> sp_bg, sp_icon;
    engine::Ref<engine::Label> lb_name, lb_hint;
    engine::Ref<engine::GameObject> hintGroup;
    engine::Ref<engine::Tweener> ts_hint;

    // Shows the skill of this type and level; an unknown skill changes nothing.
    void Initialize(int32_t skillType, int32_t skillLevel);
    // Toggles the hint (also a tap on the item); showing it replays its tween from the
    // start.
    void ShowHint();
    void HideHint();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;
};

}  // namespace ui
