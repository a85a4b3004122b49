#include "game/MainGame/RemoteConfig/BubbleConfig.h"

#include <string>

namespace game {

void BubbleConfig::Apply() {
    if (!configData.isEnable) return;
    BubbleDataSO& asset = RequireAsset(dataContainer, "dataContainer");
    // A table the bubbles cannot price with is refused whole: the asset keeps its
    // own, and so does the kept record, so no reader meets the refused one.
    const int highest = highestBubbleLevel > 0 ? highestBubbleLevel : asset.PricedLevels();
    std::string fault = BubbleDataSO::FindUnlockDataFault(configData.unlockData, highest);
    if (!fault.empty()) {
        engine::Log::Warning(remoteConfigId + ": remote table refused, " + fault +
                             "; the content's table is kept");
        configData.unlockData = asset.unlockData;
        return;
    }
    asset.unlockData = configData.unlockData;
}

}  // namespace game
