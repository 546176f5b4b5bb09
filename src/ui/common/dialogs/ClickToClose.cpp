/*
 * Arms itself after a delay, then lets a click close the new-route notice; earlier clicks are
 * dropped, not queued.
 */
#include "ui/common/dialogs/ClickToClose.h"

#include "engine/ui/UiEvents.h"
#include "ui/common/dialogs/DialogHost.h"

namespace ui {

// The name must match the table entry in HandleMessage. A click at 1.5 s does nothing.
void ClickToClose::Start() { Invoke("CanClose", kCloseDelaySeconds); }

void ClickToClose::CanClose() { closable = true; }

void ClickToClose::OnClick() {
    if (closable) DialogHost::CloseNewRouteDoneDialog();
}

bool ClickToClose::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<ClickToClose> table{
        {"CanClose", &ClickToClose::CanClose},
        {engine::ui_events::kOnClick, &ClickToClose::OnClick},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
