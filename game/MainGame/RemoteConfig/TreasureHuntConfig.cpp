#include "game/MainGame/RemoteConfig/TreasureHuntConfig.h"

namespace game {

void TreasureHuntConfig::Apply() {
    TreasureHuntAllSetSO& asset = RequireAsset(_treasureHuntAllSetSO, "_treasureHuntAllSetSO");
    asset.isEnable = configData.isEnable;
    asset.unlockAt = configData.unlockAt;
    asset.refreshInterval = configData.refreshInterval;
}

}  // namespace game
