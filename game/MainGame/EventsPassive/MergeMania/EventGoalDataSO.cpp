/*
 * Reads a goal set from its content file and gives bounds-checked access to its goals. Load checks
 * each field before returning, so a loaded set has a condition, an id and at least one goal, each
 * with positive amounts and a named reward.
 */
#include "game/MainGame/EventsPassive/MergeMania/EventGoalDataSO.h"

#include "engine/content/ContentError.h"

namespace game {

// The pointer leads into the set's own vector, so it holds only while the set lives and its goals
// are unchanged.
const EventGoalData* EventGoalDataSO::GetEventGoalData(int index) const {
    if (index < 0 || index >= GoalCount()) return nullptr;
    return &eventGoalDatas[static_cast<std::size_t>(index)];
}

RewardData EventGoalDataSO::GetLastRewardData() const {
    return eventGoalDatas.empty() ? RewardData{} : eventGoalDatas.back().rewardData;
}

EventGoalDataSO EventGoalDataSO::Load(const engine::ContentFile& file) {
    const std::string name = file.Name();
    EventGoalDataSO set;
    std::string condition = "TrueDataConditions";
    if (file.Json().is_object() && file.Json().contains("baseDataConditions"))
        condition = file.ReadField<std::string>("baseDataConditions");
    // An unknown kind is refused instead of being treated as the default, which would make the set
    // apply under the wrong condition.
    if (condition != "TrueDataConditions")
        throw engine::ContentError(name, "baseDataConditions", "names no condition kind: " + condition);
    set.baseDataConditions = std::make_shared<TrueDataConditions>();
    set.dataId = file.ReadField<std::string>("dataId");
    if (set.dataId.empty()) throw engine::ContentError(name, "dataId", "is empty");
    set.eventGoalDatas = file.ReadField<std::vector<EventGoalData>>("eventGoalDatas");
    if (set.eventGoalDatas.empty()) throw engine::ContentError(name, "eventGoalDatas", "is empty");
    for (std::size_t i = 0; i < set.eventGoalDatas.size(); ++i) {
        const EventGoalData& goal = set.eventGoalDatas[i];
        // Puts the position into the error, such as eventGoalDatas[2].goalCount for the third
        // goal.
        const std::string where = "eventGoalDatas[" + std::to_string(i) + "]";
        if (goal.goalCount <= 0) throw engine::ContentError(name, where + ".goalCount", "must be above 0");
        if (goal.rewardData.Id().empty() || goal.rewardData.rewardId.IsNone())
            throw engine::ContentError(name, where + ".rewardData.rewardId", "names no reward");
        if (goal.rewardData.quantity <= 0)
            throw engine::ContentError(name, where + ".rewardData.quantity", "must be above 0");
    }
    return set;
}

}  // namespace game
