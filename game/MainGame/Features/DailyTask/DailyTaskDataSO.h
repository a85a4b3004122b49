#pragma once
#include "engine/json/Json.h"

namespace game {

/// The Daily Task feature's data asset: its switch and unlock level, which
/// its remote record overwrites at start-up. Shared by the record and the
/// feature for the whole run; the feature's own issue adds the task sets.
struct DailyTaskDataSO {
    bool isEnable = false;
    int unlockLevel = 0;  // experience level
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyTaskDataSO, isEnable, unlockLevel)

}  // namespace game
