#include "game/MainGame/RemoteConfig/DailyRewardConfig.h"

namespace game {

void DailyRewardConfig::Apply() {
    DailyRewardDataSO& asset = RequireAsset(_dailyRewardDataSO, "_dailyRewardDataSO");
    asset.isDailyRewardEnabled = configData.isEnable;
    asset.unlockLevel = configData.unlockLevel;
    asset.dailyRewardDataSet.clear();
    for (const DailyRewardDataSetConfigData& set : configData.dailyRewardDataSet) {
        DailyRewardDataSet& days = asset.dailyRewardDataSet.emplace_back();
        for (const DailyRewardDataConfigData& day : set.dayRewardDatas)
            days.dayRewardDatas.push_back(DailyRewardData{RewardData::ParseRewardDataList(day.rewards)});
    }
}

}  // namespace game
