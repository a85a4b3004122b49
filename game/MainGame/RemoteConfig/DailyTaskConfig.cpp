/*
 * Copies only the switch and unlock level; task sets in the text have no effect here.
 */
#include "game/MainGame/RemoteConfig/DailyTaskConfig.h"

namespace game {

void DailyTaskConfig::Apply() {
    DailyTaskDataSO& asset = RequireAsset(dailyTaskDataSO, "dailyTaskDataSO");
    asset.isEnable = configData.isEnable;
    asset.unlockLevel = configData.unlockLevel;
}

}  // namespace game
