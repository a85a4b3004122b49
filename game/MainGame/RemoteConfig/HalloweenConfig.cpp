#include "game/MainGame/RemoteConfig/HalloweenConfig.h"

#include "engine/content/ContentError.h"

namespace game {

void HalloweenConfig::Apply() {
    HalloweenDataContainer& asset = RequireAsset(dataContainer, "dataContainer");
    // Checked before anything is copied: a refused text leaves the asset as it
    // was, and the default text then applies whole. A date that does not read
    // would otherwise throw out of every countdown of the event.
    engine::DateTime start;
    if (!HalloweenDataContainer::TryParseMoment(configData.startDate, start))
        throw engine::ContentError(remoteConfigId, "startDate",
                                   "is not a date: '" + configData.startDate + "'");
    if (configData.duration < 1) throw engine::ContentError(remoteConfigId, "duration", "is below 1 day");
    asset.active = configData.active;
    asset.unlockLevel = configData.unlockLevel;
    asset.duration = configData.duration;
    asset.startDate = configData.startDate;
}

}  // namespace game
