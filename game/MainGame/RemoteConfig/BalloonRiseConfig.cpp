/*
 * Passes the parsed Balloon Rise schedule to CopySchedule, which throws on a bad startDay before
 * writing anything.
 */
#include "game/MainGame/RemoteConfig/BalloonRiseConfig.h"

#include "game/MainGame/RemoteConfig/CopySchedule.h"

namespace game {

void BalloonRiseConfig::Apply() {
    CopySchedule(remoteConfigId, configData,
                 RequireAsset(_balloonRiseEventDataSO, "_balloonRiseEventDataSO").eventActivateData);
}

}  // namespace game
