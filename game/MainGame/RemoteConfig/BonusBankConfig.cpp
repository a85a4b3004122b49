#include "game/MainGame/RemoteConfig/BonusBankConfig.h"

namespace game {

void BonusBankConfig::Apply() {
    BonusBankDataSO& asset = RequireAsset(_bonusBankDataSO, "_bonusBankDataSO");
    const TradeData free = ToTrade(configData.freeRewardData);
    const TradeData bought = ToTrade(configData.iapRewardData);
    // Checked before anything is copied: a refused text leaves the asset as it
    // was and the default text applies. A bank switched off reads none of its
    // values, so a text that only switches it off is taken and the trades
    // already in the asset stay.
    if (configData.isBonusBankEnabled) {
        BonusBankDataSO::CheckTrade(remoteConfigId, "freeRewardData", free);
        BonusBankDataSO::CheckTrade(remoteConfigId, "iapRewardData", bought);
        BonusBankDataSO::CheckClaimTime(remoteConfigId, configData.claimTime);
    }
    asset.isBonusBankEnabled = configData.isBonusBankEnabled;
    asset.unlockLevel = configData.unlockLevel;
    if (!configData.isBonusBankEnabled) return;
    asset.claimTime = configData.claimTime;
    asset.freeRewardData = free;
    asset.iapRewardData = bought;
}

TradeData BonusBankConfig::ToTrade(const TradeDataConfigData& track) {
    return TradeData{track.maxRewardCount, track.taskConfigData.ToTaskData()};
}

}  // namespace game
