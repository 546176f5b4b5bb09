/*
 * Opens and closes a hint group in answer to messages sent by name, using the group and tween that
 * Awake binds from the template.
 */
#include "ui/common/widgets/HintWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/MessageArg.h"
#include "engine/tween/Tweener.h"

namespace ui {

void HintWidget::Awake() {
    Bind(ts_hint, "ts_hint");
    Bind(hintGroup, "hintGroup");
}

// Only the group is required: null makes the call do nothing, while a null tween just shows the
// group without animation. Closing leaves the tween alone, because the next opening resets it.
void HintWidget::Toggle(engine::GameObject* group, engine::Tweener* tween) {
    if (!group) return;
    if (group->ActiveSelf()) {
        group->SetActive(false);
        return;
    }
    group->SetActive(true);
    if (tween) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void HintWidget::ToggleHint() { Toggle(hintGroup.Get(), ts_hint.Get()); }

void HintWidget::HideHint() { binding::Show(hintGroup, false); }

bool HintWidget::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<HintWidget> table{
        {"ToggleHint", &HintWidget::ToggleHint},
        {"HideHint", &HintWidget::HideHint},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
