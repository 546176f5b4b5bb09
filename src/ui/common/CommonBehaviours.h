#pragma once
// Registers the shared dialogs', toasts', buttons', badges' and items' behaviour types by
// name, so that templates and levels can use them. Runs once at start (linking the
// dialogs does it) and may be called again harmlessly.

namespace ui {

void RegisterCommonUiBehaviours();

}  // namespace ui
