#pragma once
#include <string>

namespace game {

/// The story side's events: progress by play days, scenario and task completion.
/// Program-wide, no state of its own.
class MetaAnalytics final {
public:
    /// second service only
    static void MetaProgressByDays(int dayCount, int scenarioIndex, int taskIndex);
    static void ScenarioComplete(int level, int scenarioId);
    static void TaskCompleteEvent(int scenarioIdx, int taskId);
};

}  // namespace game
