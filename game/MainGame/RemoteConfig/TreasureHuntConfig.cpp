#include "game/MainGame/RemoteConfig/TreasureHuntConfig.h"

#include "engine/content/ContentError.h"

namespace game {

void TreasureHuntConfig::Apply() {
    TreasureHuntAllSetSO& asset = RequireAsset(_treasureHuntAllSetSO, "_treasureHuntAllSetSO");
    // A shorter period would end each new set before it began: the countdown would rotate every second.
    if (configData.refreshInterval < TreasureHuntAllSetSO::kMinRefreshInterval)
        throw engine::ContentError(remoteConfigId, "refreshInterval", "must be at least 24 hours");
    asset.isEnable = configData.isEnable;
    asset.unlockAt = configData.unlockAt;
    asset.refreshInterval = configData.refreshInterval;
}

}  // namespace game
