#pragma once
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"
#include "game/MainGame/Features/DailyReward/DailyRewardDataSet.h"

namespace game {

/// The Daily Reward's data asset, read from content/DailyReward/DailyRewardDataSO.json:
/// its switch, unlock level and calendars, which its remote record rebuilds
/// at start-up. Shared by the record and the feature for the whole run.
struct DailyRewardDataSO {
    static constexpr const char* kContentFile = "DailyReward/DailyRewardDataSO";
    /// The calendar view has this many day cards and each character this many
    /// item groups: no calendar may be longer.
    static constexpr int kMaxDays = 7;

    bool isDailyRewardEnabled = false;
    int unlockLevel = 0;                                 // experience level
    std::vector<DailyRewardDataSet> dailyRewardDataSet;  // the calendars, in rotation order

    /// The calendar at index; an empty one for an index outside the list.
    const DailyRewardDataSet& GetDailyRewardDataSet(int index) const;

    /// Why these calendars cannot be shown (no calendar, one without days or
    /// longer than kMaxDays), as "<field>: <reason>"; empty when they can.
    static std::string CheckCalendars(const std::vector<DailyRewardDataSet>& calendars, std::string& field);

    /// Throws engine::ContentError naming the asset and the field.
    static DailyRewardDataSO Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyRewardDataSO, isDailyRewardEnabled, unlockLevel,
                                                dailyRewardDataSet)

}  // namespace game
