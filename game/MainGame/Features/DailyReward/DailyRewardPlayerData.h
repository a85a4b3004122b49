#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Features/DailyReward/DailyRewardDataSet.h"
#include "game/MainGame/Features/DailyReward/DayRewardPlayerData.h"

namespace game {

/// What the daily reward keeps between sessions, saved as JSON text under
/// "DailyRewardPlayerData". The calendar in play is copied in when it
/// starts, so content or remote changes reach the player only with the next
/// calendar. Fields are written by name in this order.
struct DailyRewardPlayerData {
    int lastClaimedDay = 0;           // days claimed in this calendar: the index of the next one
    bool IsRewardReady = false;       // today's day is claimable and not yet claimed
    int dailyRewardDataSetIndex = 0;  // the calendar in the asset's rotation
    std::vector<DayRewardPlayerData> dailyRewardDayDatas;  // the copy of that calendar, first day first
    std::optional<std::string> lastClaimDate;  // date text of the day the reward was last made ready

    DailyRewardPlayerData() = default;
    /// Calendar 0, nothing claimed, not ready, a copy of the days of set.
    explicit DailyRewardPlayerData(const DailyRewardDataSet& set) { StoreDailyRewardDataSet(set); }

    void StoreDailyRewardDataSet(const DailyRewardDataSet& set) {
        dailyRewardDayDatas.clear();
        for (const DailyRewardData& day : set.dayRewardDatas)
            dailyRewardDayDatas.emplace_back(day.rewards);
    }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyRewardPlayerData, lastClaimedDay, IsRewardReady,
                                                dailyRewardDataSetIndex, dailyRewardDayDatas, lastClaimDate)

}  // namespace game
