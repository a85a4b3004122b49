#pragma once
#include <cstdint>

#include "engine/json/Json.h"

namespace game {

/// The cloud save's settings, set where BackendManager is built (not a
/// remote-configuration record, whatever its name says).
struct BackendDataSaveRemoteConfig {
    std::int32_t reapetSaveTimeInSeconds = 3;     // not read
    std::int32_t ignoreDataVariation = 2;         // smallest version difference that counts as a conflict
    bool saveAllAtStart = true;                   // upload everything after a login without conflict
    bool isUsePlayerStatistic = false;            // not read
    bool isCheckDataVariationInDeviceId = false;  // whether a device-id login checks for a conflict
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BackendDataSaveRemoteConfig, reapetSaveTimeInSeconds,
                                                ignoreDataVariation, saveAllAtStart, isUsePlayerStatistic,
                                                isCheckDataVariationInDeviceId)

}  // namespace game
