/*
 * Receives click messages through a static handler table and passes them to the world's guide
 * manager, ending early when there is no manager or no guide is active.
 */
#include "core/guides/GuideClickReporter.h"

#include <string>

#include "core/guides/GuideHost.h"
#include "core/guides/GuideManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiEvents.h"

namespace core {

bool GuideClickReporter::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<GuideClickReporter> table{
        {engine::ui_events::kOnClick, &GuideClickReporter::OnClick},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

void GuideClickReporter::OnClick() {
    GuideManager* guides = GuideServices::Host().WorldGuides();
    if (!guides || !guides->IsGuiding()) return;
    const std::string& ownName = gameObject().Name();
    // A match has already advanced the guide, so the path must not be reported too: it could
    // answer the next step with the same click.
    if (guides->ReportGuideClick(ownName)) return;
    if (const engine::GameObject* parent = gameObject().Parent()) {
        std::string path = parent->Name();
        path += GuideNames::kPathJoin;
        path += ownName;
        guides->ReportGuideClick(path);
    }
}

}  // namespace core
