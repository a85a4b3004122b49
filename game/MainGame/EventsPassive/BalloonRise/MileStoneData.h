#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// One milestone of Balloon Rise as authored: its number, the total points
/// at which it is reached (cumulative over the run) and what it pays.
class MileStoneData {
public:
    int milestoneLevel = 0;  // shown as the milestone's number; 1 for the first
    int milestoneValue = 0;  // total points; rises from one milestone to the next
    std::vector<RewardData> rewardDataList;

    MileStoneData() = default;
    MileStoneData(int level, int value, std::vector<RewardData> rewards)
        : milestoneLevel(level), milestoneValue(value), rewardDataList(std::move(rewards)) {}

    int MilestoneLevel() const { return milestoneLevel; }
    int MilestonePoint() const { return milestoneValue; }
    std::vector<RewardData> RewardDataList() const { return rewardDataList; }  // a copy each call
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MileStoneData, milestoneLevel, milestoneValue, rewardDataList)

/// The flat form of one milestone, as a spreadsheet row lists it: up to three
/// rewards as id and quantity pairs.
struct TempMileStoneData {
    int milestoneLevel = 0;
    int milestoneValue = 0;
    std::string Reward1;
    int Qty1 = 0;
    std::string Reward2;
    int Qty2 = 0;
    std::string Reward3;
    int Qty3 = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TempMileStoneData, milestoneLevel, milestoneValue, Reward1,
                                                Qty1, Reward2, Qty2, Reward3, Qty3)

/// The lookups every milestone list answers, shared by the event's asset and
/// the milestone-set asset.
class MileStoneList final {
public:
    /// The last milestone; none for an empty list.
    static const MileStoneData* Last(const std::vector<MileStoneData>& list) {
        return list.empty() ? nullptr : &list.back();
    }
    /// The milestone of that level (1 for the first); none outside the list.
    static const MileStoneData* ById(const std::vector<MileStoneData>& list, int id) {
        if (id < 1 || id > static_cast<int>(list.size())) return nullptr;
        return &list[static_cast<std::size_t>(id - 1)];
    }
    /// The level of the last milestone the points reach; 0 below the first.
    static int LastLevelByPoints(const std::vector<MileStoneData>& list, int points) {
        int level = 0;
        for (const MileStoneData& milestone : list) {
            if (points < milestone.milestoneValue) break;
            level = milestone.milestoneLevel;
        }
        return level;
    }
};

}  // namespace game
