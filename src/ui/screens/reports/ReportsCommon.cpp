#include "ui/screens/reports/ReportsCommon.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace reports {

namespace {
constexpr std::string_view kMissingTemplateLog = "Reports: template {0} is missing; {1} keeps its stand-in view";
}

void ReplaceStandInTemplate(std::string_view viewTemplate, std::string_view frameTableTemplate) {
    const engine::Json* description = engine::Templates::Find(viewTemplate);
    if (!description) {
        engine::Log::Warning(services::TextUtil::Format(kMissingTemplateLog, {viewTemplate, frameTableTemplate}));
        return;
    }
    engine::Templates::Register(std::string(frameTableTemplate), *description);
}

void ClearGrid(engine::GameObject& grid) {
    // From the last row: each one leaves the end of the lists, so nothing shifts and no
    // copy of the list is needed. A teardown that takes other rows along shortens the list.
    const auto& children = grid.transform().Children();
    for (size_t i = children.size(); i-- > 0;)
        if (i < children.size()) engine::DestroyImmediate(&children[i]->gameObject());
}

}  // namespace reports
