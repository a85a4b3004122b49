#pragma once
#include <memory>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Features/DailyTask/DailyTaskSetData.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskPlayerData.h"
#include "game/MainGame/Reward/RewardPlayerData.h"

namespace game {

/// The progress of one day's set of daily tasks, part of
/// DailyTaskSystemPlayerData. The task records are shared with the live
/// tasks that count them (Task), so a step they count is in the record at
/// once; written as a plain list of task records.
struct SetPlayerData {
    std::vector<RewardPlayerData> grandRewards;          // the set's grand reward, in order
    bool isClaimed = false;                              // the grand reward has been paid
    std::vector<std::shared_ptr<TaskPlayerData>> tasks;  // one per authored task, in order; never null

    /// Fresh progress of an authored set: every task running from 0.
    static SetPlayerData From(const DailyTaskSetData& set) {
        SetPlayerData data;
        for (const RewardData& reward : set.completionRewards)
            data.grandRewards.push_back(reward.ToPlayerData());
        for (const TaskData& task : set.dailyTasks)
            data.tasks.push_back(std::make_shared<TaskPlayerData>(TaskPlayerData::From(task)));
        return data;
    }

    /// Equal progress: the task records are compared by what they hold.
    bool operator==(const SetPlayerData& other) const {
        if (grandRewards != other.grandRewards || isClaimed != other.isClaimed ||
            tasks.size() != other.tasks.size())
            return false;
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const bool bothEmpty = !tasks[i] && !other.tasks[i];
            if (!bothEmpty && (!tasks[i] || !other.tasks[i] || !(*tasks[i] == *other.tasks[i]))) return false;
        }
        return true;
    }
};

}  // namespace game

namespace nlohmann {

// A task record of the set is written as the record itself; a saved null reads as an empty record.
template <>
struct adl_serializer<std::shared_ptr<game::TaskPlayerData>> {
    template <class Json>
    static void to_json(Json& json, const std::shared_ptr<game::TaskPlayerData>& task) {
        if (task) {
            json = *task;
        } else {
            json = nullptr;
        }
    }
    template <class Json>
    static void from_json(const Json& json, std::shared_ptr<game::TaskPlayerData>& task) {
        task = std::make_shared<game::TaskPlayerData>();
        if (!json.is_null()) json.get_to(*task);
    }
};

}  // namespace nlohmann

namespace game {
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SetPlayerData, grandRewards, isClaimed, tasks)
}  // namespace game
