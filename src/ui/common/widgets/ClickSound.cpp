/*
 * Turns a click message into a sound request to the UI host, passes other messages on to the base
 * behaviour, and offers a default click for objects without this component.
 */
#include "ui/common/widgets/ClickSound.h"

#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiEvents.h"
#include "ui/common/UiHost.h"

namespace ui {

void ClickSound::OnClick() {
    if (sndName.empty()) sndName = std::string(kDefaultSound);
    UiServices::Host().PlaySound(sndName);
}

void ClickSound::PlayFor(const engine::GameObject& clicked) {
    // The object's own component answers the click, so a default sound here would be a second one.
    if (clicked.GetComponent<ClickSound>()) return;
    UiServices::Host().PlaySound(kDefaultSound);
}

bool ClickSound::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == engine::ui_events::kOnClick) {
        OnClick();
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

void ClickSound::Configure(const engine::Json& fields) { sndName = engine::json::GetString(fields, "sndName", sndName); }

}  // namespace ui
