/*
 * Loads the calendars, refuses a list the view could not show, and hands out single calendars by
 * index. Load runs CheckCalendars before returning, so an asset obtained through it has at least
 * one calendar, each with 1 to kMaxDays days.
 */
#include "game/MainGame/Features/DailyReward/DailyRewardDataSO.h"

#include "engine/content/ContentError.h"

namespace game {

const DailyRewardDataSet& DailyRewardDataSO::GetDailyRewardDataSet(int index) const {
    // Static, so the reference returned for a bad index stays valid after the call.
    static const DailyRewardDataSet none;
    if (index < 0 || index >= static_cast<int>(dailyRewardDataSet.size())) return none;
    return dailyRewardDataSet[static_cast<std::size_t>(index)];
}

std::string DailyRewardDataSO::CheckCalendars(const std::vector<DailyRewardDataSet>& calendars,
                                              std::string& field) {
    // Set ahead of each check so a failure leaves the culprit's name behind: eight days in the
    // second calendar give "dailyRewardDataSet[1].dayRewardDatas".
    field = "dailyRewardDataSet";
    if (calendars.empty()) return "is empty";
    for (std::size_t i = 0; i < calendars.size(); ++i) {
        const std::size_t days = calendars[i].dayRewardDatas.size();
        field = "dailyRewardDataSet[" + std::to_string(i) + "].dayRewardDatas";
        if (days == 0) return "has no day";
        if (days > static_cast<std::size_t>(kMaxDays))
            return "has " + std::to_string(days) + " days, more than the " + std::to_string(kMaxDays) +
                   " the calendar shows";
    }
    field.clear();
    return "";
}

DailyRewardDataSO DailyRewardDataSO::Load(const engine::ContentFile& file) {
    DailyRewardDataSO asset = file.Read<DailyRewardDataSO>();
    std::string field;
    const std::string problem = CheckCalendars(asset.dailyRewardDataSet, field);
    if (!problem.empty()) throw engine::ContentError(file.Name(), field, problem);
    return asset;
}

}  // namespace game
