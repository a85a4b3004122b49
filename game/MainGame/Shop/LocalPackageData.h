#pragma once
#include <string>

#include "engine/json/Json.h"

namespace game {

/// The package sale's record under "localPackageData": when the current
/// window ends (local date-time text), the play day the next package is due,
/// and the current package's position (-1: none yet).
struct LocalPackageData {
    std::string packageDuration;
    int nextIntervalDay = 0;
    int lastPackageIndex = -1;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalPackageData, packageDuration, nextIntervalDay,
                                                lastPackageIndex)

}  // namespace game
