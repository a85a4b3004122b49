#include "game/MainGame/RemoteConfig/BubbleConfig.h"

#include <stdexcept>
#include <string>

namespace game {

void BubbleConfig::Apply() {
    if (!configData.isEnable) return;
    BubbleDataSO& asset = RequireAsset(dataContainer, "dataContainer");
    // A table the bubbles cannot price with is refused whole: the asset keeps its own.
    std::string fault = BubbleDataSO::FindUnlockDataFault(configData.unlockData);
    if (!fault.empty()) throw std::invalid_argument(fault);
    asset.unlockData = configData.unlockData;
}

}  // namespace game
