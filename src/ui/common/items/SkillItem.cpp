/*
 * Fills a skill tile from the config record of a skill type and level, and shows or hides its hint
 * on a click or on a named message.
 */
#include "ui/common/items/SkillItem.h"

#include <string>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/common/widgets/HintWidget.h"

namespace ui {

void SkillItem::Awake() {
    Bind(sp_bg, "sp_bg");
    Bind(sp_icon, "sp_icon");
    Bind(lb_name, "lb_name");
    Bind(lb_hint, "lb_hint");
    Bind(hintGroup, "hintGroup");
    Bind(ts_hint, "ts_hint");
}

void SkillItem::Initialize(int32_t skillType, int32_t skillLevel) {
    const config::SkillConfig* skill = config::ConfigDatabase::Shared().GetSkill(skillType, skillLevel);
    // A type and level without a record leave the tile as it was.
    if (!skill) return;
    binding::SetText(lb_name, skill->GetName());
    binding::SetText(lb_hint, std::string(kHintTextColorTag) + skill->GetDescription());
    binding::SetSprite(sp_icon, skill->GetIconName());
}

// Goes through a toggle, unlike HideHint, which always ends with the group hidden; do not count on
// repeated calls to keep the hint open.
void SkillItem::ShowHint() { HintWidget::Toggle(hintGroup.Get(), ts_hint.Get()); }

void SkillItem::HideHint() { binding::Show(hintGroup, false); }

bool SkillItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // Clicks are answered before the table and end here, so they never reach the base class.
    if (name == engine::ui_events::kOnClick) {
        ShowHint();
        return true;
    }
    static const engine::MessageTable<SkillItem> table{
        {"ShowHint", &SkillItem::ShowHint},
        {"HideHint", &SkillItem::HideHint},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
