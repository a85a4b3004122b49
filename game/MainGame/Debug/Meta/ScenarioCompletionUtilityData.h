#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"

namespace game {

/// What the story completion tool offers, read from
/// content/Debug/ScenarioCompletionUtilityData.json: the story's scenarios
/// from 1 in order, each with the names of its tasks in task order. The tool
/// takes a scenario's position in the list as its number, so the list may
/// neither skip nor reorder scenarios.
struct ScenarioCompletionUtilityData {
    static constexpr std::string_view kContentFile = "Debug/ScenarioCompletionUtilityData";

    struct ScenarioTaskData {
        int scenarioIndex = 0;           // the scenario number shown: its position from 1
        std::vector<std::string> tasks;  // names shown, lowest task index first; none empty
    };

    std::vector<ScenarioTaskData> scenarioTaskData;

    /// Throws engine::ContentError naming the asset and the field: an empty
    /// list, a scenario number other than its position from 1, a scenario
    /// without tasks, an empty task name.
    static ScenarioCompletionUtilityData Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ScenarioCompletionUtilityData::ScenarioTaskData,
                                                scenarioIndex, tasks)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ScenarioCompletionUtilityData, scenarioTaskData)

}  // namespace game
