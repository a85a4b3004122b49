/*
 * Reads the daily-task content asset and checks it before anyone uses it. The checks go through
 * the sets in order, and within a set through its tasks, its completion rewards and its two box
 * pictures. The first bad field throws, so one load reports one problem, and an asset that comes
 * back has at least two sets with tasks and rewards in them.
 */
#include "game/MainGame/Features/DailyTask/DailyTaskDataSO.h"

#include <string>

#include "engine/content/ContentError.h"

namespace game {

DailyTaskDataSO DailyTaskDataSO::Load(const engine::ContentFile& file) {
    DailyTaskDataSO asset = file.Read<DailyTaskDataSO>();
    const std::string name = file.Name();
    // With one set the day after the first would wrap to set 1, past the list.
    if (asset.dailyTaskSets.size() < 2)
        throw engine::ContentError(name, "dailyTaskSets", "needs at least two sets");
    for (std::size_t i = 0; i < asset.dailyTaskSets.size(); ++i) {
        const DailyTaskSetData& set = asset.dailyTaskSets[i];
        // Builds the path shown in the error, with indexes from 0: a goal of 0 on the third task
        // of the second set is reported as dailyTaskSets[1].dailyTasks[2].taskTotalProgress.
        const std::string where = "dailyTaskSets[" + std::to_string(i) + "]";
        if (set.dailyTasks.empty()) throw engine::ContentError(name, where + ".dailyTasks", "is empty");
        for (std::size_t t = 0; t < set.dailyTasks.size(); ++t) {
            const TaskData& task = set.dailyTasks[t];
            const std::string at = where + ".dailyTasks[" + std::to_string(t) + "]";
            if (task.taskID == TaskID::None)
                throw engine::ContentError(name, at + ".taskID", "names no action");
            // A goal of 0 would already meet the current >= total test in
            // DailyTaskManager::UpdateTaskProgress with no progress made.
            if (task.taskTotalProgress <= 0)
                throw engine::ContentError(name, at + ".taskTotalProgress", "must be above 0");
            if (task.rewardData.Id().empty() || task.rewardData.quantity <= 0)
                throw engine::ContentError(name, at + ".rewardData", "needs an id and a quantity above 0");
        }
        if (set.completionRewards.empty())
            throw engine::ContentError(name, where + ".completionRewards", "is empty");
        for (std::size_t r = 0; r < set.completionRewards.size(); ++r)
            if (set.completionRewards[r].Id().empty() || set.completionRewards[r].quantity <= 0)
                throw engine::ContentError(name, where + ".completionRewards[" + std::to_string(r) + "]",
                                           "needs an id and a quantity above 0");
        if (set.giftboxSprite.empty()) throw engine::ContentError(name, where + ".giftboxSprite", "is empty");
        if (set.giftboxBoxSprite.empty())
            throw engine::ContentError(name, where + ".giftboxBoxSprite", "is empty");
    }
    return asset;
}

}  // namespace game
