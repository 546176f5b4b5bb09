/*
 * Turns press and click events into named GUI messages: HandleMessage unpacks the event, and
 * OnPress or OnClick posts the configured name. An empty name posts nothing, so each of the three
 * messages is optional.
 */
#include "ui/screens/hud/HoldMessageButton.h"

#include "engine/ui/UiEvents.h"
#include "ui/common/items/ClickMessageWidgets.h"

namespace hud {

void HoldMessageButton::Configure(const engine::Json& fields) {
    pressMsg = engine::json::GetString(fields, "pressMsg", pressMsg);
    releaseMsg = engine::json::GetString(fields, "releaseMsg", releaseMsg);
    clickMsg = engine::json::GetString(fields, "clickMsg", clickMsg);
}

// Repeated states are dropped: true, true, false posts pressMsg once and then releaseMsg once.
void HoldMessageButton::OnPress(bool pressed) {
    // A release only follows a press this button saw.
    if (pressed == pressed_) return;
    pressed_ = pressed;
    const std::string& name = pressed ? pressMsg : releaseMsg;
    if (!name.empty()) ui::ClickMessages::PostEmpty(name);
}

void HoldMessageButton::OnClick() {
    if (!clickMsg.empty()) ui::ClickMessages::PostEmpty(clickMsg);
}

bool HoldMessageButton::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == engine::ui_events::kOnPress) {
        bool pressed = false;
        arg.As(pressed);
        OnPress(pressed);
        return true;
    }
    if (name == engine::ui_events::kOnClick) {
        OnClick();
        return true;
    }
    // Events other than press and click go to the base class.
    return Behaviour::HandleMessage(name, arg);
}

}  // namespace hud
