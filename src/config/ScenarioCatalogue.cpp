/*
 * Groups flat dialogue rows into scenarios keyed by `pk`, each holding its lines in a map sorted
 * by serial index. Lookups hand out pointers into the catalogue itself, and a line keeps only its
 * text key, so the text is fetched from the localization table each time it is asked for.
 */
#include "config/ScenarioCatalogue.h"

#include "services/localization/Localization.h"

namespace config {

std::string ScenarioLine::GetText() const { return services::Localization::Shared().GetText(localization); }

void ScenarioCatalogue::BuildScenarios(const std::vector<PBScenarioConf>& rows) {
    // Destroys every stored sequence, so pointers from an earlier GetScenario must not be used
    // after a rebuild.
    scenarios_.clear();
    for (const PBScenarioConf& row : rows) {
        ScenarioSequence& sequence = scenarios_[row.pk];
        sequence.scenarioId = row.pk;
        ScenarioLine line;
        line.localization = row.localization;
        line.roleId = row.roleId;
        line.leftSide = row.leftSide;
        line.animationType = row.animationType;
        line.expressionType = row.expressionType;
        line.dialogType = row.dialogType;
        line.paramType1 = row.paramType1;
        line.paramType2 = row.paramType2;
        line.paramType3 = row.paramType3;
        line.relationParam = row.relationParam;
        line.serialIndex = row.serialIndex;
        sequence.lines[row.serialIndex] = std::move(line);
    }
}

const ScenarioSequence* ScenarioCatalogue::GetScenario(int32_t scenarioId) const {
    auto it = scenarios_.find(scenarioId);
    return it == scenarios_.end() ? nullptr : &it->second;
}

}  // namespace config
