/*
 * Passes the parsed Dog Rescue schedule to CopySchedule, which throws on a bad startDay before
 * writing anything.
 */
#include "game/MainGame/RemoteConfig/DogRescueConfig.h"

#include "game/MainGame/RemoteConfig/CopySchedule.h"

namespace game {

void DogRescueConfig::Apply() {
    CopySchedule(remoteConfigId, configData,
                 RequireAsset(_dogRescueEventDataSO, "_dogRescueEventDataSO").eventActivateData);
}

}  // namespace game
