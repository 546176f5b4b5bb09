#pragma once
// Story and tutorial dialogues grouped by scenario id, each a sequence of lines ordered
// by serial index, so that the dialogue screens can play a scenario line by line.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/PeopleRecords.h"

namespace config {

struct ScenarioLine {
    std::string localization;  // text key
    int32_t roleId = 0;
    int32_t leftSide = 0;
    int32_t animationType = 0;
    int32_t expressionType = 0;
    int32_t dialogType = 0;
    int32_t paramType1 = 0;
    int32_t paramType2 = 0;
    int32_t paramType3 = 0;
    int32_t relationParam = 0;
    int32_t serialIndex = 0;

    // The line's text in the current language, looked up when asked.
    std::string GetText() const;
};

struct ScenarioSequence {
    std::map<int32_t, ScenarioLine> lines;  // by serial index, ascending
    int32_t scenarioId = 0;

    size_t Count() const { return lines.size(); }
};

class ScenarioCatalogue {
public:
    // Replaces the catalogue; a later line with the same scenario and serial index
    // replaces the earlier one.
    void BuildScenarios(const std::vector<PBScenarioConf>& rows);
    // The scenario's lines, or null for an id without rows.
    const ScenarioSequence* GetScenario(int32_t scenarioId) const;

private:
    std::unordered_map<int32_t, ScenarioSequence> scenarios_;
};

}  // namespace config
