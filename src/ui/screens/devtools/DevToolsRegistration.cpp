#include "ui/screens/devtools/DevToolsRegistration.h"

#include "engine/scene/Templates.h"
#include "ui/screens/devtools/DebugOverlay.h"
#include "ui/screens/devtools/FileDecodePanel.h"

namespace devtools {

void RegisterDevTools() {
    engine::BehaviourRegistry::Register<DebugOverlay>(std::string(DebugOverlay::kTypeName));
    engine::BehaviourRegistry::Register<FileDecodePanel>(std::string(FileDecodePanel::kTypeName));
}

}  // namespace devtools
