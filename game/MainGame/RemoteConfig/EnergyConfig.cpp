#include "game/MainGame/RemoteConfig/EnergyConfig.h"

namespace game {

void EnergyConfig::Apply() {
    if (!configData.isEnable) return;
    GameEnergyHandler* handler = _energyData.Get();
    if (handler == nullptr) handler = GameEnergyHandler::Instance();
    if (handler == nullptr) throw engine::ContentError(remoteConfigId, "_energyData", "is not set");
    EnergyDataSO remote = handler->energyDataSO;
    remote.refillTime = configData.refillTime;
    remote.maxEnergyCount = configData.maxEnergyCount;
    // Whole new lists: an empty list in the text is an empty list here, which the handler refuses.
    remote.adsEnergyDatas.assign(configData.adsEnergyDatas.begin(), configData.adsEnergyDatas.end());
    remote.gemEnergyDatas.assign(configData.gemEnergyDatas.begin(), configData.gemEnergyDatas.end());
    handler->ApplyRemoteSettings(remote);
}

}  // namespace game
