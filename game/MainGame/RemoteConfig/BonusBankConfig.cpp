#include "game/MainGame/RemoteConfig/BonusBankConfig.h"

namespace game {

void BonusBankConfig::Apply() {
    BonusBankDataSO& asset = RequireAsset(_bonusBankDataSO, "_bonusBankDataSO");
    asset.isBonusBankEnabled = configData.isBonusBankEnabled;
    asset.unlockLevel = configData.unlockLevel;
    asset.claimTime = configData.claimTime;
    asset.freeRewardData = ToTrade(configData.freeRewardData);
    asset.iapRewardData = ToTrade(configData.iapRewardData);
}

TradeData BonusBankConfig::ToTrade(const TradeDataConfigData& track) {
    return TradeData{track.maxRewardCount, track.taskConfigData.ToTaskData()};
}

}  // namespace game
