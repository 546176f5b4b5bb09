/*
 * Links the panel frame to its frame id, registers three behaviours under their type names and
 * connects the inset diagnostics to the overlay.
 */
#include "ui/screens/devtools/DevToolsRegistration.h"

#include "engine/scene/Templates.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/framework/widgets/DeviceChecks.h"
#include "ui/screens/devtools/DebugPanelFrame.h"
#include "ui/screens/devtools/DebugPanelWrapper.h"
#include "ui/screens/devtools/DebugOverlay.h"
#include "ui/screens/devtools/FileDecodePanel.h"

namespace devtools {

void RegisterDevTools() {
    ui::UiBuilder::SetFrameClass<DebugPanelFrame>(ui::FrameIdTable::DebugPanel);
    engine::BehaviourRegistry::Register<DebugPanelWrapper>(std::string(DebugPanelWrapper::kTypeName));
    engine::BehaviourRegistry::Register<DebugOverlay>(std::string(DebugOverlay::kTypeName));
    engine::BehaviourRegistry::Register<FileDecodePanel>(std::string(FileDecodePanel::kTypeName));
    // The text goes into a static string, so no overlay has to exist when it arrives. Each new
    // text replaces the last, and an overlay enabled later still draws it.
    ui::DeviceChecks::insetDiagnostic = [](const std::string& text) { DebugOverlay::debugString = text; };
}

}  // namespace devtools
