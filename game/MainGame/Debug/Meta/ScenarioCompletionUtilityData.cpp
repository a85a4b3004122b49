/*
 * Reads the scenario list from a content file and hands it back once it has passed checks made in
 * list order. The first fault ends the load with an error that names the exact entry.
 */
#include "game/MainGame/Debug/Meta/ScenarioCompletionUtilityData.h"

namespace game {

ScenarioCompletionUtilityData ScenarioCompletionUtilityData::Load(const engine::ContentFile& file) {
    // The JSON mapping gives an absent key its default, so a missing list arrives empty and a
    // missing scenario number arrives as 0; the checks below refuse both.
    ScenarioCompletionUtilityData data = file.Read<ScenarioCompletionUtilityData>();
    if (data.scenarioTaskData.empty())
        throw engine::ContentError(file.Name(), "scenarioTaskData", "is empty");
    for (std::size_t i = 0; i < data.scenarioTaskData.size(); ++i) {
        const ScenarioTaskData& scenario = data.scenarioTaskData[i];
        const std::string field = "scenarioTaskData[" + std::to_string(i) + "]";
        // The entry at i = 2 must carry 3. A list numbered 1, 2, 4 therefore fails at
        // scenarioTaskData[2].
        const int position = static_cast<int>(i) + 1;
        if (scenario.scenarioIndex != position)
            throw engine::ContentError(file.Name(), field + ".scenarioIndex",
                                       "is " + std::to_string(scenario.scenarioIndex) +
                                           "; the list runs from scenario 1 in order, so it must be " +
                                           std::to_string(position));
        if (scenario.tasks.empty()) throw engine::ContentError(file.Name(), field + ".tasks", "is empty");
        for (std::size_t t = 0; t < scenario.tasks.size(); ++t)
            if (scenario.tasks[t].empty())
                throw engine::ContentError(file.Name(), field + ".tasks[" + std::to_string(t) + "]",
                                           "is empty");
    }
    return data;
}

}  // namespace game
