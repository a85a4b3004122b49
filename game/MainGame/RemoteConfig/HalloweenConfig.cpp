#include "game/MainGame/RemoteConfig/HalloweenConfig.h"

namespace game {

void HalloweenConfig::Apply() {
    HalloweenDataContainer& asset = RequireAsset(dataContainer, "dataContainer");
    asset.active = configData.active;
    asset.unlockLevel = configData.unlockLevel;
    asset.duration = configData.duration;
    asset.startDate = configData.startDate;
}

}  // namespace game
