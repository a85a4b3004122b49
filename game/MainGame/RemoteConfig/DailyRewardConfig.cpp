/*
 * Turns the parsed calendars into the asset's own types in a local list, has the asset's class
 * check them, and only then replaces what the asset holds.
 */
#include "game/MainGame/RemoteConfig/DailyRewardConfig.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentError.h"

namespace game {

void DailyRewardConfig::Apply() {
    DailyRewardDataSO& asset = RequireAsset(_dailyRewardDataSO, "_dailyRewardDataSO");
    std::vector<DailyRewardDataSet> calendars;
    for (const DailyRewardDataSetConfigData& set : configData.dailyRewardDataSet) {
        // This reference is valid only until the next emplace_back, which may reallocate
        // calendars.
        DailyRewardDataSet& days = calendars.emplace_back();
        for (const DailyRewardDataConfigData& day : set.dayRewardDatas)
            days.dayRewardDatas.push_back(DailyRewardData{RewardData::ParseRewardDataList(day.rewards)});
    }
    // Checked before anything is copied: a refused text leaves the asset to the default text.
    std::string field;
    // An empty result means the calendars passed; otherwise field names the faulty place for the
    // error.
    const std::string problem = DailyRewardDataSO::CheckCalendars(calendars, field);
    if (!problem.empty()) throw engine::ContentError(remoteConfigId, field, problem);
    asset.isDailyRewardEnabled = configData.isEnable;
    asset.unlockLevel = configData.unlockLevel;
    asset.dailyRewardDataSet = std::move(calendars);
}

}  // namespace game
