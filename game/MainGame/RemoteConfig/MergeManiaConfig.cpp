/*
 * Passes the parsed schedule to CopySchedule with the asset's eventActivateData; an unset asset
 * throws before anything is copied.
 */
#include "game/MainGame/RemoteConfig/MergeManiaConfig.h"

#include "game/MainGame/RemoteConfig/CopySchedule.h"

namespace game {

void MergeManiaConfig::Apply() {
    CopySchedule(remoteConfigId, configData,
                 RequireAsset(_mergeManiaEventDataSO, "_mergeManiaEventDataSO").eventActivateData);
}

}  // namespace game
