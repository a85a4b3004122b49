#include "game/MainGame/RemoteConfig/FoodTruckConfig.h"

#include "game/MainGame/RemoteConfig/CopySchedule.h"

namespace game {

void FoodTruckConfig::Apply() {
    FoodTruckEventSO& asset = RequireAsset(_foodTruckEventDataSO, "_foodTruckEventDataSO");
    // Runs before the announcement hour is written, so a refused startDay throws with the whole
    // asset still unchanged.
    CopySchedule(remoteConfigId, configData, asset.eventActivateData);
    asset.announcementHour = configData.announcementHour;
}

}  // namespace game
