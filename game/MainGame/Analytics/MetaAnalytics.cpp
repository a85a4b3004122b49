/*
 * Reports story progress: finished scenarios and tasks as events with parameters, and progress by
 * play day as one joined id.
 */
#include "game/MainGame/Analytics/MetaAnalytics.h"

#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"

namespace game {

// Day 2, scenario 1 and task 5 are joined as 2, 1, 5; only the position tells the three numbers
// apart.
void MetaAnalytics::MetaProgressByDays(int dayCount, int scenarioIndex, int taskIndex) {
    AnalyticsEvent::DesignOnly(AnalyticsEvent::Join(
        "MetaProgressByDays",
        {std::to_string(dayCount), std::to_string(scenarioIndex), std::to_string(taskIndex)}));
}

// The level comes first in the arguments but second in the event. Both are ints, so swapped
// arguments would still compile.
void MetaAnalytics::ScenarioComplete(int level, int scenarioId) {
    AnalyticsEvent("Scenario_Complete")
        .Add(CommonAnalyticsConstants::SCENARIO_ID, scenarioId)
        .Add(CommonAnalyticsConstants::LEVEL_NO, level)
        .Send();
}

void MetaAnalytics::TaskCompleteEvent(int scenarioIdx, int taskId) {
    AnalyticsEvent("Task_Complete")
        .Add(CommonAnalyticsConstants::SCENARIO_ID, scenarioIdx)
        .Add(CommonAnalyticsConstants::TASK_ID, taskId)
        .Send();
}

}  // namespace game
