/*
 * Ties the settings screen into the UI: the frame class goes under the Setting id, then the view
 * registers itself.
 */
#include "ui/screens/settings/SettingsRegistration.h"

#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/settings/SettingFrame.h"
#include "ui/screens/settings/SettingView.h"

namespace settings {

void RegisterSettingScreen() {
    ui::UiBuilder::SetFrameClass<SettingFrame>(ui::FrameIdTable::Setting);
    SettingView::Register();
}

}  // namespace settings
