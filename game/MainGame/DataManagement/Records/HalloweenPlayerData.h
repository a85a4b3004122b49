#pragma once
#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The Halloween event's saved progress, kept by GlobalDataSavingManager as one JSON value.
struct HalloweenPlayerData final : KeptJsonRecord {};

}  // namespace game
