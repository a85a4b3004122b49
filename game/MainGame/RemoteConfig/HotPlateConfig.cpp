#include "game/MainGame/RemoteConfig/HotPlateConfig.h"

namespace game {

void HotPlateConfig::Apply() {
    HotPlateDataSO& asset = RequireAsset(_hotPlateDataSO, "_hotPlateDataSO");
    asset.isEnable = configData.isEnable;
    asset.unlockAtLevel = configData.unlockAtLevel;
    asset.hotplateDayResetHour = configData.dayResetHour;
    asset.replayTicketPrice = configData.replayTicketPrice;
    asset.replayGemPrice = configData.replayGemPrice;
    asset.gemRevivePriceList = configData.gemRevivePriceList;
}

}  // namespace game
